// Detail windows: what one shows of its nucleus, where, and how it lives
// beside the main window.

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <array>

#include "UiTestSupport.h"
#include "ui/MessageBoxes.h"

using namespace nuk;
using namespace nuk::test;

// Registers DetailSelection as a metatype so it can be a QTest column and be read with QFETCH.
Q_DECLARE_METATYPE(nuk::DetailSelection)

namespace {

using Flags = std::array<ValueFlag, kSlotCount>;
// One-letter flags keep each six-entry flag array on one line of data.
constexpr ValueFlag E = ValueFlag::Experimental;
constexpr ValueFlag R = ValueFlag::Estimated;
constexpr ValueFlag N = ValueFlag::NotCalculable;

// Fills a DetailSelection whose values and flags arrays have kSlotCount entries each, paired by
// index.
DetailSelection Selection(const char* name, std::int16_t z, std::int16_t a,
                          std::array<double, kSlotCount> values, Flags flags) {
    DetailSelection selection;
    selection.DetailName = name;
    selection.DetailZ = z;
    selection.DetailA = a;
    selection.DetailValue = values;
    selection.DetailFlag = flags;
    return selection;
}

QLabel* LabelOf(QWidget& window, const char* name) {
    return Control<QLabel>(window, name);
}

QColor TextColor(QLineEdit& field) {
    return field.palette().color(QPalette::Text);
}

// Reads txtValue(0) to txtValue(5) in order, so a mismatch in one QCOMPARE shows all six texts at
// once.
QStringList ValueTexts(QWidget& window) {
    QStringList texts;
    for (int k = 0; k < 6; ++k) {
        texts << TextOf(window, QStringLiteral("txtValue(%1)").arg(k).toLatin1().constData());
    }
    return texts;
}

}  // namespace

class DetailWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpTestApplication(); }
    void cleanup() { CloseDetailWindows(); }

    void showsTheSelection_data();
    void showsTheSelection();
    void layoutAndSuperscript();
    void opensFromMainWindowAndStaysAsLoaded();
    void focusIsOnCloseAndCloseDeletesOnlyThisWindow();
    void messageBoxGivesFocusBackOnlyToItsWindow_data();
    void messageBoxGivesFocusBackOnlyToItsWindow();
};

// Rows show how values and flags are drawn. Numbers keep at least two decimals: 7.5 becomes "7.50"
// and 6569.5 becomes "6569.50", while 7.288971064 stays as given. NotCalculable shows "Not
// Calculable" in black. Red marks only Estimated values. The note is visible in exactly the rows
// that have some Estimated flag. Title, Z and A begin with a blank, e.g. " 12 C" and " 6", while
// the mass label, "12", has none.
void DetailWindowTest::showsTheSelection_data() {
    QTest::addColumn<DetailSelection>("selection");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("z");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<bool>>("red");
    QTest::addColumn<bool>("note");

    QTest::newRow("all measured: black, no note")
        << Selection("C", 6, 12, {0.0, 7.5, 90.0, -0.05, 12.0, 0.5}, {E, E, E, E, E, E}) << " 12 C"
        << " 6"
        << " 12"
        << "C"
        << "12" << QStringList{"0.00", "7.50", "90.00", "-0.05", "12.00", "0.50"}
        << QList<bool>{false, false, false, false, false, false} << false;
    QTest::newRow("estimated binding per nucleon: rows 1 and 2 red")
        << Selection("Cn", 112, 283, {161.337, 7.192, 2035.336, -3.226, 283.173202, 1.5},
                     {E, R, R, E, E, E})
        << " 283 Cn"
        << " 112"
        << " 283"
        << "Cn"
        << "283" << QStringList{"161.337", "7.192", "2035.336", "-3.226", "283.173202", "1.50"}
        << QList<bool>{false, true, true, false, false, false} << true;
    QTest::newRow("beta decay not calculable: black text, no note")
        << Selection("H(p)", 1, 1, {7.288971064, 0.0, 0.0, 0.0, 1.00782503207, 938.272},
                     {E, E, E, N, E, E})
        << " 1 H(p)"
        << " 1"
        << " 1"
        << "H(p)"
        << "1"
        << QStringList{"7.288971064", "0.00", "0.00", "Not Calculable", "1.00782503207", "938.272"}
        << QList<bool>{false, false, false, false, false, false} << false;
    QTest::newRow("estimated atomic mass beside a value not calculable")
        << Selection("H", 1, 7, {49.135, 0.94, 6.58, 0.0, 7.052749, 6569.5}, {R, R, R, N, R, R})
        << " 7 H"
        << " 1"
        << " 7"
        << "H"
        << "7" << QStringList{"49.135", "0.94", "6.58", "Not Calculable", "7.052749", "6569.50"}
        << QList<bool>{true, true, true, false, true, true} << true;
}

