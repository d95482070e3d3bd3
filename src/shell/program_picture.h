#pragma once
// Pictures the shell draws itself: the program picture and the handle of the
// selection panel.
#include <QPixmap>

class QPainter;

namespace kog {

// The program picture: a golden medal with a stylised brain, size × size pixels.
QPixmap PrgIconGld(int size);
// The same picture painted with `p` into the square (0, 0, s, s); the build
// draws the desktop icons with it.
void PaintPrgIconGld(QPainter &p, qreal s);
// The handle that brings up the selection panel (105 × 15).
QPixmap WahlGriffPicture();
// The small picture at the right of the tab-bar caption.
QPixmap TabCaptionPicture(int size);

inline const char *const ProductTitle = "Quellwerk KOG 1.1";
inline const char *const HelpFileName = "QWKOG1.1.chm";

} // namespace kog
