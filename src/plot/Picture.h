#pragma once
// The files a picture is written to: SVG (vector) or PNG (raster), and why
// writing one failed, for the command line to word.

#include <filesystem>
#include <string>

namespace nuk::plot {

enum class PictureFormat { Svg, Png };

// PNG for a name ending in ".png" (any case), SVG otherwise.
PictureFormat FormatForPath(const std::filesystem::path& path);

// Pictures are sized in pixels; the SVG's user units are the same pixels.
inline constexpr int kMaxPictureSide = 16384;
constexpr bool PictureSizeFits(int width, int height) {
    return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

enum class PlotFailure {
    NoGui,        // the program runs a Qt application without a GUI
    BadSize,      // a side below 1 or above kMaxPictureSide
    CannotWrite,  // the file could not be created or written
};

struct PlotError {
    PlotFailure failure = PlotFailure::CannotWrite;
    std::filesystem::path path;
    std::string reason;  // of CannotWrite: the system's ("No space left on device")
};

struct Written {
    std::filesystem::path path;
    PictureFormat format = PictureFormat::Svg;
    int width = 0;
    int height = 0;
};

}  // namespace nuk::plot
