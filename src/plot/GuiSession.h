#pragma once
// Qt draws text only inside a running QGuiApplication. A command-line
// program has none: a GuiSession starts one for its lifetime on the
// "offscreen" platform, which needs no display, and leaves alone one that a
// program already runs. While it runs its own, Qt's notes and warnings stay
// off the console (only a fatal one still shows).

#include <memory>

namespace nuk::plot {

// Keeps Qt's notes and warnings off the console for the rest of the
// program, beyond any GuiSession: Qt, once started, still speaks as the
// program ends (of a runtime folder it could not make, ...), when no
// GuiSession lives any more.
void QuietQtForTheRestOfTheProgram();

class GuiSession {
public:
    GuiSession();
    ~GuiSession();
    GuiSession(const GuiSession&) = delete;
    GuiSession& operator=(const GuiSession&) = delete;

    // False only when the program runs a Qt application without a GUI
    // (a QCoreApplication), in which nothing can be drawn.
    bool ready() const;

private:
    struct Own;
    std::unique_ptr<Own> own_;
};

}  // namespace nuk::plot
