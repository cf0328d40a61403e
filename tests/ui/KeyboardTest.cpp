// The windows from the keyboard: Enter presses the focused command as Space
// does, and Enter in a text field does nothing.

#include <QPointer>
#include <QtTest>

#include "UiTestSupport.h"

using namespace nuk;
using namespace nuk::test;

namespace {

void AddKeyColumns() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
}

void PressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&widget, static_cast<Qt::Key>(key), modifiers);
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpTestApplication(); }
    void cleanup() { CloseDetailWindows(); }

    void keyPressesTheFocusedCommand_data();
    void keyPressesTheFocusedCommand();
    void enterInATextFieldDoesNothing_data();
    void enterInATextFieldDoesNothing();
};

void KeyboardTest::keyPressesTheFocusedCommand_data() {
    AddKeyColumns();
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
}

void KeyboardTest::keyPressesTheFocusedCommand() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    MainWindowUnderTest main;
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main.window.get()));
    Type(*main, "txtZinit(0)", "C");
    Type(*main, "txtAinit(0)", "12");

    QPushButton* set = ButtonOf(*main, "cmdSetinit(0)");
    set->setFocus(Qt::TabFocusReason);
    PressKey(*set, key, modifiers);
    QCOMPARE(set->text(), QStringLiteral("reset"));
    QVERIFY(!set->isDown());

    QPushButton* detail = ButtonOf(*main, "cmdDetinit(0)");
    detail->setFocus(Qt::TabFocusReason);
    PressKey(*detail, key, modifiers);
    QCOMPARE(DetailWindows().size(), 1);
    QPointer<frmDetail> window = DetailWindows().front();
    QVERIFY(QTest::qWaitForWindowActive(window.data()));

    // A new detail window has the focus on close: the key closes it.
    QCOMPARE(QApplication::focusWidget(), ButtonOf(*window, "cmdClose"));
    PressKey(*QApplication::focusWidget(), key, modifiers);
    QTRY_VERIFY(window.isNull());
    QVERIFY(main.messages.shown.empty());
}

void KeyboardTest::enterInATextFieldDoesNothing_data() {
    AddKeyColumns();
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void KeyboardTest::enterInATextFieldDoesNothing() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    MainWindowUnderTest main;
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main.window.get()));
    Type(*main, "txtZinit(0)", "C");
    Type(*main, "txtAinit(0)", "12");
    QLineEdit* field = FieldOf(*main, "txtAinit(0)");
    field->setFocus(Qt::TabFocusReason);

    PressKey(*field, key, modifiers);
    QCOMPARE(field->text(), QStringLiteral("12"));
    QCOMPARE(QApplication::focusWidget(), field);
    for (const char* command : {"cmdSetinit(0)", "cmdClear", "cmdEnd", "cmdUp"}) {
        QVERIFY2(!ButtonOf(*main, command)->isDown(), command);
    }
    QCOMPARE(ButtonOf(*main, "cmdSetinit(0)")->text(), QStringLiteral("set"));
    QCOMPARE(TextOf(*main, "txtAdiff"), QString());
    QCOMPARE(main.endRequests, 0);
    QVERIFY(main.messages.shown.empty());
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
