/*
 * Draws a round dial gauge whose scale runs 270 degrees clockwise from lower left (0) to lower
 * right (the maximum). The two setters store a value and ask for a repaint only when it actually
 * changes. paintEvent then derives every angle from the same start and sweep constants, so the
 * ticks, labels and needle always line up.
 */
#include "dial_gauge.h"

#include <QPainter>
#include <QtMath>

namespace kog {

namespace {
constexpr double kStartDeg = 225.0; // angle of 0, counter-clockwise from 3 o'clock
constexpr double kSweepDeg = 270.0; // clockwise to the maximum
constexpr int kSteps = 10;

// The y offset is subtracted because screen y grows downward, while the angle counts
// counter-clockwise from 3 o'clock.
QPointF PointAt(QPointF centre, double radius, double deg) {
    const double rad = qDegreesToRadians(deg);
    return {centre.x() + radius * std::cos(rad), centre.y() - radius * std::sin(rad)};
}
} // namespace

TVELDialGauge::TVELDialGauge(QWidget *parent) : QWidget(parent) {}

void TVELDialGauge::SetValue(double Value) {
    // Adding 1.0 to both sides lets qFuzzyCompare work near zero, where it would otherwise fail to
    // call two tiny values equal.
    if (qFuzzyCompare(Value + 1.0, FValue + 1.0)) return;
    FValue = Value;
    update();
}

void TVELDialGauge::SetMaximum(double Value) {
    // The negated comparison also rejects NaN, so the needle's division never uses a zero,
    // negative or NaN maximum.
    if (!(Value > 0.0) || Value == FMaximum) return;
    FMaximum = Value;
    update();
}

void TVELDialGauge::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = qMin(width(), height()) - 4.0;
    // A widget too small for a readable face is left blank.
    if (side <= 10.0) return;
    const QPointF c(width() / 2.0, height() / 2.0);
    const double r = side / 2.0;

    // Face.
    p.setPen(QPen(QColor(110, 110, 110), 1.2));
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(c, r, r);

    // Scale: ticks with numbers at every step, short ticks between.
    QFont f = font();
    f.setPixelSize(qMax(7, static_cast<int>(r / 4.5)));
    p.setFont(f);
    for (int i = 0; i <= 2 * kSteps; ++i) {
        // With i running from 0 to 20, the angle falls in 13.5-degree halves; for example i = 10
        // gives 225 - 135 = 90, straight up.
        const double deg = kStartDeg - kSweepDeg * i / (2.0 * kSteps);
        const bool major = i % 2 == 0;
        p.setPen(QPen(QColor(60, 60, 60), major ? 1.4 : 0.8));
        p.drawLine(PointAt(c, r * (major ? 0.78 : 0.84), deg), PointAt(c, r * 0.92, deg));
        if (major) {
            // Major ticks have even i, so i / 2 is exact; with a maximum of 10, the labels read 0,
            // 1, ..., 10.
            const double v = FMaximum * (i / 2) / kSteps;
            const QString label = QString::number(v, 'g', 3);
            const QPointF at = PointAt(c, r * 0.58, deg);
            p.drawText(QRectF(at.x() - r / 3, at.y() - r / 6, 2 * r / 3, r / 3), Qt::AlignCenter, label);
        }
    }

    // Needle.
    const double frac = qBound(0.0, FValue / FMaximum, 1.0);
    // Clamped above, so FValue 5 of 10 gives frac 0.5 and deg 90, straight up, while 15 stops at
    // the maximum's end.
    const double deg = kStartDeg - kSweepDeg * frac;
    p.setPen(QPen(QColor(190, 30, 30), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, PointAt(c, r * 0.85, deg));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(c, r * 0.08, r * 0.08);
}

} // namespace kog
