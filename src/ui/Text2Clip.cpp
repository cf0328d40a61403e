#include "ui/Text2Clip.h"

#include <QClipboard>
#include <QLineEdit>

namespace nuk {

namespace {

// Blanks are spaces only: a tab or a line break is part of the value.
QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ') {
        ++first;
    }
    while (last > first && text[last - 1] == u' ') {
        --last;
    }
    return text.mid(first, last - first);
}

}  // namespace

void Text2Clip(QLineEdit& field, QClipboard& clipboard) {
    const QString s = TrimBlanks(field.text());
    clipboard.clear();
    if (!s.isEmpty()) {
        clipboard.setText(s);
    }
    // Selected from its end back to its start: the cursor stays at the start,
    // so a value wider than the field keeps its beginning in view.
    const qsizetype length = field.text().size();
    field.setSelection(static_cast<int>(length), -static_cast<int>(s.size()));
}

}  // namespace nuk