void DetailWindowTest::showsTheSelection() {
    QFETCH(DetailSelection, selection);
    QFETCH(QString, caption);
    QFETCH(QString, z);
    QFETCH(QString, a);
    QFETCH(QString, symbol);
    QFETCH(QString, mass);
    QFETCH(QStringList, texts);
    QFETCH(QList<bool>, red);
    QFETCH(bool, note);

    frmDetail window(selection, ExecutableFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(TextOf(window, "txtZ"), z);
    QCOMPARE(TextOf(window, "txtA"), a);
    QCOMPARE(LabelOf(window, "Label8")->text(), symbol);
    QCOMPARE(LabelOf(window, "Label9")->text(), mass);
    // The symbol and mass labels must be wide enough for their whole text, e.g. "Cn" and "283".
    for (const char* name : {"Label8", "Label9"}) {
        QLabel* label = LabelOf(window, name);
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
    }
    QCOMPARE(ValueTexts(window), texts);
    for (int k = 0; k < 6; ++k) {
        auto* field = FieldOf(window, QStringLiteral("txtValue(%1)").arg(k).toLatin1().constData());
        // Red means exactly (255, 0, 0); every other value must be plain black.
        QCOMPARE(TextColor(*field), red[k] ? QColor(255, 0, 0) : QColor(Qt::black));
    }
    QLabel* label7 = LabelOf(window, "Label7");
    // Label7 is shown or hidden with the flags, but its text is set either way.
    QCOMPARE(label7->isVisible(), note);
    QCOMPARE(label7->text(),
             QStringLiteral("Red number is an estimated value. (not experimental value)"));
    const QStringList titles = {"Mass Excess\n(MeV)",        "Binding E. [ /A]\n(MeV)",
                                "Binding E. [total]\n(MeV)", "Beta Decay E.\n(MeV)",
                                "Atomic Mass\n(amu)",        "Atomic Mass\n(MeV)"};
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(
            LabelOf(window, QStringLiteral("Label3(%1)").arg(k).toLatin1().constData())->text(),
            titles[k]);
    }
}

