/*
 * Paints three square feedback pictures: a laughing face, a calm face and a glowing bulb. Each
 * picture starts from a transparent HiDPI pixmap. It reads back its logical side s and places
 * every shape at a fraction of s, so one drawing serves any size. Both faces share the head
 * painter and the feature colour and differ only in eyes and mouth. Within each function the order
 * of steps is the stacking order, since later shapes cover earlier ones.
 */
#include "feedback_pictures.h"

#include "ui_helpers.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace kog {

namespace {

// A zero or negative size still yields a 1 x 1 picture.
QPixmap NewPicture(int size) { return HiDpiPixmap(QSize(std::max(1, size), std::max(1, size))); }

// The yellow head both faces share: a shaded disc with a darker rim.
void DrawHead(QPainter &p, qreal s) {
    // The gradient's centre sits up and left of the disc's centre, giving a highlight there.
    QRadialGradient skin(QPointF(s * 0.38, s * 0.32), s * 0.62);
    skin.setColorAt(0.0, QColor(255, 250, 170));
    skin.setColorAt(0.55, QColor(255, 214, 40));
    skin.setColorAt(1.0, QColor(236, 160, 0));
    // The pen never drops below 1 pixel; at size 37 it is 37 * 0.035 = 1.3.
    p.setPen(QPen(QColor(176, 110, 0), std::max(1.0, s * 0.035)));
    p.setBrush(skin);
    // The margin keeps the rim's stroke inside the pixmap instead of clipped at its edges.
    const qreal m = s * 0.04;
    p.drawEllipse(QRectF(m, m, s - 2 * m, s - 2 * m));
}

const QColor FeatureColour(90, 50, 10);

} // namespace

QPixmap LaughingFacePicture(int size) {
    QPixmap pm = NewPicture(size);
    // The logical side, not the pixel count, so the fractions below land in the same places at any
    // device pixel ratio.
    const qreal s = pm.deviceIndependentSize().width();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    DrawHead(p, s);

    // Eyes squeezed shut with laughter: two upward arcs.
    QPen eyePen(FeatureColour, std::max(1.2, s * 0.06), Qt::SolidLine, Qt::RoundCap);
    p.setPen(eyePen);
    p.setBrush(Qt::NoBrush);
    QPainterPath eyes;
    eyes.moveTo(s * 0.25, s * 0.42);
    // The control point lies above both ends, so each eye bends upward.
    eyes.quadTo(s * 0.33, s * 0.28, s * 0.41, s * 0.42);
    eyes.moveTo(s * 0.59, s * 0.42);
    eyes.quadTo(s * 0.67, s * 0.28, s * 0.75, s * 0.42);
    p.drawPath(eyes);

    // Wide open mouth: a straight upper lip and a deep round lower edge.
    QPainterPath mouth;
    mouth.moveTo(s * 0.22, s * 0.55);
    mouth.lineTo(s * 0.78, s * 0.55);
    // The two cubics form the deep lower edge from the right corner to the bottom centre and back
    // to the left corner.
    mouth.cubicTo(s * 0.76, s * 0.80, s * 0.60, s * 0.86, s * 0.50, s * 0.86);
    mouth.cubicTo(s * 0.40, s * 0.86, s * 0.24, s * 0.80, s * 0.22, s * 0.55);
    mouth.closeSubpath();
    p.setPen(QPen(FeatureColour, std::max(1.0, s * 0.035), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(QColor(130, 30, 30));
    p.drawPath(mouth);
    // Tongue and a row of teeth, clipped to the mouth.
    p.save();
    // The clip trims the tongue's ellipse and the teeth band to the mouth's curved outline;
    // restore then removes the clip for the cheeks.
    p.setClipPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 100, 110));
    p.drawEllipse(QRectF(s * 0.34, s * 0.70, s * 0.32, s * 0.22));
    p.setBrush(Qt::white);
    // The teeth band hangs from the straight upper lip at y 0.55.
    p.drawRect(QRectF(s * 0.22, s * 0.55, s * 0.56, s * 0.07));
    p.restore();

    // Rosy cheeks.
    p.setPen(Qt::NoPen);
    // An alpha of 90 lets the head's shading show through the cheeks.
    p.setBrush(QColor(255, 120, 80, 90));
    p.drawEllipse(QRectF(s * 0.10, s * 0.48, s * 0.14, s * 0.10));
    p.drawEllipse(QRectF(s * 0.76, s * 0.48, s * 0.14, s * 0.10));
    return pm;
}

