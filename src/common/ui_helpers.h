#pragma once
// Small helpers for fonts and colours of controls.
#include <QColor>
#include <QFont>

class QWidget;

namespace kog {

// A font of the given family and pixel size.
QFont MakeFont(const char *family, int pixelSize, bool bold = false, bool italic = false);
// Fills the control's background with a colour.
void SetBackground(QWidget *w, const QColor &c);
// The control's text colour.
void SetTextColor(QWidget *w, const QColor &c);

} // namespace kog
