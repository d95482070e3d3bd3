/*
 * Checks the big message panel: its default size, frame, bevel and bold Arial font in red, and how
 * ShowOK and ShowFalse put the configured message and colour into the caption. Clear must empty
 * the caption without firing the OnClear handler, and a grab confirms that the caption is painted
 * in the font colour.
 */
#include "message_panel.h"
#include "ui_helpers.h"

#include <QtTest>

using namespace kog;

class TstMessagePanel : public QObject {
    Q_OBJECT
private slots:
    void constructionDefaults();
    void showOKAndShowFalseSetTextAndColour_data();
    void showOKAndShowFalseSetTextAndColour();
    void clearEmptiesCaptionWithoutCallingOnClear();
    void captionIsPaintedInFontColour();
};

void TstMessagePanel::constructionDefaults() {
    TVELPnlBigMsg pnl;
    QCOMPARE(pnl.size(), QSize(301, 45));
    QCOMPARE(pnl.frameShadow(), QFrame::Sunken);
    QCOMPARE(pnl.BevelWidth(), 3);
    QCOMPARE(pnl.font().family(), QStringLiteral("Arial"));
    QVERIFY(pnl.font().bold());
    // Size 21 points: 28 pixels at 96 dots per inch.
    QCOMPARE(pnl.font().pixelSize(), PointsToPixels(21));
    QCOMPARE(pnl.FontColor(), cl::clRed);
    QVERIFY(pnl.Caption().isEmpty());
}

void TstMessagePanel::showOKAndShowFalseSetTextAndColour_data() {
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("caption");
    // The colour is stored as an int, and the comparison with FontColor below uses that int.
    QTest::addColumn<int>("colour");
    QTest::newRow("right") << true << QStringLiteral("** ! RICHTIG ! **") << int(cl::clBlue);
    QTest::newRow("wrong") << false << QStringLiteral("leider falsch") << int(cl::clGray);
}

void TstMessagePanel::showOKAndShowFalseSetTextAndColour() {
    QFETCH(bool, right);
    QFETCH(QString, caption);
    QFETCH(int, colour);
    TVELPnlBigMsg pnl;
    pnl.SetMessageOK(QStringLiteral("** ! RICHTIG ! **"));
    pnl.SetColorOK(cl::clBlue);
    pnl.SetMessageFalse(QStringLiteral("leider falsch"));
    pnl.SetColorFalse(cl::clGray);
    right ? pnl.ShowOK() : pnl.ShowFalse();
    QCOMPARE(pnl.Caption(), caption);
    QCOMPARE(pnl.FontColor(), colour);
}

void TstMessagePanel::clearEmptiesCaptionWithoutCallingOnClear() {
    TVELPnlBigMsg pnl;
    int calls = 0;
    pnl.SetOnClear([&calls] { ++calls; });
    pnl.SetMessageOK(QStringLiteral("ok"));
    pnl.ShowOK();
    pnl.Clear();
    QVERIFY(pnl.Caption().isEmpty());
    QCOMPARE(calls, 0);
    // The handler stays installed after Clear; it was only not called.
    QVERIFY(pnl.OnClear());
}

void TstMessagePanel::captionIsPaintedInFontColour() {
    TVELPnlBigMsg pnl;
    // A row of wide letters leaves enough painted pixels for at least one of them to be exactly
    // pure blue despite antialiasing at the glyph edges.
    pnl.SetMessageFalse(QStringLiteral("WWWWWWWW"));
    pnl.SetColorFalse(cl::clBlue);
    pnl.ShowFalse();
    const QImage img = pnl.grab().toImage();
    bool blue = false;
    for (int y = 0; y < img.height() && !blue; ++y)
        for (int x = 0; x < img.width() && !blue; ++x) blue = img.pixelColor(x, y) == QColor(0, 0, 255);
    QVERIFY(blue);
}

QTEST_MAIN(TstMessagePanel)
#include "tst_message_panel.moc"
