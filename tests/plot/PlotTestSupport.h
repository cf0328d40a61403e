#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "plot/GuiSession.h"
#include "support/TestSupport.h"

namespace nuk::test {

// Every picture test measures fonts, so each runs inside a GUI session and
// writes into a folder of its own.
class PictureTest : public testing::Test {
protected:
    plot::GuiSession gui_;
    TempFolder folder_;
};

// The outer size an SVG file declares: width and height (in millimetres, as
// the generator writes them, turned into CSS pixels) and its viewBox.
struct SvgSize {
    double width = 0;
    double height = 0;
    double viewWidth = 0;
    double viewHeight = 0;
};

inline std::optional<SvgSize> ReadSvgSize(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    const std::regex open(R"(<svg\s[^>]*>)");
    std::smatch tag;
    if (!std::regex_search(svg, tag, open)) {
        return std::nullopt;
    }
    const std::string header = tag.str();
    auto attribute = [&header](const std::string& name) -> std::optional<std::string> {
        const std::regex pattern("\\s" + name + "=\"([^\"]*)\"");
        std::smatch m;
        if (!std::regex_search(header, m, pattern)) {
            return std::nullopt;
        }
        return m[1].str();
    };
    auto pixels = [](const std::string& length) {
        const double mmToPx = 96.0 / 25.4;
        return std::stod(length) * (length.ends_with("mm") ? mmToPx : 1.0);
    };
    const auto width = attribute("width");
    const auto height = attribute("height");
    const auto viewBox = attribute("viewBox");
    if (!width || !height || !viewBox) {
        return std::nullopt;
    }
    SvgSize size{pixels(*width), pixels(*height), 0, 0};
    std::istringstream box(*viewBox);
    double x = 0;
    double y = 0;
    box >> x >> y >> size.viewWidth >> size.viewHeight;
    if (!box || x != 0 || y != 0) {
        return std::nullopt;
    }
    return size;
}

inline QImage LoadPng(const std::filesystem::path& path) {
    return QImage(QString::fromStdString(path.string()), "PNG");
}

// The pixel that covers a point (pixel (i, j) covers [i, i+1) x [j, j+1)).
inline QColor PixelAt(const QImage& image, QPointF point) {
    return image.pixelColor(static_cast<int>(std::floor(point.x())),
                            static_cast<int>(std::floor(point.y())));
}

}  // namespace nuk::test
