#pragma once
// The command button of both windows. Enter and keypad Enter press the
// focused command just as Space does; no command is a default command, so
// Enter in a text field does nothing.

#include <QPushButton>

namespace nuk {

class CommandButton : public QPushButton {
    Q_OBJECT

public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace nuk
