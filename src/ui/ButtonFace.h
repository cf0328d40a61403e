#pragma once
// The face of the windows' command buttons: a flat colour in a grey frame
// of 1 px with corners rounded by 2 px, a black frame of 2 px while focused
// and no focus rectangle, a darker colour while pressed, grey caption and
// frame while disabled. These are the pixels that Qt's style-sheet engine
// draws for the same rules (tests/ui/ButtonFaceTest compares them); painted
// here directly, so that the program loads neither that engine nor its
// parser for the buttons alone.

class QColor;
class QPainter;
class QStyle;
class QStyleOptionButton;

namespace nuk {

// Paints the whole button of the option: face, frame and caption, the
// caption in the given style's way.
void PaintButtonFace(QPainter& painter, const QStyleOptionButton& option, const QColor& color,
                     const QStyle& style);

}  // namespace nuk
