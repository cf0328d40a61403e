#include "plot/PictureFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace nuk::plot {
namespace {

// The CSS pixel: a viewer shows an SVG of W pixels at W pixels.
constexpr int kSvgDotsPerInch = 96;

PlotError CannotWrite(const std::filesystem::path& path, const QString& reason) {
    return PlotError{PlotFailure::CannotWrite, path, reason.toStdString()};
}

// The picture goes to a temporary file beside the target, renamed over it
// once every byte has been written and synced: a failure (a full disk, a
// file-size limit) leaves the old file as it was and no part of the new.
// `write` returns an empty text, or why it failed.
Result<Written, PlotError> WriteWhole(const std::filesystem::path& path, const Written& written,
                                      const std::function<QString(QSaveFile&)>& write) {
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly)) {
        return CannotWrite(path, file.errorString());
    }
    const QString failure = write(file);
    if (!failure.isEmpty()) {
        file.cancelWriting();
        return CannotWrite(path, failure);
    }
    if (!file.commit()) {
        return CannotWrite(path, file.errorString());
    }
    return written;
}

}  // namespace

Result<Written, PlotError> WritePicture(const std::filesystem::path& path, PictureFormat format,
                                        QSize size, const QString& title,
                                        const std::function<void(QPainter&)>& paint) {
    if (!PictureSizeFits(size.width(), size.height())) {
        return PlotError{PlotFailure::BadSize, path, {}};
    }
    const Written written{path, format, size.width(), size.height()};
    if (format == PictureFormat::Svg) {
        return WriteWhole(path, written, [&](QSaveFile& file) {
            QSvgGenerator svg;
            svg.setOutputDevice(&file);
            svg.setSize(size);
            svg.setViewBox(QRect(QPoint(0, 0), size));
            svg.setResolution(kSvgDotsPerInch);
            svg.setTitle(title);
            QPainter painter;
            if (!painter.begin(&svg)) {
                return QStringLiteral("the SVG painter cannot start");
            }
            paint(painter);
            painter.end();
            // The first failed write's reason, before commit forgets it.
            return file.error() != QFileDevice::NoError ? file.errorString() : QString();
        });
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        return PlotError{PlotFailure::BadSize, path, {}};
    }
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paint(painter);
    }
    return WriteWhole(path, written, [&](QSaveFile& file) {
        QImageWriter writer(&file, "PNG");
        writer.setText(QStringLiteral("Title"), title);
        if (!writer.write(image)) {
            return file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        }
        return QString();
    });
}

}  // namespace nuk::plot
