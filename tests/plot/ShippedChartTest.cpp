#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "PlotTestSupport.h"
#include "ame/DataFiles.h"
#include "ame/Table.h"
#include "plot/Chart.h"
#include "plot/ChartPicture.h"

namespace nuk::test {
namespace {

using plot::ChartCell;
using plot::Quantity;

ame::Table Edition(int year) {
    const auto files = ame::EditionFilesIn(ame::DataFolderBeside(ExecutableFolder()), year);
    EXPECT_TRUE(files.has_value());
    auto table = ame::LoadEdition(files->mass, files->rct1, files->rct2);
    EXPECT_TRUE(table.ok()) << table.error().message;
    return std::move(table).value();
}

ame::Table MassFileOnly(int year) {
    const auto files = ame::EditionFilesIn(ame::DataFolderBeside(ExecutableFolder()), year);
    EXPECT_TRUE(files.has_value());
    auto table = ame::LoadMassFile(files->mass);
    EXPECT_TRUE(table.ok()) << table.error().message;
    return std::move(table).value();
}

std::map<std::pair<int, int>, ChartCell> ByZN(const plot::ChartData& data) {
    std::map<std::pair<int, int>, ChartCell> cells;
    for (const ChartCell& cell : data.cells) {
        cells.emplace(std::pair{cell.Z, cell.N}, cell);
    }
    return cells;
}

// The separation and alpha energies worked out from the mass file agree
// with the reaction-energy files of the same edition wherever both give a
// measured value, to within 1 keV: the files are worked out from the
// unrounded evaluation, the sums here from rounded mass excesses (the
// largest difference in AME2020 is 0.66 keV).
TEST(ShippedChartTest, MassExcessesGiveTheTabulatedEnergiesOfAme2020) {
    const ame::Table withFiles = Edition(2020);
    const ame::Table massOnly = MassFileOnly(2020);
    ASSERT_TRUE(withFiles.hasReactionEnergies());
    ASSERT_FALSE(massOnly.hasReactionEnergies());
    for (Quantity q : {Quantity::Sn, Quantity::Sp, Quantity::S2n, Quantity::Qalpha}) {
        SCOPED_TRACE(std::string(plot::Info(q).key));
        const auto tabulated = ByZN(plot::ChartValues(withFiles, q));
        const auto derived = ByZN(plot::ChartValues(massOnly, q));
        int compared = 0;
        for (const auto& [zn, cell] : tabulated) {
            const auto other = derived.find(zn);
            ASSERT_NE(other, derived.end());
            if (!cell.value || cell.estimated || !other->second.value) {
                continue;
            }
            ++compared;
            ASSERT_NEAR(*cell.value, *other->second.value, 0.001)
                << "Z=" << zn.first << " N=" << zn.second;
        }
        EXPECT_GT(compared, 2000);
    }
}

TEST(ShippedChartTest, KnownNuclidesHaveTheColoursOfTheirValues) {
    const plot::GuiSession gui;
    const TempFolder folder;
    const ame::Table table = Edition(2020);
    const plot::ChartData data = plot::ChartValues(table, Quantity::Qalpha);
    plot::ChartRequest request;
    request.quantity = Quantity::Qalpha;
    request.width = 1400;
    request.height = 1000;
    plot::ChartOptions options;
    options.size = QSize(request.width, request.height);
    const plot::ChartPicture picture(data, options);
    const auto path = folder.path() / "qa.png";
    ASSERT_TRUE(plot::WriteChart(table, request, path, plot::PictureFormat::Png).ok());
    const QImage image = LoadPng(path);
    ASSERT_EQ(image.size(), QSize(1400, 1000));
    // 158W: Q(a) = 6612.4547(2.6394) keV in AME2020; 208Pb: a small positive
    // Q(a); 12C: a negative one.
    const auto cells = ByZN(data);
    for (auto [Z, N] : {std::pair{74, 84}, std::pair{82, 126}, std::pair{6, 6}}) {
        const ChartCell& cell = cells.at({Z, N});
        ASSERT_TRUE(cell.value.has_value());
        EXPECT_EQ(PixelAt(image, picture.SquareOf(Z, N).center()), picture.ColorOf(cell))
            << "Z=" << Z << " N=" << N;
    }
    EXPECT_NEAR(*cells.at({74, 84}).value, 6.6124547, 1e-9);
}

}  // namespace
}  // namespace nuk::test