QPixmap CalmFacePicture(int size) {
    QPixmap pm = NewPicture(size);
    const qreal s = pm.deviceIndependentSize().width();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    DrawHead(p, s);

    // Open oval eyes with a small highlight.
    p.setPen(Qt::NoPen);
    p.setBrush(FeatureColour);
    p.drawEllipse(QRectF(s * 0.30, s * 0.28, s * 0.10, s * 0.15));
    p.drawEllipse(QRectF(s * 0.60, s * 0.28, s * 0.10, s * 0.15));
    p.setBrush(QColor(255, 255, 255, 200));
    // Each highlight sits in the upper left of its eye: 0.325 to 0.365 inside 0.30 to 0.40.
    p.drawEllipse(QRectF(s * 0.325, s * 0.30, s * 0.04, s * 0.04));
    p.drawEllipse(QRectF(s * 0.625, s * 0.30, s * 0.04, s * 0.04));

    // A gentle, closed smile.
    p.setPen(QPen(FeatureColour, std::max(1.2, s * 0.055), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(s * 0.32, s * 0.62);
    // Here the control point lies below the ends, so the curve bends down into a smile.
    smile.quadTo(s * 0.50, s * 0.76, s * 0.68, s * 0.62);
    p.drawPath(smile);
    return pm;
}

QPixmap BulbPicture(int size) {
    QPixmap pm = NewPicture(size);
    const qreal s = pm.deviceIndependentSize().width();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(s * 0.5, s * 0.38);

    // The glow: a soft halo that fades out before it reaches the corners.
    QRadialGradient glow(centre, s * 0.5);
    // The glow's alpha falls to 0 at radius 0.5s, so the disc's edge, which reaches past the top
    // of the picture, leaves no hard line.
    glow.setColorAt(0.0, QColor(255, 245, 140, 255));
    glow.setColorAt(0.5, QColor(255, 225, 70, 150));
    glow.setColorAt(1.0, QColor(255, 200, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, s * 0.5, s * 0.5);

    // The glass: a round bulb narrowing into the neck.
    QPainterPath glass;
    // The outline starts at the neck's left foot and ends at its right foot at y 0.66;
    // closeSubpath joins the two where the base will cover them.
    glass.moveTo(s * 0.38, s * 0.66);
    glass.cubicTo(s * 0.38, s * 0.56, s * 0.20, s * 0.50, s * 0.20, s * 0.36);
    glass.cubicTo(s * 0.20, s * 0.19, s * 0.34, s * 0.07, s * 0.50, s * 0.07);
    glass.cubicTo(s * 0.66, s * 0.07, s * 0.80, s * 0.19, s * 0.80, s * 0.36);
    glass.cubicTo(s * 0.80, s * 0.50, s * 0.62, s * 0.56, s * 0.62, s * 0.66);
    glass.closeSubpath();
    QRadialGradient lit(QPointF(s * 0.42, s * 0.28), s * 0.38);
    lit.setColorAt(0.0, QColor(255, 255, 240));
    lit.setColorAt(0.55, QColor(255, 238, 120));
    lit.setColorAt(1.0, QColor(248, 190, 20));
    p.setPen(QPen(QColor(205, 140, 0), std::max(0.8, s * 0.035)));
    p.setBrush(lit);
    p.drawPath(glass);

    // The glowing filament.
    p.setPen(QPen(QColor(235, 105, 0), std::max(0.9, s * 0.04), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath wire;
    // The filament's legs stop at 0.64, just above the base's top at 0.66.
    wire.moveTo(s * 0.43, s * 0.64);
    wire.lineTo(s * 0.43, s * 0.42);
    wire.quadTo(s * 0.465, s * 0.32, s * 0.50, s * 0.42);
    wire.quadTo(s * 0.535, s * 0.32, s * 0.57, s * 0.42);
    wire.lineTo(s * 0.57, s * 0.64);
    p.drawPath(wire);

    // The screw base: grey bands and a dark tip.
    p.setPen(QPen(QColor(90, 90, 100), std::max(0.6, s * 0.025)));
    p.setBrush(QColor(175, 180, 190));
    // The base spans y 0.66 to 0.85 and covers the glass's flat neck; the tip, drawn after it at
    // 0.84 to 0.92, overlaps it slightly so no gap shows.
    p.drawRoundedRect(QRectF(s * 0.36, s * 0.66, s * 0.28, s * 0.19), s * 0.04, s * 0.04);
    p.setPen(QPen(QColor(105, 105, 115), std::max(0.6, s * 0.03)));
    p.drawLine(QPointF(s * 0.37, s * 0.725), QPointF(s * 0.63, s * 0.725));
    p.drawLine(QPointF(s * 0.37, s * 0.79), QPointF(s * 0.63, s * 0.79));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 80));
    p.drawRoundedRect(QRectF(s * 0.43, s * 0.84, s * 0.14, s * 0.08), s * 0.03, s * 0.03);
    return pm;
}

} // namespace kog
