/*
 * Builds the main reaction window: initial and final channel rows (Z, A, num, set, element name,
 * mass, detail), the two mass-difference fields, and the up, dwn, Clear and End buttons, all
 * placed in twips. Every row control is recorded by Cell in rowFields_, rowButtons_ or rowLabels_.
 * The Channels object, created after the controls, drives the window through the Cell-based
 * setters such as SetText, SetCaption, SetEnabled and SetDifference, and the set, up and dwn
 * clicks are forwarded to it. The constructor builds the controls, sets the focus order, creates
 * Channels, the tip and ActivationWatch, and ends with Form_Load. detail opens independent
 * frmDetail windows, and End calls the ProgramEnd callback.
 */
#include "ui/frmMain.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "detail/DetailSelection.h"
#include "format/Version.h"
#include "ui/ActivationWatch.h"
#include "ui/ClipField.h"
#include "ui/CommandButton.h"
#include "ui/DifferenceTip.h"
#include "ui/HoverTip.h"
#include "ui/Look.h"
#include "ui/frmDetail.h"

namespace nuk {

namespace {

// Client size in twips, made into a fixed pixel size with Px.
constexpr double kClientWidth = 5655;
constexpr double kClientHeight = 5475;
const QColor kBackground(192, 255, 192);
const QColor kNameColor(0, 0, 192);
const QColor kHeadingColor(0, 128, 0);
constexpr Rgb kDetailOrange{255, 192, 128};
constexpr Rgb kDecimalsGreen{0, 255, 0};
constexpr Rgb kClearYellow{255, 255, 192};
constexpr Rgb kEndPink{255, 192, 192};

// Row tops in twips: initial row 0 is at 600 and row 2 at 1320.
constexpr double InitialRowTop(int i) {
    return 600 + 360 * i;
}
// Final row 0 is at 2280 and row 4 at 3720.
constexpr double FinalRowTop(int j) {
    return 2280 + 360 * j;
}

// The result block, in twips; start-up centres up and dwn on it.
constexpr double kAdiffTop = 4440;
// 480 twips below Adiff, so the two 375-high result fields leave a 105-twip gap.
constexpr double kEdiffTop = 4920;
constexpr double kResultHeight = 375;
constexpr double kDecimalsLeft = 3840;
constexpr double kDecimalsWidth = 495;

// Gives array-style object names such as "txtZinit(0)" or "cmdDetfinal(4)", which the UI driver
// looks up with findChild.
QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// How assistive tools name a row: counted from 1, the residual row by its
// role.
QString InitialRowWords(int i) {
    return QStringLiteral("Initial channel, row %1").arg(i + 1);
}
// The residual row is named by its role rather than by its number.
QString FinalRowWords(int j) {
    return j == kResidualRow ? QStringLiteral("Residual nucleus")
                             : QStringLiteral("Final channel, row %1").arg(j + 1);
}

// Descriptions shared by the rows of both channels.
const QString kZDescription =
    QStringLiteral("Proton number Z, or an element symbol or particle name such as C, n or alpha");
const QString kSetDescription = QStringLiteral(
    "set looks the nucleus up and takes it into the reaction; reset takes it out again");
const QString kNameDescription = QStringLiteral("element of the row's nucleus");
const QString kMassDescription = QStringLiteral(
    "Atomic mass of the row's nucleus in atomic mass units; red if estimated. Double-click "
    "copies it");
const QString kDetailDescription =
    QStringLiteral("Opens a window with six quantities of the row's nucleus");

// Picks a slot by channel, column and row. Each .at throws std::out_of_range for an index outside
// the grid instead of reading past it.
template <class Grid>
auto& At(Grid& grid, Cell cell) {
    return grid.at(IndexOf(cell.channel))
        .at(IndexOf(cell.column))
        .at(static_cast<std::size_t>(cell.row));
}

// The control of a cell, which the window must have.
template <class Control>
Control& Existing(Control* control) {
    // Turns a null slot into std::out_of_range, the same exception At throws, so callers meet only
    // one kind of failure.
    if (control == nullptr) {
        throw std::out_of_range("the main window has no such control");
    }
    return *control;
}

}  // namespace

// programFolder_ keeps the folder for the tips and the detail windows. table_ is opened from the
// same folder.
frmMain::frmMain(const std::filesystem::path& tableFolder, UserMessages& messages, ProgramEnd end)
    : QWidget(nullptr), programFolder_(tableFolder), table_(tableFolder), end_(std::move(end)) {
    setObjectName(QStringLiteral("frmMain"));
    Describe(*this, QStringLiteral("Nuklidoran2"),
             QStringLiteral("Mass balance of a nuclear reaction"));
    setWindowTitle(QStringLiteral("Nuklidoran2"));
    SetProgramIcon(*this);
    setFont(DefaultUiFont());
    SetWindowBackground(*this, kBackground);
    setFixedSize(Px(kClientWidth), Px(kClientHeight));

    // The builders fill the grids that SetFocusOrder then reads through Field and Button, which
    // throw on a slot left empty.
    BuildInitialChannel();
    BuildFinalChannel();
    BuildResultBlock();
    SetFocusOrder();

    // Created after every control exists and before Form_Load, which calls channels_->Load. The
    // click lambdas dereference channels_ only when clicked.
    channels_ = std::make_unique<Channels>(*this, table_, messages);
    // Worked out when asked for, from the table on disk then.
    new HoverTip(*txtEdiff_, [this] {
        return QString::fromStdString(
            DifferenceTip(*channels_, LoadTipTable(programFolder_, data::TableEnergies::OfItsEdition)));
    });
    activation_ = new ActivationWatch(*this);
    Form_Load();
}

frmMain::~frmMain() = default;

// Lays out the version label, the headings and every initial row. Each Describe gives a control
// its accessible name and description.
void frmMain::BuildInitialChannel() {
    Describe(
        *NewLabel(QStringLiteral("Label4"), QStringLiteral("Ver. ") + QString::fromLatin1(kVersion),
                  4680, 0, 855, 255, Qt::AlignRight, DefaultUiFont()),
        QStringLiteral("Version ") + QString::fromLatin1(kVersion),
        QStringLiteral("Version of the program"));
    Describe(*NewLabel(QStringLiteral("Label1(0)"), QStringLiteral("[ Initial Channel ]"), 120, 120,
                       1815, 255, Qt::AlignLeft, UiFont(9.75, true), kHeadingColor),
             QStringLiteral("Initial channel"),
             QStringLiteral("Heading of the initial channel: up to three nuclei"));
    const QFont heading = UiFont(9.75, true);
    Describe(*NewLabel(QStringLiteral("Label2(0)"), QStringLiteral("Z"), 240, 360, 615, 255,
                       Qt::AlignHCenter, heading),
             QStringLiteral("Initial channel, column Z"),
             QStringLiteral("Heading of the Z fields"));
    Describe(*NewLabel(QStringLiteral("Label2(1)"), QStringLiteral("A"), 960, 360, 735, 255,
                       Qt::AlignHCenter, heading),
             QStringLiteral("Initial channel, column A"),
             QStringLiteral("Heading of the A fields"));
    Describe(*NewLabel(QStringLiteral("Label2(2)"), QStringLiteral("mass (amu)"), 3120, 360, 1215,
                       255, Qt::AlignHCenter, heading),
             QStringLiteral("Initial channel, column mass in amu"),
             QStringLiteral("Heading of the masses in atomic mass units"));

    // Per row: Z and A fields, a set button with no caption yet, the element label, the mass field
    // and an orange detail button.
    for (int i = 0; i < kInitialRows; ++i) {
        const double top = InitialRowTop(i);
        const auto cell = [i](Column column) { return Cell{Channel::Initial, column, i}; };
        const QString row = InitialRowWords(i);
        Describe(*NewRowField(cell(Column::Z), Indexed("txtZinit", i), 240, top, 615, 270),
                 row + QStringLiteral(", Z"), kZDescription);
        Describe(*NewRowField(cell(Column::A), Indexed("txtAinit", i), 960, top, 735, 270),
                 row + QStringLiteral(", A"), QStringLiteral("Mass number A"));
        QPushButton* set = NewRowButton(cell(Column::Set), Indexed("cmdSetinit", i), QString(),
                                        1800, top, 615, 255);
        Describe(*set, row + QStringLiteral(", set or reset"), kSetDescription);
        // Captures the row index, so Channels knows which row was set or reset.
        connect(set, &QPushButton::clicked, this, [this, i] { channels_->cmdSetinit_Click(i); });
        // The assignment stores the label in rowLabels_ and yields it for Describe, because At
        // returns a reference.
        QLabel* name = At(rowLabels_, cell(Column::Name)) =
            NewLabel(Indexed("lblNameinit", i), QString(), 2520, top, 495, 255, Qt::AlignHCenter,
                     UiFont(11.25, true), kNameColor);
        Describe(*name, QString(), row + QStringLiteral(": ") + kNameDescription);
        ClipField* mass =
            NewRowField(cell(Column::Mass), Indexed("txtAvalinit", i), 3120, top, 1215, 270);
        // Overrides the DefaultUiFont that NewField sets, giving masses 9-point bold.
        mass->setFont(UiFont(9, true));
        Describe(*mass, row + QStringLiteral(", mass in amu"), kMassDescription);
        QPushButton* detail =
            NewRowButton(cell(Column::Detail), Indexed("cmdDetinit", i), QStringLiteral("detail"),
                         4560, top, 615, 255, kDetailOrange);
        Describe(*detail, QStringLiteral("Detail of initial row %1").arg(i + 1),
                 kDetailDescription);
        connect(detail, &QPushButton::clicked, this, [this, i] { cmdDetinit_Click(i); });
    }

    auto* line = new QFrame(this);
    PlaceHorizontalLine(*line, QStringLiteral("Line1"), 120, 5520, 1680, 2);
    Describe(*line, QStringLiteral("Separator"),
             QStringLiteral("Line between the initial and the final channel"));
}

// Final rows add a num field at 1800, which pushes set to 2280, name to 3000, mass to 3480 and
// detail to 4800. Initial rows use 1800, 2520, 3120 and 4560 for those.
void frmMain::BuildFinalChannel() {
    const QFont heading = UiFont(9.75, true);
    Describe(*NewLabel(QStringLiteral("Label1(1)"), QStringLiteral("[ Final Channel ]"), 120, 1800,
                       1815, 255, Qt::AlignLeft, heading, kHeadingColor),
             QStringLiteral("Final channel"),
             QStringLiteral("Heading of the final channel: four kinds of products and the "
                            "residual nucleus"));
    Describe(*NewLabel(QStringLiteral("Label2(3)"), QStringLiteral("Z"), 240, 2040, 615, 255,
                       Qt::AlignHCenter, heading),
             QStringLiteral("Final channel, column Z"), QStringLiteral("Heading of the Z fields"));
    Describe(*NewLabel(QStringLiteral("Label2(4)"), QStringLiteral("A"), 960, 2040, 735, 255,
                       Qt::AlignHCenter, heading),
             QStringLiteral("Final channel, column A"), QStringLiteral("Heading of the A fields"));
    Describe(*NewLabel(QStringLiteral("Label2(5)"), QStringLiteral("num"), 1680, 2040, 615, 255,
                       Qt::AlignHCenter, heading),
             QStringLiteral("Final channel, column number of particles"),
             QStringLiteral("Heading of the numbers of particles"));
    Describe(*NewLabel(QStringLiteral("Label2(6)"), QStringLiteral("mass (amu)"), 3480, 2040, 1215,
                       255, Qt::AlignHCenter, heading),
             QStringLiteral("Final channel, column mass in amu"),
             QStringLiteral("Heading of the masses in atomic mass units"));

    for (int j = 0; j < kFinalRows; ++j) {
        const double top = FinalRowTop(j);
        const auto cell = [j](Column column) { return Cell{Channel::Final, column, j}; };
        const QString row = FinalRowWords(j);
        // The residual row's Z and A come from the balance of both channels, so they get their own
        // descriptions.
        const bool residual = j == kResidualRow;
        Describe(*NewRowField(cell(Column::Z), Indexed("txtZfinal", j), 240, top, 615, 270),
                 row + QStringLiteral(", Z"),
                 residual ? QStringLiteral("Proton number Z of the residual nucleus, from the "
                                           "balance of both channels")
                          : kZDescription);
        Describe(*NewRowField(cell(Column::A), Indexed("txtAfinal", j), 960, top, 735, 270),
                 row + QStringLiteral(", A"),
                 residual ? QStringLiteral("Mass number A of the residual nucleus, from the "
                                           "balance of both channels")
                          : QStringLiteral("Mass number A"));
        Describe(*NewRowField(cell(Column::Num), Indexed("txtNum", j), 1800, top, 375, 270),
                 row + QStringLiteral(", number of particles"),
                 QStringLiteral("How many particles of this nucleus the final channel holds"));
        QPushButton* set = NewRowButton(cell(Column::Set), Indexed("cmdSetfinal", j), QString(),
                                        2280, top, 615, 255);
        Describe(*set, row + QStringLiteral(", set or reset"), kSetDescription);
        connect(set, &QPushButton::clicked, this, [this, j] { channels_->cmdSetfinal_Click(j); });
        QLabel* name = At(rowLabels_, cell(Column::Name)) =
            NewLabel(Indexed("lblNamefinal", j), QString(), 3000, top, 495, 255, Qt::AlignHCenter,
                     UiFont(11.25, true), kNameColor);
        Describe(*name, QString(), row + QStringLiteral(": ") + kNameDescription);
        ClipField* mass =
            NewRowField(cell(Column::Mass), Indexed("txtAvalfinal", j), 3480, top, 1215, 270);
        mass->setFont(UiFont(9, true));
        Describe(*mass, row + QStringLiteral(", mass in amu"), kMassDescription);
        QPushButton* detail =
            NewRowButton(cell(Column::Detail), Indexed("cmdDetfinal", j), QStringLiteral("detail"),
                         4800, top, 615, 255, kDetailOrange);
        Describe(*detail,
                 residual ? QStringLiteral("Detail of the residual nucleus")
                          : QStringLiteral("Detail of final row %1").arg(j + 1),
                 kDetailDescription);
        connect(detail, &QPushButton::clicked, this, [this, j] { cmdDetfinal_Click(j); });
    }

    auto* line = new QFrame(this);
    PlaceHorizontalLine(*line, QStringLiteral("Line2"), 120, 5520, 4080, 2);
    Describe(*line, QStringLiteral("Separator"),
             QStringLiteral("Line between the final channel and the mass difference"));
}

// Builds the amu and MeV difference fields with their unit labels and the four command buttons.
void frmMain::BuildResultBlock() {
    const QFont big = UiFont(14.25, true);
    Describe(*NewLabel(QStringLiteral("Label1(2)"), QStringLiteral("[ Total Mass Difference ]"),
                       120, 4200, 3015, 255, Qt::AlignLeft, UiFont(9.75, true), kHeadingColor),
             QStringLiteral("Total mass difference"),
             QStringLiteral("Heading of the mass difference of the reaction"));
    txtAdiff_ = NewField(QStringLiteral("txtAdiff"), 120, kAdiffTop, 2895, kResultHeight);
    txtAdiff_->setFont(big);
    Describe(*txtAdiff_, QStringLiteral("Mass difference in amu"),
             QStringLiteral("Initial minus final mass in atomic mass units. Double-click copies "
                            "it"));
    Describe(*NewLabel(QStringLiteral("Label3(0)"), QStringLiteral("amu"), 3120, kAdiffTop, 735,
                       kResultHeight, Qt::AlignLeft, big),
             QStringLiteral("Unit amu"),
             QStringLiteral("Unit of the mass difference beside it: atomic mass units"));
    txtEdiff_ = NewField(QStringLiteral("txtEdiff"), 120, kEdiffTop, 2895, kResultHeight);
    txtEdiff_->setFont(big);
    Describe(*txtEdiff_, QStringLiteral("Mass difference in MeV"),
             QStringLiteral("Initial minus final mass as energy in MeV: the reaction's Q-value. "
                            "Double-click copies it"));
    Describe(*NewLabel(QStringLiteral("Label3(1)"), QStringLiteral("MeV"), 3120, kEdiffTop, 735,
                       kResultHeight, Qt::AlignLeft, big),
             QStringLiteral("Unit MeV"),
             QStringLiteral("Unit of the mass difference beside it: mega-electronvolts"));

    // The stored design; start-up moves both to the middle of the block.
    cmdUp_ = NewButton(QStringLiteral("cmdUp"), QStringLiteral("up"), kDecimalsLeft, kAdiffTop,
                       kDecimalsWidth, kResultHeight, kDecimalsGreen);
    cmdDown_ = NewButton(QStringLiteral("cmdDown"), QStringLiteral("dwn"), kDecimalsLeft, kEdiffTop,
                         kDecimalsWidth, kResultHeight, kDecimalsGreen);
    cmdClear_ = NewButton(QStringLiteral("cmdClear"), QStringLiteral("Clear"), 4560, 4440, 855, 375,
                          kClearYellow);
    cmdEnd_ =
        NewButton(QStringLiteral("cmdEnd"), QStringLiteral("End"), 4560, 4920, 855, 375, kEndPink);
    Describe(*cmdUp_, QStringLiteral("One more decimal"),
             QStringLiteral("Shows the mass difference with one more decimal place"));
    Describe(*cmdDown_, QStringLiteral("One decimal fewer"),
             QStringLiteral("Shows the mass difference with one decimal place fewer"));
    Describe(*cmdClear_, QStringLiteral("Clear"),
             QStringLiteral("Empties both channels; the number of decimals stays"));
    Describe(*cmdEnd_, QStringLiteral("End"),
             QStringLiteral("Ends the program at once and closes every window"));
    // up and dwn go to Channels, which owns the number of decimals. Clear and End are handled
    // here.
    connect(cmdUp_, &QPushButton::clicked, this, [this] { channels_->cmdUp_Click(); });
    connect(cmdDown_, &QPushButton::clicked, this, [this] { channels_->cmdDown_Click(); });
    connect(cmdClear_, &QPushButton::clicked, this, &frmMain::cmdClear_Click);
    connect(cmdEnd_, &QPushButton::clicked, this, &frmMain::cmdEnd_Click);
}

// Tab order: Z, A, num where the channel has one, and set for every row of both channels. Then the
// result fields, Clear and End, then every detail button, then every mass field, then up and dwn.
void frmMain::SetFocusOrder() {
    std::vector<QWidget*> order;
    for (const Channel channel : {Channel::Initial, Channel::Final}) {
        for (int row = 0; row < RowCount(channel); ++row) {
            order.push_back(&Field({channel, Column::Z, row}));
            order.push_back(&Field({channel, Column::A, row}));
            // The initial builder makes no num field, so calling Field for it would throw. This
            // check skips it.
            if (HasColumn(channel, Column::Num)) {
                order.push_back(&Field({channel, Column::Num, row}));
            }
            order.push_back(&Button({channel, Column::Set, row}));
        }
    }
    order.push_back(txtAdiff_);
    order.push_back(txtEdiff_);
    order.push_back(cmdClear_);
    order.push_back(cmdEnd_);
    for (const Channel channel : {Channel::Initial, Channel::Final}) {
        for (int row = 0; row < RowCount(channel); ++row) {
            order.push_back(&Button({channel, Column::Detail, row}));
        }
    }
    for (const Channel channel : {Channel::Initial, Channel::Final}) {
        for (int row = 0; row < RowCount(channel); ++row) {
            order.push_back(&Field({channel, Column::Mass, row}));
        }
    }
    order.push_back(cmdUp_);
    order.push_back(cmdDown_);
    // Chains consecutive pairs, so order[0] leads to order[1], and so on to the end.
    for (std::size_t k = 1; k < order.size(); ++k) {
        QWidget::setTabOrder(order[k - 1], order[k]);
    }
}

// Channels loads first. Input methods are then turned off on every Z, A and num field, and up and
// dwn are moved.
void frmMain::Form_Load() {
    channels_->Load();
    for (const Channel channel : {Channel::Initial, Channel::Final}) {
        for (const Column entry : {Column::Z, Column::A, Column::Num}) {
            if (!HasColumn(channel, entry)) {
                continue;
            }
            for (int row = 0; row < RowCount(channel); ++row) {
                DisableInputMethod(Field({channel, entry, row}));
            }
        }
    }
    // up sits on dwn, the pair centred on the span of both result fields;
    // the middle rounds to a whole twip, a half to even.
    const double mid = std::nearbyint((kEdiffTop + kAdiffTop + kResultHeight) / 2);
    // (4920 + 4440 + 375) / 2 = 4867.5, which rounds to 4868. So up spans 4493 to 4868 and dwn
    // spans 4868 to 5243, around the fields' span of 4440 to 5295.
    cmdUp_->move(Px(kDecimalsLeft), Px(mid - kResultHeight));
    cmdDown_->move(Px(kDecimalsLeft), Px(mid));
}

// Activation puts the focus on the first initial Z field.
void frmMain::Form_Activate() {
    Field({Channel::Initial, Column::Z, 0}).setFocus(Qt::ActiveWindowFocusReason);
}

// The base class handles the event first and its result is kept. The focus moves only on
// WindowActivate, and only when ActivationWatch allows it.
bool frmMain::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WindowActivate && activation_->TakeFocusOnActivation()) {
        Form_Activate();
    }
    return handled;
}

