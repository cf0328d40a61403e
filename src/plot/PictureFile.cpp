#include "plot/PictureFile.h"

#include <QFile>
#include <QImage>
#include <QSvgGenerator>

namespace nuk::plot {
namespace {

// The CSS pixel: a viewer shows an SVG of W pixels at W pixels.
constexpr int kSvgDotsPerInch = 96;

}  // namespace

Result<Written, PlotError> WritePicture(const std::filesystem::path& path, PictureFormat format,
                                        QSize size, const QString& title,
                                        const std::function<void(QPainter&)>& paint) {
    if (!PictureSizeFits(size.width(), size.height())) {
        return PlotError{PlotFailure::BadSize, path};
    }
    const QString fileName = QString::fromStdString(path.string());
    const Written written{path, format, size.width(), size.height()};
    if (format == PictureFormat::Svg) {
        // The file is opened here, not by the generator, so that a failure
        // comes back as a result rather than as a warning on the console.
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return PlotError{PlotFailure::CannotWrite, path};
        }
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(kSvgDotsPerInch);
        svg.setTitle(title);
        QPainter painter;
        if (!painter.begin(&svg)) {
            return PlotError{PlotFailure::CannotWrite, path};
        }
        paint(painter);
        painter.end();
        if (!file.flush() || file.error() != QFileDevice::NoError) {
            return PlotError{PlotFailure::CannotWrite, path};
        }
        return written;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return PlotError{PlotFailure::BadSize, path};
    }
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paint(painter);
    }
    image.setText(QStringLiteral("Title"), title);
    if (!image.save(fileName, "PNG")) {
        return PlotError{PlotFailure::CannotWrite, path};
    }
    return written;
}

}  // namespace nuk::plot
