// Nuklidoran2: opens the main window; the program ends with its last window,
// at once through End, or after the message of a mass table that cannot be
// used.

#include <QApplication>
#include <cstdlib>

#include "ui/Application.h"
#include "ui/MessageBoxes.h"
#include "ui/frmDetail.h"
#include "ui/frmMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    nuk::SetUpApplication(app);

    nuk::MessageBoxes messages([] { nuk::EndProcessNow(EXIT_FAILURE); });
    const auto tableFolder = nuk::TableFolder(messages);
    if (!tableFolder) {
        return EXIT_FAILURE;
    }
    nuk::frmMain window(*tableFolder, messages, [] { nuk::EndEventLoop(EXIT_SUCCESS); });
    window.show();
    const int exitCode = QApplication::exec();
    // End leaves the detail windows open; they go without close events.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        delete qobject_cast<nuk::frmDetail*>(widget);
    }
    return exitCode;
}
