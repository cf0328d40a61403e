// The whole AME2020 chart of nuclides drawn to a file: table values, layout,
// painting and the writing of the SVG or the PNG (its compression included).
#include <benchmark/benchmark.h>

#include <QImage>
#include <filesystem>

#include "BenchSupport.h"
#include "plot/Chart.h"
#include "plot/ChartPicture.h"
#include "plot/GuiSession.h"

namespace nuk::bench {
namespace {

void WriteWholeChart(benchmark::State& state, plot::PictureFormat format, const char* name) {
    const plot::GuiSession gui;
    const ame::Table& table = ShippedAme2020();
    const auto path = std::filesystem::temp_directory_path() / name;
    plot::ChartRequest request;
    request.quantity = plot::Quantity::Sn;
    for (auto _ : state) {
        const auto written = plot::WriteChart(table, request, path, format);
        if (!written.ok()) {
            state.SkipWithError("the chart could not be written");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}

void BM_ChartAme2020ToPng(benchmark::State& state) {
    WriteWholeChart(state, plot::PictureFormat::Png, "nuk_bench_chart.png");
}
BENCHMARK(BM_ChartAme2020ToPng)->Unit(benchmark::kMillisecond);

void BM_ChartAme2020ToSvg(benchmark::State& state) {
    WriteWholeChart(state, plot::PictureFormat::Svg, "nuk_bench_chart.svg");
}
BENCHMARK(BM_ChartAme2020ToSvg)->Unit(benchmark::kMillisecond);

// The painting alone, into an image in memory: what the PNG's compression
// adds is the difference to the figure above.
void BM_ChartAme2020PaintOnly(benchmark::State& state) {
    const plot::GuiSession gui;
    const ame::Table& table = ShippedAme2020();
    const plot::ChartPicture picture(plot::ChartValues(table, plot::Quantity::Sn),
                                     plot::ChartOptions());
    QImage image(picture.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        picture.Paint(painter);
    }
}
BENCHMARK(BM_ChartAme2020PaintOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nuk::bench
