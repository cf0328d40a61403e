// Copy on double-click: the trimmed text goes to the clipboard and the
// field selects what the copy rule says, in both windows.

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include "UiTestSupport.h"

using namespace nuk;
using namespace nuk::test;

namespace {

// init puts this text on the clipboard before every test and data row; a double-click that copies
// nothing leaves it there, which is how the detail test sees that txtZ and txtA do not copy.
constexpr const char* kEarlier = "earlier clipboard";

void DoubleClick(QLineEdit& field) {
    // Double-clicks at the centre of the field, which lies on the text for the short values used
    // here.
    QTest::mouseDClick(&field, Qt::LeftButton, Qt::NoModifier, field.rect().center());
}

// The position of the character at the left edge of the field as it is
// drawn now.
int FirstShownPosition(QLineEdit& field) {
    field.grab();  // paints, which scrolls the text to the cursor
    // Asks for the character position under a point just inside the left edge of the contents; 0
    // means the text is drawn from its first character.
    return field.cursorPositionAt(QPoint(field.contentsRect().left() + 1, field.height() / 2));
}

// The three ways the long text reaches the field: only written by the program, copied by
// double-click, or entered by Tab.
enum class Reached { Written, Copied, Tabbed };

}  // namespace

Q_DECLARE_METATYPE(Reached)

namespace {}  // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpTestApplication(); }
    void init() { QGuiApplication::clipboard()->setText(QString::fromLatin1(kEarlier)); }
    // Detail windows opened by a test are closed after it, so later tests start with none.
    void cleanup() { CloseDetailWindows(); }

    void mainWindowFieldsCopy_data();
    void mainWindowFieldsCopy();
    void copiesWhatTheProgramWrote();
    void detailValuesCopyButZAndADoNot();
    void longTextShowsItsBeginning_data();
    void longTextShowsItsBeginning();
};

// Columns: the field, the text put into it, the expected clipboard, the expected selection, and
// the selection start. In every row the selection is as long as the copied text and starts at the
// number of leading plus trailing blanks. For " Li  ", that is 1 + 2 = 3, which selects the two
// trailing blanks. Only spaces count as blanks: "\t5 " keeps its tab.
void ClipboardTest::mainWindowFieldsCopy_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("start");

    QTest::newRow("leading blanks: exactly the value") << "txtAvalfinal(2)"
                                                       << "  1.008665"
                                                       << "1.008665"
                                                       << "1.008665" << 2;
    QTest::newRow("plain value: all of it") << "txtZinit(0)"
                                            << "12C"
                                            << "12C"
                                            << "12C" << 0;
    QTest::newRow("empty field: clipboard emptied") << "txtAinit(1)"
                                                    << ""
                                                    << ""
                                                    << "" << 0;
    QTest::newRow("blanks only: clipboard emptied") << "txtNum(4)"
                                                    << "   "
                                                    << ""
                                                    << "" << 3;
    QTest::newRow("trailing blanks: selection shifted right and cut") << "txtZfinal(3)"
                                                                      << " Li  "
                                                                      << "Li"
                                                                      << "  " << 3;
    QTest::newRow("inner blanks stay") << "txtEdiff"
                                       << " 1 2 "
                                       << "1 2"
                                       << " 2 " << 2;
    QTest::newRow("tab is no blank") << "txtAdiff"
                                     << "\t5 "
                                     << "\t5"
                                     << "5 " << 1;
    QTest::newRow("two words: not a word selection") << "txtAfinal(0)"
                                                     << "  ab cd"
                                                     << "ab cd"
                                                     << "ab cd" << 2;
}

// The window is shown and exposed before the double-click so the mouse event reaches a visible
// field. The last comparison requires that copying leaves the text itself unchanged.
void ClipboardTest::mainWindowFieldsCopy() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    QFETCH(QString, selected);
    QFETCH(int, start);
    MainWindowUnderTest main;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.window.get()));
    QLineEdit* edit = FieldOf(*main, field.toLatin1().constData());
    QVERIFY(edit != nullptr);
    edit->setText(text);

    DoubleClick(*edit);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QCOMPARE(edit->selectedText(), selected);
    // With no selection QLineEdit reports a start of -1, so the start is compared only when
    // something is selected.
    if (!selected.isEmpty()) {
        QCOMPARE(edit->selectionStart(), start);
    }
    QCOMPARE(edit->text(), text);
}

