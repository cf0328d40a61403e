#pragma once
// Pictures drawn with Qt's painter, for the command line and the windows.
//
//   Chart.h / LinePlot.h   what a program calls: a table or curves in, a file out
//   ChartValues            a table's values of one quantity, cell by cell (no Qt)
//   ChartPicture           layout and painting of a chart of nuclides
//   ColorScale, Ticks      value to colour, round numbers for axes and bars
//   PictureFile            one painting into SVG (QSvgGenerator) or PNG (QImage)
//   GuiSession             the QGuiApplication that text needs, started on demand
//   Picture, Quantity      formats and quantities, what a request names (no Qt)
//   PictureEntries         Chart.h and LinePlot.h as the module nuk loads when it draws
//
// The functions of this header start a GuiSession themselves, so a program
// without one calls them as they are.

#include <filesystem>
#include <string>
#include <vector>

#include "ame/Table.h"
#include "format/Result.h"
#include "plot/ChartValues.h"
#include "plot/Picture.h"
#include "plot/Quantity.h"

namespace nuk::plot {

struct ChartRequest {
    Quantity quantity = Quantity::Sn;
    int width = 1600;  // pixels
    int height = 1130;
    std::vector<Nuclide> highlight;  // outlined: e.g. the nuclides of a reaction
    std::string highlightCaption;    // names them in the legend: "157W(n,g)"
};

Result<Written, PlotError> WriteChart(const ame::Table& table, const ChartRequest& request,
                                      const std::filesystem::path& path, PictureFormat format);

}  // namespace nuk::plot