void frmMain::cmdDetinit_Click(int index) {
    OpenDetail(Channel::Initial, index);
}

void frmMain::cmdDetfinal_Click(int index) {
    OpenDetail(Channel::Final, index);
}

// Does nothing for an empty row. Each click opens a separate parentless window that deletes itself
// on close, so two clicks give two windows.
void frmMain::OpenDetail(Channel channel, int row) {
    // The button is enabled only while the row is committed.
    if (const auto& committed = channels_->Row(channel, row)) {
        auto* window = new frmDetail(SelectionOf(committed->nucleus), programFolder_);
        window->show();
    }
}

// After emptying both channels, the focus returns to the first entry field.
void frmMain::cmdClear_Click() {
    channels_->ClearAll();
    Field({Channel::Initial, Column::Z, 0}).setFocus(Qt::OtherFocusReason);
}

// Does only what the ProgramEnd given to the constructor does. This window closes nothing here.
void frmMain::cmdEnd_Click() {
    end_();
}

// Every field made here copies its text on a double-click and starts in the default font.
ClipField* frmMain::NewField(const QString& name, double left, double top, double width,
                             double height) {
    auto* field = new ClipField(this);
    Place(*field, name, left, top, width, height);
    SetUpTextField(*field, DefaultUiFont());
    field->setCopyOnDoubleClick(true);
    return field;
}

