// What assistive tools say of the controls: a name and a description in
// words, while the object names stay those of the code.

#include <QAccessible>
#include <QLabel>
#include <QSet>
#include <QtTest>

#include "UiTestSupport.h"

using namespace nuk;
using namespace nuk::test;

namespace {

// Asks Qt for the widget's accessible interface and returns the requested text from it. When there
// is none, it returns a marker that matches no expected name or description in the data, so a
// control without an interface shows up as a mismatch instead of a null dereference.
QString Spoken(QWidget& control, QAccessible::Text text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
    return accessible != nullptr ? accessible->text(text) : QStringLiteral("<not accessible>");
}

// Both windows, the main one after C-12 was set in initial row 1, the
// detail window of that row.
struct Windows {
    // The detail pointer is not owned here; the destructor closes detail windows through
    // CloseDetailWindows instead of deleting it.
    MainWindowUnderTest main;
    frmDetail* detail = nullptr;

    // Order matters: the detail command of row 1 is clicked only after C-12 is set there, so the
    // window found next belongs to C-12. everyControlHasWordsOfItsOwn relies on this when it
    // expects the title "Detail of 12 C".
    Windows() {
        SetInitial(*main, 0, "C", "12");
        Click(*main, "cmdDetinit(0)");
        // QList::value(0) yields nullptr rather than failing when no detail window opened;
        // everyControlHasWordsOfItsOwn verifies the pointer before it uses the window.
        detail = DetailWindows().value(0);
    }
    // Each data row builds its own Windows, so closing here keeps the detail windows of one row
    // from staying open into the next.
    ~Windows() { CloseDetailWindows(); }

    // Any name other than "frmMain" selects the detail window; the data rows use only "frmMain"
    // and "frmDetail".
    QWidget& Window(const QString& name) {
        return name == QStringLiteral("frmMain") ? static_cast<QWidget&>(*main) : *detail;
    }
};

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpTestApplication(); }

    void controlsAreNamedInWords_data();
    void controlsAreNamedInWords();
    void everyControlHasWordsOfItsOwn();
};

void AccessibilityTest::controlsAreNamedInWords_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // The row tag joins window and control, e.g. "frmMain txtZinit(0)"; every control appears
    // once, so each tag is unique and a failure names its control.
    auto row = [](const char* window, const char* control, const char* name,
                  const char* description) {
        QTest::newRow((QByteArray(window) + ' ' + control).constData())
            << QString::fromLatin1(window) << QString::fromLatin1(control)
            << QString::fromLatin1(name) << QString::fromLatin1(description);
    };
    row("frmMain", "txtZinit(0)", "Initial channel, row 1, Z",
        "Proton number Z, or an element symbol or particle name such as C, n or alpha");
    row("frmMain", "txtAinit(2)", "Initial channel, row 3, A", "Mass number A");
    row("frmMain", "cmdSetinit(1)", "Initial channel, row 2, set or reset",
        "set looks the nucleus up and takes it into the reaction; reset takes it out again");
    row("frmMain", "txtAvalinit(0)", "Initial channel, row 1, mass in amu",
        "Atomic mass of the row's nucleus in atomic mass units; red if estimated. Double-click "
        "copies it");
    row("frmMain", "cmdDetinit(2)", "Detail of initial row 3",
        "Opens a window with six quantities of the row's nucleus");
    row("frmMain", "txtNum(3)", "Final channel, row 4, number of particles",
        "How many particles of this nucleus the final channel holds");
    row("frmMain", "txtZfinal(4)", "Residual nucleus, Z",
        "Proton number Z of the residual nucleus, from the balance of both channels");
    row("frmMain", "cmdDetfinal(4)", "Detail of the residual nucleus",
        "Opens a window with six quantities of the row's nucleus");
    row("frmMain", "cmdDetfinal(0)", "Detail of final row 1",
        "Opens a window with six quantities of the row's nucleus");
    row("frmMain", "txtEdiff", "Mass difference in MeV",
        "Initial minus final mass as energy in MeV: the reaction's Q-value. Double-click "
        "copies it");
    row("frmMain", "cmdDown", "One decimal fewer",
        "Shows the mass difference with one decimal place fewer");
    row("frmMain", "Label2(5)", "Final channel, column number of particles",
        "Heading of the numbers of particles");
    // A label whose text is the value is named by that text.
    row("frmMain", "lblNameinit(0)", "C", "Initial channel, row 1: element of the row's nucleus");
    row("frmDetail", "txtValue(1)", "Binding energy per nucleon in MeV",
        "Red if estimated, Not Calculable where the table has no value. Double-click copies it");
    row("frmDetail", "txtZ", "Proton number Z", "Proton number of the nucleus");
    row("frmDetail", "cmdClose", "Close", "Closes this detail window");
    row("frmDetail", "Label8", "C", "Element of the nucleus");
}

void AccessibilityTest::controlsAreNamedInWords() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    Windows windows;
    // Only direct children of the window are searched, so a widget with the same object name
    // nested deeper cannot be picked up.
    auto* widget = windows.Window(window).findChild<QWidget*>(control, Qt::FindDirectChildrenOnly);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->objectName(), control);
    QCOMPARE(Spoken(*widget, QAccessible::Name), name);
    QCOMPARE(Spoken(*widget, QAccessible::Description), description);
}

// Walks every direct child of both windows. Each needs a description and a spoken name unlike its
// object name. Non-label controls also need a name that is non-empty and unique within its window.
void AccessibilityTest::everyControlHasWordsOfItsOwn() {
    Windows windows;
    QVERIFY(windows.detail != nullptr);
    QCOMPARE(Spoken(*windows.main, QAccessible::Name), QStringLiteral("Nuklidoran2"));
    QCOMPARE(Spoken(*windows.detail, QAccessible::Name), QStringLiteral("Detail of 12 C"));
    // Both pointers are cast to QWidget* so the braced list has a single element type and can be
    // iterated.
    for (QWidget* window : {static_cast<QWidget*>(windows.main.window.get()),
                            static_cast<QWidget*>(windows.detail)}) {
        // The set is rebuilt for each window, so a name only has to be unique within one window.
        QSet<QString> commandNames;
        for (QWidget* control :
             window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString name = Spoken(*control, QAccessible::Name);
            // The failure message carries object name and spoken name, e.g. "txtZ: Proton number
            // Z".
            const QByteArray what = control->objectName().toLatin1() + ": " + name.toLatin1();
            QVERIFY2(name != control->objectName(), what.constData());
            QVERIFY2(!Spoken(*control, QAccessible::Description).isEmpty(), what.constData());
            // Labels are left out of the uniqueness and non-empty checks because a label whose
            // text is its value is named by that text, e.g. "C".
            if (qobject_cast<QLabel*>(control) == nullptr) {
                // Fields and commands are told apart by their names alone.
                QVERIFY2(!name.isEmpty(), what.constData());
                // "Separator" is the one name allowed to repeat among fields and commands.
                QVERIFY2(!commandNames.contains(name) || name == QStringLiteral("Separator"),
                         what.constData());
                commandNames.insert(name);
            }
        }
    }
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
