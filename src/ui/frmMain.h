#pragma once
// The main window: every entry and result field of both reaction channels
// and every command of the calculator. The calculator itself is Channels;
// the window gives it its fields and forwards the channel commands to it.

#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "channels/Channels.h"
#include "channels/MainWindowFields.h"
#include "channels/UserMessages.h"
#include "nuclide/MassTable.h"
#include "ui/ProgramEnd.h"

class QFrame;
class QLabel;
class QPushButton;

namespace nuk {

class ActivationWatch;
class ClipField;
class CommandButton;

class frmMain : public QWidget, public MainWindowFields {
    Q_OBJECT

public:
    // tableFolder: where MassTable.dat lives (the program's folder).
    // end: what the End command does.
    frmMain(const std::filesystem::path& tableFolder, UserMessages& messages, ProgramEnd end);
    ~frmMain() override;

    std::string Text(Cell cell) const override;
    void SetText(Cell cell, const std::string& text) override;
    void SetTextColor(Cell cell, Rgb color) override;
    void SetFocus(Cell cell) override;
    void SetCaption(Cell cell, const std::string& caption) override;
    void SetBackground(Cell cell, Rgb color) override;
    void SetEnabled(Cell cell, bool enabled) override;
    void SetDifference(Difference box, const std::string& text) override;

    const Channels& channels() const { return *channels_; }

protected:
    bool event(QEvent* event) override;

private:
    void BuildInitialChannel();
    void BuildFinalChannel();
    void BuildResultBlock();
    void SetFocusOrder();
    void Form_Load();
    void Form_Activate();

    void cmdDetinit_Click(int index);
    void cmdDetfinal_Click(int index);
    void OpenDetail(Channel channel, int row);
    void cmdClear_Click();
    void cmdEnd_Click();

    // A row control is registered under its cell; its start state is the
    // calculator's to give (Form_Load).
    ClipField* NewField(const QString& name, double left, double top, double width, double height);
    ClipField* NewRowField(Cell cell, const QString& name, double left, double top, double width,
                           double height);
    CommandButton* NewButton(const QString& name, const QString& caption, double left, double top,
                             double width, double height,
                             std::optional<Rgb> background = std::nullopt);
    CommandButton* NewRowButton(Cell cell, const QString& name, const QString& caption, double left,
                                double top, double width, double height,
                                std::optional<Rgb> background = std::nullopt);
    QLabel* NewLabel(const QString& name, const QString& caption, double left, double top,
                     double width, double height, Qt::Alignment alignment, const QFont& font,
                     const QColor& color = Qt::black);

    ClipField& Field(Cell cell) const;
    CommandButton& Button(Cell cell) const;
    QLabel& Label(Cell cell) const;
    ClipField& Field(Difference box) const;

    std::filesystem::path programFolder_;
    MassTable table_;
    ProgramEnd end_;
    std::unique_ptr<Channels> channels_;

    // The row controls by channel, column and row; a cell that the window
    // has not, or a control of another kind, stays null.
    template <class Control>
    using RowGrid =
        std::array<std::array<std::array<Control*, kMostRows>, kColumnCount>, kChannelCount>;
    RowGrid<ClipField> rowFields_{};
    RowGrid<QLabel> rowLabels_{};
    RowGrid<CommandButton> rowButtons_{};
    ClipField* txtAdiff_ = nullptr;
    ClipField* txtEdiff_ = nullptr;
    QPushButton* cmdUp_ = nullptr;
    QPushButton* cmdDown_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    QPushButton* cmdEnd_ = nullptr;

    ActivationWatch* activation_ = nullptr;
};

}  // namespace nuk
