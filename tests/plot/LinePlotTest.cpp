/*
 * Renders a two-series line plot into SVG and PNG files in the fixture's temporary folder, then
 * checks the file sizes and where the curves fall. A LinePlotPicture built from the same request
 * supplies the pixel position of any data point, the plot area, the legend box and the series
 * colours. This lets the PNG's pixels be read at the places the picture says each curve passes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PlotTestSupport.h"
#include "plot/LinePlot.h"
#include "plot/LinePlotPicture.h"

namespace nuk::test {
namespace {

using plot::LinePlotPicture;
using plot::LinePlotRequest;
using plot::PictureFormat;

// Two flat curves, easy to find pixel by pixel, the second broken between
// 60 and 120 degrees.
LinePlotRequest TwoCurves() {
    // The 900 by 600 size is checked in both files; the empty point lists are filled below.
    LinePlotRequest request{.title = "Energies of the products",
                            .xLabel = "Angle in degrees",
                            .yLabel = "Energy in MeV",
                            .series = {{.name = "n", .points = {}}, {.name = "7Be", .points = {}}},
                            .width = 900,
                            .height = 600};
    // Points every 5 degrees from 0 to 180 give 37 points per series.
    for (int angle = 0; angle <= 180; angle += 5) {
        const double a = angle;
        request.series[0].points.push_back({a, 2.0});
        // NaN marks the gap; 60 and 120 themselves keep the value 1.0, so the break spans 65 to
        // 115.
        const bool gap = angle > 60 && angle < 120;
        request.series[1].points.push_back(
            {a, gap ? std::numeric_limits<double>::quiet_NaN() : 1.0});
    }
    return request;
}

class LinePlotTest : public PictureTest {};

// Antialiasing blends a line with the background, so colours count as equal when their channels
// differ by less than 40 in total.
bool Near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           40;
}

TEST_F(LinePlotTest, FilesHaveTheRequestedSize) {
    const auto svg = folder_.path() / "kin.svg";
    const auto png = folder_.path() / "kin.png";
    ASSERT_TRUE(plot::WriteLinePlot(TwoCurves(), svg, PictureFormat::Svg).ok());
    ASSERT_TRUE(plot::WriteLinePlot(TwoCurves(), png, PictureFormat::Png).ok());
    const auto size = ReadSvgSize(svg);
    ASSERT_TRUE(size.has_value());
    // The SVG declares its size in millimetres, which ReadSvgSize turns into pixels, hence the
    // tolerance; the viewBox is compared exactly.
    EXPECT_NEAR(size->width, 900, 0.01);
    EXPECT_NEAR(size->height, 600, 0.01);
    EXPECT_EQ(size->viewWidth, 900);
    EXPECT_EQ(size->viewHeight, 600);
    EXPECT_EQ(LoadPng(png).size(), QSize(900, 600));
}

TEST_F(LinePlotTest, CurvesRunWhereTheirPointsAreAndBreakAtGaps) {
    const LinePlotRequest request = TwoCurves();
    const auto png = folder_.path() / "kin.png";
    ASSERT_TRUE(plot::WriteLinePlot(request, png, PictureFormat::Png).ok());
    const QImage image = LoadPng(png);
    const LinePlotPicture picture(request);

    const QColor first = LinePlotPicture::SeriesColor(0);
    const QColor second = LinePlotPicture::SeriesColor(1);
    EXPECT_NE(first, second);
    // The angles 30 and 150 lie on the second curve on either side of its gap, while 90 lies
    // inside the gap, where that colour must be absent.
    EXPECT_TRUE(Near(PixelAt(image, picture.PointAt(45, 2.0)), first));
    EXPECT_TRUE(Near(PixelAt(image, picture.PointAt(30, 1.0)), second));
    EXPECT_TRUE(Near(PixelAt(image, picture.PointAt(150, 1.0)), second));
    EXPECT_FALSE(Near(PixelAt(image, picture.PointAt(90, 1.0)), second));
    // Both curves lie inside the axes' frame.
    EXPECT_TRUE(picture.PlotArea().contains(picture.PointAt(90, 2.0)));
    EXPECT_TRUE(picture.PlotArea().contains(picture.PointAt(90, 1.0)));
    EXPECT_FALSE(picture.PlotArea().intersects(picture.LegendBox()));
}

}  // namespace
}  // namespace nuk::test
