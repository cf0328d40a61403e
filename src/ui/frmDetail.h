#pragma once
// A detail window: one nucleus with Z, A and its six quantities. It is
// filled once from the selection it is built with and never changes after;
// it is a top-level window of its own, without an owner, and deletes itself
// when closed.

#include <QWidget>
#include <array>

#include "detail/DetailSelection.h"

class QLabel;
class QPushButton;

namespace nuk {

class ActivationWatch;
class ClipField;

class frmDetail : public QWidget {
    Q_OBJECT

public:
    explicit frmDetail(const DetailSelection& selection);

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
    QPushButton* cmdClose_ = nullptr;
    ActivationWatch* activation_ = nullptr;
};

}  // namespace nuk
