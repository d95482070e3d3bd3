/*
 * Tests the run statistics: each test opens a run with StartRunStats, feeds answers through
 * CountAnswer and clock ticks through TickRunStats and HoldRunScore, then reads the result record
 * from CalcStatParam and the stored score from RoundKennzahl. The run state is shared between
 * these calls and only StartRunStats resets it, so every test starts a run before anything else.
 * Data-driven slots pair each test with a _data table of rows.
 */
#include "kog_error.h"
#include "run_stats.h"

#include <QtTest>

using namespace kog;

namespace {

// Builds a settings record whose only explicit change is the exercise kind; tests then set further
// fields on the copy.
TVELPTstEinstellDta Settings(TVELTstArt kind) {
    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, kind);
    return rec;
}

// Answers written as "+3 -4": right or wrong, then the level.
void Answer(const QString &answers) {
    // Empty parts are skipped, so an empty string makes no CountAnswer call at all; "-9" becomes a
    // wrong answer at level 9.
    for (const QString &a : answers.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        CountAnswer(a.startsWith(QLatin1Char('+')), a.mid(1).toInt());
}

// Ticks of the run clock: each counts and holds the score.
void Ticks(int n) {
    // Each tick is followed by HoldRunScore, the step that lets a pending rise of the score take
    // effect.
    for (int i = 0; i < n; ++i) {
        TickRunStats();
        HoldRunScore();
    }
}

} // namespace

// QtTest runs each private slot as a test, once per row of its matching _data slot.
class TstRunStats : public QObject {
    Q_OBJECT

private slots:
    void resultRecordOfARun_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("kante");
        QTest::addColumn<int>("startSum");
        QTest::addColumn<int>("fixed");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("answers");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QList<int>>("counts"); // ProzOK, AvrgTime, AvrgTimeOK, AvrgAnz, AvrgAnzOK, MaxAnz
        QTest::addColumn<double>("score");
        QTest::addColumn<double>("stored");