// Records the new field in rowFields_ at its cell and returns it.
ClipField* frmMain::NewRowField(Cell cell, const QString& name, double left, double top,
                                double width, double height) {
    return At(rowFields_, cell) = NewField(name, left, top, width, height);
}

// Without a background the button keeps its default face.
CommandButton* frmMain::NewButton(const QString& name, const QString& caption, double left,
                                  double top, double width, double height,
                                  std::optional<Rgb> background) {
    auto* button = new CommandButton(caption, this);
    Place(*button, name, left, top, width, height);
    if (background) {
        button->setFace(ToQColor(*background));
    }
    return button;
}

// Records the new button in rowButtons_ at its cell, so Channels can later caption, colour or
// disable it.
CommandButton* frmMain::NewRowButton(Cell cell, const QString& name, const QString& caption,
                                     double left, double top, double width, double height,
                                     std::optional<Rgb> background) {
    return At(rowButtons_, cell) = NewButton(name, caption, left, top, width, height, background);
}

// Unlike the detail window's NewLabel, this one also sets the caption.
QLabel* frmMain::NewLabel(const QString& name, const QString& caption, double left, double top,
                          double width, double height, Qt::Alignment alignment, const QFont& font,
                          const QColor& color) {
    auto* label = new QLabel(this);
    Place(*label, name, left, top, width, height);
    SetUpLabel(*label, alignment, font, color);
    SetLabelText(*label, caption);
    return label;
}

