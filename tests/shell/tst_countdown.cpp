/*
 * Tests the count-down handler against real widgets. The handler is given its three controls with
 * InitCtrls and a length with InitTime, and is switched on with SetCntDwnBenutzt. Start then shows
 * the full time, and each DecTime removes one second and answers whether time was left. RestZtFmt
 * formats what remains, and Reset2Null stops the count and blanks the display. While the handler
 * is switched on, Start needs both init steps. The switch also decides whether the controls are
 * shown, whether or not a count is running.
 */
#include "countdown.h"
#include "kog_error.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include <algorithm>

using namespace kog;

// The three controls of the main window the handler keeps up to date.
struct TCtrls {
    // Parent must stay declared first: members are built in declaration order, and the three
    // controls below take it as their owner. Deleting Parent deletes them.
    QWidget Parent;
    QLabel *Cap = new QLabel(QStringLiteral("Restzeit:"), &Parent);
    QLabel *Anz = new QLabel(QStringLiteral("---"), &Parent);
    QProgressBar *Bar = new QProgressBar(&Parent);

    // isHidden is used rather than isVisible because Parent is never shown, so isVisible would be
    // false for every control.
    bool AllHidden() const { return Cap->isHidden() && Anz->isHidden() && Bar->isHidden(); }
    bool AllShown() const { return !Cap->isHidden() && !Anz->isHidden() && !Bar->isHidden(); }
};

class TstCountdown : public QObject {
    Q_OBJECT
private slots:
    // Each tick while time is left answers true and shows one second less;
    // the tick after the last second ends the run. A length of 0 or below from
    // the settings file ends the run at once and never shows a negative time.
    void ticksCountDownToZeroThenEndTheRun_data() {
        // trueTicks counts the DecTime calls that answer true. firstShown is the text after the
        // first tick, for example 240 becomes 239 s, shown as "3:59".
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("trueTicks");
        QTest::addColumn<QString>("firstShown");
        QTest::newRow("default 240 s") << 240 << 240 << "3:59";
        QTest::newRow("one second") << 1 << 1 << "0:0";
        QTest::newRow("zero") << 0 << 0 << "";
        QTest::newRow("negative") << -5 << 0 << "";
    }
    void ticksCountDownToZeroThenEndTheRun() {
        QFETCH(int, length);
        QFETCH(int, trueTicks);
        QFETCH(QString, firstShown);
        TCtrls c;
        TVELKOGZtCntDwnHandler h;
        h.InitCtrls(c.Cap, c.Anz, c.Bar);
        h.InitTime(length);
        h.SetCntDwnBenutzt(true);
        h.Start();
        QVERIFY(h.CntDwnLaeuft());
        // The bar keeps a maximum of at least 1 and a value of at least 0, so a length of 0 gives
        // maximum 1 and -5 gives value 0.
        QCOMPARE(c.Bar->maximum(), std::max(1, length));
        QCOMPARE(c.Bar->value(), std::max(0, length));

        int ticks = 0;
        while (h.DecTime()) {
            ++ticks;
            QVERIFY(ticks <= trueTicks);
            // The test copies RestZtFmt into the label itself after each tick, so only the text
            // the handler formats is checked here.
            c.Anz->setText(h.RestZtFmt());
            if (ticks == 1) QCOMPARE(c.Anz->text(), firstShown);
            // The remaining time and the bar move together: with 240, tick 3 leaves 237 in both.
            QCOMPARE(h.RestZt(), length - ticks);
            QCOMPARE(c.Bar->value(), length - ticks);
        }
        QCOMPARE(ticks, trueTicks);
        if (trueTicks > 0) QCOMPARE(c.Anz->text(), QStringLiteral("0:0"));
        QCOMPARE(h.RestZtFmt(), QStringLiteral("0:0"));
        QVERIFY(!h.DecTime());
        QVERIFY(c.Bar->minimum() <= c.Bar->maximum());
    }

