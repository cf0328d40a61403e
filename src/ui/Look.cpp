#include "ui/Look.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QResource>
#include <QWidget>
#include <cmath>

#include "channels/MainWindowFields.h"

namespace nuk {

namespace {

constexpr double kPixelsPerPoint = 96.0 / 72.0;
constexpr double kDefaultPoints = 9.0;
constexpr const char* kUiFamily = "Liberation Sans";

}  // namespace

int Px(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

QColor ToQColor(const Rgb& rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

QIcon ProgramIcon() {
    // Read as PNG outright: a reader left to find the format itself first
    // loads every image-format plugin installed to ask each of them.
    QImageReader reader(QStringLiteral(":/nuk/Nuklidoran2.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

void SetProgramIcon(QWidget& window) {
    if (QGuiApplication::windowIcon().isNull()) {
        window.setWindowIcon(ProgramIcon());
    }
}

bool AddUiFonts() {
    // Where both faces are installed, fontconfig has them already; a second
    // copy would cost a scan of each file at start-up and its bytes in memory.
    const QStringList installed = QFontDatabase::styles(QString::fromLatin1(kUiFamily));
    if (installed.contains(QStringLiteral("Regular")) &&
        installed.contains(QStringLiteral("Bold"))) {
        return true;
    }
    bool added = true;
    for (const char* file :
         {":/nuk/fonts/LiberationSans-Regular.ttf", ":/nuk/fonts/LiberationSans-Bold.ttf"}) {
        // The resource is stored uncompressed, so the font database reads
        // it where it lies in the executable instead of a copy on the heap.
        const QResource resource(QString::fromLatin1(file));
        const QByteArray data =
            resource.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                          static_cast<qsizetype>(resource.size()))
                : resource.uncompressedData();
        added = !data.isEmpty() && QFontDatabase::addApplicationFontFromData(data) != -1 && added;
    }
    return added;
}

QFont UiFont(double points, bool bold) {
    QFont font(QString::fromLatin1(kUiFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(points * kPixelsPerPoint)));
    font.setBold(bold);
    return font;
}

QFont DefaultUiFont() {
    return UiFont(kDefaultPoints);
}

void Place(QWidget& widget, const QString& name, double left, double top, double width,
           double height) {
    widget.setObjectName(name);
    widget.setGeometry(Px(left), Px(top), Px(width), Px(height));
}

void Describe(QWidget& widget, const QString& name, const QString& description) {
    widget.setAccessibleName(name);
    widget.setAccessibleDescription(description);
}

void SetWindowBackground(QWidget& window, const QColor& color) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, color);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

void SetUpLabel(QLabel& label, Qt::Alignment horizontal, const QFont& font, const QColor& color) {
    label.setAlignment(horizontal | Qt::AlignTop);
    label.setFont(font);
    label.setTextFormat(Qt::PlainText);
    label.setMargin(0);
    label.setIndent(0);
    label.setWordWrap(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
}

void SetLabelText(QLabel& label, const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    label.setText(shown);
    // Nothing to fit; nor is the face loaded just to measure nothing (the
    // element labels are empty until a row is set).
    if (shown.isEmpty()) {
        return;
    }
    // The face is a little wider and taller than the one the layouts were
    // drawn for. A single word that does not fit widens its label away from
    // the side it is aligned to, and a label of two lines grows downwards,
    // rather than cut the text off.
    const QFontMetrics metrics(label.font());
    if (!shown.contains(u' ') && !shown.contains(u'\n')) {
        const int extra = metrics.horizontalAdvance(shown) - label.width();
        if (extra > 0) {
            QRect rect = label.geometry();
            if (label.alignment() & Qt::AlignRight) {
                rect.setLeft(rect.left() - extra);
            } else if (label.alignment() & Qt::AlignHCenter) {
                rect.setLeft(rect.left() - extra / 2);
                rect.setRight(rect.right() + (extra - extra / 2));
            } else {
                rect.setRight(rect.right() + extra);
            }
            label.setGeometry(rect);
        }
    }
    const int needed =
        metrics
            .boundingRect(QRect(0, 0, label.width(), 10000),
                          static_cast<int>(label.alignment()) | Qt::TextWordWrap, shown)
            .height();
    if (needed > label.height()) {
        label.resize(label.width(), needed);
    }
}

void SetUpTextField(QLineEdit& field, const QFont& font) {
    field.setFont(font);
    field.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field.setTextMargins(0, 0, 0, 0);
}

void DisableInputMethod(QLineEdit& field) {
    field.setAttribute(Qt::WA_InputMethodEnabled, false);
    field.setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhNoPredictiveText | Qt::ImhPreferLatin);
}

void SetTextColor(QLineEdit& field, const QColor& color) {
    QPalette palette = field.palette();
    palette.setColor(QPalette::Text, color);
    field.setPalette(palette);
}

void PlaceHorizontalLine(QFrame& line, const QString& name, double x1, double x2, double y,
                         int widthPx) {
    line.setObjectName(name);
    line.setFrameShape(QFrame::NoFrame);
    QPalette palette = line.palette();
    palette.setColor(QPalette::Window, Qt::black);
    line.setPalette(palette);
    line.setAutoFillBackground(true);
    const int centre = Px(y);
    line.setGeometry(Px(x1), centre - widthPx / 2, Px(x2) - Px(x1) + 1, widthPx);
}

}  // namespace nuk
