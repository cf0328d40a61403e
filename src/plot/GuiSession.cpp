#include "plot/GuiSession.h"

#include <QGuiApplication>
#include <array>
#include <cstdio>

namespace nuk::plot {
namespace {

// Qt's own notes about the platform it starts on ("XDG_RUNTIME_DIR not
// set", a runtime folder it cannot make, ...) mean nothing to the user of a
// command-line program, which says itself what failed; only a fatal message,
// Qt's last word, still reaches the console.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// Quiet for as long as it lives; declared first in Own, it outlives the
// application and so covers its shutdown too.
class QuietMessages {
public:
    QuietMessages() : previous_(qInstallMessageHandler(QuietQtMessages)) {}
    ~QuietMessages() { qInstallMessageHandler(previous_); }
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

private:
    QtMessageHandler previous_;
};

}  // namespace

void QuietQtForTheRestOfTheProgram() {
    qInstallMessageHandler(QuietQtMessages);
}

// QGuiApplication keeps references to argc and argv: they live here, as long
// as the application.
struct GuiSession::Own {
    QuietMessages quiet;
    std::array<char, 4> program{"nuk"};
    std::array<char, 10> platformOption{"-platform"};
    std::array<char, 10> platform{"offscreen"};
    std::array<char*, 4> argv{program.data(), platformOption.data(), platform.data(), nullptr};
    int argc = 3;
    QGuiApplication application{argc, argv.data()};
};

GuiSession::GuiSession() {
    if (QCoreApplication::instance() == nullptr) {
        own_ = std::make_unique<Own>();
    }
}

GuiSession::~GuiSession() = default;

bool GuiSession::ready() const {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace nuk::plot
