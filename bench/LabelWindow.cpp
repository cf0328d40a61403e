// The least a window that shows text pays at start-up: one label, shown,
// built like the program and linking only Qt Widgets. Beside the empty
// window (BareWindow.cpp) it shows how much of the program's start-up and
// memory any text costs (scripts/compare-startup).
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Nuklidoran2"));
    window.show();
    return QApplication::exec();
}
