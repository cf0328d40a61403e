#include "ui/Text2Clip.h"

#include <QClipboard>
#include <QLineEdit>
#include <string>

#include "format/TextHelpers.h"

namespace nuk {

void Text2Clip(QLineEdit& field, QClipboard& clipboard) {
    // Only spaces are trimmed, one byte in UTF-8 and one unit in a QString,
    // so the trimmed text measures the selection exactly.
    const QString s = QString::fromStdString(std::string(TrimBlanks(field.text().toStdString())));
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