// These lookups throw std::out_of_range for a cell outside the grid or one with no control.
ClipField& frmMain::Field(Cell cell) const {
    return Existing(At(rowFields_, cell));
}

CommandButton& frmMain::Button(Cell cell) const {
    return Existing(At(rowButtons_, cell));
}

QLabel& frmMain::Label(Cell cell) const {
    return Existing(At(rowLabels_, cell));
}

// Difference::Mass selects the amu field; any other value selects the MeV field.
ClipField& frmMain::Field(Difference box) const {
    return Existing(box == Difference::Mass ? txtAdiff_ : txtEdiff_);
}

std::string frmMain::Text(Cell cell) const {
    return Field(cell).text().toStdString();
}

void frmMain::SetText(Cell cell, const std::string& text) {
    Field(cell).showText(QString::fromStdString(text));
}

// Qualified with nuk:: because this member hides the free function of the same name.
void frmMain::SetTextColor(Cell cell, Rgb color) {
    nuk::SetTextColor(Field(cell), ToQColor(color));
}

void frmMain::SetFocus(Cell cell) {
    Field(cell).setFocus(Qt::OtherFocusReason);
}

// The Name column goes to its label. Any other column is taken as a button and throws if the cell
// has none.
void frmMain::SetCaption(Cell cell, const std::string& caption) {
    if (cell.column == Column::Name) {
        SetLabelText(Label(cell), QString::fromStdString(caption));
    } else {
        Button(cell).setText(QString::fromStdString(caption));
    }
}

// Colours the button face, not the text.
void frmMain::SetBackground(Cell cell, Rgb color) {
    Button(cell).setFace(ToQColor(color));
}

void frmMain::SetEnabled(Cell cell, bool enabled) {
    Button(cell).setEnabled(enabled);
}

// Fills one result field, chosen as Field(Difference) chooses it.
void frmMain::SetDifference(Difference box, const std::string& text) {
    Field(box).showText(QString::fromStdString(text));
}

}  // namespace nuk
