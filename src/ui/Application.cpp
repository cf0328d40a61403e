#include "ui/Application.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

#include "ame/ProgramFolder.h"
#include "channels/UserMessages.h"
#include "format/Version.h"
#include "ui/Look.h"

namespace nuk {

void SetUpApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Nuklidoran2"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QApplication::setDesktopFileName(QStringLiteral("nuklidoran2"));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setWindowIcon(ProgramIcon());
    if (!AddUiFonts()) {
        qWarning("Nuklidoran2: the windows' font cannot be loaded; an installed face stands in");
    }
    // Every control of the windows is given the windows' face. A text field,
    // though, lays out its empty text once in the application's face as it
    // is made, which would load a second face just for that: the windows'
    // face becomes the application's, and tips, message boxes and menus
    // keep the face they had, given to their kinds after it (a new
    // application face clears the faces of kinds).
    const QFont standard = QApplication::font();
    QApplication::setFont(DefaultUiFont());
    for (const char* kind : {"QTipLabel", "QMessageBox", "QMenu"}) {
        QApplication::setFont(standard, kind);
    }
    app.setQuitOnLastWindowClosed(true);
}

std::optional<std::filesystem::path> TableFolder(UserMessages& messages) {
    auto folder = ame::RunningProgramFolder();
    if (!folder) {
        messages.ShowMessage(
            "File MassTable.dat: Not Found\r\nWhere this program lies is unknown (no "
            "/proc/self/exe), and the table is read only from there.",
            "** Error **", MessageIcon::Exclamation);
    }
    return folder;
}

}  // namespace nuk
