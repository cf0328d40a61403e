/*
 * Writes one line plot. A GuiSession keeps Qt able to draw for the whole call, the size is
 * checked, LinePlotPicture lays the request out, and WritePicture paints and saves it.
 */
#include "plot/LinePlot.h"

#include "plot/GuiSession.h"
#include "plot/LinePlotPicture.h"
#include "plot/PictureFile.h"

namespace nuk::plot {

Result<Written, PlotError> WriteLinePlot(const LinePlotRequest& request,
                                         const std::filesystem::path& path, PictureFormat format) {
    const GuiSession gui;
    if (!gui.ready()) {
        return PlotError{PlotFailure::NoGui, path, {}};
    }
    // Checked before the picture is laid out, because its fonts and margins are derived from these
    // sides.
    if (!PictureSizeFits(request.width, request.height)) {
        return PlotError{PlotFailure::BadSize, path, {}};
    }
    const LinePlotPicture picture(request);
    return WritePicture(path, format, picture.size(), picture.title(),
                        [&picture](QPainter& painter) { picture.Paint(painter); });
}

}  // namespace nuk::plot
