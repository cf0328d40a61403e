// The main window as a user meets it: start-up state and layout, focus,
// a whole reaction typed and clicked in, messages, the decimals commands,
// Clear, End and the closing of the window.

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/MessageBoxes.h"

using namespace nuk;
using namespace nuk::test;

namespace {

// Four pixels in from the left at half the height hits the button's face beside its caption.
QColor FaceColor(QPushButton& button) {
    return button.grab().toImage().pixelColor(4, button.height() / 2);
}

QColor TextColorOf(QWidget& window, const char* name) {
    // The text colour of the field's palette is what marks an estimated mass in red.
    return FieldOf(window, name)->palette().color(QPalette::Text);
}

QString LabelText(QWidget& window, const char* name) {
    auto* label = Control<QLabel>(window, name);
    // A missing label yields a text naming it, so the comparison fails readably instead of
    // dereferencing null.
    return label != nullptr ? label->text() : QStringLiteral("<no label %1>").arg(name);
}

int DecimalsOf(const QString& text) {
    // The number must have a decimal point; the group captures the digits after it.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^-?\\d+\\.(\\d*)$")).match(text);
    // For example "17.589000" gives 6 and "1." gives 0, while "12" has no point and gives -1. A
    // string with a star or spaces does not match either and also gives -1.
    return match.hasMatch() ? static_cast<int>(match.captured(1).size()) : -1;
}

// Builds the names of an indexed control array: for "txtZinit" and 3 this gives txtZinit(0),
// txtZinit(1) and txtZinit(2).
QStringList IndexedNames(const char* name, int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) {
        names << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
    }
    return names;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpTestApplication(); }
    // Detail windows opened by one test are closed before the next, so that each sees only its
    // own.
    void cleanup() { CloseDetailWindows(); }

    void startsEmptyWithSixDecimalsAndTheLayout();
    void controlsArePlacedAsLaidOut_data();
    void controlsArePlacedAsLaidOut();
    void focusStartsInFirstZAndTabFollowsTheOrder();
    void activationPutsFocusBackIntoFirstZ();
    void wholeReactionTypedAndClicked();
    void estimatedMassIsRed();
    void inputFailureIsReportedAndChangesNothing();
    void realMessageBoxIsAnsweredWithOk();
    void upAndDownChangeTheDecimals();
    void clearRestoresStartStateButKeepsDecimals();
    void endEndsTheProgram();
    void endClosesEveryWindowAndKeepsTheClipboard();
    void closingMainWindowLeavesDetailWindows();
    void unusableTableEndsTheProgramAfterItsMessage();
};