void DetailWindowTest::layoutAndSuperscript() {
    // The empty value list makes all six values zero; only value 0 is flagged Estimated, so the
    // note is visible.
    frmDetail window(Selection("Og", 118, 294, {}, {R, E, E, E, E, E}), ExecutableFolder());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), QSize(278, 346));
    // Equal minimum and maximum sizes keep the window at 278 by 346; it is a parentless, non-modal
    // top-level window deleted when closed.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.parentWidget(), nullptr);
    QVERIFY(window.isWindow());
    QCOMPARE(window.windowModality(), Qt::NonModal);
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.palette().color(QPalette::Window), QColor(255, 255, 192));

    // Nine named controls plus a title and a value field for each of the six slots make 21. The
    // count check below allows no other direct children.
    QStringList names = {"Label9", "Label8", "Label1",   "txtZ",  "Label2",
                         "txtA",   "Line1",  "cmdClose", "Label7"};
    for (int k = 0; k < 6; ++k) {
        names << QStringLiteral("Label3(%1)").arg(k) << QStringLiteral("txtValue(%1)").arg(k);
    }
    for (const QString& name : names) {
        auto* control = window.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(control != nullptr, qPrintable(name));
    }
    QCOMPARE(window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(),
             names.size());

    // Geometry is given in twips through TwipsRect and Px, the units the expected layout is
    // written in.
    QCOMPARE(FieldOf(window, "txtZ")->geometry(), TwipsRect(2040, 240, 615, 285));
    QCOMPARE(FieldOf(window, "txtA")->geometry(), TwipsRect(3120, 240, 735, 285));
    QCOMPARE(FieldOf(window, "txtValue(3)")->geometry(), TwipsRect(1800, 2880, 1935, 375));
    QCOMPARE(ButtonOf(window, "cmdClose")->geometry(), TwipsRect(3120, 4560, 735, 495));
    QCOMPARE(LabelOf(window, "Label3(5)")->pos(), TwipsRect(120, 4080, 1575, 375).topLeft());

    // The mass number ends where the symbol begins, 100 twips higher.
    QLabel* label8 = LabelOf(window, "Label8");
    QLabel* label9 = LabelOf(window, "Label9");
    QCOMPARE(label8->geometry(), TwipsRect(960, 240, 615, 375));
    // The mass label's right edge meets the symbol label's left edge, and its top lies 100 twips
    // higher, so the mass number reads as a raised prefix of the symbol.
    QCOMPARE(label9->x() + label9->width(), label8->x());
    QCOMPARE(label9->width(), Px(495));
    QCOMPARE(label9->y(), Px(240 - 100));
    QVERIFY(label9->alignment() & Qt::AlignRight);

    QLabel* label7 = LabelOf(window, "Label7");
    QVERIFY(label7->isVisible());
    QVERIFY(label7->autoFillBackground());
    QCOMPARE(label7->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(label7->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    const QImage button = ButtonOf(window, "cmdClose")->grab().toImage();
    // x = 4 at half height lies inside the border on the button face, which must show the Close
    // colour also checked in ButtonFaceTest.
    QCOMPARE(button.pixelColor(4, button.height() / 2), QColor(255, 192, 192));

    // Tab order as laid out: the value fields around the close command.
    QStringList expected = {"txtA",     "txtValue(0)", "txtValue(1)", "txtValue(2)", "txtValue(3)",
                            "cmdClose", "txtValue(4)", "txtValue(5)", "txtZ"};
    FieldOf(window, "txtZ")->setFocus();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Activating the window puts the focus on cmdClose, as
    // focusIsOnCloseAndCloseDeletesOnlyThisWindow shows, so txtZ is focused again here to start
    // the walk.
    FieldOf(window, "txtZ")->setFocus();
    QStringList visited;
    // Nine Tabs from txtZ cover all nine focusable controls and come back to txtZ, so the whole
    // cycle is checked.
    for (qsizetype k = 0; k < expected.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

// Sets Li-7 in initial row 1 and He-4 in final row 2. Clicking detail twice opens two separate
// windows with the same content. The main window is then changed several times, and the open
// windows must keep what they showed when they were loaded.
void DetailWindowTest::opensFromMainWindowAndStaysAsLoaded() {
    MainWindowUnderTest main;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.window.get()));
    SetInitial(*main, 0, "Li", "7");
    Type(*main, "txtZfinal(1)", "He");
    Type(*main, "txtAfinal(1)", "4");
    Click(*main, "cmdSetfinal(1)");
    Click(*main, "cmdDetfinal(1)");
    Click(*main, "cmdDetfinal(1)");
    const QList<frmDetail*> windows = DetailWindows();
    QCOMPARE(windows.size(), 2);
    QCOMPARE(windows[0]->windowTitle(), QStringLiteral(" 4 He"));
    QCOMPARE(windows[1]->windowTitle(), QStringLiteral(" 4 He"));
    const QStringList helium = ValueTexts(*windows[0]);
    QCOMPARE(ValueTexts(*windows[1]), helium);
    QCOMPARE(helium[4], QStringLiteral("4.00260325413"));
    QCOMPARE(TextOf(*windows[0], "txtZ"), QStringLiteral(" 2"));
    QVERIFY(main->isVisible());

    // Later work in the main window does not reach an open window.
    Click(*main, "cmdSetfinal(1)");
    Type(*main, "txtZfinal(1)", "d");
    Click(*main, "cmdSetfinal(1)");
    Click(*main, "cmdClear");
    // QTRY_COMPARE keeps polling for a while, so a window closed later by the event loop would
    // still be caught.
    QTRY_COMPARE(DetailWindows().size(), 2);
    QPointer<frmDetail> first = windows[0];
    first->close();
    // With WA_DeleteOnClose, deletion happens later in the event loop; QTRY_VERIFY waits until the
    // QPointer turns null.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(DetailWindows().size(), 1);
    QCOMPARE(DetailWindows().front(), windows[1]);
    QCOMPARE(windows[1]->windowTitle(), QStringLiteral(" 4 He"));
    QCOMPARE(ValueTexts(*windows[1]), helium);
    QCOMPARE(TextOf(*windows[1], "txtA"), QStringLiteral(" 4"));
}

// Two detail windows of initial row 3. Activating one puts its focus on close, unless the user
// chose another control and the window is reactivated without the main window coming in between.
void DetailWindowTest::focusIsOnCloseAndCloseDeletesOnlyThisWindow() {
    MainWindowUnderTest main;
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main.window.get()));
    Type(*main, "txtZinit(2)", "p");
    Click(*main, "cmdSetinit(2)");
    Click(*main, "cmdDetinit(2)");
    Click(*main, "cmdDetinit(2)");
    QCOMPARE(DetailWindows().size(), 2);
    QPointer<frmDetail> second = DetailWindows()[1];
    second->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(second.data()));
    QCOMPARE(QApplication::focusWidget(), ButtonOf(*second, "cmdClose"));

    // Back from another application, the focus stays where the user left it.
    FieldOf(*second, "txtValue(0)")->setFocus();
    // Mimics a return from another application: the focus window becomes null and WindowActivate
    // is sent straight to the detail window, with no stop in the main window.
    emit qApp->focusWindowChanged(nullptr);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(second.data(), &activate);
    QCOMPARE(QApplication::focusWidget(), FieldOf(*second, "txtValue(0)"));

    // Back from the main window, it is on close again.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.window.get()));
    // After the main window was active, reactivating the detail window puts the focus back on
    // cmdClose.
    second->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(second.data()));
    QCOMPARE(QApplication::focusWidget(), ButtonOf(*second, "cmdClose"));

    // The focused close command works from the keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Space presses the focused close button; only this window is deleted, while the first detail
    // window and the main window stay.
    QTRY_VERIFY(second.isNull());
    QCOMPARE(DetailWindows().size(), 1);
    QVERIFY(main->isVisible());
}

