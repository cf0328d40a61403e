#include "ui/ActivationWatch.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace nuk {

ActivationWatch::ActivationWatch(QWidget& window) : QObject(&window), window_(window) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            &ActivationWatch::OnFocusWindowChanged);
}

bool ActivationWatch::TakeFocusOnActivation() {
    return std::exchange(takeFocus_, false);
}

void ActivationWatch::OnFocusWindowChanged(QWindow* window) {
    // No focus window: another application is active. Coming back from it
    // is coming back from wherever the user was before.
    if (window == nullptr || window == window_.windowHandle()) {
        return;
    }
    // A message box leaves the flag as it is: the window that raised it had
    // the focus and took its activation already, so it gets the focus back
    // where it was; any other window was left before and still takes it.
    if (window->modality() == Qt::NonModal) {
        takeFocus_ = true;
    }
}

}  // namespace nuk
