#include "ui/ButtonFace.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>

namespace nuk {

namespace {

constexpr qreal kRadius = 2;
const QColor kFrame(112, 112, 112);
const QColor kDisabledFrame(160, 160, 160);
const QColor kDisabledCaption(128, 128, 128);
// How much darker the face is while pressed, in QColor::darker's percent.
constexpr int kPressedDarker = 115;

// The face is filled inside a rounded outline that runs through the middle
// of the frame, so that the antialiased frame drawn over it leaves no
// background showing at the corners.
QPainterPath FaceOutline(const QRectF& rect, qreal frame) {
    const qreal half = frame / 2;
    const qreal corner = 2 * kRadius - frame;
    const qreal left = rect.left() + half;
    const qreal top = rect.top() + half;
    const qreal right = rect.right() - half;
    const qreal bottom = rect.bottom() - half;
    QPainterPath path;
    path.moveTo(rect.left() + kRadius, top);
    path.lineTo(rect.right() - kRadius, top);
    path.arcTo(right - corner, top, corner, corner, 90, -90);
    path.lineTo(right, rect.bottom() - kRadius);
    path.arcTo(right - corner, bottom - corner, corner, corner, 0, -90);
    path.lineTo(rect.left() + kRadius, bottom);
    path.arcTo(left, bottom - corner, corner, corner, 270, -90);
    path.lineTo(left, rect.top() + kRadius);
    path.arcTo(left, top, corner, corner, 180, -90);
    path.closeSubpath();
    return path;
}

// The frame: each side a straight band between the corners, then the
// halves of its two corners that belong to it as 45-degree arcs of the
// frame's width; bottom, right, left and top in turn, as each is drawn
// over the one before.
void PaintFrame(QPainter& painter, const QRectF& rect, qreal frame, const QColor& color) {
    const qreal half = frame / 2;
    const qreal corner = 2 * kRadius - frame;
    const qreal left = rect.left();
    const qreal top = rect.top();
    const qreal right = rect.right();
    const qreal bottom = rect.bottom();
    const QPen arcPen(color, frame, Qt::SolidLine, Qt::SquareCap);
    const auto band = [&](const QRectF& straight) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRect(straight);
    };
    const auto arc = [&](qreal x, qreal y, int startDegrees, int spanDegrees) {
        painter.setPen(arcPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(x, y, corner, corner), startDegrees * 16, spanDegrees * 16);
    };
    // Angles in degrees, counter-clockwise from three o'clock.
    band(QRectF(left + kRadius, bottom - frame, rect.width() - 2 * kRadius, frame));
    arc(left + half, bottom - 2 * kRadius + half, -90, -45);
    arc(right - 2 * kRadius + half, bottom - 2 * kRadius + half, -90, 45);
    band(QRectF(right - frame, top + kRadius, frame, rect.height() - 2 * kRadius));
    arc(right - 2 * kRadius + half, top + half, 45, -45);
    arc(right - 2 * kRadius + half, bottom - 2 * kRadius + half, 315, 45);
    band(QRectF(left, top + kRadius, frame, rect.height() - 2 * kRadius));
    arc(left + half, top + half, 135, 45);
    arc(left + half, bottom - 2 * kRadius + half, 180, 45);
    band(QRectF(left + kRadius, top, rect.width() - 2 * kRadius, frame));
    arc(left + half, top + half, 135, -45);
    arc(right - 2 * kRadius + half, top + half, 45, 45);
}

}  // namespace

void PaintButtonFace(QPainter& painter, const QStyleOptionButton& option, const QColor& color,
                     const QStyle& style) {
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool focused = option.state & QStyle::State_HasFocus;
    const bool pressed = option.state & QStyle::State_Sunken;
    const int frame = focused ? 2 : 1;
    const QColor frameColor = !enabled ? kDisabledFrame : focused ? QColor(Qt::black) : kFrame;
    const QRectF rect(option.rect);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(FaceOutline(rect, frame), pressed ? color.darker(kPressedDarker) : color);
    PaintFrame(painter, rect, frame, frameColor);
    painter.restore();

    QPalette palette = option.palette;
    palette.setBrush(QPalette::ButtonText, enabled ? QColor(Qt::black) : kDisabledCaption);
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!style.styleHint(QStyle::SH_UnderlineShortcut, &option)) {
        flags |= Qt::TextHideMnemonic;
    }
    style.drawItemText(&painter, option.rect.adjusted(frame, frame, -frame, -frame), flags, palette,
                       enabled, option.text, QPalette::ButtonText);
}

}  // namespace nuk
