/*
 * Paints four decorative pictures with plain QPainter vector calls: a marble bust, a pond, a frog,
 * and squared paper with a plus sign. DecorationPixmap renders any of them into a transparent
 * pixmap. The bust and the frog are drawn in a fixed box of design units, which FitDesignBox maps
 * into the middle of the target size, so they keep their proportions. The pond and the paper scale
 * their parts directly from the width, the height and the smaller side. Each painter function
 * saves and restores the painter state, so its transforms, pens and brushes do not reach the
 * caller. Later shapes cover earlier ones, so the order of the steps decides what lies on top.
 */
#include "decoration_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace kog {

namespace {

// Maps a design box of w x h units into the middle of the area, keeping its
// proportions, so a figure is never squeezed.
void FitDesignBox(QPainter &p, const QSizeF &size, qreal w, qreal h) {
    // The smaller of the two ratios makes the box fit both ways, and the leftover space is split
    // evenly. For 220 x 140 and a 110 x 140 box, the scale is min(2, 1) = 1 and the box moves 55
    // to the right.
    const qreal scale = std::min(size.width() / w, size.height() / h);
    p.translate((size.width() - w * scale) / 2, (size.height() - h * scale) / 2);
    p.scale(scale, scale);
}

// Round caps and joins let open strokes, such as the drape lines and arcs, end softly.
QPen Stroke(const QColor &c, qreal width) {
    QPen pen(c, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Marble lit from the upper left.
QRadialGradient Marble(const QPointF &centre, qreal radius) {
    // The gradient centre is moved up and left by 0.35 and 0.40 of the radius, and its radius
    // grows to 1.35 times, so the far edge still fades gradually. For (55, 86) and 48, the centre
    // is (38.2, 66.8) and the radius 64.8.
    QRadialGradient g(centre + QPointF(-radius * 0.35, -radius * 0.40), radius * 1.35);
    g.setColorAt(0, QColor(253, 251, 246));
    g.setColorAt(0.55, QColor(234, 229, 219));
    g.setColorAt(1, QColor(196, 189, 178));
    return g;
}

// A horizontal gradient in absolute x. Each pedestal part passes its own left and right edges so
// the shading spans exactly its width.
QLinearGradient MarbleAcross(qreal left, qreal right) {
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0, QColor(250, 247, 240));
    g.setColorAt(0.55, QColor(226, 220, 209));
    g.setColorAt(1, QColor(184, 177, 166));
    return g;
}

} // namespace

// ------------------------------------------------------------------ bust

void PaintBustPicture(QPainter &p, const QSizeF &size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below uses design units in a 110 x 140 box.
    FitDesignBox(p, size, 110, 140);
    const QColor outline(128, 120, 110);
    const QColor fold(160, 152, 141);

    // Soft shadow under the pedestal.
    QRadialGradient shadow(QPointF(55, 135), 42);
    shadow.setColorAt(0, QColor(60, 55, 50, 70));
    shadow.setColorAt(1, QColor(60, 55, 50, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    // The shadow is drawn first so the pedestal base covers its top half.
    p.drawEllipse(QPointF(55, 135), 42, 5);

    // Pedestal: base, shaft and cap.
    p.setPen(Stroke(outline, 0.9));
    p.setBrush(MarbleAcross(28, 82));
    p.drawRoundedRect(QRectF(28, 124, 54, 11), 1.5, 1.5);
    QPainterPath shaft;
    shaft.moveTo(38, 124);
    shaft.cubicTo(40, 119, 41, 115, 41, 111);
    shaft.lineTo(69, 111);
    shaft.cubicTo(69, 115, 70, 119, 72, 124);
    shaft.closeSubpath();
    p.setBrush(MarbleAcross(38, 72));
    p.drawPath(shaft);
    // The cap is drawn last, overlapping the top of the shaft at y 111, which hides the join.
    p.setBrush(MarbleAcross(33, 77));
    p.drawRoundedRect(QRectF(33, 106, 44, 6), 1.5, 1.5);

    // Shoulders and chest, cut off in a gentle curve above the cap.
    QPainterPath chest;
    chest.moveTo(12, 100);
    chest.cubicTo(10, 86, 18, 78, 34, 74);
    chest.cubicTo(40, 72, 44, 70, 46, 66);
    chest.lineTo(64, 66);
    chest.cubicTo(66, 70, 70, 72, 76, 74);
    chest.cubicTo(92, 78, 100, 86, 98, 100);
    chest.cubicTo(80, 108, 30, 108, 12, 100);
    chest.closeSubpath();
    // Chest, neck and head are painted in this order so each covers the top edge of the one
    // before.
    p.setBrush(Marble(QPointF(55, 86), 48));
    p.drawPath(chest);
    // The drape of a cloak over the left shoulder, falling across the chest.
    p.setPen(Stroke(fold, 0.8));
    // The drape lines are open paths and are only stroked, with no brush.
    p.setBrush(Qt::NoBrush);
    QPainterPath drape;
    drape.moveTo(22, 78);
    drape.cubicTo(38, 86, 58, 92, 86, 102);
    p.drawPath(drape);
    QPainterPath drape2;
    drape2.moveTo(28, 76);
    drape2.cubicTo(44, 84, 62, 88, 94, 94);
    p.drawPath(drape2);
    QPainterPath drape3;
    drape3.moveTo(40, 90);
    drape3.cubicTo(52, 96, 62, 99, 74, 104);
    p.drawPath(drape3);

    // Neck, shaded on the right.
    p.setPen(Stroke(outline, 0.9));
    QLinearGradient neckShade(46, 0, 64, 0);
    neckShade.setColorAt(0, QColor(240, 236, 228));
    neckShade.setColorAt(1, QColor(196, 189, 178));
    p.setBrush(neckShade);
    QPainterPath neck;
    neck.moveTo(46, 68);
    neck.cubicTo(47, 62, 46, 56, 45, 52);
    neck.lineTo(65, 52);
    neck.cubicTo(64, 56, 63, 62, 64, 68);
    neck.closeSubpath();
    p.drawPath(neck);

    // Ears behind the head.
    p.setBrush(Marble(QPointF(55, 38), 26));
    // The ears come before the head, which spans x 35.5 to 74.5 and so covers their inner sides.
    p.drawEllipse(QRectF(33.5, 33, 6, 12));
    p.drawEllipse(QRectF(70.5, 33, 6, 12));

    // Head: an egg, broader at the brow.
    QPainterPath head;
    head.moveTo(55, 12);
    head.cubicTo(68, 12, 75, 22, 74.5, 36);
    head.cubicTo(74, 50, 66, 60, 55, 61);
    head.cubicTo(44, 60, 36, 50, 35.5, 36);
    head.cubicTo(35, 22, 42, 12, 55, 12);
    p.setBrush(Marble(QPointF(55, 36), 26));
    p.drawPath(head);

    // Beard: a full, rounded form along the jaw, its curls cut as short arcs.
    QPainterPath beard;
    // The lower curve follows the jaw, then the top edge climbs back in two halves meeting at 47.5
    // under the nose. This leaves the face above open.
    beard.moveTo(36.5, 40);
    beard.cubicTo(37, 52, 44, 63, 55, 64);
    beard.cubicTo(66, 63, 73, 52, 73.5, 40);
    beard.cubicTo(71, 46, 66, 48, 62, 47);  // up to the moustache on the right
    beard.cubicTo(59, 46, 57, 46.5, 55, 47.5);
    beard.cubicTo(53, 46.5, 51, 46, 48, 47); // and on the left
    beard.cubicTo(44, 48, 39, 46, 36.5, 40);
    p.setBrush(Marble(QPointF(55, 50), 18));
    p.drawPath(beard);
    p.setPen(Stroke(fold, 0.6));
    p.setBrush(Qt::NoBrush);
    const QPointF curls[] = {{41, 50}, {45, 55}, {50, 58.5}, {55, 60}, {60, 58.5}, {65, 55}, {69, 50},
                             {47, 51.5}, {55, 54.5}, {63, 51.5}};
    // Angles are in sixteenths of a degree. Starting at 200 degrees and running 200 degrees
    // counterclockwise passes 270, the bottom, so each curl is a downward arc.
    for (const QPointF &c : curls) p.drawArc(QRectF(c.x() - 2.6, c.y() - 2.2, 5.2, 4.4), 200 * 16, 200 * 16);
    p.setPen(Stroke(outline, 0.9));

    // Hair: a cap of small curls over the brow and crown.
    for (int i = 0; i <= 12; ++i) {
        // Thirteen angles from 3.45 to 5.97 radians. Since y grows downwards, their negative sines
        // put every curl above the centre (55, 33), with 4.71 at the top. For i = 0 the curl sits
        // near (36.4, 26.8).
        const qreal a = 3.45 + i * (2.52 / 12.0); // from the left temple over the top to the right
        const QPointF c(55 + std::cos(a) * 19.5, 33 + std::sin(a) * 20.5);
        QRadialGradient curl(c + QPointF(-1, -1), 4.5);
        curl.setColorAt(0, QColor(246, 243, 236));
        curl.setColorAt(1, QColor(200, 193, 182));
        p.setBrush(curl);
        p.drawEllipse(c, 4.2, 4.0);
    }
    // A smaller inner row of seven curls, painted after the outer row so it lies on top.
    for (int i = 0; i <= 6; ++i) {
        const qreal a = 3.75 + i * (1.92 / 6.0);
        const QPointF c(55 + std::cos(a) * 12, 28 + std::sin(a) * 12);
        QRadialGradient curl(c + QPointF(-1, -1), 4.2);
        curl.setColorAt(0, QColor(250, 247, 241));
        curl.setColorAt(1, QColor(208, 201, 190));
        p.setBrush(curl);
        p.drawEllipse(c, 3.9, 3.7);
    }

    // Face: brows, lowered lids, the nose with its shadow, a calm mouth.
    p.setBrush(Qt::NoBrush);
    p.setPen(Stroke(QColor(150, 142, 131), 0.9));
    // Brows are the upper arcs from 30 to 150 degrees. The lids below use 200 to 340 degrees, the
    // lower part.
    p.drawArc(QRectF(43, 30, 10, 5), 30 * 16, 120 * 16);
    p.drawArc(QRectF(57, 30, 10, 5), 30 * 16, 120 * 16);
    p.setPen(Stroke(QColor(140, 132, 121), 0.8));
    p.drawArc(QRectF(44.5, 34.5, 8, 3.5), 200 * 16, 140 * 16);
    p.drawArc(QRectF(57.5, 34.5, 8, 3.5), 200 * 16, 140 * 16);
    QPainterPath nose;
    nose.moveTo(55.5, 34);
    nose.cubicTo(56.5, 39, 58, 42, 58.5, 44);
    nose.cubicTo(57, 45.5, 54.5, 45.5, 52.5, 44.5);
    p.drawPath(nose);
    p.setPen(Qt::NoPen);
    // Alpha 90 lets the marble shading show through the nose shadow.
    p.setBrush(QColor(190, 182, 170, 90));
    p.drawEllipse(QPointF(58.5, 41), 1.8, 3.5); // shadow beside the nose
    p.setPen(Stroke(QColor(150, 142, 131), 0.8));
    p.drawArc(QRectF(51.5, 48.5, 7, 2.5), 200 * 16, 140 * 16);
    p.restore();
}

// ------------------------------------------------------------------ pond

void PaintPondPicture(QPainter &p, const QSizeF &size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // m, the smaller side, sizes rings, lilies and reeds, so they keep their shape on wide or tall
    // areas.
    const qreal w = size.width(), h = size.height(), m = std::min(w, h);
    const QRectF all(0, 0, w, h);

    // The grassy shore shows in the corners.
    QLinearGradient grass(0, 0, 0, h);
    grass.setColorAt(0, QColor(178, 210, 140));
    grass.setColorAt(1, QColor(150, 192, 112));
    p.fillRect(all, grass);

    // A sandy rim, then the water: light, with a soft brightening towards the top.
    const qreal inset = m * 0.035, radius = m * 0.32;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(226, 216, 178));
    p.drawRoundedRect(all.adjusted(inset, inset, -inset, -inset), radius, radius);
    QLinearGradient water(0, 0, 0, h);
    water.setColorAt(0, QColor(222, 240, 244));
    water.setColorAt(1, QColor(186, 220, 230));
    p.setBrush(water);
    const qreal rim = inset + m * 0.025;
    p.drawRoundedRect(all.adjusted(rim, rim, -rim, -rim), radius * 0.9, radius * 0.9);

    // A few quiet ripple rings.
    p.setBrush(Qt::NoBrush);
    const struct { qreal x, y, r; } rings[] = {{0.30, 0.35, 0.10}, {0.68, 0.62, 0.08}, {0.52, 0.20, 0.06}};
    for (const auto &ring : rings) {
        for (int k = 0; k < 3; ++k) {
            // Each ring's three echoes grow by factors 1, 1.55 and 2.1 while alpha falls 150, 110,
            // 70. The pen is never thinner than one pixel.
            const qreal r = m * ring.r * (1.0 + 0.55 * k);
            p.setPen(QPen(QColor(255, 255, 255, 150 - 40 * k), std::max(1.0, m * 0.006)));
            p.drawEllipse(QPointF(w * ring.x, h * ring.y), r * 1.6, r * 0.6);
        }
    }

    // Water lilies near the edges, leaving the middle clear.
    const struct { qreal x, y, r, turn; bool flower; } pads[] = {
        {0.10, 0.22, 0.075, 20, false}, {0.15, 0.80, 0.09, 140, true}, {0.90, 0.18, 0.07, 250, false},
        {0.86, 0.84, 0.085, 320, true}, {0.93, 0.50, 0.06, 80, false}};
    for (const auto &pad : pads) {
        const QPointF c(w * pad.x, h * pad.y);
        const qreal r = m * pad.r;
        p.setPen(QPen(QColor(112, 160, 78), std::max(0.8, m * 0.005)));
        QRadialGradient leaf(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
        leaf.setColorAt(0, QColor(170, 210, 120));
        leaf.setColorAt(1, QColor(128, 180, 90));
        p.setBrush(leaf);
        // A round leaf with its notch.
        p.drawPie(QRectF(c.x() - r, c.y() - r * 0.8, 2 * r, 1.6 * r), int((pad.turn + 25) * 16), 310 * 16);
        if (pad.flower) {
            const QPointF f = c + QPointF(r * 0.15, -r * 0.1);
            p.setPen(QPen(QColor(214, 150, 176), std::max(0.6, m * 0.003)));
            for (int i = 0; i < 8; ++i) {
                // Each petal saves, translates and rotates, then restores, so the 45-degree turns
                // do not add up across petals.
                p.save();
                p.translate(f);
                p.rotate(i * 45.0);
                p.setBrush(QColor(250, 214, 228));
                p.drawEllipse(QPointF(0, -r * 0.28), r * 0.13, r * 0.30);
                p.restore();
            }
            // The yellow centre comes after the petals so it covers their inner ends.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(246, 214, 96));
            p.drawEllipse(f, r * 0.12, r * 0.12);
        }
    }

    // Reeds in two corners.
    const struct { qreal x, y; int dir; } clumps[] = {{0.03, 0.97, 1}, {0.97, 0.97, -1}};
    for (const auto &clump : clumps) {
        for (int i = 0; i < 6; ++i) {
            const QPointF base(w * clump.x + clump.dir * m * 0.018 * i, h * clump.y);
            // (i * 37) % 5 gives 0, 2, 4, 1, 3, 0 for i = 0..5. Lengths therefore vary without
            // randomness and are the same on every paint. With m = 200, reed 2 is 0.21 * 200 = 42.
            const qreal len = m * (0.16 + 0.05 * ((i * 37) % 5) / 4.0);
            QPainterPath reed;
            reed.moveTo(base);
            // dir bends each reed towards the middle. Later reeds lean further, by 0.15 + 0.05 i
            // of their length.
            reed.quadTo(base + QPointF(clump.dir * len * 0.10, -len * 0.6), base + QPointF(clump.dir * len * (0.15 + 0.05 * i), -len));
            p.setPen(QPen(QColor(96, 140, 70), std::max(1.0, m * 0.012), Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(reed);
        }
    }
    p.restore();
}

// ------------------------------------------------------------------ frog

void PaintFrogPicture(QPainter &p, const QSizeF &size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The frog uses a 100 x 80 design box.
    FitDesignBox(p, size, 100, 80);
    const QColor outline(58, 96, 38);
    const QColor dark(96, 150, 56), light(150, 200, 92);

    QRadialGradient shadow(QPointF(50, 76), 40);
    shadow.setColorAt(0, QColor(40, 60, 30, 70));
    shadow.setColorAt(1, QColor(40, 60, 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(50, 76), 40, 4);

    p.setPen(Stroke(outline, 1.0));
    // Folded hind legs with their feet.
    QRadialGradient leg(QPointF(30, 52), 26);
    leg.setColorAt(0, light);
    leg.setColorAt(1, dark);
    p.setBrush(leg);
    p.drawEllipse(QPointF(21, 60), 16, 11);
    p.drawEllipse(QPointF(79, 60), 16, 11);
    p.drawEllipse(QPointF(12, 72), 10, 4);
    p.drawEllipse(QPointF(88, 72), 10, 4);

    // Body with a pale belly.
    QRadialGradient body(QPointF(42, 38), 38);
    body.setColorAt(0, QColor(170, 214, 110));
    body.setColorAt(1, QColor(92, 148, 52));
    p.setBrush(body);
    p.drawEllipse(QPointF(50, 48), 30, 25);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(222, 236, 170));
    p.drawEllipse(QPointF(50, 58), 17, 13);
    // A few spots on the back.
    p.setBrush(QColor(104, 156, 62, 170));
    p.drawEllipse(QPointF(30, 46), 3, 2.4);
    p.drawEllipse(QPointF(71, 47), 3.4, 2.6);
    p.drawEllipse(QPointF(66, 38), 2.2, 1.8);

    // Front legs with three toes each.
    p.setPen(Stroke(outline, 1.0));
    p.setBrush(light);
    // The arms are open paths. Filling closes them implicitly, but the stroke leaves their top
    // open where they meet the body.
    QPainterPath armL, armR;
    armL.moveTo(36, 56);
    armL.cubicTo(34, 64, 35, 70, 38, 73);
    armL.lineTo(43, 73);
    armL.cubicTo(42, 68, 42, 62, 43, 58);
    armR.moveTo(64, 56);
    armR.cubicTo(66, 64, 65, 70, 62, 73);
    armR.lineTo(57, 73);
    armR.cubicTo(58, 68, 58, 62, 57, 58);
    p.drawPath(armL);
    p.drawPath(armR);
    for (const qreal x : {34.5, 39.0, 43.5, 56.5, 61.0, 65.5}) p.drawEllipse(QPointF(x, 74), 2.4, 1.7);

    // Eyes on their bumps, looking a little to the side.
    for (const qreal x : {34.0, 66.0}) {
        // The bump reuses the body gradient, which is set in design units, so its shading
        // continues from the body. The pen is turned off for the pupil and highlight and turned
        // back on for the next eye.
        p.setBrush(body);
        p.drawEllipse(QPointF(x, 27), 11, 10);
        p.setBrush(QColor(255, 255, 250));
        p.drawEllipse(QPointF(x, 26), 7.2, 7.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 44, 36));
        p.drawEllipse(QPointF(x + 1.2, 26.5), 3.6, 4.0);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x + 2.4, 24.8), 1.2, 1.2);
        p.setPen(Stroke(outline, 1.0));
    }

    // A wide, content smile and rosy cheeks.
    p.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(34, 42);
    smile.cubicTo(42, 50, 58, 50, 66, 42);
    p.drawPath(smile);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 150, 140, 90));
    p.drawEllipse(QPointF(30, 42), 4, 2.6);
    p.drawEllipse(QPointF(70, 42), 4, 2.6);
    // Two tiny dark dots for nostrils, in the outline colour.
    p.setBrush(QColor(58, 96, 38));
    p.drawEllipse(QPointF(46.5, 36), 0.9, 0.7);
    p.drawEllipse(QPointF(53.5, 36), 0.9, 0.7);
    p.restore();
}

