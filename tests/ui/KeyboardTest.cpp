// The windows from the keyboard: Enter presses the focused command as Space
// does, Enter in a text field does nothing, and a command reached by Tab
// keeps its colour.

#include <QPointer>
#include <QtTest>

#include "UiTestSupport.h"

using namespace nuk;
using namespace nuk::test;

namespace {

// Both data functions share these two columns, so each row carries a key and the modifiers it is
// pressed with. The key is stored as an int and cast back to Qt::Key in PressKey.
void AddKeyColumns() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
}

void PressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers) {
    // The cast is needed because the data columns hold the key as an int; the modifiers tell the
    // keypad Enter apart from Return.
    QTest::keyClick(&widget, static_cast<Qt::Key>(key), modifiers);
}

// The colour of a button's frame, left of its caption.
QColor FrameColor(QPushButton& button) {
    // The button is grabbed as drawn, so the sample shows the focus frame that the style paints.
    const QImage image = button.grab().toImage();
    // Column 1 at half the height lies left of any caption. For a grab 24 pixels high the sample
    // is (1, 12).
    return image.pixelColor(1, image.height() / 2);
}

// The face of a button left and right of its caption, inside its frame.
QList<QColor> FaceColors(QPushButton& button) {
    // Each sample is read from one grab, so all four come from the same painted state.
    const QImage image = button.grab().toImage();
    const int middle = image.height() / 2;
    // width() - 5 is four pixels in from the last column, mirroring x = 4 on the left. For a width
    // of 41 the last column is 40 and the sample is at 36. The corner samples are likewise four
    // pixels in from the top-left and bottom-right.
    return {image.pixelColor(4, middle), image.pixelColor(image.width() - 5, middle),
            image.pixelColor(4, 4), image.pixelColor(image.width() - 5, image.height() - 5)};
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpTestApplication(); }
    // Every test expects at most one detail window, the one it opens itself, so windows left over
    // from an earlier test must be gone first.
    void cleanup() { CloseDetailWindows(); }

    void keyPressesTheFocusedCommand_data();
    void keyPressesTheFocusedCommand();
    void enterInATextFieldDoesNothing_data();
    void enterInATextFieldDoesNothing();
    void focusedCommandKeepsItsColour_data();
    void focusedCommandKeepsItsColour();
};

void KeyboardTest::keyPressesTheFocusedCommand_data() {
    AddKeyColumns();
    // Return and keypad Enter must act on a focused command exactly as Space does.
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
}

void KeyboardTest::keyPressesTheFocusedCommand() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // Each test builds its own main window, so no state carries over between data rows.
    MainWindowUnderTest main;
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main.window.get()));
    // With both Z and A typed, set commits the row instead of reporting an input error.
    Type(*main, "txtZinit(0)", "C");
    Type(*main, "txtAinit(0)", "12");

    QPushButton* set = ButtonOf(*main, "cmdSetinit(0)");
    // TabFocusReason gives the button focus as if Tab had reached it, which is the path a keyboard
    // user takes.
    set->setFocus(Qt::TabFocusReason);
    PressKey(*set, key, modifiers);
    // The caption turns from set to reset only if the key really clicked the button.
    QCOMPARE(set->text(), QStringLiteral("reset"));
    // The key must also release the button; a button left down would swallow the next press.
    QVERIFY(!set->isDown());

    // The detail command is enabled only once the row is committed, so it has to come after the
    // set above.
    QPushButton* detail = ButtonOf(*main, "cmdDetinit(0)");
    detail->setFocus(Qt::TabFocusReason);
    PressKey(*detail, key, modifiers);
    QCOMPARE(DetailWindows().size(), 1);
    // QPointer turns null when the window is deleted, which is what shows below that the key
    // closed it.
    QPointer<frmDetail> window = DetailWindows().front();
    QVERIFY(QTest::qWaitForWindowActive(window.data()));

    // A new detail window has the focus on close: the key closes it.
    QCOMPARE(QApplication::focusWidget(), ButtonOf(*window, "cmdClose"));
    PressKey(*QApplication::focusWidget(), key, modifiers);
    // QTRY_VERIFY keeps polling because the window is deleted through the event loop, not during
    // the key press.
    QTRY_VERIFY(window.isNull());
    // None of the three key presses may have raised a message box.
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

    // Enter in a text field must neither clear the text nor move the focus.
    PressKey(*field, key, modifiers);
    QCOMPARE(field->text(), QStringLiteral("12"));
    QCOMPARE(QApplication::focusWidget(), field);
    // None of the commands may be left pressed, as a default button would be by Enter.
    for (const char* command : {"cmdSetinit(0)", "cmdClear", "cmdEnd", "cmdUp"}) {
        QVERIFY2(!ButtonOf(*main, command)->isDown(), command);
    }
    // set still reading set proves the row was not committed behind the user's back.
    QCOMPARE(ButtonOf(*main, "cmdSetinit(0)")->text(), QStringLiteral("set"));
    // No residual is shown, since no row was committed.
    QCOMPARE(TextOf(*main, "txtAdiff"), QString());
    // Enter must not reach End either.
    QCOMPARE(main.endRequests, 0);
    QVERIFY(main.messages.shown.empty());
}

