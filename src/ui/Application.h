#pragma once
// What the program sets once for all its windows.

class QApplication;

namespace nuk {

// The same style, light palette and icon on every desktop, so that the
// windows look as laid out whatever the user's theme; the program ends when
// its last window closes.
void SetUpApplication(QApplication& app);

}  // namespace nuk
