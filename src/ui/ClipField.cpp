#include "ui/ClipField.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QMouseEvent>

#include "ui/Text2Clip.h"

namespace nuk {

ClipField::ClipField(QWidget* parent) : QLineEdit(parent) {}

void ClipField::showText(const QString& text) {
    setText(text);
    // The cursor decides which part of a long text is in view.
    setCursorPosition(0);
}

void ClipField::selectFromStart(int start, int length) {
    setSelection(start + length, -length);
}

void ClipField::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!copyOnDoubleClick_ || event->button() != Qt::LeftButton) {
        QLineEdit::mouseDoubleClickEvent(event);
        return;
    }
    // The base class would select the word under the mouse; the copy rule
    // decides the selection here.
    copied_ = true;
    Text2Clip(*this, *QGuiApplication::clipboard());
    event->accept();
}

void ClipField::mouseMoveEvent(QMouseEvent* event) {
    if (copied_) {
        event->accept();
        return;
    }
    QLineEdit::mouseMoveEvent(event);
}

void ClipField::mouseReleaseEvent(QMouseEvent* event) {
    if (copied_) {
        copied_ = false;
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void ClipField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Tab selects the whole text with the cursor at its end.
    if (hasSelectedText() && selectedText() == text()) {
        selectFromStart(0, static_cast<int>(text().size()));
    }
}

void ClipField::focusOutEvent(QFocusEvent* event) {
    if (!keepSelection_) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    const int start = selectionStart();
    const int length = static_cast<int>(selectedText().size());
    QLineEdit::focusOutEvent(event);
    if (start >= 0 && length > 0 && !hasSelectedText()) {
        selectFromStart(start, length);
    }
}

}  // namespace nuk
