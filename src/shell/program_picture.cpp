/*
 * Draws the shell's own pictures with QPainter onto transparent pixmaps sized for the screen's
 * pixel density. Each public function gets an empty pixmap from NewPixmap and paints into it in
 * logical pixels, so the same coordinates come out sharper on high-density screens. PrgIconGld
 * only wraps PaintPrgIconGld, which scales every coordinate by s so one drawing serves any size.
 */
#include "program_picture.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace kog {

namespace {

// An empty pixmap at the screens' highest pixel density (see HiDpiPixmap;
// this file is also built into the icon tool, without the common library).
QPixmap NewPixmap(int w, int h) {
    // qGuiApp is null before a QGuiApplication exists, so the ratio falls back to 1.0 there.
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // The physical size is the logical size times the ratio, rounded: at ratio 2.0 a 105 × 15
    // request gives 210 × 30 pixels, and setting the ratio on the pixmap makes painters and
    // layouts still see 105 × 15.
    QPixmap pm(qRound(w * dpr), qRound(h * dpr));
    pm.setDevicePixelRatio(dpr);
    // A new pixmap's contents are undefined, so it is cleared to transparent before anything is
    // drawn.
    pm.fill(Qt::transparent);
    return pm;
}

} // namespace

QPixmap PrgIconGld(int size) {
    QPixmap pm = NewPixmap(size, size);
    QPainter p(&pm);
    PaintPrgIconGld(p, size);
    return pm;
}

void PaintPrgIconGld(QPainter &p, qreal s) {
    // Saving and restoring leaves the caller's pen, brush and render hints as they were, since the
    // painter belongs to the caller.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Golden disc with a darker rim.
    QRadialGradient gold(QPointF(s * 0.38, s * 0.32), s * 0.7);
    gold.setColorAt(0.0, QColor(255, 246, 190));
    gold.setColorAt(0.45, QColor(236, 190, 60));
    gold.setColorAt(1.0, QColor(160, 110, 20));
    p.setPen(QPen(QColor(120, 80, 10), s * 0.03));
    p.setBrush(gold);
    p.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 236, 150), s * 0.02));
    p.drawEllipse(QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.76));
    // A brain: two lobes with folds.
    QPainterPath brain;
    // Each right-hand control point mirrors a left one about x = 0.5, so the two lobes are
    // symmetric.
    brain.moveTo(s * 0.5, s * 0.28);
    brain.cubicTo(s * 0.30, s * 0.20, s * 0.18, s * 0.36, s * 0.24, s * 0.50);
    brain.cubicTo(s * 0.16, s * 0.62, s * 0.30, s * 0.76, s * 0.44, s * 0.70);
    brain.cubicTo(s * 0.47, s * 0.74, s * 0.53, s * 0.74, s * 0.56, s * 0.70);
    brain.cubicTo(s * 0.70, s * 0.76, s * 0.84, s * 0.62, s * 0.76, s * 0.50);
    brain.cubicTo(s * 0.82, s * 0.36, s * 0.70, s * 0.20, s * 0.5, s * 0.28);
    p.setPen(QPen(QColor(110, 60, 90), s * 0.025));
    p.setBrush(QColor(240, 160, 190));
    p.drawPath(brain);
    p.setPen(QPen(QColor(150, 80, 120), s * 0.018, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.5, s * 0.30), QPointF(s * 0.5, s * 0.70));
    QPainterPath folds;
    folds.moveTo(s * 0.30, s * 0.42);
    folds.quadTo(s * 0.38, s * 0.38, s * 0.42, s * 0.46);
    folds.moveTo(s * 0.28, s * 0.58);
    folds.quadTo(s * 0.36, s * 0.52, s * 0.44, s * 0.60);
    folds.moveTo(s * 0.70, s * 0.42);
    folds.quadTo(s * 0.62, s * 0.38, s * 0.58, s * 0.46);
    folds.moveTo(s * 0.72, s * 0.58);
    folds.quadTo(s * 0.64, s * 0.52, s * 0.56, s * 0.60);
    p.setBrush(Qt::NoBrush);
    p.drawPath(folds);
    p.restore();
}

QPixmap WahlGriffPicture() {
    QPixmap pm = NewPixmap(105, 15);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 15);
    g.setColorAt(0, QColor(120, 220, 255));
    g.setColorAt(1, QColor(0, 120, 200));
    p.setPen(QPen(QColor(0, 60, 120), 1));
    p.setBrush(g);
    // The half-pixel offset puts the 1-pixel outline on pixel centres, and the 104 × 14 size keeps
    // it inside the 105 × 15 pixmap.
    p.drawRoundedRect(QRectF(0.5, 0.5, 104, 14), 6, 6);
    // Grip lines and an arrow pointing up.
    p.setPen(QPen(QColor(230, 245, 255), 1));
    // Four lines on each side; each left x plus its right partner is 105, so they mirror about
    // 52.5, where the arrow's tip sits.
    for (int x = 12; x <= 30; x += 6) p.drawLine(x, 4, x, 11);
    for (int x = 75; x <= 93; x += 6) p.drawLine(x, 4, x, 11);
    QPolygonF arrow;
    arrow << QPointF(52.5, 3) << QPointF(60, 12) << QPointF(45, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 0));
    p.drawPolygon(arrow);
    return pm;
}

QPixmap TabCaptionPicture(int size) {
    QPixmap pm = NewPixmap(size, size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 90, 0), 1));
    p.setBrush(QColor(255, 255, 255));
    // For size 16 the box spans x 1.5 to 13.5 and y 3.5 to 13.5, and the two strokes below run
    // from (4, 8) down to (6.4, 11) and up to (13, 3).
    p.drawRect(QRectF(1.5, 3.5, size - 4, size - 6));
    p.setPen(QPen(QColor(0, 140, 0), 2));
    p.drawLine(QPointF(4, size * 0.5), QPointF(size * 0.4, size - 5));
    p.drawLine(QPointF(size * 0.4, size - 5), QPointF(size - 3, 3));
    return pm;
}

} // namespace kog
