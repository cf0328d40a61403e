#pragma once
// What the pictures module (nuk-pictures.so) hands a program: the drawing
// functions of Chart.h and LinePlot.h as plain pointers. A program that
// draws only now and then loads the module, and with it Qt, only when it
// draws; everything else it does starts without Qt's libraries.

#include <cstdint>
#include <filesystem>

#include "ame/Table.h"
#include "format/Result.h"
#include "plot/Chart.h"
#include "plot/LinePlot.h"
#include "plot/Picture.h"

namespace nuk::plot {

// Raised with every change to PictureEntries or to the requests it takes, so
// that a module of another build is refused rather than called.
inline constexpr std::uint32_t kPictureEntriesVersion = 2;

struct PictureEntries {
    std::uint32_t version = kPictureEntriesVersion;
    std::uint32_t size = sizeof(PictureEntries);
    Result<Written, PlotError> (*writeChart)(const ame::Table& table, const ChartRequest& request,
                                             const std::filesystem::path& path,
                                             PictureFormat format) = nullptr;
    Result<Written, PlotError> (*writeLinePlot)(const LinePlotRequest& request,
                                                const std::filesystem::path& path,
                                                PictureFormat format) = nullptr;
};

// The module's one exported function: `const PictureEntries* nuk_picture_entries()`.
inline constexpr char kPictureEntriesSymbol[] = "nuk_picture_entries";
// The module below the private folder. A folder of its own: a shared object
// directly below /usr/lib would have the package run ldconfig for a module
// that the dynamic linker never looks for.
inline constexpr char kPictureModuleFolder[] = "modules";
inline constexpr char kPictureModuleFileName[] = "nuk-pictures.so";

}  // namespace nuk::plot
