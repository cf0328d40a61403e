#pragma once
// The faces of the windows' command buttons: a flat colour in a grey frame
// with round corners, a black frame while focused, a darker colour while
// pressed, grey text and frame while disabled. Qt's style-sheet painting
// draws them, through one hidden template button per colour: a style sheet
// on each button would be parsed and polished once per button before the
// window could show, twenty times in the main window; the templates are made
// on first use, one per colour, when a button is first painted.

#include <QColor>
#include <QRgb>
#include <map>
#include <memory>

class QPushButton;

namespace nuk {

class ButtonFaces {
public:
    ButtonFaces();
    ~ButtonFaces();
    ButtonFaces(const ButtonFaces&) = delete;
    ButtonFaces& operator=(const ButtonFaces&) = delete;

    // The template that draws the face of this colour.
    const QPushButton& Face(const QColor& color);

private:
    std::map<QRgb, std::unique_ptr<QPushButton>> faces_;
};

}  // namespace nuk
