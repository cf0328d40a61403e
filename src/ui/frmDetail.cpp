/*
 * Builds a fixed-size, self-deleting top-level window for one nucleus: its symbol with the mass
 * number as a left superscript, the Z and A fields, and six quantity rows. The constructor runs
 * Build, which creates and places every control in twips and wires up the close button and the
 * value tips. It then runs Form_Load, which fills the controls once from
 * DetailContentOf(selection). Each tip is worked out afresh on every hover from the stored
 * selection_ and a table read from programFolder_. event() asks ActivationWatch whether an
 * activation should move the focus to the close button.
 */
#include "ui/frmDetail.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <cmath>
#include <utility>

#include "ui/ActivationWatch.h"
#include "ui/ClipField.h"
#include "ui/CommandButton.h"
#include "ui/DetailTip.h"
#include "ui/HoverTip.h"
#include "ui/Look.h"

namespace nuk {

namespace {

// Client size in twips, turned into pixels by Px for the fixed window size.
constexpr double kClientWidth = 4170;
constexpr double kClientHeight = 5190;
const QColor kBackground(255, 255, 192);
const QColor kNameColor(0, 0, 192);
const QColor kEstimated(255, 0, 0);
constexpr Rgb kClosePink{255, 192, 192};

// Label9 is raised this far above Label8, as a left superscript.
constexpr float kSuperscriptRise = 100.0F;

// Top of quantity row k in twips: k=0 gives 1080 and k=5 gives 4080, so the last 375-high row ends
// at 4455, above the close button at 4560.
constexpr double RowTop(std::size_t k) {
    return 1080.0 + 600.0 * static_cast<double>(k);
}

// What assistive tools call the value of each quantity row.
constexpr std::array<const char*, kSlotCount> kValueWords = {
    "Mass excess in MeV",          "Binding energy per nucleon in MeV",
    "Total binding energy in MeV", "Beta-decay energy in MeV",
    "Atomic mass in amu",          "Atomic mass in MeV"};

// Names each row's control in array form, for example Indexed("txtValue", 3) gives "txtValue(3)".
QString Indexed(const char* name, std::size_t index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

}  // namespace

// Build must run before Form_Load, because Form_Load dereferences every control pointer that Build
// sets.
frmDetail::frmDetail(const DetailSelection& selection, std::filesystem::path programFolder)
    : QWidget(nullptr), selection_(selection), programFolder_(std::move(programFolder)) {
    setObjectName(QStringLiteral("frmDetail"));
    // Closing the window also deletes it, so the caller that creates it with new keeps no pointer
    // and frees nothing.
    setAttribute(Qt::WA_DeleteOnClose);
    // Created before the window can be shown, so event() can dereference it when WindowActivate
    // arrives.
    activation_ = new ActivationWatch(*this);
    SetProgramIcon(*this);
    setFont(DefaultUiFont());
    SetWindowBackground(*this, kBackground);
    setFixedSize(Px(kClientWidth), Px(kClientHeight));
    Build();
    Form_Load(DetailContentOf(selection));
}

void frmDetail::Build() {
    // This placement is provisional: Form_Load moves Label9 using the width set here, and right
    // alignment keeps its digits against the symbol.
    Label9_ = NewLabel(QStringLiteral("Label9"), 480, 120, 495, 255, Qt::AlignRight,
                       UiFont(11.25, true), kNameColor);
    Describe(*Label9_, QString(), QStringLiteral("Mass number, written before the element"));
    Label8_ = NewLabel(QStringLiteral("Label8"), 960, 240, 615, 375, Qt::AlignLeft,
                       UiFont(15.75, true), kNameColor);
    Describe(*Label8_, QString(), QStringLiteral("Element of the nucleus"));
    const QFont heading = UiFont(12, true);
    QLabel* zHeading =
        NewLabel(QStringLiteral("Label1"), 1680, 240, 375, 375, Qt::AlignHCenter, heading);
    SetLabelText(*zHeading, QStringLiteral("Z"));
    Describe(*zHeading, QStringLiteral("Heading Z"),
             QStringLiteral("Heading of the proton number"));
    txtZ_ = NewField(QStringLiteral("txtZ"), 2040, 240, 615, 285, UiFont(9.75));
    Describe(*txtZ_, QStringLiteral("Proton number Z"),
             QStringLiteral("Proton number of the nucleus"));
    QLabel* aHeading =
        NewLabel(QStringLiteral("Label2"), 2760, 240, 375, 375, Qt::AlignHCenter, heading);
    SetLabelText(*aHeading, QStringLiteral("A"));
    Describe(*aHeading, QStringLiteral("Heading A"), QStringLiteral("Heading of the mass number"));
    txtA_ = NewField(QStringLiteral("txtA"), 3120, 240, 735, 285, UiFont(9.75));
    Describe(*txtA_, QStringLiteral("Mass number A"), QStringLiteral("Mass number of the nucleus"));

    auto* line = new QFrame(this);
    PlaceHorizontalLine(*line, QStringLiteral("Line1"), 120, 3960, 840, 2);
    Describe(*line, QStringLiteral("Separator"),
             QStringLiteral("Line between the nucleus and its quantities"));

    // Each row gets a right-aligned title label and a bold value field at the same RowTop.
    for (std::size_t k = 0; k < kSlotCount; ++k) {
        Label3_[k] = NewLabel(Indexed("Label3", k), 120, RowTop(k), 1575, 375, Qt::AlignRight,
                              UiFont(9, true));
        Describe(*Label3_[k], QString(), QStringLiteral("Name and unit of the value beside it"));
        ClipField* value =
            NewField(Indexed("txtValue", k), 1800, RowTop(k), 1935, 375, UiFont(9.75, true));
        Describe(*value, QString::fromLatin1(kValueWords[k]),
                 QStringLiteral("Red if estimated, Not Calculable where the table has no value. "
                                "Double-click copies it"));
        // The copied value stays marked while another control has the focus.
        value->setCopyOnDoubleClick(true);
        value->setKeepSelection(true);
        // The tip captures this and k and is built only when hovered, so each hover reads the
        // table from disk again with TableEnergies::None.
        new HoverTip(*value, [this, k] {
            return QString::fromStdString(DetailTip(
                selection_, static_cast<Slot>(k), LoadTipTable(programFolder_, data::TableEnergies::None)));
        });
        txtValue_[k] = value;
    }

    cmdClose_ = new CommandButton(QStringLiteral("close"), this);
    Place(*cmdClose_, QStringLiteral("cmdClose"), 3120, 4560, 735, 495);
    cmdClose_->setFace(ToQColor(kClosePink));
    Describe(*cmdClose_, QStringLiteral("Close"), QStringLiteral("Closes this detail window"));
    // With WA_DeleteOnClose, close() here also deletes the window.
    connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);