void MainWindowTest::startsEmptyWithSixDecimalsAndTheLayout() {
    MainWindowUnderTest main;
    QCOMPARE(main->windowTitle(), QStringLiteral("Nuklidoran2"));
    // Equal minimum and maximum sizes make the window fixed at 377 by 365.
    QCOMPARE(main->size(), QSize(377, 365));
    QCOMPARE(main->minimumSize(), main->maximumSize());
    QVERIFY(!main->windowIcon().isNull());
    QCOMPARE(main->palette().color(QPalette::Window), QColor(192, 255, 192));
    // Six decimals is the starting precision; the decimals tests build on it.
    QCOMPARE(main->channels().nDecimal(), 6);

    // There are three initial rows and five final rows, and every field in them starts empty.
    for (const char* name : {"txtZinit", "txtAinit", "txtAvalinit"}) {
        for (const QString& field : IndexedNames(name, 3)) {
            QCOMPARE(TextOf(*main, field.toLatin1().constData()), QString());
        }
    }
    for (int j = 0; j < 5; ++j) {
        const QByteArray row = QByteArray::number(j);
        QCOMPARE(TextOf(*main, "txtZfinal(" + row + ")"), QString());
        QCOMPARE(TextOf(*main, "txtAfinal(" + row + ")"), QString());
        QCOMPARE(TextOf(*main, "txtAvalfinal(" + row + ")"), QString());
        // Only the count field of a final row starts with text: the count 1.
        QCOMPARE(TextOf(*main, "txtNum(" + row + ")"), QStringLiteral("1"));
        QCOMPARE(ButtonOf(*main, "cmdSetfinal(" + row + ")")->text(), QStringLiteral("set"));
        // No row is committed yet, so every detail command starts disabled.
        QVERIFY(!ButtonOf(*main, "cmdDetfinal(" + row + ")")->isEnabled());
        QCOMPARE(LabelText(*main, "lblNamefinal(" + row + ")"), QString());
    }
    for (int i = 0; i < 3; ++i) {
        const QByteArray row = QByteArray::number(i);
        QCOMPARE(ButtonOf(*main, "cmdSetinit(" + row + ")")->text(), QStringLiteral("set"));
        QVERIFY(!ButtonOf(*main, "cmdDetinit(" + row + ")")->isEnabled());
    }
    QCOMPARE(TextOf(*main, "txtAdiff"), QString());
    QCOMPARE(TextOf(*main, "txtEdiff"), QString());

    // Every control answers to its name (what assistive tools say of it is
    // AccessibilityTest's).
    QStringList names = {
        "Label4",    "Label1(0)", "Label1(1)", "Label1(2)", "Label2(0)", "Label2(1)", "Label2(2)",
        "Label2(3)", "Label2(4)", "Label2(5)", "Label2(6)", "Label3(0)", "Label3(1)", "Line1",
        "Line2",     "txtAdiff",  "txtEdiff",  "cmdUp",     "cmdDown",   "cmdClear",  "cmdEnd"};
    // The three initial rows each hold one control of six arrays.
    for (const char* array :
         {"txtZinit", "txtAinit", "cmdSetinit", "lblNameinit", "txtAvalinit", "cmdDetinit"}) {
        names << IndexedNames(array, 3);
    }
    // The five final rows each hold one control of seven arrays, so the list has 21 + 18 + 35 = 74
    // names.
    for (const char* array : {"txtZfinal", "txtAfinal", "txtNum", "cmdSetfinal", "lblNamefinal",
                              "txtAvalfinal", "cmdDetfinal"}) {
        names << IndexedNames(array, 5);
    }
    for (const QString& name : names) {
        auto* control = main->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        QVERIFY2(control != nullptr, qPrintable(name));
    }
    // With the count equal, the window has no direct child beyond those named.
    QCOMPARE(main->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(),
             names.size());

    // Entry fields take plain text; output fields keep the default.
    for (const char* entry :
         {"txtZinit(2)", "txtAinit(0)", "txtZfinal(4)", "txtAfinal(1)", "txtNum(3)"}) {
        // Entry fields turn input methods off, so keys arrive as plain text.
        QVERIFY2(!FieldOf(*main, entry)->testAttribute(Qt::WA_InputMethodEnabled), entry);
    }
    // Output fields keep input methods enabled, which is Qt's default.
    for (const char* output : {"txtAvalinit(0)", "txtAvalfinal(4)", "txtAdiff", "txtEdiff"}) {
        QVERIFY2(FieldOf(*main, output)->testAttribute(Qt::WA_InputMethodEnabled), output);
    }
}

void MainWindowTest::controlsArePlacedAsLaidOut_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QColor>("face");
    // An invalid colour in the face column means the control is no button and its face is not
    // checked.
    const QColor none;
    QTest::newRow("txtZinit(0)") << "txtZinit(0)" << QRect(240, 600, 615, 270) << none;
    QTest::newRow("txtAinit(2)") << "txtAinit(2)" << QRect(960, 1320, 735, 270) << none;
    QTest::newRow("cmdSetinit(1)")
        << "cmdSetinit(1)" << QRect(1800, 960, 615, 255) << QColor(192, 192, 255);
    QTest::newRow("lblNameinit(2)") << "lblNameinit(2)" << QRect(2520, 1320, 495, 255) << none;
    QTest::newRow("txtAvalinit(1)") << "txtAvalinit(1)" << QRect(3120, 960, 1215, 270) << none;
    QTest::newRow("cmdDetinit(0)") << "cmdDetinit(0)" << QRect(4560, 600, 615, 255) << none;
    QTest::newRow("txtNum(3)") << "txtNum(3)" << QRect(1800, 3360, 375, 270) << none;
    QTest::newRow("cmdSetfinal(4)")
        << "cmdSetfinal(4)" << QRect(2280, 3720, 615, 255) << QColor(192, 192, 255);
    QTest::newRow("lblNamefinal(0)") << "lblNamefinal(0)" << QRect(3000, 2280, 495, 255) << none;
    QTest::newRow("txtAvalfinal(4)") << "txtAvalfinal(4)" << QRect(3480, 3720, 1215, 270) << none;
    QTest::newRow("cmdDetfinal(2)") << "cmdDetfinal(2)" << QRect(4800, 3000, 615, 255) << none;
    QTest::newRow("Label4") << "Label4" << QRect(4680, 0, 855, 255) << none;
    QTest::newRow("Label2(5)") << "Label2(5)" << QRect(1680, 2040, 615, 255) << none;
    QTest::newRow("txtAdiff") << "txtAdiff" << QRect(120, 4440, 2895, 375) << none;
    QTest::newRow("txtEdiff") << "txtEdiff" << QRect(120, 4920, 2895, 375) << none;
    // Start-up moves up and dwn to the middle of the result block.
    QTest::newRow("cmdUp") << "cmdUp" << QRect(3840, 4493, 495, 375) << QColor(0, 255, 0);
    QTest::newRow("cmdDown") << "cmdDown" << QRect(3840, 4868, 495, 375) << QColor(0, 255, 0);
    QTest::newRow("cmdClear") << "cmdClear" << QRect(4560, 4440, 855, 375) << QColor(255, 255, 192);
    QTest::newRow("cmdEnd") << "cmdEnd" << QRect(4560, 4920, 855, 375) << QColor(255, 192, 192);
}

