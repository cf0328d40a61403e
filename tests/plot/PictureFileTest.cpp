/*
 * Tests the file layer under every picture. FormatForPath chooses PNG or SVG from a path.
 * WritePicture takes a path, format, size, title and paint callback, and either writes the file
 * and reports its size or returns an error giving the failure kind and the path. A table of paths
 * checks the extension rule, and the fixture cases check a missing folder, refused sizes and the
 * painted pixels of a PNG.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlotTestSupport.h"
#include "plot/PictureFile.h"

namespace nuk::test {
namespace {

using plot::FormatForPath;
using plot::PictureFormat;
using plot::PlotFailure;

struct FormatCase {
    std::string name;
    std::string path;
    PictureFormat expected;
};

// Makes gtest print the case's name rather than the raw bytes of the struct.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class FormatForPathTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatForPathTest, PngOnlyForAPngName) {
    EXPECT_EQ(FormatForPath(GetParam().path), GetParam().expected);
}

// Only a ".png" extension, in any letter case, picks PNG. A folder named png, a missing extension
// or any other extension falls back to SVG. The naming lambda turns each case's name into its test
// name.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatForPathTest,
    testing::Values(FormatCase{"Svg", "sn.svg", PictureFormat::Svg},
                    FormatCase{"Png", "out/sn.png", PictureFormat::Png},
                    FormatCase{"PngAnyCase", "SN.PNG", PictureFormat::Png},
                    FormatCase{"NoExtension", "chart", PictureFormat::Svg},
                    FormatCase{"PngInFolderName", "png/chart", PictureFormat::Svg},
                    FormatCase{"OtherExtension", "chart.pdf", PictureFormat::Svg}),
    [](const auto& info) { return info.param.name; });

class PictureFileTest : public PictureTest {
protected:
    // Paints a 10 by 10 red square at the origin and leaves the rest of the picture unpainted.
    static void Paint(QPainter& painter) { painter.fillRect(QRect(0, 0, 10, 10), Qt::red); }
};

TEST_F(PictureFileTest, FolderThatDoesNotExistIsReportedForBothFormats) {
    // The folder "missing" is never created, so neither format can be written there.
    const auto path = folder_.path() / "missing" / "chart";
    for (PictureFormat format : {PictureFormat::Svg, PictureFormat::Png}) {
        const auto written = plot::WritePicture(path, format, QSize(20, 20), "t", Paint);
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.error().failure, PlotFailure::CannotWrite);
        EXPECT_EQ(written.error().path, path);
    }
}

TEST_F(PictureFileTest, SizesOutsideTheLimitsAreRefusedBeforeAnythingIsWritten) {
    const auto path = folder_.path() / "chart.png";
    // A zero width, a negative height and one pixel over kMaxPictureSide are each refused with
    // BadSize.
    for (QSize size : {QSize(0, 10), QSize(10, -1), QSize(plot::kMaxPictureSide + 1, 10)}) {
        const auto written = plot::WritePicture(path, PictureFormat::Png, size, "t", Paint);
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.error().failure, PlotFailure::BadSize);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PictureFileTest, PngKeepsWhatWasPainted) {
    const auto path = folder_.path() / "chart.png";
    const auto written = plot::WritePicture(path, PictureFormat::Png, QSize(30, 20), "t", Paint);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written->width, 30);
    EXPECT_EQ(written->height, 20);
    const QImage image = LoadPng(path);
    // The point (5, 5) lies inside the red square; (20, 15) lies outside it and is expected white.
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::white));
}

}  // namespace
}  // namespace nuk::test
