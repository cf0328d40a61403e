#pragma once
// A tip worked out at the moment the pointer rests on a widget: the text
// comes from a function called for each tooltip event, so it shows what
// holds then. An empty text shows no tip.

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace nuk {

class HoverTip : public QObject {
    Q_OBJECT

public:
    using TextSource = std::function<QString()>;

    // Watches widget, which owns the tip.
    HoverTip(QWidget& widget, TextSource text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& widget_;
    TextSource text_;
};

}  // namespace nuk