void MainWindowTest::controlsArePlacedAsLaidOut() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    QFETCH(QColor, face);
    MainWindowUnderTest main;
    auto* control = main->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control != nullptr);
    // The expected rectangle is given in twips and converted by TwipsRect; the geometry must match
    // exactly.
    QCOMPARE(control->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    if (face.isValid()) {
        // Only rows with a valid face are buttons, so the cast cannot give null here.
        QCOMPARE(FaceColor(*qobject_cast<QPushButton*>(control)), face);
    }
}

void MainWindowTest::focusStartsInFirstZAndTabFollowsTheOrder() {
    MainWindowUnderTest main;
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main.window.get()));
    // On showing, the focus must start in the first Z field.
    QCOMPARE(QApplication::focusWidget(), FieldOf(*main, "txtZinit(0)"));

    // Disabled detail commands are skipped.
    QStringList expected;
    // Each initial row is Z, A, set; its detail command is disabled, so Tab skips it.
    for (int i = 0; i < 3; ++i) {
        expected << QStringLiteral("txtZinit(%1)").arg(i) << QStringLiteral("txtAinit(%1)").arg(i)
                 << QStringLiteral("cmdSetinit(%1)").arg(i);
    }
    for (int j = 0; j < 5; ++j) {
        expected << QStringLiteral("txtZfinal(%1)").arg(j) << QStringLiteral("txtAfinal(%1)").arg(j)
                 << QStringLiteral("txtNum(%1)").arg(j) << QStringLiteral("cmdSetfinal(%1)").arg(j);
    }
    // After the rows come the result fields and then Clear and End.
    expected << "txtAdiff"
             << "txtEdiff"
             << "cmdClear"
             << "cmdEnd";
    // The mass fields follow, initial before final, and then up and dwn.
    expected << IndexedNames("txtAvalinit", 3) << IndexedNames("txtAvalfinal", 5);
    expected << "cmdUp"
             << "cmdDown"
             << "txtZinit(0)";
    // The first Tab leaves txtZinit(0), so it is not among the visited controls; 44 names less
    // this one give 43 presses.
    expected.removeFirst();
    QStringList visited;
    for (qsizetype k = 0; k < expected.size(); ++k) {
        // Each Tab goes to whatever holds the focus now, as a user's keys would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, expected);
}

void MainWindowTest::activationPutsFocusBackIntoFirstZ() {
    MainWindowUnderTest main;
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main.window.get()));
    SetInitial(*main, 0, "C", "12");
    FieldOf(*main, "txtNum(2)")->setFocus();
    QCOMPARE(QApplication::focusWidget(), FieldOf(*main, "txtNum(2)"));

    // Opening a detail window moves the focus to its close command.
    Click(*main, "cmdDetinit(0)");
    QCOMPARE(DetailWindows().size(), 1);
    frmDetail* detail = DetailWindows().front();
    QVERIFY(QTest::qWaitForWindowActive(detail));
    QCOMPARE(QApplication::focusWidget(), ButtonOf(*detail, "cmdClose"));

    // Coming back to the main window from the program's own detail window puts the focus into the
    // first Z field again, not where it was before.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main.window.get()));
    QCOMPARE(QApplication::focusWidget(), FieldOf(*main, "txtZinit(0)"));

    // Away to another application (no window of the program has the focus)
    // and back: the focus stays where the user left it.
    FieldOf(*main, "txtNum(2)")->setFocus();
    // A focus window of null stands for another application having the focus.
    emit qApp->focusWindowChanged(nullptr);
    QEvent activate(QEvent::WindowActivate);
    // The activation is sent straight to the window, so the check does not depend on the platform
    // granting focus.
    QApplication::sendEvent(main.window.get(), &activate);
    QCOMPARE(QApplication::focusWidget(), FieldOf(*main, "txtNum(2)"));
}

