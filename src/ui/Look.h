#pragma once
// The look shared by both windows: positions in twips mapped onto Qt's
// device-independent pixels, the one sans-serif face at the sizes of the
// layouts, and the colours of windows, labels and buttons.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

#include "channels/MainWindowFields.h"

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace nuk {

// 15 twips make one pixel at 96 dots per inch; Qt scales pixels for the
// screen.
inline constexpr double kTwipsPerPixel = 15.0;

int Px(double twips);

QColor ToQColor(const Rgb& rgb);

// The program's icon, for the windows and the application.
QIcon ProgramIcon();

// Gives a window the program's icon, unless the application has it already:
// a window without an icon of its own shows the application's, and the
// image is not decoded once more for it.
void SetProgramIcon(QWidget& window);

// Adds the face that the program carries (Liberation Sans, regular and
// bold) to the fonts of the application, unless both are installed already;
// false if either cannot be read.
bool AddUiFonts();

// Liberation Sans has the metrics of the narrow face the layouts were drawn
// for; the program carries it (AddUiFonts), so no other installed font
// decides the layout. Sizes are given in points at 96 dpi and set in pixels, so that
// text and the pixel layout scale together.
QFont UiFont(double points, bool bold = false);

// The font a control gets when the layout names no size.
QFont DefaultUiFont();

// Gives a control its object name (for the code and the tests) and its
// place in twips.
void Place(QWidget& widget, const QString& name, double left, double top, double width,
           double height);

// What assistive tools say of a control, in words. An empty name leaves the
// control's own text as its name (labels whose text is the value).
void Describe(QWidget& widget, const QString& name, const QString& description);

void SetWindowBackground(QWidget& window, const QColor& color);

// Labels draw their text straight on the window background, without a frame
// or margin, from the top of their rectangle.
void SetUpLabel(QLabel& label, Qt::Alignment horizontal, const QFont& font,
                const QColor& color = Qt::black);

// A label's text: line breaks given as "\r\n" become line breaks. A text
// that does not fit grows the label; an empty one leaves it as it is.
void SetLabelText(QLabel& label, const QString& text);

// Text fields: right-aligned numbers, no inner margin.
void SetUpTextField(QLineEdit& field, const QFont& font);

// Entry fields take plain single-byte text: no input-method composition.
void DisableInputMethod(QLineEdit& field);

void SetTextColor(QLineEdit& field, const QColor& color);

// A separator line of the given width in pixels from (x1, y) to (x2, y) in
// twips.
void PlaceHorizontalLine(QFrame& line, const QString& name, double x1, double x2, double y,
                         int widthPx);

}  // namespace nuk