        // Worked score: 580 / 1300 * 1.5 * 2 = 1.33846, which RoundKennzahl stores as 1.34.
        QTest::newRow("memorise text, four right") << int(ttMT) << 0 << 3 << 0 << QStringLiteral("Länge")
                                                   << "+3 +4 +5 +6" << 40 << QList<int>{100, 10, 10, 4, 4, 6}
                                                   << 580.0 / 1300.0 * 1.5 * 2 << 1.34;
        // Keeps the rule: the mean level of the answers never exceeds the
        // highest one; the start value 3 of the memorise text is no answer.
        QTest::newRow("memorise text, three right at 4")
            << int(ttMT) << 0 << 3 << 0 << QStringLiteral("Länge") << "+4 +4 +4" << 30
            << QList<int>{100, 10, 10, 4, 4, 4} << 480.0 / 1300.0 * 1.5 * 2 << 1.11;
        // 7^1.5 = 18.52, and 18.52 * 4 / 2400 * 66 * 2 = 4.074, stored as 4.07; 66 is the
        // card-field factor of the weighting table below.
        QTest::newRow("card field, fixed level 4") << int(ttMM) << 4 << 0 << 4 << QStringLiteral("Anzahl")
                                                   << "+7 +7" << 30 << QList<int>{100, 15, 15, 7, 7, 7}
                                                   << std::pow(7.0, 1.5) * 4 / 2400 * 66 * 2 << 4.07;
        // One right answer at level 25 with fixed level 50 and one tick weighs to 12.5, and the
        // expected record caps it at 10.
        QTest::newRow("weighted 12.5 is capped at 10") << int(ttNT) << 0 << 0 << 50 << QStringLiteral("x") << "+25"
                                                       << 1 << QList<int>{100, 1, 1, 25, 25, 25} << 10.0 << 10.0;
        // The raw score of the answers is above 0, but no right answer has
        // followed since the start, so the held score 0 stays.
        QTest::newRow("answers but none right") << int(ttNT) << 0 << 0 << 0 << QStringLiteral("Länge") << "-4 -5"
                                                << 10 << QList<int>{0, 5, 99999, 4, 0, 5} << 0.0 << 0.0;
        QTest::newRow("no answers") << int(ttNT) << 0 << 0 << 0 << QStringLiteral("Länge") << "" << 7
                                    << QList<int>{0, 0, 0, 0, 0, 0} << 0.0 << 0.0;
        // Without a level label the three level counts stay 0, yet the score is still 0.9 * 2,
        // with 0.9 being the bubbles factor.
        QTest::newRow("no level label") << int(ttSF) << 0 << 0 << 0 << QString() << "-9 +4" << 10
                                        << QList<int>{50, 5, 10, 0, 0, 0} << 0.9 * 2 << 1.8;
    }
    // Checks the whole record: the tick count equals iMeanTime, the answers give the attempt
    // counts, and the settings and fixed level come back unchanged.
    void resultRecordOfARun() {
        QFETCH(int, kind);
        QFETCH(int, kante);
        QFETCH(int, startSum);
        QFETCH(int, fixed);
        QFETCH(QString, label);
        QFETCH(QString, answers);
        QFETCH(int, ticks);
        QFETCH(QList<int>, counts);
        QFETCH(double, score);
        QFETCH(double, stored);
        auto settings = Settings(static_cast<TVELTstArt>(kind));
        settings.SetKantengroesse(kante);
        StartRunStats(startSum, fixed, settings, label);
        Answer(answers);
        Ticks(ticks);
        const TStatParam p = CalcStatParam();
        QCOMPARE(p.iMeanTime, ticks);
        // Counting every '+' and '-' in the string gives the number of answers, since each answer
        // carries exactly one sign.
        QCOMPARE(p.iAnzVers, int(answers.count(QLatin1Char('+')) + answers.count(QLatin1Char('-'))));
        QCOMPARE(p.iAnzVersOK, int(answers.count(QLatin1Char('+'))));
        QCOMPARE(p.iAnschlag, fixed);
        QCOMPARE(p.TstEinstllDta, settings);
        QCOMPARE((QList<int>{p.iProzVersOK, p.iAvrgTime, p.iAvrgTimeOK, p.iAvrgAnz, p.iAvrgAnzOK, p.iMaxAnz}), counts);
        QVERIFY2(std::abs(p.rKennzahl - score) < 1e-9, qPrintable(QString::number(p.rKennzahl, 'g', 17)));
        QCOMPARE(RoundKennzahl(p.rKennzahl), stored);
        // The record carries the date on which it was computed.
        QCOMPARE(p.dDate, QDate::currentDate());
    }

    // Raw score 1/900 (one right answer at level 1, fixed level 1, no ticks),
    // so the score shows the factor of the exercise kind.
    void scoreIsWeightedByExerciseKind_data() {
        // The expected score is factor * 2 / 900, so the weighting is checked in isolation; for
        // memorise text that is 1.5 * 2 / 900 = 0.00333.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("varInt");
        QTest::addColumn<bool>("varBool");
        QTest::addColumn<int>("varByte0");
        QTest::addColumn<int>("tstGroesse");
        QTest::addColumn<double>("factor");
        QTest::newRow("memorise text") << int(ttMT) << 0 << false << 0 << 0 << 1.5;
        QTest::newRow("faces, hard") << int(ttGE) << 0 << false << 1 << 0 << 1.6;
        QTest::newRow("faces, easy") << int(ttGE) << 0 << false << 0 << 0 << 0.8;
        QTest::newRow("bubbles") << int(ttSF) << 0 << false << 0 << 0 << 0.9;
        QTest::newRow("name texts") << int(ttNT) << 0 << false << 0 << 0 << 1.0;
        QTest::newRow("card field 4") << int(ttMM) << 4 << false << 0 << 0 << 66.0;
        QTest::newRow("card field 4, graphic") << int(ttMM) << 4 << true << 0 << 0 << 66.0 * 1.4;
        QTest::newRow("arithmetic 3 digits") << int(ttRe) << 3 << false << 0 << 0 << 9.6;
        QTest::newRow("arithmetic 3 digits, shopping") << int(ttRe) << 3 << true << 0 << 0 << 24.0;
        QTest::newRow("graphic") << int(ttWE) << 0 << false << 0 << 0 << 1.0;
        QTest::newRow("word list small") << int(ttWO) << 0 << false << 0 << 0 << 2.5;
        QTest::newRow("word list medium") << int(ttWO) << 0 << false << 0 << 1 << 5.0;
        // A large word list in an intermediate test multiplies its own factor by 1.9: 7.5 * 1.9 =
        // 14.25.
        QTest::newRow("word list large, intermediate test") << int(ttWO) << 0 << false << 1 << 2 << 7.5 * 1.9;
        QTest::newRow("word list size 3 scores 0") << int(ttWO) << 0 << false << 0 << 3 << 0.0;
        QTest::newRow("intermediate test") << int(ttZwTst1) << 0 << false << 0 << 0 << 1.0;
    }
    void scoreIsWeightedByExerciseKind() {
        QFETCH(int, kind);
        QFETCH(int, varInt);
        QFETCH(bool, varBool);
        QFETCH(int, varByte0);
        QFETCH(int, tstGroesse);
        QFETCH(double, factor);
        auto settings = Settings(static_cast<TVELTstArt>(kind));
        settings.SetStellen(varInt);
        settings.SetGraphisch(varBool);
        settings.Setschwer(varByte0 != 0);
        settings.SetTstGroesse(TT7AbfragListnLaengLvl{static_cast<TT7AbfragListnLaengLvlWert>(tstGroesse)});
        // Fixed level 1 and no ticks leave the raw score at 1/900 once the single right answer at
        // level 1 is counted.
        StartRunStats(0, 1, settings, QStringLiteral("x"));
        CountAnswer(true, 1);
        const double expected = factor * 2 / 900;
        QVERIFY(std::abs(CalcStatParam().rKennzahl - expected) < 1e-12);
    }

    // Traces the held score: 220 / 1300 * 2 = 0.3385 after the first answer, then 2100 / 31300 * 2
    // = 0.1342 after 1010 ticks, then 2132 / 16150 * 2 = 0.2640 after a further right answer.
    void scoreRisesOnlyAfterARightAnswer() {
        StartRunStats(0, 0, Settings(ttNT), QStringLiteral("Länge"));
        CountAnswer(true, 2);
        Ticks(10);
        const double first = CalcStatParam().rKennzahl; // (20 + 200) / 1300
        QVERIFY(std::abs(first - 220.0 / 1300 * 2) < 1e-12);
        // A wrong answer alone must not lift the score, even where the raw value would rise.
        CountAnswer(false, 20); // raw (2000 + 100) / 1300 would rise
        QCOMPARE(CalcStatParam().rKennzahl, first);
        Ticks(1000); // a fall counts at once
        const double fallen = CalcStatParam().rKennzahl;
        QVERIFY(fallen < first);
        QVERIFY(std::abs(fallen - (2000.0 + 100) / (1010 * 30 + 1000) * 2) < 1e-12);
        CountAnswer(true, 2); // the rise counts once a right answer followed
        const double risen = CalcStatParam().rKennzahl;
        QVERIFY(std::abs(risen - (2000.0 + 66 * 2) / (505 * 30 + 1000) * 2) < 1e-12);
        // A new run forgets the held score.
        StartRunStats(0, 0, Settings(ttNT), QStringLiteral("Länge"));
        CountAnswer(true, 2);
        Ticks(10);
        QCOMPARE(CalcStatParam().rKennzahl, first);
    }

    // Keeps the rule: only the run clock's tick holds the score, so looking at
    // the score (short statistics, saving) never changes what follows.
    void computingTheScoreChangesNothing() {
        // Plays the same run twice, once with extra CalcStatParam calls in between, and returns
        // the score before and after one last tick.
        const auto play = [](bool lookInBetween) {
            StartRunStats(0, 0, Settings(ttNT), QStringLiteral("Länge"));
            CountAnswer(true, 2);
            Ticks(10);
            CountAnswer(true, 20);
            if (lookInBetween) CalcStatParam();
            CountAnswer(false, 20);
            if (lookInBetween) CalcStatParam();
            QList<double> scores{CalcStatParam().rKennzahl};
            Ticks(1);
            scores << CalcStatParam().rKennzahl;
            return scores;
        };
        const QList<double> unseen = play(false);
        QCOMPARE(play(true), unseen);
        // The rise of the right answer at level 20 waited for a tick that
        // never came before the wrong answer: the held score stays.
        QVERIFY(std::abs(unseen.at(0) - 220.0 / 1300 * 2) < 1e-12);
    }

    // 5 * 30000 * 30000 = 4.5e9, above the 32-bit limit of about 2.147e9, so both reading and
    // holding the score must raise EKogError.
    void integerOverflowOfScoreRaisesError() {
        StartRunStats(0, 0, Settings(ttNT), QStringLiteral("Länge"));
        CountAnswer(true, 30000); // 5 * 30000 * 30000 does not fit 32 bits
        TickRunStats();
        QVERIFY_THROWS_EXCEPTION(EKogError, CalcStatParam());
        QVERIFY_THROWS_EXCEPTION(EKogError, HoldRunScore());
    }

    // Rounding goes to two decimals; an exact half goes to the even neighbour, so 0.125 becomes
    // 0.12 and 0.375 becomes 0.38.
    void roundingKeepsTwoDecimalsHalvesToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("1.33846") << 1.33846 << 1.34;
        QTest::newRow("2.746") << 2.746 << 2.75;
        QTest::newRow("half down to even") << 0.125 << 0.12;
        QTest::newRow("half up to even") << 0.375 << 0.38;
        QTest::newRow("10") << 10.0 << 10.0;
    }
    void roundingKeepsTwoDecimalsHalvesToEven() {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(RoundKennzahl(value), rounded);
    }
};

// Generates main() to run every slot; the moc include is needed because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(TstRunStats)
#include "tst_run_stats.moc"
