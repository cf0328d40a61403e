#include "plot/GuiSession.h"

#include <QGuiApplication>
#include <array>

namespace nuk::plot {

// QGuiApplication keeps references to argc and argv: they live here, as long
// as the application.
struct GuiSession::Own {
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
