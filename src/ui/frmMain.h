#pragma once
// The main window: every entry and result field of both reaction channels
// and every command of the calculator. The calculator itself is Channels;
// the window gives it its fields and forwards the channel commands to it.

#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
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

class frmMain : public QWidget, public MainWindowFields {
    Q_OBJECT

public:
    // tableFolder: where MassTable.dat lives (the program's folder).
    // end: what the End command does.
    frmMain(const std::filesystem::path& tableFolder, UserMessages& messages, ProgramEnd end);
    ~frmMain() override;

    std::string Text(TextField field, int index) const override;
    void SetText(TextField field, int index, const std::string& text) override;
    void SetTextColor(TextField field, int index, Rgb color) override;
    void SetFocus(TextField field, int index) override;
    void SetCaption(NameLabel label, int index, const std::string& caption) override;
    std::string Caption(RowButton button, int index) const override;
    void SetCaption(RowButton button, int index, const std::string& caption) override;
    void SetBackground(RowButton button, int index, Rgb color) override;
    void SetEnabled(RowButton button, int index, bool enabled) override;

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
    void cmdClear_Click();
    void cmdEnd_Click();

    ClipField* NewField(TextField role, int index, const QString& name, double left, double top,
                        double width, double height);
    QPushButton* NewButton(const QString& name, const QString& caption, double left, double top,
                           double width, double height, Rgb background);
    QLabel* NewLabel(const QString& name, const QString& caption, double left, double top,
                     double width, double height, Qt::Alignment alignment, const QFont& font,
                     const QColor& color = Qt::black);

    ClipField& Field(TextField field, int index) const;
    QPushButton& Button(RowButton button, int index) const;

    MassTable table_;
    ProgramEnd end_;
    std::unique_ptr<Channels> channels_;

    std::array<std::vector<ClipField*>, 9> fields_{};
    std::array<std::vector<QLabel*>, 2> nameLabels_{};
    std::array<std::vector<QPushButton*>, 4> rowButtons_{};
    QPushButton* cmdUp_ = nullptr;
    QPushButton* cmdDown_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    QPushButton* cmdEnd_ = nullptr;

    ActivationWatch* activation_ = nullptr;
};

}  // namespace nuk
