#pragma once
// What the program sets once for all its windows.

#include <filesystem>
#include <optional>

class QApplication;

namespace nuk {

class UserMessages;

// The same style, light palette, icon and font on every desktop, so that
// the windows look as laid out whatever the user's theme and installed
// fonts; the program ends when its last window closes.
void SetUpApplication(QApplication& app);

// The folder of MassTable.dat: the program's own, never the working folder.
// nullopt after a message to the user when the program cannot find where
// it lies.
std::optional<std::filesystem::path> TableFolder(UserMessages& messages);

}  // namespace nuk
