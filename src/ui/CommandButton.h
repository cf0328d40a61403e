#pragma once
// The command button of both windows. Enter and keypad Enter press the
// focused command just as Space does; no command is a default command, so
// Enter in a text field does nothing. A button given a face (ButtonFaces)
// paints it; without one it paints as the style does.

#include <QPushButton>

namespace nuk {

class ButtonFaces;

class CommandButton : public QPushButton {
    Q_OBJECT

public:
    CommandButton(const QString& caption, QWidget* parent);

    // The face in the given colour; faces must outlive the button's painting.
    void setFace(ButtonFaces& faces, const QColor& color);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonFaces* faces_ = nullptr;
    QColor color_;
};

}  // namespace nuk
