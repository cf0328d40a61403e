#pragma once
// Helpers of the window tests: the real main window with a recorder for
// its messages and its End, and the controls found by their names.

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <memory>

#include "support/TestSupport.h"
#include "ui/Application.h"
#include "ui/Look.h"
#include "ui/frmDetail.h"
#include "ui/frmMain.h"

namespace nuk::test {

// A rectangle of the layout tables, in twips, as the window places it.
inline QRect TwipsRect(double left, double top, double width, double height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

inline void SetUpTestApplication() {
    SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

template <typename T>
T* Control(QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

inline QLineEdit* FieldOf(QWidget& window, const char* name) {
    return Control<QLineEdit>(window, name);
}

inline QPushButton* ButtonOf(QWidget& window, const char* name) {
    return Control<QPushButton>(window, name);
}

inline QString TextOf(QWidget& window, const char* name) {
    QLineEdit* field = FieldOf(window, name);
    return field != nullptr ? field->text() : QStringLiteral("<no field %1>").arg(name);
}

// Types into a field as a user does: the field is emptied first.
inline void Type(QWidget& window, const char* name, const char* text) {
    QLineEdit* field = FieldOf(window, name);
    QVERIFY2(field != nullptr, name);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, QString::fromLatin1(text));
}

inline void Click(QWidget& window, const char* name) {
    QPushButton* button = ButtonOf(window, name);
    QVERIFY2(button != nullptr, name);
    QVERIFY2(button->isEnabled(), name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Sets initial nucleus row as a user does: its element (or Z) and its mass
// number typed, then its Set pressed.
inline void SetInitial(QWidget& window, int row, const char* element, const char* massNumber) {
    const QByteArray index = QByteArray::number(row) + ')';
    Type(window, "txtZinit(" + index, element);
    Type(window, "txtAinit(" + index, massNumber);
    Click(window, "cmdSetinit(" + index);
}

inline QList<frmDetail*> DetailWindows() {
    QList<frmDetail*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* detail = qobject_cast<frmDetail*>(widget); detail && detail->isVisible()) {
            windows.append(detail);
        }
    }
    return windows;
}

inline void CloseDetailWindows() {
    for (frmDetail* window : DetailWindows()) {
        window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The real main window, its messages recorded and its End counted.
struct MainWindowUnderTest {
    RecordingMessages messages;
    int endRequests = 0;
    std::unique_ptr<frmMain> window;

    MainWindowUnderTest() {
        window = std::make_unique<frmMain>(QCoreApplication::applicationDirPath().toStdString(),
                                           messages, [this] { ++endRequests; });
    }
    frmMain& operator*() { return *window; }
    frmMain* operator->() { return window.get(); }
};

}  // namespace nuk::test
