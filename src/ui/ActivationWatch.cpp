#include "ui/ActivationWatch.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace nuk {

ActivationWatch::ActivationWatch(QWidget& window) : QObject(&window), window_(window) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            &ActivationWatch::OnFocusWindowChanged);
}

bool ActivationWatch::TakeFocusOnActivation() {
    const bool take = came_ == Came::Start || came_ == Came::FromOtherWindow;
    came_ = Came::FromSelf;
    return take;
}

void ActivationWatch::OnFocusWindowChanged(QWindow* window) {
    // No focus window: another application is active. Coming back from it
    // is coming back from wherever the user was before.
    if (window == nullptr || window == window_.windowHandle()) {
        return;
    }
    came_ = window->modality() != Qt::NonModal ? Came::FromModal : Came::FromOtherWindow;
}

}  // namespace nuk
