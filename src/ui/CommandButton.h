#pragma once
// The command button of both windows. Enter and keypad Enter press the
// focused command just as Space does; no command is a default command, so
// Enter in a text field does nothing. A button given a face colour shows
// the windows' face, a style sheet of that colour; without one it is drawn
// as the style draws buttons.

#include <QColor>
#include <QPushButton>
#include <optional>

namespace nuk {

class CommandButton : public QPushButton {
    Q_OBJECT

public:
    CommandButton(const QString& caption, QWidget* parent);

    // The face in the given colour.
    void setFace(const QColor& color);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    std::optional<QColor> face_;
};

}  // namespace nuk
