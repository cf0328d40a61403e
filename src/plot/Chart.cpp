/*
 * Draws a chart of nuclides from a table into a picture file. It starts a GUI session and checks
 * the requested size, then builds a ChartPicture from the table's values of one quantity. It hands
 * that picture's painting to WritePicture together with its title.
 */
#include "plot/Chart.h"

#include "plot/ChartPicture.h"
#include "plot/GuiSession.h"
#include "plot/PictureFile.h"

namespace nuk::plot {

Result<Written, PlotError> WriteChart(const ame::Table& table, const ChartRequest& request,
                                      const std::filesystem::path& path, PictureFormat format) {
    const GuiSession gui;
    if (!gui.ready()) {
        // Every failure carries the target path.
        return PlotError{PlotFailure::NoGui, path, {}};
    }
    const QSize size(request.width, request.height);
    if (!PictureSizeFits(size.width(), size.height())) {
        return PlotError{PlotFailure::BadSize, path, {}};
    }
    const ChartPicture picture(
        ChartValues(table, request.quantity),
        ChartOptions{.size = size,
                     .highlight = request.highlight,
                     .highlightCaption = QString::fromStdString(request.highlightCaption)});
    return WritePicture(path, format, size, picture.title(),
                        [&picture](QPainter& painter) { picture.Paint(painter); });
}

}  // namespace nuk::plot
