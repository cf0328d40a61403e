// The command buttons' face, painted directly, is pixel for pixel what Qt's
// style-sheet engine draws for the rules that first described it, in every
// state, at the sizes and colours of the windows' buttons.

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/ButtonFace.h"

using namespace nuk;
using namespace nuk::test;

namespace {

// Formats only the red, green and blue channels, e.g. QColor(255, 192, 128) becomes "rgb(255, 192,
// 128)". Any alpha is dropped.
QString CssColor(const QColor& color) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}

// The rules of the face, as a style sheet.
QString FaceSheet(const QColor& color) {
    // The pressed background is color.darker(115), which divides the HSV value by 1.15. For the
    // set button's (192, 192, 255) that gives about (166, 166, 221).
    return QStringLiteral(
               "QPushButton { background-color: %1; color: black;"
               " border: 1px solid rgb(112, 112, 112);"
               " border-radius: 2px; padding: 0px; outline: none; }"
               " QPushButton:focus { border: 2px solid black; }"
               " QPushButton:pressed { background-color: %2; }"
               " QPushButton:disabled { color: rgb(128, 128, 128);"
               " border-color: rgb(160, 160, 160); }")
        .arg(CssColor(color), CssColor(color.darker(115)));
}

// Each of the seven states becomes one data row for every button.
enum class State { Normal, Focused, Pressed, FocusedPressed, Disabled, Hovered, Inactive };

// Fills the option from a real QPushButton, so font, palette and direction come from initFrom; it
// then sets the text, a rect at the origin covering the whole canvas, and the state. Pressed
// replaces Raised with Sunken instead of adding to it. Disabled clears every flag, State_Enabled
// included, and switches the palette group. Inactive changes only the palette group.
QStyleOptionButton Option(const QString& caption, const QSize& size, State state) {
    QPushButton button(caption);
    button.resize(size);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = caption;
    option.rect = QRect(QPoint(0, 0), size);
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    switch (state) {
        case State::Normal:
            break;
        case State::Focused:
            option.state |= QStyle::State_HasFocus;
            break;
        case State::Pressed:
            option.state = QStyle::State_Enabled | QStyle::State_Sunken;
            break;
        case State::FocusedPressed:
            option.state = QStyle::State_Enabled | QStyle::State_Sunken | QStyle::State_HasFocus;
            break;
        case State::Disabled:
            option.state = QStyle::State_None;
            option.palette.setCurrentColorGroup(QPalette::Disabled);
            break;
        case State::Hovered:
            option.state |= QStyle::State_MouseOver;
            break;
        case State::Inactive:
            option.palette.setCurrentColorGroup(QPalette::Inactive);
            break;
    }
    return option;
}

// The window's background shows through the antialiased corners.
QImage Canvas(const QSize& size) {
    // pixel() returns alpha as well, so the antialiased corners, blended over the same opaque
    // green in both images, must match too.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(192, 255, 192));
    return image;
}

}  // namespace

// Lets State serve as a QTest column type and as the type of QFETCH.
Q_DECLARE_METATYPE(State)

class ButtonFaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpTestApplication(); }
    void paintsWhatTheStyleSheetPaints_data();
    void paintsWhatTheStyleSheetPaints();
};

// Eight buttons times seven states give 56 rows, tagged like "reset, pressed". The "no caption"
// row checks an empty text.
void ButtonFaceTest::paintsWhatTheStyleSheetPaints_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<State>("state");
    struct Button {
        const char* name;
        const char* caption;
        QSize size;
        QColor color;
    };
    const Button buttons[] = {
        {"set", "set", QSize(41, 17), QColor(192, 192, 255)},
        {"reset", "reset", QSize(41, 17), QColor(255, 192, 128)},
        {"detail", "detail", QSize(41, 17), QColor(255, 192, 128)},
        {"up", "up", QSize(33, 25), QColor(0, 255, 0)},
        {"Clear", "Clear", QSize(57, 25), QColor(255, 255, 192)},
        {"End", "End", QSize(57, 25), QColor(255, 192, 192)},
        {"Close", "Close", QSize(49, 33), QColor(255, 192, 192)},
        {"no caption", "", QSize(41, 17), QColor(192, 192, 255)},
    };
    const std::pair<const char*, State> states[] = {
        {"normal", State::Normal},     {"focused", State::Focused},
        {"pressed", State::Pressed},   {"focused and pressed", State::FocusedPressed},
        {"disabled", State::Disabled}, {"hovered", State::Hovered},
        {"inactive", State::Inactive},
    };
    for (const Button& button : buttons) {
        for (const auto& [stateName, state] : states) {
            const QByteArray row = QByteArray(button.name) + ", " + stateName;
            QTest::newRow(row.constData())
                << QString::fromLatin1(button.caption) << button.size << button.color << state;
        }
    }
}

void ButtonFaceTest::paintsWhatTheStyleSheetPaints() {
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QColor, color);
    QFETCH(State, state);
    const QStyleOptionButton option = Option(caption, size, state);

    // ensurePolished applies the style sheet before drawing. Passing the button as the widget to
    // drawControl lets the style-sheet style pick that button's rules.
    QPushButton sheetFace;
    sheetFace.setStyleSheet(FaceSheet(color));
    sheetFace.ensurePolished();
    QImage expected = Canvas(size);
    {
        QPainter painter(&expected);
        // Both painters get the same font, so caption glyphs can only differ through the face
        // drawing itself.
        painter.setFont(DefaultUiFont());
        sheetFace.style()->drawControl(QStyle::CE_PushButton, &option, &painter, &sheetFace);
    }
    QImage painted = Canvas(size);
    {
        QPainter painter(&painted);
        painter.setFont(DefaultUiFont());
        // The direct face is painted with the application style and the same option, so any
        // difference comes from PaintButtonFace alone.
        PaintButtonFace(painter, option, color, *QApplication::style());
    }

    // Counts every differing pixel but keeps only the first for the message, e.g. "(3, 8) #ff...
    // instead of #ff...", read row by row from the top.
    int differing = 0;
    QString first;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (painted.pixel(x, y) != expected.pixel(x, y)) {
                if (differing++ == 0) {
                    first = QStringLiteral("(%1, %2) %3 instead of %4")
                                .arg(x)
                                .arg(y)
                                .arg(painted.pixelColor(x, y).name(QColor::HexArgb),
                                     expected.pixelColor(x, y).name(QColor::HexArgb));
                }
            }
        }
    }
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1 pixels differ, first %2").arg(differing).arg(first)));
}

QTEST_MAIN(ButtonFaceTest)
#include "ButtonFaceTest.moc"
