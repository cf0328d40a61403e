#pragma once
// Copying a text field on double-click.

class QClipboard;
class QLineEdit;

namespace nuk {

// Puts the field's text, without leading and trailing blanks, on the
// clipboard (emptied first, so an empty text leaves it empty) and selects
// that many characters in the field, counted from the end of the text less
// the trimmed length: for the texts the program writes (padded on the left
// or not at all) this is exactly the copied value.
void Text2Clip(QLineEdit& field, QClipboard& clipboard);

}  // namespace nuk
