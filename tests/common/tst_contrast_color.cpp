/*
 * Checks the brightness rule that picks a text colour for a background. IsBrightColor decides, and
 * ContrastTextColor answers dark grey 44,44,44 for a bright background and light grey 244,244,244
 * otherwise. The table rows pin colours on both sides of the threshold, and a second test shows
 * that a system colour is first looked up in the application palette.
 */
#include "contrast_color.h"

#include <QtTest>

using namespace kog;

class TstContrastColor : public QObject {
    Q_OBJECT
private slots:
    void brightnessDecidesTheTextColour_data();
    void brightnessDecidesTheTextColour();
    void systemColourIsResolvedFirst();
};

void TstContrastColor::brightnessDecidesTheTextColour_data() {
    QTest::addColumn<TColor>("color");
    QTest::addColumn<bool>("bright");
    // V = (trunc(2.2 R) + trunc(2.2 G) + B div 5) div 3; bright when V > 180.
    QTest::newRow("blue, V 17") << cl::clBlue << false;
    QTest::newRow("yellow, V 374") << cl::clYellow << true;
    QTest::newRow("lime, V 187") << cl::clLime << true;
    QTest::newRow("red, V 187") << cl::clRed << true;
    QTest::newRow("green, V 93") << cl::clGreen << false;
    // Grey 128: 2.2 x 128 = 281.6 truncates to 281, twice that is 562, blue adds 128 div 5 = 25,
    // and 587 div 3 = 195.
    QTest::newRow("grey 128, V 195") << RGB2Color(128, 128, 128) << true;
    // The comparison is strict: 2.2 x 123 = 270.6 gives 270, and 540 div 3 = 180, so this colour
    // is not bright.
    QTest::newRow("123,123,0: V exactly 180") << RGB2Color(123, 123, 0) << false;
    QTest::newRow("124,124,0: V 181") << RGB2Color(124, 124, 0) << true;
    QTest::newRow("black") << cl::clBlack << false;
    QTest::newRow("white") << cl::clWhite << true;
    QTest::newRow("navy") << cl::clNavy << false;
    QTest::newRow("sky blue, V 285") << cl::clSkyBlue << true;
    // Each product is truncated (2.2 x 246 = 541.2 gives 541) and blue 0..4 adds nothing.
    QTest::newRow("0,246,4: V (0 + 541 + 0) div 3 = 180") << RGB2Color(0, 246, 4) << false;
    QTest::newRow("0,246,15: V (541 + 3) div 3 = 181") << RGB2Color(0, 246, 15) << true;
}

void TstContrastColor::brightnessDecidesTheTextColour() {
    QFETCH(TColor, color);
    QFETCH(bool, bright);
    QCOMPARE(IsBrightColor(color), bright);
    QCOMPARE(ContrastTextColor(color), bright ? RGB2Color(44, 44, 44) : RGB2Color(244, 244, 244));
}

// clBtnFace follows the palette's Button role at the time of the call, so changing the palette
// flips the answer: 250,250,240 gives (550 + 550 + 48) div 3 = 382, and 20,30,60 gives (44 + 66 +
// 12) div 3 = 40.
void TstContrastColor::systemColourIsResolvedFirst() {
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Button, QColor(250, 250, 240));
    QGuiApplication::setPalette(palette);
    QVERIFY(IsBrightColor(cl::clBtnFace));
    palette.setColor(QPalette::Button, QColor(20, 30, 60));
    QGuiApplication::setPalette(palette);
    QVERIFY(!IsBrightColor(cl::clBtnFace));
    QCOMPARE(ContrastTextColor(cl::clBtnFace), RGB2Color(244, 244, 244));
}

QTEST_MAIN(TstContrastColor)
#include "tst_contrast_color.moc"
