/*
 * Tests the memorise-text engine without a window, using Qt Test's data-driven slots: each _data
 * slot fills a table of rows, and its partner slot fetches one row per run. Generated strings are
 * matched against a regular expression for each kind. Display times are compared with worked
 * numbers, the time factor with its accepted range, and typed answers with the rules on letter
 * case and surrounding blanks.
 */
#include "memorise_text_engine.h"
#include "random.h"

#include <QRegularExpression>
#include <QtTest>

using namespace kog;

// The memorise-text exercise without any window: strings, times and answers.
class TstMemoriseTextEngine : public QObject {
    Q_OBJECT

private slots:
    void generatedStrings_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("pseudo-word 1: one vowel") << int(Tst0OptnPseudoWo) << 1 << "^[AEIOU]$";
        // Vowels and consonants alternate, so length 4 gives CVCV and length 5 ends on a
        // consonant, CVCVC.
        QTest::newRow("pseudo-word 4: CVCV") << int(Tst0OptnPseudoWo) << 4
                                            << "^[BCDFGHJKLMNPQRSTVWXYZ][AEIOU][BCDFGHJKLMNPQRSTVWXYZ][AEIOU]$";
        QTest::newRow("pseudo-word 5 ends with a consonant")
            << int(Tst0OptnPseudoWo) << 5 << "^([BCDFGHJKLMNPQRSTVWXYZ][AEIOU]){2}[BCDFGHJKLMNPQRSTVWXYZ]$";
        QTest::newRow("letters") << int(Tst0OptnBu) << 7 << "^[A-Z]{7}$";
        QTest::newRow("digits") << int(Tst0OptnZahln) << 6 << "^[0-9]{6}$";
        QTest::newRow("letters and digits") << int(Tst0OptnBuUZahlnGrKl) << 8 << "^[A-Z0-9]{8}$";
    }
    void generatedStrings() {
        QFETCH(int, kind);
        QFETCH(int, length);
        QFETCH(QString, pattern);
        TRandomSource rnd;
        // With a fixed seed the 200 draws are the same on every run, so QVERIFY2 can print the
        // failing string and it will recur.
        rnd.SetSeed(1);
        const QRegularExpression re(pattern);
        for (int i = 0; i < 200; ++i) {
            const QString s = TMemoriseTextEngine::GenerateText(static_cast<TVELTxtOptionTst0>(kind), length, rnd);
            QVERIFY2(re.match(s).hasMatch(), qPrintable(s));
        }
    }

    // Display time: (page multiplier 3 + 4 × global multiplier 10) × length × factor.
    void displayTimeFromLevelAndFactor_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("factor");
        QTest::addColumn<int>("ms");
        // Worked number: 3 + 4 × 10 = 43, so 43 × 3 × 10 = 1290 for length 3 at factor 10, 43 × 3
        // × 1 = 129 at factor 1, and 43 × 8 × 10 = 3440 for length 8.
        QTest::newRow("length 3, normal") << 3 << 10 << 1290;
        QTest::newRow("length 3, visual") << 3 << 1 << 129;
        QTest::newRow("length 8, normal") << 8 << 10 << 3440;
    }
    void displayTimeFromLevelAndFactor() {
        QFETCH(int, level);
        QFETCH(int, factor);
        QFETCH(int, ms);
        TRandomSource rnd;
        TMemoriseTextEngine engine(rnd);
        engine.StartRun();
        engine.SetLevel(level);
        engine.SetTimeFactor(factor);
        // The two arguments are the page multiplier 3 and the global multiplier 10; the level set
        // above supplies the length.
        QCOMPARE(engine.DisplayTimeMs(3, 10), ms);
    }

    void timeFactorOutsideItsRangeIsTen() {
        TRandomSource rnd;
        TMemoriseTextEngine engine(rnd);
        // Values outside the range fall back to 10 rather than to the nearest bound, as 51 and 0
        // show; 50 is still accepted.
        engine.SetTimeFactor(51);
        QCOMPARE(engine.TimeFactor(), 10);
        engine.SetTimeFactor(0);
        QCOMPARE(engine.TimeFactor(), 10);
        engine.SetTimeFactor(50);
        QCOMPARE(engine.TimeFactor(), 50);
    }

    void caseAndBlanks_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("transform");
        QTest::addColumn<bool>("right");
        QTest::newRow("pseudo-word typed in lower case") << int(Tst0OptnPseudoWo) << "lower" << true;
        // Pseudo-words accept lower case, but mixed strings must keep the case they were shown in.
        QTest::newRow("mixed, lower case is wrong") << int(Tst0OptnBuUZahlnGrKl) << "lower" << false;
        QTest::newRow("mixed, as shown") << int(Tst0OptnBuUZahlnGrKl) << "same" << true;
        // Rule: blanks around an answer count for nothing; one inside is a fault.
        QTest::newRow("leading blank") << int(Tst0OptnBu) << "lead" << true;
        QTest::newRow("trailing blank") << int(Tst0OptnZahln) << "trail" << true;
        QTest::newRow("blanks and a tab around, mixed") << int(Tst0OptnBuUZahlnGrKl) << "around" << true;
        QTest::newRow("blank inside") << int(Tst0OptnPseudoWo) << "inside" << false;
    }
    void caseAndBlanks() {
        QFETCH(int, kind);
        QFETCH(QString, transform);
        QFETCH(bool, right);
        // The shared random source is not seeded here, so the shown string changes from run to
        // run; only the rules tested must hold for every string.
        TMemoriseTextEngine engine(Random::Source());
        const auto k = static_cast<TVELTxtOptionTst0>(kind);
        QString shown;
        // Mixed strings need a letter for the case rule to bite.
        do shown = engine.NewTask(k);
        while (k == Tst0OptnBuUZahlnGrKl && transform == QStringLiteral("lower") && shown.toLower() == shown);
        // Each transform builds the typed answer from the shown string; "same" leaves it as it is.
        QString answer = shown;
        if (transform == QStringLiteral("lower")) answer = shown.toLower();
        if (transform == QStringLiteral("lead")) answer = QStringLiteral(" ") + shown;
        if (transform == QStringLiteral("trail")) answer = shown + QStringLiteral(" ");
        // A tab counts as a blank around the answer, just as spaces do.
        if (transform == QStringLiteral("around")) answer = QStringLiteral("  ") + shown + QStringLiteral("\t ");
        // The blank goes after the first character, so it always falls inside a non-empty answer.
        if (transform == QStringLiteral("inside")) answer = shown.left(1) + QStringLiteral(" ") + shown.mid(1);
        QCOMPARE(engine.IsRight(answer, k), right);
    }

};

// QTEST_MAIN builds a main that runs every private slot, and the moc include supplies the Q_OBJECT
// code for this class, which is declared in the .cpp file.
QTEST_MAIN(TstMemoriseTextEngine)
#include "tst_memorise_text_engine.moc"
