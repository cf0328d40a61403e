#pragma once
// Paints a picture into an SVG generator or an image and writes the file:
// the one place that knows both outputs, shared by every kind of plot.

#include <QPainter>
#include <QSize>
#include <QString>
#include <filesystem>
#include <functional>

#include "format/Result.h"
#include "plot/Picture.h"

namespace nuk::plot {

// Needs a QGuiApplication (see GuiSession).
Result<Written, PlotError> WritePicture(const std::filesystem::path& path, PictureFormat format,
                                        QSize size, const QString& title,
                                        const std::function<void(QPainter&)>& paint);

}  // namespace nuk::plot
