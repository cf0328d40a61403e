// The yardstick of the window program's start-up: an empty top-level widget,
// shown, built like the program and linking only Qt Widgets
// (scripts/compare-startup).
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    return QApplication::exec();
}
