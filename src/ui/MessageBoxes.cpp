/*
 * Shows the core's messages as blocking, application-modal boxes with a single OK button, and ends
 * the program through the callback given at construction.
 */
#include "ui/MessageBoxes.h"

#include <QMessageBox>
#include <QString>
#include <utility>

namespace nuk {

MessageBoxes::MessageBoxes(ProgramEnd end) : end_(std::move(end)) {}

void MessageBoxes::ShowMessage(const std::string& text, const std::string& title,
                               MessageIcon icon) {
    QString shown = QString::fromStdString(text);
    // Message texts may break lines with "\r\n"; the box shows plain "\n".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Exclamation shows a warning icon; any other icon shows none.
    QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QString::fromStdString(title), shown, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setDefaultButton(QMessageBox::Ok);
    // Escape also answers OK, so closing the box is the same as accepting it.
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

void MessageBoxes::EndProgram() {
    // Shows nothing itself; the callback alone decides how the program ends.
    end_();
}

}  // namespace nuk
