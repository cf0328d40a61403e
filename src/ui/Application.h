#pragma once
// What the program sets once for all its windows.

#include <filesystem>
#include <optional>

class QApplication;

namespace nuk {

class FontConfigLoad;
class UserMessages;

// The same style, light palette, icon and font on every desktop, so that
// the windows look as laid out whatever the user's theme and installed
// fonts; the program ends when its last window closes. A font configuration
// read ahead is waited for just before the first font is used.
void SetUpApplication(QApplication& app, FontConfigLoad* readAhead = nullptr);

// The folder of MassTable.dat: the program's own, never the working folder.
// nullopt after a message to the user when the program cannot find where
// it lies.
std::optional<std::filesystem::path> TableFolder(UserMessages& messages);

}  // namespace nuk