// Values the program writes start with a blank, yet the copy is the bare number. After setting,
// the Z field that received "C" yields "6".
void ClipboardTest::copiesWhatTheProgramWrote() {
    MainWindowUnderTest main;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.window.get()));
    SetInitial(*main, 0, "C", "12");
    QLineEdit* mass = FieldOf(*main, "txtAvalinit(0)");
    QVERIFY(mass->text().startsWith(u' '));

    DoubleClick(*mass);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12.000000"));
    QCOMPARE(mass->selectedText(), QStringLiteral("12.000000"));
    QLineEdit* z = FieldOf(*main, "txtZinit(0)");
    DoubleClick(*z);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("6"));
    QCOMPARE(z->selectedText(), QStringLiteral("6"));
}

void ClipboardTest::detailValuesCopyButZAndADoNot() {
    DetailSelection selection;
    selection.DetailName = "H";
    selection.DetailZ = 1;
    selection.DetailA = 7;
    selection.DetailValue = {49.135, 0.94, 6.58, 0.0, 7.052749, 6569.5};
    selection.DetailFlag = {ValueFlag::Estimated,    ValueFlag::Estimated,
                            ValueFlag::Estimated,    ValueFlag::NotCalculable,
                            ValueFlag::Experimental, ValueFlag::Experimental};
    // The window is created on the heap and left to cleanup(), which closes detail windows after
    // each test.
    auto* window = new frmDetail(selection, ExecutableFolder());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // Double-clicking txtZ and txtA must leave the clipboard as init set it.
    for (const char* untouched : {"txtZ", "txtA"}) {
        DoubleClick(*FieldOf(*window, untouched));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromLatin1(kEarlier));
    }
    // Value 0 is flagged Estimated, so it is drawn red; it still copies. Value 3 is NotCalculable
    // and copies the words shown in its place.
    QLineEdit* red = FieldOf(*window, "txtValue(0)");
    DoubleClick(*red);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("49.135"));
    QCOMPARE(red->selectedText(), QStringLiteral("49.135"));
    QLineEdit* none = FieldOf(*window, "txtValue(3)");
    DoubleClick(*none);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Not Calculable"));
    QCOMPARE(none->selectedText(), QStringLiteral("Not Calculable"));
}

// ups is the number of cmdUp clicks. Both rows fit one more decimal per click from six: 6 + 8 = 14
// for the MeV difference and 6 + 11 = 17 for the amu difference.
void ClipboardTest::longTextShowsItsBeginning_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("ups");
    QTest::addColumn<Reached>("reached");
    QTest::addColumn<QString>("text");
    const QString mev14 = QStringLiteral("221742.88282082300000");
    QTest::newRow("MeV difference, 14 decimals, as written")
        << "txtEdiff" << 8 << Reached::Written << mev14;
    QTest::newRow("MeV difference, 14 decimals, copied by double-click")
        << "txtEdiff" << 8 << Reached::Copied << mev14;
    QTest::newRow("MeV difference, 14 decimals, entered by Tab")
        << "txtEdiff" << 8 << Reached::Tabbed << mev14;
    QTest::newRow("amu difference, 17 decimals, as written")
        << "txtAdiff" << 11 << Reached::Written << QStringLiteral("238.05078693600000000");
}

void ClipboardTest::longTextShowsItsBeginning() {
    QFETCH(QString, field);
    QFETCH(int, ups);
    QFETCH(Reached, reached);
    QFETCH(QString, text);
    MainWindowUnderTest main;
    main->show();
    // The window must be active, not just exposed, because the Tabbed case needs keyboard focus.
    QVERIFY(QTest::qWaitForWindowActive(main.window.get()));
    SetInitial(*main, 0, "U", "238");
    for (int k = 0; k < ups; ++k) {
        Click(*main, "cmdUp");
    }
    QLineEdit* edit = FieldOf(*main, field.toLatin1().constData());
    QCOMPARE(edit->text(), text);
    // If the text fits the field, position 0 is always at the left edge, so the row would prove
    // nothing; this guard rejects such data.
    QVERIFY2(edit->fontMetrics().horizontalAdvance(text) > edit->contentsRect().width(),
             "the text fits: no test of a long text");

    switch (reached) {
        case Reached::Written:
            break;
        case Reached::Copied:
            DoubleClick(*edit);
            QCOMPARE(QGuiApplication::clipboard()->text(), text);
            QCOMPARE(edit->selectedText(), text);
            break;
        case Reached::Tabbed:
            // txtEdiff comes after txtAdiff.
            FieldOf(*main, "txtAdiff")->setFocus();
            // Qt's QLineEdit selects all its text when it gets focus by Tab, which the next two
            // checks confirm.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), edit);
            QCOMPARE(edit->selectedText(), text);
            break;
    }
    // Whichever way the field was reached, its first character must be the one drawn at the left
    // edge, with the text unchanged.
    QCOMPARE(FirstShownPosition(*edit), 0);
    QCOMPARE(edit->text(), text);
}

QTEST_MAIN(ClipboardTest)
#include "ClipboardTest.moc"
