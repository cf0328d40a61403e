#pragma once
// The text field of both windows. A field that copies on double-click does
// that instead of the usual word selection, and a field may keep its
// selection shown after it loses the focus. A text wider than the field
// shows its beginning (sign and leading digits) when the program writes it,
// when it is copied and when the field is entered by Tab; all of it stays
// selectable.

#include <QLineEdit>

namespace nuk {

class ClipField : public QLineEdit {
    Q_OBJECT

public:
    explicit ClipField(QWidget* parent);

    void setCopyOnDoubleClick(bool on) { copyOnDoubleClick_ = on; }
    bool copyOnDoubleClick() const { return copyOnDoubleClick_; }

    void setKeepSelection(bool on) { keepSelection_ = on; }
    bool keepSelection() const { return keepSelection_; }

    // What the program writes: the text, shown from its beginning.
    void showText(const QString& text);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Selects length characters from start with the cursor at the start, so
    // that a long selection shows its beginning.
    void selectFromStart(int start, int length);

    bool copyOnDoubleClick_ = false;
    bool keepSelection_ = false;
    // Between a copying double-click and the release of the button: a move
    // must not drag the selection by words or characters.
    bool copied_ = false;
};

}  // namespace nuk