void MainWindowTest::wholeReactionTypedAndClicked() {
    // d + t -> n + 4He, the fusion reaction with its well-known Q of 17.589 MeV.
    MainWindowUnderTest main;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.window.get()));
    // d alone in the Z field, without an A, is enough for the row to commit.
    Type(*main, "txtZinit(0)", "d");
    Click(*main, "cmdSetinit(0)");
    // Z 1 with A 3 is tritium, as the label H(t) below confirms.
    SetInitial(*main, 1, "1", "3");
    Type(*main, "txtZfinal(0)", "n");
    Click(*main, "cmdSetfinal(0)");
    // After n is set the last final row is filled in with the remainder: Z 1 + 1 - 0 = 2 and A 2 +
    // 3 - 1 = 4.
    QCOMPARE(TextOf(*main, "txtZfinal(4)"), QStringLiteral("2"));
    QCOMPARE(TextOf(*main, "txtAfinal(4)"), QStringLiteral("4"));
    Click(*main, "cmdSetfinal(4)");
    QVERIFY(main.messages.shown.empty());

    QCOMPARE(LabelText(*main, "lblNameinit(0)"), QStringLiteral("H(d)"));
    QCOMPARE(LabelText(*main, "lblNameinit(1)"), QStringLiteral("H(t)"));
    QCOMPARE(LabelText(*main, "lblNamefinal(0)"), QStringLiteral("n"));
    QCOMPARE(LabelText(*main, "lblNamefinal(4)"), QStringLiteral("He"));
    // The mass fields may be padded, hence trimmed().
    QCOMPARE(TextOf(*main, "txtAvalinit(0)").trimmed(), QStringLiteral("2.014102"));
    QCOMPARE(TextOf(*main, "txtAvalinit(1)").trimmed(), QStringLiteral("3.016049"));
    QCOMPARE(TextOf(*main, "txtAvalfinal(0)").trimmed(), QStringLiteral("1.008665"));
    QCOMPARE(TextOf(*main, "txtAvalfinal(4)").trimmed(), QStringLiteral("4.002603"));
    for (const char* mass :
         {"txtAvalinit(0)", "txtAvalinit(1)", "txtAvalfinal(0)", "txtAvalfinal(4)"}) {
        QCOMPARE(TextColorOf(*main, mass), QColor(Qt::black));
    }

    const QString amu = TextOf(*main, "txtAdiff");
    const QString mev = TextOf(*main, "txtEdiff");
    QCOMPARE(DecimalsOf(amu), 6);
    QCOMPARE(DecimalsOf(mev), 6);
    // The energy must match the known Q to within 0.001 MeV.
    QVERIFY2(qAbs(mev.toDouble() - 17.589) < 0.001, qPrintable(mev));
    // The energy must equal the mass difference times 931.494013 MeV per u, so both fields come
    // from the same residual.
    QVERIFY2(qAbs(amu.toDouble() * 931.494013 - mev.toDouble()) < 0.001, qPrintable(amu));

    for (const char* set : {"cmdSetinit(0)", "cmdSetinit(1)", "cmdSetfinal(0)", "cmdSetfinal(4)"}) {
        QCOMPARE(ButtonOf(*main, set)->text(), QStringLiteral("reset"));
        QCOMPARE(FaceColor(*ButtonOf(*main, set)), ToQColor(kCommittedRowOrange));
    }
    // Row 2 of the initial side was never set and keeps the open colour.
    QCOMPARE(FaceColor(*ButtonOf(*main, "cmdSetinit(2)")), ToQColor(kOpenRowBlue));
    for (const char* detail :
         {"cmdDetinit(0)", "cmdDetinit(1)", "cmdDetfinal(0)", "cmdDetfinal(4)"}) {
        QVERIFY2(ButtonOf(*main, detail)->isEnabled(), detail);
        QCOMPARE(FaceColor(*ButtonOf(*main, detail)), QColor(255, 192, 128));
    }
    // An unset row's detail command stays disabled.
    QVERIFY(!ButtonOf(*main, "cmdDetinit(2)")->isEnabled());

    // Reset of a row opens it again and updates the residual.
    Click(*main, "cmdSetinit(1)");
    QCOMPARE(ButtonOf(*main, "cmdSetinit(1)")->text(), QStringLiteral("set"));
    QCOMPARE(FaceColor(*ButtonOf(*main, "cmdSetinit(1)")), ToQColor(kOpenRowBlue));
    QVERIFY(!ButtonOf(*main, "cmdDetinit(1)")->isEnabled());
    // Opening row 1 also opens the remainder row, because the remainder is recomputed.
    QCOMPARE(ButtonOf(*main, "cmdSetfinal(4)")->text(), QStringLiteral("set"));
    // Without t the remainder of d -> n is Z 1 - 0 = 1 and A 2 - 1 = 1.
    QCOMPARE(TextOf(*main, "txtZfinal(4)"), QStringLiteral("1"));
    QCOMPARE(TextOf(*main, "txtAfinal(4)"), QStringLiteral("1"));
}

