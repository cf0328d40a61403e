#include "ui/ButtonFaces.h"

#include <QPushButton>
#include <QString>

namespace nuk {

namespace {

QString CssColor(const QColor& color) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

// The style's own focus rectangle tints the whole face with the highlight
// colour: focus shows as the black frame alone.
QString FaceSheet(const QColor& color) {
    return QStringLiteral(
               "QPushButton { background-color: %1; color: black;"
               " border: 1px solid rgb(112, 112, 112);"
               " border-radius: 2px; padding: 0px; outline: none; }"
               " QPushButton:focus { border: 2px solid black; }"
               " QPushButton:pressed { background-color: %2; }"
               " QPushButton:disabled { color: rgb(128, 128, 128);"
               " border-color: rgb(160, 160, 160); }")
        .arg(CssColor(color), CssColor(color.darker(115)));
}

}  // namespace

ButtonFaces::ButtonFaces() = default;
ButtonFaces::~ButtonFaces() = default;

const QPushButton& ButtonFaces::Face(const QColor& color) {
    std::unique_ptr<QPushButton>& face = faces_[color.rgb()];
    if (!face) {
        // Never shown: the style sheet's rules are matched against the state
        // of the button that is painted, which the painting passes in.
        face = std::make_unique<QPushButton>();
        face->setStyleSheet(FaceSheet(color));
        face->ensurePolished();
    }
    return *face;
}

}  // namespace nuk
