#include "ui/HoverTip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>
#include <utility>

namespace nuk {

HoverTip::HoverTip(QWidget& widget, TextSource text)
    : QObject(&widget), widget_(widget), text_(std::move(text)) {
    widget.installEventFilter(this);
}

bool HoverTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &widget_ || event->type() != QEvent::ToolTip) {
        return QObject::eventFilter(watched, event);
    }
    const QString text = text_();
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        // Plain text (no markup starts a tip): lines break where the text
        // breaks them, never elsewhere.
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text, &widget_,
                           widget_.rect());
    }
    return true;
}

}  // namespace nuk