void MainWindowTest::estimatedMassIsRed() {
    MainWindowUnderTest main;
    // Z 1 with A 7 is a nucleus whose mass is only estimated, so its mass field turns red; the
    // name shows as H without a suffix.
    SetInitial(*main, 0, "1", "7");
    QCOMPARE(LabelText(*main, "lblNameinit(0)"), QStringLiteral("H"));
    QCOMPARE(TextColorOf(*main, "txtAvalinit(0)"), QColor(255, 0, 0));
    QCOMPARE(TextColorOf(*main, "txtAvalfinal(4)"), QColor(Qt::black));

    // The row must be opened again before new values are typed into it.
    Click(*main, "cmdSetinit(0)");
    SetInitial(*main, 0, "C", "12");
    QCOMPARE(TextOf(*main, "txtAvalinit(0)").trimmed(), QStringLiteral("12.000000"));
    // A measured mass switches the colour back to black.
    QCOMPARE(TextColorOf(*main, "txtAvalinit(0)"), QColor(Qt::black));
}

void MainWindowTest::inputFailureIsReportedAndChangesNothing() {
    MainWindowUnderTest main;
    // The unknown symbol must give exactly one message of the Not Found kind.
    SetInitial(*main, 1, "Xq", "5");
    QCOMPARE(main.messages.shown.size(), std::size_t{1});
    QCOMPARE(main.messages.shown[0].title, std::string("** Not Found **"));
    QCOMPARE(main.messages.shown[0].icon, MessageIcon::Exclamation);
    // The row is left open, with its detail command disabled and no name shown.
    QCOMPARE(ButtonOf(*main, "cmdSetinit(1)")->text(), QStringLiteral("set"));
    QVERIFY(!ButtonOf(*main, "cmdDetinit(1)")->isEnabled());
    QCOMPARE(LabelText(*main, "lblNameinit(1)"), QString());
    // A failed input must not ask to end the program.
    QCOMPARE(main.endRequests, 0);
}

void MainWindowTest::realMessageBoxIsAnsweredWithOk() {
    int ended = 0;
    // The real message boxes are used here; the callback counts the requests to end the program
    // instead of ending the test.
    MessageBoxes boxes([&ended] { ++ended; });
    frmMain main(QCoreApplication::applicationDirPath().toStdString(), boxes, [] {});
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));

    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    bool modal = false;
    // The Click below blocks inside the modal box, so the timer fires in the box's own event loop,
    // reads it and answers it with OK.
    QTimer::singleShot(100, &main, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons().size();
        modal = box->isModal();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    Type(main, "txtZinit(0)", "6");
    // A negative A is an input error, which shows the box.
    Type(main, "txtAinit(0)", "-3");
    Click(main, "cmdSetinit(0)");

    QCOMPARE(title, QStringLiteral("** Input Error **"));
    // The message text must not contain a carriage return.
    QVERIFY2(!text.isEmpty() && !text.contains(u'\r'), qPrintable(text));
    QCOMPARE(icon, QMessageBox::Warning);
    // The box offers one button only, OK.
    QCOMPARE(buttons, qsizetype{1});
    QVERIFY(modal);
    QCOMPARE(main.findChild<QPushButton*>(QStringLiteral("cmdSetinit(0)"))->text(),
             QStringLiteral("set"));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    // Coming back from a message box is no change of window: the focus
    // stays on the command that was used.
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // The short wait lets queued focus handling run before the check.
    QTest::qWait(50);
    QCOMPARE(QApplication::focusWidget(),
             main.findChild<QWidget*>(QStringLiteral("cmdSetinit(0)")));

    // A line break of the core's texts shows as one; no icon means none.
    QTimer::singleShot(100, &main, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        text = box->text();
        icon = box->icon();
        // Return presses the box's only button.
        QTest::keyClick(box, Qt::Key_Return);
    });
    // The core's "\r\n" must become a single line break, and MessageIcon::None must give a box
    // without an icon.
    boxes.ShowMessage("first line\r\nsecond line", "Error in ReadLine", MessageIcon::None);
    QCOMPARE(text, QStringLiteral("first line\nsecond line"));
    QCOMPARE(icon, QMessageBox::NoIcon);

    // No message so far has asked to end the program.
    QCOMPARE(ended, 0);
    // EndProgram calls the callback exactly once.
    boxes.EndProgram();
    QCOMPARE(ended, 1);
}

