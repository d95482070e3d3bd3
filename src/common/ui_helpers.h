#pragma once
// Small helpers for fonts and colours of controls.
#include <QColor>
#include <QFont>
#include <QPixmap>

class QWidget;

namespace kog {

// A font of the given family and pixel size.
QFont MakeFont(const char *family, int pixelSize, bool bold = false, bool italic = false);
// Fills the control's background with a colour.
void SetBackground(QWidget *w, const QColor &c);
// The control's text colour.
void SetTextColor(QWidget *w, const QColor &c);
// Moves a window to the centre of the primary screen.
void CenterOnScreen(QWidget *w);
// Return or Enter of the number pad.
bool IsEnterKey(int key);
// A green tick for buttons that confirm, size × size pixels.
QPixmap CheckMarkGlyph(int size);

} // namespace kog
