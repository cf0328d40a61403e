#include "ui/Application.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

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
    app.setQuitOnLastWindowClosed(true);
}

}  // namespace nuk
