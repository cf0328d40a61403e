#pragma once
// Tells a window's activation handler where the user comes from. The windows
// move the focus to their first control when they are first shown and when
// the user comes to them from another window of the program; not when a
// message box that they raised closes, nor when the user comes back from
// another application (the focus stays where the user left it). A message
// box raised by one window re-arms no other: a window activated straight
// after the box still moves its focus.

#include <QObject>

class QWidget;
class QWindow;

namespace nuk {

class ActivationWatch : public QObject {
public:
    // window: the watched top-level window, also the watch's parent.
    explicit ActivationWatch(QWidget& window);

    // To be called when the window becomes active: true on its first
    // activation and when another (non-modal) window of the program was the
    // last one active.
    bool TakeFocusOnActivation();

private:
    void OnFocusWindowChanged(QWindow* window);

    QWidget& window_;
    // Set by a change to another non-modal window of the program; cleared
    // only by the activation that takes it.
    bool takeFocus_ = true;
};

}  // namespace nuk