    void restZtFmtIsMinutesColonSecondsWithoutLeadingZeros_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("2:5") << 125 << "2:5";
        QTest::newRow("1:5") << 65 << "1:5";
        QTest::newRow("0:59") << 59 << "0:59";
        QTest::newRow("0:0") << 0 << "0:0";
        // 2147483647 / 60 is 35791394 minutes, since 35791394 × 60 = 2147483640, with 7 seconds
        // over, so neither part overflows.
        QTest::newRow("largest length") << 2147483647 << "35791394:7";
    }
    void restZtFmtIsMinutesColonSecondsWithoutLeadingZeros() {
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        TVELKOGZtCntDwnHandler h;
        h.InitTime(seconds);
        QCOMPARE(h.RestZtFmt(), shown);
    }

    // At the largest int the bar takes the full maximum, and one tick leaves 2147483646, shown as
    // 35791394:6.
    void largestLengthStartsAndCounts() {
        TCtrls c;
        TVELKOGZtCntDwnHandler h;
        h.InitCtrls(c.Cap, c.Anz, c.Bar);
        h.InitTime(2147483647);
        h.SetCntDwnBenutzt(true);
        h.Start();
        QCOMPARE(c.Bar->maximum(), 2147483647);
        QVERIFY(h.DecTime());
        QCOMPARE(h.RestZt(), 2147483646);
        QCOMPARE(c.Bar->value(), 2147483646);
        QCOMPARE(h.RestZtFmt(), QStringLiteral("35791394:6"));
    }

    void startWithoutBothInitStepsRaises_data() {
        QTest::addColumn<bool>("ctrls");
        QTest::addColumn<bool>("time");
        QTest::newRow("neither") << false << false;
        QTest::newRow("controls only") << true << false;
        QTest::newRow("time only") << false << true;
    }
    // Whichever init step is missing, Start throws EKogError with this text and leaves the count
    // stopped.
    void startWithoutBothInitStepsRaises() {
        QFETCH(bool, ctrls);
        QFETCH(bool, time);
        TCtrls c;
        TVELKOGZtCntDwnHandler h;
        if (ctrls) h.InitCtrls(c.Cap, c.Anz, c.Bar);
        if (time) h.InitTime(240);
        h.SetCntDwnBenutzt(true);
        try {
            h.Start();
            QFAIL("Start did not raise");
        } catch (const EKogError &e) {
            QCOMPARE(e.Text(), QStringLiteral("Invalid Countdown-Init"));
        }
        QVERIFY(!h.CntDwnLaeuft());
    }

    // When switched off, Start returns before any init check, and Refresh hides all three
    // controls.
    void switchedOffStartDoesNothingAndControlsStayHidden() {
        TCtrls c;
        TVELKOGZtCntDwnHandler h;
        h.SetCntDwnBenutzt(false);
        h.Start(); // not even the missing init is noticed
        QVERIFY(!h.CntDwnLaeuft());
        h.InitCtrls(c.Cap, c.Anz, c.Bar);
        h.InitTime(240);
        h.Refresh();
        QVERIFY(c.AllHidden());
        h.Start();
        QVERIFY(!h.CntDwnLaeuft());
        QVERIFY(c.AllHidden());
        QVERIFY(!h.DecTime());
    }

    // Switching on shows the controls at once, even before Start, and switching off mid-run hides
    // them again.
    void switchingOffWhileRunningHidesControls() {
        TCtrls c;
        TVELKOGZtCntDwnHandler h;
        h.InitCtrls(c.Cap, c.Anz, c.Bar);
        h.InitTime(240);
        h.SetCntDwnBenutzt(true);
        QVERIFY(c.AllShown());
        h.Start();
        QVERIFY(h.DecTime());
        h.SetCntDwnBenutzt(false);
        QVERIFY(!h.CntDwnBenutzt());
        QVERIFY(c.AllHidden());
        h.SetCntDwnBenutzt(true);
        QVERIFY(c.AllShown());
    }

    // Keeps the rule: without a running count-down the label shows "---",
    // not the time the stopped run left; a start shows the full length.
    void reset2NullShowsNoTimeAndEmptiesBar() {
        TCtrls c;
        TVELKOGZtCntDwnHandler h;
        h.InitCtrls(c.Cap, c.Anz, c.Bar);
        h.InitTime(240);
        h.SetCntDwnBenutzt(true);
        // Start writes the full length into the label: 240 s shows as "4:0", and five ticks later
        // 235 s shows as "3:55".
        h.Start();
        QCOMPARE(c.Anz->text(), QStringLiteral("4:0"));
        for (int i = 0; i < 5; ++i) QVERIFY(h.DecTime());
        c.Anz->setText(h.RestZtFmt());
        QCOMPARE(c.Anz->text(), QStringLiteral("3:55"));
        h.Reset2Null();
        QCOMPARE(c.Anz->text(), QStringLiteral("---"));
        QCOMPARE(c.Bar->value(), 0);
        QCOMPARE(h.RestZt(), 0);
        QVERIFY(!h.CntDwnLaeuft());
        QVERIFY(!h.DecTime());
        // A new run starts from the full length again, a changed one too.
        h.InitTime(60);
        QCOMPARE(c.Anz->text(), QStringLiteral("---"));
        h.Start();
        QCOMPARE(c.Anz->text(), QStringLiteral("1:0"));
        h.Reset2Null();
        h.InitTime(240);
        h.Start();
        QCOMPARE(h.RestZt(), 240);
        QCOMPARE(c.Bar->value(), 240);
        QVERIFY(h.DecTime());
        QCOMPARE(h.RestZtFmt(), QStringLiteral("3:59"));
    }
};

// The controls are widgets, so the test runs with a full GUI application object.
QTEST_MAIN(TstCountdown)
#include "tst_countdown.moc"
