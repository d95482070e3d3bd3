/*
 * Checks two indicator widgets by grabbing their drawings. A LED's centre must take the on colour
 * only while it is active. A dial gauge's needle must be drawn within its scale, even though the
 * value the gauge stores is not clamped.
 */
#include "dial_gauge.h"
#include "led.h"

#include <QtTest>

using namespace kog;

class TstIndicators : public QObject {
    Q_OBJECT
private slots:
    void ledShowsOnColourOnlyWhileActive();
    void gaugeNeedleStopsAtScaleEnds();
};

namespace {
// Samples the pixel at the middle of the grabbed widget, which is where the LED's colour is read.
QColor Centre(QWidget &w) {
    const QImage img = w.grab().toImage();
    return img.pixelColor(img.width() / 2, img.height() / 2);
}
} // namespace

void TstIndicators::ledShowsOnColourOnlyWhileActive() {
    TVELLed led;
    led.resize(led.sizeHint());
    led.SetColorOn(cl::clYellow);
    led.SetColorOff(cl::clLime);
    const QColor off = Centre(led);
    led.SetActive(true);
    const QColor on = Centre(led);
    QVERIFY(on != off);
    QVERIFY(on.red() > 200 && on.green() > 200 && on.blue() < 100);
    QVERIFY(off.red() < 100 && off.green() > 200);
}

void TstIndicators::gaugeNeedleStopsAtScaleEnds() {
    TVELDialGauge g;
    QCOMPARE(g.Maximum(), 10.0);
    g.resize(g.sizeHint());
    const QImage atZero = g.grab().toImage();
    g.SetValue(-0.1); // the live score minus 0.1 while idle
    QCOMPARE(g.Value(), -0.1);
    QCOMPARE(g.grab().toImage(), atZero);
    g.SetValue(10.0);
    const QImage atMax = g.grab().toImage();
    QVERIFY(atMax != atZero);
    // 12 lies past the maximum of 10, so the drawing must equal the one at 10.
    g.SetValue(12.0);
    QCOMPARE(g.grab().toImage(), atMax);
}

QTEST_MAIN(TstIndicators)
#include "tst_indicators.moc"
