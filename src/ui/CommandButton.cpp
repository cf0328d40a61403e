#include "ui/CommandButton.h"

#include <QKeyEvent>

namespace nuk {

namespace {

bool IsEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The same key event with Space in place of Enter: the button goes down on
// the press and clicks on the release, a held key clicks once.
QKeyEvent AsSpace(const QKeyEvent& event) {
    return QKeyEvent(event.type(), Qt::Key_Space, event.modifiers() & ~Qt::KeypadModifier,
                     QStringLiteral(" "), event.isAutoRepeat(), event.count());
}

QString CssColor(const QColor& color) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

// How much darker the face is while pressed, in QColor::darker's percent.
constexpr int kPressedDarker = 115;

// A flat colour in a grey frame of 1 px with corners rounded by 2 px, a
// black frame of 2 px while focused and no focus rectangle, a darker colour
// while pressed, grey caption and frame while disabled.
QString FaceSheet(const QColor& color) {
    return QStringLiteral(
               "QPushButton { background-color: %1; color: black;"
               " border: 1px solid rgb(112, 112, 112);"
               " border-radius: 2px; padding: 0px; outline: none; }"
               " QPushButton:focus { border: 2px solid black; }"
               " QPushButton:pressed { background-color: %2; }"
               " QPushButton:disabled { color: rgb(128, 128, 128);"
               " border-color: rgb(160, 160, 160); }")
        .arg(CssColor(color), CssColor(color.darker(kPressedDarker)));
}

}  // namespace

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setAutoDefault(false);
    setDefault(false);
}

void CommandButton::setFace(const QColor& color) {
    // A sheet set again, even the same, makes the style polish the button anew.
    if (face_ == color) {
        return;
    }
    face_ = color;
    setStyleSheet(FaceSheet(color));
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (!IsEnter(*event)) {
        QPushButton::keyPressEvent(event);
        return;
    }
    QKeyEvent space = AsSpace(*event);
    QPushButton::keyPressEvent(&space);
    event->setAccepted(space.isAccepted());
}

void CommandButton::keyReleaseEvent(QKeyEvent* event) {
    if (!IsEnter(*event)) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    QKeyEvent space = AsSpace(*event);
    QPushButton::keyReleaseEvent(&space);
    event->setAccepted(space.isAccepted());
}

}  // namespace nuk
