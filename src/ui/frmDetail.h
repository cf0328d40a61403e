#pragma once
// A detail window: one nucleus with Z, A and its six quantities. It is
// filled once from the selection it is built with and never changes after;
// it is a top-level window of its own, without an owner, and deletes itself
// when closed. Each value's tip gives its sigma from the table in the
// program's folder.

#include <QWidget>
#include <array>
#include <filesystem>

#include "detail/DetailSelection.h"

class QLabel;
class QPushButton;

namespace nuk {

class ActivationWatch;
class ClipField;
class CommandButton;

class frmDetail : public QWidget {
    Q_OBJECT

public:
    // programFolder: where MassTable.dat lives, for the tips.
    frmDetail(const DetailSelection& selection, std::filesystem::path programFolder);

protected:
    bool event(QEvent* event) override;

private:
    void Build();
    void Form_Load(const DetailContent& content);
    void Form_Activate();

    QLabel* NewLabel(const QString& name, double left, double top, double width, double height,
                     Qt::Alignment alignment, const QFont& font, const QColor& color = Qt::black);
    ClipField* NewField(const QString& name, double left, double top, double width, double height,
                        const QFont& font);

    QLabel* Label9_ = nullptr;
    QLabel* Label8_ = nullptr;
    QLabel* Label7_ = nullptr;
    ClipField* txtZ_ = nullptr;
    ClipField* txtA_ = nullptr;
    std::array<QLabel*, kSlotCount> Label3_{};
    std::array<ClipField*, kSlotCount> txtValue_{};
    CommandButton* cmdClose_ = nullptr;
    ActivationWatch* activation_ = nullptr;

    // What the window was loaded with, which the tips look up.
    DetailSelection selection_;
    std::filesystem::path programFolder_;
};

}  // namespace nuk