void DetailWindowTest::messageBoxGivesFocusBackOnlyToItsWindow_data() {
    QTest::addColumn<bool>("toDetail");
    QTest::addColumn<QString>("focus");
    QTest::newRow("back to the main window that raised it: focus stays on its command")
        << false << "cmdSetinit(1)";
    QTest::newRow("straight on to a detail window: focus on its close") << true << "cmdClose";
}

void DetailWindowTest::messageBoxGivesFocusBackOnlyToItsWindow() {
    QFETCH(bool, toDetail);
    QFETCH(QString, focus);
    // frmMain is built directly with a MessageBoxes object, and the input error then appears as a
    // modal QMessageBox that the timer finds through activeModalWidget.
    MessageBoxes boxes([] {});
    frmMain main(QCoreApplication::applicationDirPath().toStdString(), boxes, [] {});
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    Type(main, "txtZinit(0)", "C");
    Type(main, "txtAinit(0)", "12");
    Click(main, "cmdSetinit(0)");
    Click(main, "cmdDetinit(0)");
    QCOMPARE(DetailWindows().size(), 1);
    QPointer<frmDetail> detail = DetailWindows().front();
    QVERIFY(QTest::qWaitForWindowActive(detail.data()));
    // The detail window remembers another field than close.
    FieldOf(*detail, "txtValue(0)")->setFocus();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    // An input error of the main window, answered with OK, and the user
    // goes on in one window or the other.
    bool answered = false;
    // The timer runs inside the modal box's event loop, started by the click on cmdSetinit(1). It
    // presses OK and then activates the chosen window. The mass number -3 is what raises the input
    // error.
    QTimer::singleShot(100, &main, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        answered = true;
        (toDetail ? static_cast<QWidget*>(detail.data()) : &main)->activateWindow();
    });
    Type(main, "txtZinit(1)", "6");
    Type(main, "txtAinit(1)", "-3");
    Click(main, "cmdSetinit(1)");
    // answered proves the box appeared and the timer handled it before Click returned.
    QVERIFY(answered);

    QWidget* window = toDetail ? static_cast<QWidget*>(detail.data()) : &main;
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The short wait lets pending focus changes settle. The main window must keep the focus on the
    // command that raised the box. The detail window must focus close, not the txtValue(0) it
    // remembered.
    QTest::qWait(50);
    QCOMPARE(QApplication::focusWidget(),
             window->findChild<QWidget*>(focus, Qt::FindDirectChildrenOnly));
}

QTEST_MAIN(DetailWindowTest)
#include "DetailWindowTest.moc"
