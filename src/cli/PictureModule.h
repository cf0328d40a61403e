#pragma once
// nuk draws through the pictures module (plot/PictureEntries.h), loaded at
// the first picture a command asks for: the other commands start without
// Qt's libraries, which would take longer to load than they take to answer.

#include <filesystem>
#include <optional>
#include <string>

#include "format/Result.h"
#include "plot/PictureEntries.h"

namespace nuk::cli {

class PictureModule {
public:
    explicit PictureModule(std::filesystem::path file) : file_(std::move(file)) {}

    // The module's drawing functions, loaded at the first call and kept for
    // the life of the program; or why they cannot be had, for the user.
    Result<const plot::PictureEntries*, std::string> Entries();

private:
    std::filesystem::path file_;
    std::optional<Result<const plot::PictureEntries*, std::string>> loaded_;
};

}  // namespace nuk::cli
