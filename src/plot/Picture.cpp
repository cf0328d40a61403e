/*
 * Picks the file format from the path's extension compared in lower case: "PLOT.PNG" gives PNG,
 * and any other extension or none gives SVG.
 */
#include "plot/Picture.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace nuk::plot {

PictureFormat FormatForPath(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png" ? PictureFormat::Png : PictureFormat::Svg;
}

}  // namespace nuk::plot
