#pragma once
// What the program sets once for all its windows.

class QApplication;

namespace nuk {

class FontConfigLoad;

// The same style, light palette, icon and font on every desktop, so that
// the windows look as laid out whatever the user's theme and installed
// fonts; the program ends when its last window closes. A font configuration
// read ahead is waited for just before the first font is used.
void SetUpApplication(QApplication& app, FontConfigLoad* readAhead = nullptr);

}  // namespace nuk
