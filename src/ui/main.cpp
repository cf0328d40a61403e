// Nuklidoran2: opens the main window; the program ends with its last window
// or at once through End or a mass table that cannot be used.

#include <QApplication>
#include <QCoreApplication>
#include <cstdlib>

#include "ui/Application.h"
#include "ui/MessageBoxes.h"
#include "ui/frmMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    nuk::SetUpApplication(app);

    nuk::MessageBoxes messages([] { nuk::EndProcessNow(EXIT_FAILURE); });
    nuk::frmMain window(QCoreApplication::applicationDirPath().toStdString(), messages,
                        [] { nuk::EndProcessNow(EXIT_SUCCESS); });
    window.show();
    return QApplication::exec();
}
