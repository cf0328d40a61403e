// The texts of the labels fit the layout on any machine: each takes no more
// lines than its design, nothing is cut off and no text runs into another
// control. Registered twice: with the fonts of the machine and with none
// installed at all, where only the fonts that the program carries exist.

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include <cmath>

#include "UiTestSupport.h"

using namespace nuk;
using namespace nuk::test;

namespace {

// The lines that each label's design gives its text.
int DesignedLines(const QString& label) {
    return label.startsWith(QStringLiteral("Label3(")) || label == QStringLiteral("Label7") ? 2 : 1;
}

// Where the label draws its text, in its window's coordinates.
QRect TextRect(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const int flags = static_cast<int>(label.alignment()) | Qt::TextWordWrap;
    return metrics.boundingRect(label.geometry(), flags, label.text());
}

// The labels of both windows with a text, after a whole reaction and in
// the detail window of a nucleus with an estimated value.
struct Windows {
    MainWindowUnderTest main;
    std::unique_ptr<frmDetail> detail;

    Windows() {
        // d + t + 184W -> 3n + p + d + t + 180Ta: every row holds a
        // nucleus, the widest names among them.
        const char* initial[][2] = {{"d", ""}, {"t", ""}, {"W", "184"}};
        for (int i = 0; i < 3; ++i) {
            SetInitial(*main, i, initial[i][0], initial[i][1]);
        }
        const char* final[][2] = {{"n", "3"}, {"p", "1"}, {"d", "1"}, {"t", "1"}};
        for (int j = 0; j < 4; ++j) {
            const QByteArray row = QByteArray::number(j);
            Type(*main, "txtZfinal(" + row + ")", final[j][0]);
            Type(*main, "txtNum(" + row + ")", final[j][1]);
            Click(*main, "cmdSetfinal(" + row + ")");
        }
        Click(*main, "cmdSetfinal(4)");
        DetailSelection selection;
        selection.DetailName = "H(p)";
        selection.DetailZ = 118;
        selection.DetailA = 294;
        selection.DetailFlag[1] = ValueFlag::Estimated;
        detail = std::make_unique<frmDetail>(selection, ExecutableFolder());
    }

    QWidget* Window(const QString& name) {
        return name == QStringLiteral("frmMain") ? static_cast<QWidget*>(main.window.get())
                                                 : detail.get();
    }
};

}  // namespace

class LabelTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpTestApplication(); }

    void windowsUseTheCarriedFace();
    void shownButtonsKeepTheCarriedFaceAsTheirLookChanges();
    void tipsMessagesAndMenusKeepTheStandardFace();
    void labelsKeepTheirDesignedLines_data();
    void labelsKeepTheirDesignedLines();
    void anEmptiedLabelKeepsItsSize();
};

void LabelTextTest::windowsUseTheCarriedFace() {
    Windows windows;
    for (QWidget* window : {windows.Window("frmMain"), windows.Window("frmDetail")}) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const QFontInfo face(control->font());
            QVERIFY2(face.family() == QStringLiteral("Liberation Sans"),
                     qPrintable(control->objectName() + QStringLiteral(": ") + face.family()));
            QVERIFY2(face.bold() == control->font().bold(), qPrintable(control->objectName()));
        }
    }
}

// A row's set button changes caption and colour as the row is committed and
// opened again; once the window has been shown, a new look must not take
// the button off the window's face.
void LabelTextTest::shownButtonsKeepTheCarriedFaceAsTheirLookChanges() {
    MainWindowUnderTest main;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main.window.get()));
    SetInitial(*main, 0, "Ar", "40");
    QCOMPARE(ButtonOf(*main, "cmdSetinit(0)")->text(), QStringLiteral("reset"));
    Click(*main, "cmdSetfinal(4)");
    QCOMPARE(ButtonOf(*main, "cmdSetfinal(4)")->text(), QStringLiteral("reset"));
    Click(*main, "cmdSetfinal(4)");
    QCOMPARE(ButtonOf(*main, "cmdSetfinal(4)")->text(), QStringLiteral("set"));
    for (QPushButton* button : main->findChildren<QPushButton*>()) {
        const QFontInfo face(button->font());
        QVERIFY2(face.family() == QStringLiteral("Liberation Sans"),
                 qPrintable(button->objectName() + QStringLiteral(": ") + face.family()));
        QCOMPARE(button->font().pixelSize(), main->font().pixelSize());
    }
}