void MainWindowTest::upAndDownChangeTheDecimals() {
    MainWindowUnderTest main;
    // up works with no row set, giving 6 + 1 = 7 decimals on zeros; the remainder stays empty.
    Click(*main, "cmdUp");
    QCOMPARE(TextOf(*main, "txtAdiff"), QStringLiteral("0.0000000"));
    QCOMPARE(TextOf(*main, "txtEdiff"), QStringLiteral("0.0000000"));
    QCOMPARE(TextOf(*main, "txtZfinal(4)"), QString());

    Type(*main, "txtZinit(0)", "p");
    Click(*main, "cmdSetinit(0)");
    // Setting p gives a residual shown with the 7 decimals set by up.
    QCOMPARE(DecimalsOf(TextOf(*main, "txtAdiff")), 7);
    Click(*main, "cmdDown");
    Click(*main, "cmdDown");
    // Two dwn clicks take it from 7 to 5 decimals, in both fields.
    QCOMPARE(DecimalsOf(TextOf(*main, "txtAdiff")), 5);
    QCOMPARE(DecimalsOf(TextOf(*main, "txtEdiff")), 5);

    // At no decimals dwn is ignored: the fields keep a valid text.
    for (int k = 0; k < 5; ++k) {
        Click(*main, "cmdDown");
    }
    const QString atZero = TextOf(*main, "txtAdiff");
    // At zero decimals the field still shows a number starting with 1 and no stars.
    QVERIFY2(!atZero.contains(u'*') && atZero.startsWith(u'1'), qPrintable(atZero));
    Click(*main, "cmdDown");
    // A further dwn changes neither the text nor the count, which stays at 0.
    QCOMPARE(TextOf(*main, "txtAdiff"), atZero);
    QCOMPARE(main->channels().nDecimal(), 0);
    Click(*main, "cmdUp");
    // From 0, up gives exactly one decimal.
    QCOMPARE(DecimalsOf(TextOf(*main, "txtAdiff")), 1);
}

void MainWindowTest::clearRestoresStartStateButKeepsDecimals() {
    MainWindowUnderTest main;
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main.window.get()));
    SetInitial(*main, 0, "He", "4");
    Type(*main, "txtZfinal(1)", "p");
    Type(*main, "txtNum(1)", "2");
    Click(*main, "cmdSetfinal(1)");
    // up raises the decimals to 7 before Clear.
    Click(*main, "cmdUp");
    // The focus is put elsewhere so the check can show that Clear moves it back to the first Z
    // field.
    FieldOf(*main, "txtEdiff")->setFocus();

    Click(*main, "cmdClear");
    QCOMPARE(QApplication::focusWidget(), FieldOf(*main, "txtZinit(0)"));
    for (const char* empty :
         {"txtZinit(0)", "txtAinit(0)", "txtAvalinit(0)", "txtZfinal(1)", "txtAvalfinal(1)",
          "txtZfinal(4)", "txtAfinal(4)", "txtAdiff", "txtEdiff"}) {
        QCOMPARE(TextOf(*main, empty), QString());
    }
    // The count field goes back to its start value 1 rather than to empty.
    QCOMPARE(TextOf(*main, "txtNum(1)"), QStringLiteral("1"));
    QCOMPARE(LabelText(*main, "lblNameinit(0)"), QString());
    QCOMPARE(ButtonOf(*main, "cmdSetinit(0)")->text(), QStringLiteral("set"));
    QCOMPARE(FaceColor(*ButtonOf(*main, "cmdSetfinal(1)")), ToQColor(kOpenRowBlue));
    QVERIFY(!ButtonOf(*main, "cmdDetinit(0)")->isEnabled());
    QVERIFY(!ButtonOf(*main, "cmdDetfinal(1)")->isEnabled());

    // Clear kept the 7 decimals: one dwn leaves 6, shown on zeros as 0.000000.
    Click(*main, "cmdDown");
    QCOMPARE(TextOf(*main, "txtAdiff"), QStringLiteral("0.000000"));
}