// Each row names the control that holds the focus before, the command that one Tab reaches from
// it, and the face colour that command must show with and without focus.
void KeyboardTest::focusedCommandKeepsItsColour_data() {
    QTest::addColumn<bool>("detailWindow");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QColor>("face");
    // The colours of an open and of a committed row come from the program's own constants, so the
    // test follows any change to them.
    const QColor blue = ToQColor(kOpenRowBlue);
    const QColor orange = ToQColor(kCommittedRowOrange);
    QTest::newRow("set, open row") << false << "txtNum(1)"
                                   << "cmdSetfinal(1)" << blue;
    // Row 0 is committed by SetInitial in the test, so its button is shown in the committed
    // colour.
    QTest::newRow("reset, committed row") << false << "txtAinit(0)"
                                          << "cmdSetinit(0)" << orange;
    QTest::newRow("detail") << false << "cmdEnd"
                            << "cmdDetinit(0)" << QColor(255, 192, 128);
    QTest::newRow("Clear") << false << "txtEdiff"
                           << "cmdClear" << QColor(255, 255, 192);
    QTest::newRow("End") << false << "cmdClear"
                         << "cmdEnd" << QColor(255, 192, 192);
    QTest::newRow("up") << false << "txtAvalfinal(4)"
                        << "cmdUp" << QColor(0, 255, 0);
    QTest::newRow("dwn") << false << "cmdUp"
                         << "cmdDown" << QColor(0, 255, 0);
    // The close command lives in the detail window, which the test opens first when detailWindow
    // is true.
    QTest::newRow("close of a detail window") << true << "txtValue(3)"
                                              << "cmdClose" << QColor(255, 192, 192);
}

void KeyboardTest::focusedCommandKeepsItsColour() {
    QFETCH(bool, detailWindow);
    QFETCH(QString, before);
    QFETCH(QString, command);
    QFETCH(QColor, face);
    MainWindowUnderTest main;
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main.window.get()));
    // Committing row 0 gives it the reset look and enables its detail command, both of which the
    // data rows need.
    SetInitial(*main, 0, "C", "12");
    QWidget* window = main.window.get();
    if (detailWindow) {
        Click(*main, "cmdDetinit(0)");
        QCOMPARE(DetailWindows().size(), 1);
        window = DetailWindows().front();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // Control looks up by a C string, hence the Latin-1 conversion of the name.
    auto* button = Control<QPushButton>(*window, command.toLatin1().constData());
    QVERIFY(button != nullptr);
    auto* previous = Control<QWidget>(*window, before.toLatin1().constData());
    QVERIFY(previous != nullptr);
    // OtherFocusReason is used so that this focus does not count as reached by Tab.
    previous->setFocus(Qt::OtherFocusReason);
    // All four samples of the face must equal the expected colour. A focused style may only add
    // the frame and must not repaint the face.
    const QList<QColor> unfocused = {face, face, face, face};
    QCOMPARE(FaceColors(*button), unfocused);
    // Without focus the frame must not be black, or the later check would prove nothing.
    QVERIFY(FrameColor(*button) != QColor(Qt::black));

    // The Tab is sent to the widget that holds the focus, as a real key press would be.
    QTest::keyClick(previous, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QVERIFY(button->hasFocus());
    QCOMPARE(FaceColors(*button), unfocused);
    // Focus shows only in the black frame, while the face keeps its colour.
    QCOMPARE(FrameColor(*button), QColor(Qt::black));
}

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
