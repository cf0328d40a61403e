#pragma once
// What the program sets once for all its windows.

class QApplication;

namespace nuk {

// The same style, light palette, icon and font on every desktop, so that
// the windows look as laid out whatever the user's theme and installed
// fonts; the program ends when its last window closes.
void SetUpApplication(QApplication& app);

}  // namespace nuk
