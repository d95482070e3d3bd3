#pragma once
// The decoration pictures of the exercise pages, painted by our own code at
// any size, so a page can paint them at its screen's device pixel ratio.
#include <QPixmap>
#include <QSizeF>

class QPainter;

namespace kog {

// Paints a picture into the area (0, 0) .. size of the painter.
using TDecorationPainter = void (*)(QPainter &painter, const QSizeF &size);

// A marble bust of a thinker on a small pedestal; transparent around it.
// Memorise-text page (imtT1MTBustDeco), about 110 x 140.
void PaintBustPicture(QPainter &painter, const QSizeF &size);

// A calm pond seen from above, with a grassy shore and water lilies near the
// edges, light enough for the bubble rows on it. Bubble-count page (imgT3GrTeich).
void PaintPondPicture(QPainter &painter, const QSizeF &size);

// A friendly sitting frog; transparent around it. Bubble-count page (imgT3GrFrsch).
void PaintFrogPicture(QPainter &painter, const QSizeF &size);

// Pale squared paper with a faint margin and a plus sign in the lower left,
// bright throughout so a column of numbers stays readable on it.
// Arithmetic page, behind the summands (imgReAbfrAnzgHiGru).
void PaintSummandsPicture(QPainter &painter, const QSizeF &size);

// The picture as a transparent pixmap of the given logical size at the given
// device pixel ratio (2 gives a crisp picture on a HiDPI screen).
QPixmap DecorationPixmap(TDecorationPainter paint, const QSize &size, qreal devicePixelRatio = 1.0);

} // namespace kog
