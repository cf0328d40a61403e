#include "ui/ClipField.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QMouseEvent>

#include "ui/Text2Clip.h"

namespace nuk {

ClipField::ClipField(QWidget* parent) : QLineEdit(parent) {}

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

void ClipField::focusOutEvent(QFocusEvent* event) {
    if (!keepSelection_) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    const int start = selectionStart();
    const int length = static_cast<int>(selectedText().size());
    QLineEdit::focusOutEvent(event);
    if (start >= 0 && length > 0 && !hasSelectedText()) {
        setSelection(start, length);
    }
}

}  // namespace nuk