    // A red note on a filled white background. It stays hidden until Form_Load shows it for
    // content.noteVisible.
    Label7_ = NewLabel(QStringLiteral("Label7"), 120, 4680, 2895, 375, Qt::AlignLeft,
                       DefaultUiFont(), kEstimated);
    QPalette note = Label7_->palette();
    note.setColor(QPalette::Window, Qt::white);
    Label7_->setPalette(note);
    // Without auto-fill, the Window colour set just above would not be painted behind the text.
    Label7_->setAutoFillBackground(true);
    Label7_->hide();
    Describe(*Label7_, QString(), QStringLiteral("Note on the values shown in red"));

    // Tab runs Z, A, values 0 to 3, then the close button, then values 4 and 5.
    QWidget::setTabOrder(txtZ_, txtA_);
    QWidget::setTabOrder(txtA_, txtValue_[0]);
    QWidget::setTabOrder(txtValue_[0], txtValue_[1]);
    QWidget::setTabOrder(txtValue_[1], txtValue_[2]);
    QWidget::setTabOrder(txtValue_[2], txtValue_[3]);
    QWidget::setTabOrder(txtValue_[3], cmdClose_);
    QWidget::setTabOrder(cmdClose_, txtValue_[4]);
    QWidget::setTabOrder(txtValue_[4], txtValue_[5]);
}

void frmDetail::Form_Load(const DetailContent& content) {
    setWindowTitle(QString::fromStdString(content.caption));
    // The accessible name uses the trimmed caption, so padding in the caption does not reach
    // assistive tools.
    Describe(*this, QStringLiteral("Detail of ") + windowTitle().trimmed(),
             QStringLiteral("Six quantities of one nucleus from the mass table"));
    for (std::size_t k = 0; k < kSlotCount; ++k) {
        SetLabelText(*Label3_[k], QString::fromStdString(content.rows[k].title));
    }
    SetLabelText(*Label7_, QString::fromStdString(content.note));
    txtZ_->showText(QString::fromStdString(content.zText));
    txtA_->showText(QString::fromStdString(content.aText));
    SetLabelText(*Label8_, QString::fromStdString(content.symbol));
    SetLabelText(*Label9_, QString::fromStdString(content.massText));

    // The mass number ends where the symbol begins, raised above it.
    const float left = static_cast<float>(Label8_->x()) * static_cast<float>(kTwipsPerPixel) -
                       static_cast<float>(Label9_->width()) * static_cast<float>(kTwipsPerPixel);
    const float top =
        static_cast<float>(Label8_->y()) * static_cast<float>(kTwipsPerPixel) - kSuperscriptRise;
    // Moves Label9 so that its right edge meets Label8's left edge and its top sits
    // kSuperscriptRise twips higher. With Label8 at about 960,240 twips and Label9 495 twips wide,
    // Label9 lands near 465,140, subject to pixel rounding.
    Label9_->move(Px(left), Px(top));

    for (std::size_t k = 0; k < kSlotCount; ++k) {
        // Sets the colour before the text, so each value appears red when the row is estimated and
        // black otherwise.
        SetTextColor(*txtValue_[k], content.rows[k].red ? kEstimated : QColor(Qt::black));
        txtValue_[k]->showText(QString::fromStdString(content.rows[k].text));
    }
    // The note is shown or hidden last, after its text is set.
    Label7_->setVisible(content.noteVisible);
}

// Activation puts the focus on the close button, so Enter or Space closes the window.
void frmDetail::Form_Activate() {
    cmdClose_->setFocus(Qt::ActiveWindowFocusReason);
}

// The base class handles the event first, and its result is returned unchanged. The focus is moved
// only on WindowActivate, and only when ActivationWatch allows it.
bool frmDetail::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && activation_->TakeFocusOnActivation()) {
        Form_Activate();
    }
    return handled;
}

// Parented to this window, so Qt deletes the label along with it.
QLabel* frmDetail::NewLabel(const QString& name, double left, double top, double width,
                            double height, Qt::Alignment alignment, const QFont& font,
                            const QColor& color) {
    auto* label = new QLabel(this);
    Place(*label, name, left, top, width, height);
    SetUpLabel(*label, alignment, font, color);
    return label;
}

// Parented like the labels. The font is passed in, because Z and A use 9.75 and the values use
// bold.
ClipField* frmDetail::NewField(const QString& name, double left, double top, double width,
                               double height, const QFont& font) {
    auto* field = new ClipField(this);
    Place(*field, name, left, top, width, height);
    SetUpTextField(*field, font);
    return field;
}

}  // namespace nuk
