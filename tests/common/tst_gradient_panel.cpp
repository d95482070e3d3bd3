#include "page_decorations.h"

#include <QtTest>

using namespace kog;

// The gradient strip of the pages: bands from the start to the end colour,
// painted from a copy that must follow every change of colour and size.
class TstGradientPanel : public QObject {
    Q_OBJECT

    static QImage Grab(TVELGradientPanel &g) {
        return g.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void bandsRunFromStartToEndColour_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("bands");
        QTest::newRow("wide: 100 bands") << 623 << 100;
        QTest::newRow("narrow: one band a pixel") << 12 << 12;
    }
    void bandsRunFromStartToEndColour() {
        QFETCH(int, width);
        QFETCH(int, bands);
        TVELGradientPanel g;
        g.resize(width, 40);
        g.SetColors(Qt::black, Qt::blue);
        QCOMPARE(g.BandCount(), bands);
        const QImage img = Grab(g);
        QCOMPARE(img.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(img.pixelColor(img.width() - 1, img.height() - 1), QColor(Qt::blue));
        // The blue rises from left to right and every column is one colour.
        for (int x = 1; x < img.width(); ++x) {
            QVERIFY(img.pixelColor(x, 0).blue() >= img.pixelColor(x - 1, 0).blue());
            QCOMPARE(img.pixelColor(x, img.height() - 1), img.pixelColor(x, 0));
        }
    }

    // A shown panel that changes colours or size paints the new gradient,
    // not the copy of the old one.
    void repaintsAfterColourAndSizeChanges() {
        QWidget top;
        top.resize(300, 60);
        auto *g = new TVELGradientPanel(&top);
        g->setGeometry(0, 0, 200, 60);
        g->SetColors(Qt::black, Qt::blue);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        QCOMPARE(Grab(*g).pixelColor(199, 30), QColor(Qt::blue));
        g->SetColors(Qt::red, Qt::green);
        QImage img = Grab(*g);
        QCOMPARE(img.pixelColor(0, 30), QColor(Qt::red));
        QCOMPARE(img.pixelColor(199, 30), QColor(Qt::green));
        g->resize(300, 60);
        img = Grab(*g);
        QCOMPARE(img.width(), 300 * int(g->devicePixelRatioF()));
        QCOMPARE(img.pixelColor(img.width() - 1, 30), QColor(Qt::green));
        QVERIFY(img.pixelColor(img.width() / 2, 30) != QColor(Qt::green));
    }
};

QTEST_MAIN(TstGradientPanel)
#include "tst_gradient_panel.moc"
