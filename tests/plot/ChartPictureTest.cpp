/*
 * Pixel tests of ChartPicture. Each test builds ChartData, wraps it with ChartOptions in a
 * picture, writes it through WritePicture as PNG or SVG, and checks what was painted where. The
 * picture's own geometry queries (SquareOf, HighlightOutlineOf, LegendBox) and colour queries
 * (ColorOf, scale().ColorOf) choose the pixel to sample and the colour it must have. The painted
 * image is therefore held to agree with the layout the picture reports, not with fixed
 * coordinates.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>

#include "PlotTestSupport.h"
#include "plot/ChartPicture.h"
#include "plot/PictureFile.h"

namespace nuk::test {
namespace {

using plot::ChartCell;
using plot::ChartData;
using plot::ChartOptions;
using plot::ChartPicture;
using plot::PictureFormat;
using plot::Quantity;

// A band of nuclides along N = Z + Z/4, wide enough for squares of several
// pixels: like a real chart, it leaves the lower right corner empty.
ChartData Band(Quantity quantity) {
    ChartData data;
    data.quantity = quantity;
    data.edition = "TEST";
    for (int Z = 0; Z <= 40; ++Z) {
        // Each row has nine neutron numbers centred on Z + Z/4 in integer division: for Z = 20
        // they are N = 21..29, and for Z = 0 they are N = -4..4 before the filter below.
        for (int N = Z + Z / 4 - 4; N <= Z + Z / 4 + 4; ++N) {
            // Negative N and the empty nucleus Z = N = 0 are skipped, so row Z = 0 keeps only N =
            // 1..4.
            if (N < 0 || Z + N == 0) {
                continue;
            }
            ChartCell cell;
            cell.Z = Z;
            cell.N = N;
            // The first term is zero at the row centre. Z = 20, N = 25 gives 2.0; Z = 20, N = 29
            // gives -2.0 + 2.0 = 0; and Z = 0, N = 4 gives -2.0.
            cell.value = 0.5 * (Z + Z / 4 - N) + 0.1 * Z;  // changes sign across the band
            data.cells.push_back(cell);
        }
    }
    return data;
}

ChartOptions Options(int width, int height, std::vector<plot::Nuclide> highlight = {}) {
    ChartOptions options;
    options.size = QSize(width, height);
    options.highlight = std::move(highlight);
    return options;
}

// Returns a reference so a test can change one cell in place; it throws when the band holds no
// cell at that Z, N.
ChartCell& CellOf(ChartData& data, int Z, int N) {
    for (ChartCell& cell : data.cells) {
        if (cell.Z == Z && cell.N == N) {
            return cell;
        }
    }
    throw std::logic_error("no such cell in the fixture");
}

class ChartPictureTest : public PictureTest {
protected:
    // Writes the picture as PNG into the test's temporary folder and loads it back. The write
    // result is only an EXPECT, so the test still goes on to the load.
    QImage Render(const ChartPicture& picture) {
        const auto path = folder_.path() / "chart.png";
        const auto written =
            plot::WritePicture(path, PictureFormat::Png, picture.size(), picture.title(),
                               [&picture](QPainter& painter) { picture.Paint(painter); });
        EXPECT_TRUE(written.ok());
        return LoadPng(path);
    }
};

TEST_F(ChartPictureTest, SvgDeclaresTheRequestedSize) {
    const ChartPicture picture(Band(Quantity::Sn), Options(900, 640));
    const auto path = folder_.path() / "chart.svg";
    ASSERT_TRUE(plot::WritePicture(path, PictureFormat::Svg, picture.size(), picture.title(),
                                   [&picture](QPainter& painter) { picture.Paint(painter); })
                    .ok());
    const auto size = ReadSvgSize(path);
    ASSERT_TRUE(size.has_value());
    EXPECT_NEAR(size->width, 900, 0.01);
    EXPECT_NEAR(size->height, 640, 0.01);
    EXPECT_EQ(size->viewWidth, 900);
    EXPECT_EQ(size->viewHeight, 640);
}

TEST_F(ChartPictureTest, PngHasTheRequestedSize) {
    const ChartPicture picture(Band(Quantity::Sn), Options(700, 530));
    EXPECT_EQ(Render(picture).size(), QSize(700, 530));
}

TEST_F(ChartPictureTest, SquaresHaveTheColourOfTheirValues) {
    ChartData data = Band(Quantity::Sn);
    CellOf(data, 20, 25).value = -3.0;
    CellOf(data, 21, 26).value = 4.0;
    CellOf(data, 22, 27).value.reset();
    const ChartPicture picture(data, Options(800, 700));
    const QImage image = Render(picture);
    // Squares at least four pixels wide keep each sampled centre pixel well inside a square's
    // fill.
    ASSERT_GE(picture.SquareOf(20, 25).width(), 4);

    const QColor negative = picture.scale().ColorOf(-3.0);
    const QColor positive = picture.scale().ColorOf(4.0);
    EXPECT_EQ(PixelAt(image, picture.SquareOf(20, 25).center()), negative);
    EXPECT_EQ(PixelAt(image, picture.SquareOf(21, 26).center()), positive);
    EXPECT_EQ(PixelAt(image, picture.SquareOf(22, 27).center()), plot::ColorScale::NoValueColor());
    EXPECT_NE(negative, positive);
    // Every other square too: the geometry and the painting agree.
    for (const ChartCell& cell : picture.data().cells) {
        ASSERT_EQ(PixelAt(image, picture.SquareOf(cell.Z, cell.N).center()), picture.ColorOf(cell))
            << "Z=" << cell.Z << " N=" << cell.N;
    }
}

TEST_F(ChartPictureTest, EstimatedMassesTakeAnotherColourThanMeasuredOnes) {
    ChartData data = Band(Quantity::Origin);
    for (ChartCell& cell : data.cells) {
        // Cells more than two from the row centre are marked estimated and given 1.0, the rest
        // 0.0. So (20, 25) is measured, and (20, 29), four off centre, is estimated.
        cell.estimated = std::abs(cell.N - (cell.Z + cell.Z / 4)) > 2;
        cell.value = cell.estimated ? 1.0 : 0.0;
    }
    const ChartPicture picture(data, Options(800, 700));
    const QImage image = Render(picture);
    const QColor measured = PixelAt(image, picture.SquareOf(20, 25).center());
    const QColor estimated = PixelAt(image, picture.SquareOf(20, 29).center());
    EXPECT_NE(measured, estimated);
    EXPECT_EQ(measured, picture.scale().ColorOf(0.0));
    EXPECT_EQ(estimated, picture.scale().ColorOf(1.0));
}

TEST_F(ChartPictureTest, HighlightedNuclidesAreOutlined) {
    const ChartData data = Band(Quantity::Sn);
    const ChartPicture plain(data, Options(800, 700));
    // Highlights are given by Z and A, so A = 45 at Z = 20 marks the square at N = 25.
    const ChartPicture marked(data, Options(800, 700, {{.Z = 20, .A = 45}}));
    const QImage plainImage = Render(plain);
    const QImage markedImage = Render(marked);

    const QRectF square = marked.SquareOf(20, 25);
    const QRectF outline = marked.HighlightOutlineOf(20, 25);
    ASSERT_EQ(square, plain.SquareOf(20, 25));
    // Each point lies midway between the square's edge and the outline's edge on one side, in the
    // band that the outline adds around the square.
    const QPointF sides[] = {
        {(square.left() + outline.left()) / 2, square.center().y()},
        {(square.right() + outline.right()) / 2, square.center().y()},
        {square.center().x(), (square.top() + outline.top()) / 2},
        {square.center().x(), (square.bottom() + outline.bottom()) / 2},
    };
    for (const QPointF& p : sides) {
        EXPECT_EQ(PixelAt(markedImage, p), ChartPicture::HighlightColor()) << p.x() << "," << p.y();
        EXPECT_NE(PixelAt(plainImage, p), ChartPicture::HighlightColor()) << p.x() << "," << p.y();
    }
    // The outline leaves the square's own colour visible.
    EXPECT_EQ(PixelAt(markedImage, square.center()), PixelAt(plainImage, square.center()));
}

TEST_F(ChartPictureTest, HighlightedNuclideOutsideTheTableWidensTheChart) {
    const ChartData data = Band(Quantity::Sn);
    // Z = 45, A = 105 is N = 60, beyond the band's last row at Z = 40. Its square must still lie
    // inside the picture and be outlined.
    const ChartPicture marked(data, Options(800, 700, {{.Z = 45, .A = 105}}));
    const QRectF square = marked.SquareOf(45, 60);
    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(marked.size())).contains(square));
    const QImage image = Render(marked);
    const QRectF outline = marked.HighlightOutlineOf(45, 60);
    EXPECT_EQ(PixelAt(image, QPointF((square.left() + outline.left()) / 2, square.center().y())),
              ChartPicture::HighlightColor());
}

TEST_F(ChartPictureTest, SignChangeOfASignedQuantityIsLined) {
    ChartData data = Band(Quantity::Sn);
    for (ChartCell& cell : data.cells) {
        // Values flip from 1.0 to -1.0 between N = 30 and N = 31. Row Z = 25 runs N = 27..35, so
        // both squares exist.
        cell.value = cell.N > 30 ? -1.0 : 1.0;
    }
    const ChartPicture picture(data, Options(800, 700));
    const QImage image = Render(picture);
    // The edge between N = 30 and N = 31 on row Z = 25, and one without a change.
    const QRectF left = picture.SquareOf(25, 30);
    const QRectF right = picture.SquareOf(25, 31);
    const QPointF edge((left.right() + right.left()) / 2, left.center().y());
    const QRectF before = picture.SquareOf(25, 29);
    const QPointF plainEdge((before.right() + left.left()) / 2, left.center().y());
    // A gray level below 80 means a dark line on the sign-change edge. Above 200 on the edge
    // between N = 29 and N = 30, where both values are 1.0, means no line there.
    EXPECT_LT(qGray(PixelAt(image, edge).rgb()), 80);
    EXPECT_GT(qGray(PixelAt(image, plainEdge).rgb()), 200);
}

TEST_F(ChartPictureTest, LegendCoversNoNuclideAndStaysInThePicture) {
    // A full rectangle of Z = 0..20 and N = 0..30 has no empty corner like the band's, so the
    // legend must find room clear of every square and still inside the frame.
    ChartData block;
    block.quantity = Quantity::BindingPerNucleon;
    for (int Z = 0; Z <= 20; ++Z) {
        for (int N = 0; N <= 30; ++N) {
            block.cells.push_back(ChartCell{.Z = Z, .N = N, .value = Z + N, .estimated = false});
        }
    }
    for (const ChartData& data : {Band(Quantity::Sn), block}) {
        const ChartPicture picture(data, Options(900, 650));
        const QRectF frame(QPointF(0, 0), QSizeF(picture.size()));
        EXPECT_TRUE(frame.contains(picture.LegendBox()));
        for (const ChartCell& cell : data.cells) {
            ASSERT_FALSE(picture.LegendBox().intersects(picture.SquareOf(cell.Z, cell.N)))
                << "Z=" << cell.Z << " N=" << cell.N;
        }
    }
}

TEST_F(ChartPictureTest, TitleNamesQuantityAndEdition) {
    // Default options suffice here, since only the title text is checked, for the quantity's label
    // and the data's edition.
    const ChartPicture picture(Band(Quantity::S2n), ChartOptions());
    EXPECT_TRUE(picture.title().contains(QStringLiteral("S(2n)")));
    EXPECT_TRUE(picture.title().contains(QStringLiteral("TEST")));
}

}  // namespace
}  // namespace nuk::test