// The windows' face is the application's, for the text fields' sake; what
// the program shows outside its windows keeps the platform's standard face.
void LabelTextTest::tipsMessagesAndMenusKeepTheStandardFace() {
    const QFont standard = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QCOMPARE(QToolTip::font(), standard);
    // A widget takes the face of its kind when it is polished.
    QMessageBox box;
    box.setText(QStringLiteral("Input error"));
    box.ensurePolished();
    QCOMPARE(box.font(), standard);
    for (QWidget* part : box.findChildren<QWidget*>()) {
        QCOMPARE(QFontInfo(part->font()).family(), QFontInfo(standard).family());
    }
    QMenu menu;
    menu.ensurePolished();
    QCOMPARE(menu.font(), standard);
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
}

void LabelTextTest::labelsKeepTheirDesignedLines_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("label");
    Windows windows;
    for (const char* window : {"frmMain", "frmDetail"}) {
        for (QLabel* label : windows.Window(QString::fromLatin1(window))->findChildren<QLabel*>()) {
            const QByteArray row = QByteArray(window) + ' ' + label->objectName().toLatin1();
            QTest::newRow(row.constData()) << QString::fromLatin1(window) << label->objectName();
        }
    }
}

void LabelTextTest::labelsKeepTheirDesignedLines() {
    QFETCH(QString, window);
    QFETCH(QString, label);
    Windows windows;
    QWidget* shown = windows.Window(window);
    auto* control = shown->findChild<QLabel*>(label, Qt::FindDirectChildrenOnly);
    QVERIFY(control != nullptr);
    QVERIFY2(!control->text().isEmpty(), "no text: nothing to measure");

    const QRect text = TextRect(*control);
    const int lines = static_cast<int>(
        std::ceil(text.height() / static_cast<double>(control->fontMetrics().lineSpacing())));
    QVERIFY2(lines <= DesignedLines(label),
             qPrintable(QStringLiteral("%1 lines: %2").arg(lines).arg(control->text())));
    QVERIFY2(control->geometry().contains(text),
             qPrintable(QStringLiteral("text %1,%2 %3x%4 cut off by the label %5,%6 %7x%8")
                            .arg(text.x())
                            .arg(text.y())
                            .arg(text.width())
                            .arg(text.height())
                            .arg(control->x())
                            .arg(control->y())
                            .arg(control->width())
                            .arg(control->height())));
    for (QWidget* other : shown->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == control || other->isHidden()) {
            continue;
        }
        const QRect otherText = qobject_cast<QLabel*>(other)
                                    ? TextRect(*qobject_cast<QLabel*>(other))
                                    : other->geometry();
        QVERIFY2(!text.intersects(otherText), qPrintable(other->objectName()));
    }
}

// Nothing to fit: an empty text leaves a label as it is, even one lower
// than a line, and the next text that does not fit grows it again.
void LabelTextTest::anEmptiedLabelKeepsItsSize() {
    QLabel label;
    SetUpLabel(label, Qt::AlignLeft, UiFont(14.25, true));
    label.setGeometry(0, 0, 20, 10);
    SetLabelText(label, QString());
    QCOMPARE(label.size(), QSize(20, 10));
    SetLabelText(label, QStringLiteral("MeV"));
    QVERIFY2(label.width() > 20 && label.height() > 10,
             qPrintable(QStringLiteral("%1x%2").arg(label.width()).arg(label.height())));
    const QSize grown = label.size();
    SetLabelText(label, QString());
    QCOMPARE(label.size(), grown);
}

QTEST_MAIN(LabelTextTest)
#include "LabelTextTest.moc"
