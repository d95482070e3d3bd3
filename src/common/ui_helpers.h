#pragma once
// Small helpers for fonts and colours of controls.
#include <QColor>
#include <QFont>
#include <QPixmap>

class QAccessibleEvent;
class QWidget;

namespace kog {

// A font of the given family and point size. The size is turned into pixels
// at 96 dots per inch, so a control shows the same on every screen (the
// controls are laid out in pixels).
QFont MakeFont(const char *family, int pointSize, bool bold = false, bool italic = false);
// A font whose size is given in pixels.
QFont MakeFontPx(const char *family, int pixelSize, bool bold = false, bool italic = false);
// Pixels of a point size at 96 dots per inch.
int PointsToPixels(double pointSize);
// The font, made smaller only as far as needed for the text to fit the box
// (a text is never clipped); the font itself when it fits.
QFont FittedFont(const QFont &font, const QString &text, const QSize &box);
// Gives a label of fixed size the largest font up to its own that fits its text.
void FitLabelFont(QWidget *label, const QString &text);
// Fills the control's background with a colour.
void SetBackground(QWidget *w, const QColor &c);
// The control's text colour.
void SetTextColor(QWidget *w, const QColor &c);
// Moves a window to the centre of the primary screen.
void CenterOnScreen(QWidget *w);
// Makes a resizable window no larger than the free area of the primary
// screen, with room for its frame: at a large display size a window designed
// for 100 % would otherwise reach beyond the screen. A window made smaller
// is centred on the screen.
void ShrinkToScreen(QWidget *w);
// Return or Enter of the number pad.
bool IsEnterKey(int key);
// An empty (transparent) pixmap of `size` logical pixels at the highest pixel
// density of the screens: a picture painted into it in logical coordinates
// stays crisp on a HiDPI screen instead of being scaled up from 1×.
QPixmap HiDpiPixmap(const QSize &size);
// A green tick for buttons that confirm, size × size pixels.
QPixmap CheckMarkGlyph(int size);

// A caption as a screen reader should say it: without accelerator marks,
// padding blanks, line breaks or dots leading on ("Exportieren..." is
// "Exportieren").
QString SpokenCaption(const QString &caption);
// Gives a control the spoken form of its caption as its accessible name.
void NameByCaption(QWidget *w, const QString &caption);

// A control's accessible name or description changed by the program while
// it is on screen: set, and told to assistive technology with a change
// event, so a screen reader can say the new text. Nothing happens when the
// text is the same.
void SetSpokenName(QWidget *w, const QString &name);
void SetSpokenDescription(QWidget *w, const QString &description);
// Every change event the program sends to assistive technology passes
// here. Qt forwards it only while a screen-reader bridge is active; an
// observer (a test, which runs without one) sees each event all the same.
using TAccessibleObserver = void (*)(QAccessibleEvent *event);
void SetAccessibleObserver(TAccessibleObserver observer);
void TellAssistiveTechnology(QAccessibleEvent *event);

} // namespace kog