// ------------------------------------------------------------------ summands

void PaintSummandsPicture(QPainter &p, const QSizeF &size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width(), h = size.height();
    const QRectF all(0, 0, w, h);

    // Paper, a touch warmer at the bottom.
    QLinearGradient paper(0, 0, 0, h);
    paper.setColorAt(0, QColor(253, 253, 249));
    paper.setColorAt(1, QColor(248, 246, 236));
    p.fillRect(all, paper);

    // Squares as in an arithmetic exercise book.
    const qreal cell = 14.0;
    p.setPen(QPen(QColor(214, 226, 238), 1.0));
    for (qreal x = cell / 2; x < w; x += cell) p.drawLine(QPointF(x, 0), QPointF(x, h));
    for (qreal y = cell / 2; y < h; y += cell) p.drawLine(QPointF(0, y), QPointF(w, y));

    // The margin line at the left.
    const qreal margin = std::max(cell * 1.5, w * 0.12);
    p.setPen(QPen(QColor(238, 196, 196), 1.4));
    p.drawLine(QPointF(margin, 0), QPointF(margin, h));

    // A faint plus sign in the lower left, well away from the numbers on the right.
    const qreal s = std::min(margin * 0.8, h * 0.25);
    const QPointF c(margin / 2, h - s * 0.9);
    p.setPen(QPen(QColor(222, 232, 244), s * 0.22, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c - QPointF(s * 0.35, 0), c + QPointF(s * 0.35, 0));
    p.drawLine(c - QPointF(0, s * 0.35), c + QPointF(0, s * 0.35));
    p.restore();
}

QPixmap DecorationPixmap(TDecorationPainter paint, const QSize &size, qreal devicePixelRatio) {
    // The pixmap gets size times ratio in pixels, while the painter works in logical units. At
    // ratio 2, a 100 x 80 size gives 200 x 160 pixels drawn as 100 x 80.
    QPixmap pixmap((QSizeF(size) * devicePixelRatio).toSize());
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A transparent fill lets the corners around the bust and frog show the background.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(painter, QSizeF(size));
    return pixmap;
}

} // namespace kog
