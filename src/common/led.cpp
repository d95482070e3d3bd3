/*
 * Paints a fixed-size round lamp filled with CurrentColor and shaded by a radial gradient; each
 * setter repaints only when its change alters what is shown.
 */
#include "led.h"

#include <QPainter>
#include <QRadialGradient>

namespace kog {

TVELLed::TVELLed(QWidget *parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TVELLed::SetActive(bool Value) {
    if (Value == FActive) return;
    FActive = Value;
    update();
}

void TVELLed::SetColorOn(TColor Value) {
    if (Value == FColorOn) return;
    FColorOn = Value;
    // The on colour shows only while active, so changing it while off needs no repaint.
    if (FActive) update();
}

void TVELLed::SetColorOff(TColor Value) {
    if (Value == FColorOff) return;
    FColorOff = Value;
    if (!FActive) update();
}

void TVELLed::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The largest circle that fits, with one pixel spare around it for the outline: a 17x17 widget
    // gives d = 15 at 1, 1; widgets 2 pixels or smaller paint nothing.
    const int d = qMin(width(), height()) - 2;
    if (d <= 0) return;
    const QRectF r((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    const QColor base = ToQColor(CurrentColor());
    QRadialGradient g(r.center() - QPointF(d / 5.0, d / 5.0), d * 0.7);
    g.setColorAt(0.0, base.lighter(160));
    g.setColorAt(0.6, base);
    g.setColorAt(1.0, base.darker(130));
    p.setBrush(g);
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.drawEllipse(r);
}

} // namespace kog