void MainWindowTest::endEndsTheProgram() {
    MainWindowUnderTest main;
    // With MainWindowUnderTest, End is only counted as a request, so the test process keeps
    // running.
    Click(*main, "cmdEnd");
    QCOMPARE(main.endRequests, 1);
}

void MainWindowTest::endClosesEveryWindowAndKeepsTheClipboard() {
    // The real End ends the whole program; watch it from outside. It ends
    // the event loop at once, without closing a window first, and the value
    // copied just before End is still on the clipboard when the loop ends,
    // for the application's shutdown to hand over.
    QProcess program;
    // The driver runs the real End in its own process; the test reads its report from standard
    // output.
    program.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/nuk_ui_driver"));
    program.setArguments({QStringLiteral("end")});
    program.start();
    // The 30 second limit turns a hanging driver into a failure.
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // Three windows open, the loop returning 0, no close event and the copied mass still on the
    // clipboard.
    QCOMPARE(QString::fromLatin1(program.readAllStandardOutput()).trimmed(),
             QStringLiteral("open windows: 3\n"
                            "loop returned: 0\n"
                            "close events: 0\n"
                            "clipboard: 12.000000"));
}

void MainWindowTest::closingMainWindowLeavesDetailWindows() {
    MainWindowUnderTest main;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.window.get()));
    SetInitial(*main, 0, "C", "12");
    Click(*main, "cmdDetinit(0)");
    QCOMPARE(DetailWindows().size(), 1);
    // QPointer shows below whether the detail window has been deleted.
    QPointer<frmDetail> detail = DetailWindows().front();

    // Run the program's event loop: closing the main window by its frame
    // leaves the detail window and the program running; closing the detail
    // window, the last one, ends the loop.
    bool detailOutlivedMain = false;
    // A delay of 0 runs the close only once the event loop below is running.
    QTimer::singleShot(0, main.window.get(), [&] { main->close(); });
    QTimer::singleShot(200, detail.data(), [&] {
        // After 200 ms the main window must be hidden while the detail window is still shown.
        detailOutlivedMain = !main->isVisible() && detail->isVisible();
        QTest::mouseClick(ButtonOf(*detail, "cmdClose"), Qt::LeftButton);
    });
    QTimer guard;
    // A loop that does not end exits with 99 after 10 s, which fails the comparison with 0.
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    // Closing the last window, the detail one, must end the loop with 0.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(detailOutlivedMain);
    // The close command must have deleted the detail window.
    QVERIFY(detail.isNull());
}

void MainWindowTest::unusableTableEndsTheProgramAfterItsMessage() {
    // A copy of the driver in a folder without MassTable.dat: the first
    // lookup tells the user, who presses OK, and the process is gone.
    TempFolder folder;
    // The copy is placed in a temporary folder without the table beside it.
    const QString copy = QString::fromStdString((folder.path() / "nuk_ui_driver").string());
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/nuk_ui_driver"),
                        copy));
    QProcess program;
    program.start(copy, {QStringLiteral("answer")});
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // The process must end with EXIT_FAILURE after the user answers the message.
    QCOMPARE(program.exitCode(), EXIT_FAILURE);
    // The one line on standard output is the title of the error message.
    QCOMPARE(QString::fromLatin1(program.readAllStandardOutput()).trimmed(),
             QStringLiteral("message: ** Error **"));

    // With the table beside it the same session ends normally.
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/nuk_ui_driver"),
                  {QStringLiteral("answer")});
    QVERIFY(program.waitForFinished(30000));
    // With the table found, the driver's set returns and the process ends with 0.
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(QString::fromLatin1(program.readAllStandardOutput()).trimmed(),
             QStringLiteral("set returned"));
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
