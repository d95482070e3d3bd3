#include "bubble_count_engine.h"
#include "random.h"

#include <QSet>
#include <QtTest>

using namespace kog;

namespace {
// Page values of the bubble count: its time multiplier and the global one.
constexpr int ZeitMult = 1;
constexpr int TimeMult = 10;

int Bubbles(const QStringList &pond, QChar bubble) {
    int n = 0;
    for (const QString &line : pond) n += int(line.count(bubble));
    return n;
}
} // namespace

// The engine of the bubble count: the bubbles of a task, the level and its
// bounds, the bubble character and the reading of a count.
class TstBubbleCountEngine : public QObject {
    Q_OBJECT

    TRandomSource rnd;

private slots:
    void init() { rnd.SetSeed(17); }

    void firstTaskShowsFiveToSevenBubblesFor1190Ms() {
        QSet<int> counts;
        for (int run = 0; run < 60; ++run) {
            TBubbleCountEngine e(rnd);
            e.StartRun();
            const QStringList &pond = e.NewTask(u'o');
            QVERIFY(e.Count() >= 5 && e.Count() <= 7);
            QCOMPARE(Bubbles(pond, u'o'), e.Count());
            QCOMPARE(e.DisplayTimeMs(ZeitMult, TimeMult), 1190);
            counts.insert(e.Count());
        }
        QCOMPARE(counts, (QSet<int>{5, 6, 7}));
    }

    // Every bubble has a place of its own, up to a pond full of bubbles, and
    // the pond keeps its ten lines of 39 positions.
    void bubblesNeverShareAPlace_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("start") << 7;
        QTest::newRow("crowded") << 200;
        QTest::newRow("pond full at the cap") << 390;
    }
    void bubblesNeverShareAPlace() {
        QFETCH(int, level);
        TBubbleCountEngine e(rnd);
        for (int task = 0; task < 20; ++task) {
            e.SetLevel(level);
            const QStringList &pond = e.NewTask(u'#');
            QCOMPARE(pond.size(), 10);
            for (const QString &line : pond) QCOMPARE(line.size(), 39);
            QCOMPARE(Bubbles(pond, u'#'), e.Count());
            QVERIFY(e.Count() >= level - 2 && e.Count() <= level);
        }
    }

    // Mended: the level rose without bound, and once more bubbles were asked
    // for than the pond holds, placing them never ended.
    void levelStaysWithinThePond_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("kept");
        QTest::newRow("below the minimum") << 3 << 7;
        QTest::newRow("at the cap") << 390 << 390;
        QTest::newRow("one above the cap") << 391 << 390;
        QTest::newRow("far above the cap") << 5000 << 390;
    }
    void levelStaysWithinThePond() {
        QFETCH(int, level);
        QFETCH(int, kept);
        TBubbleCountEngine e(rnd);
        e.SetLevel(level);
        e.NewTask(u'o');
        QCOMPARE(e.Level(), kept);
        QVERIFY(e.Count() <= TBubbleCountEngine::PondPositions);
        QCOMPARE(Bubbles(e.Pond(), u'o'), e.Count());
        QCOMPARE(TBubbleCountEngine::MaxLevel, 390);
    }

    // Mended: a blank or empty field made every position "hold" the bubble
    // or failed the read; a task takes the trimmed first character, else "o".
    void bubbleOfTheField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("bubble");
        QTest::newRow("default") << "o" << "o";
        QTest::newRow("blanks around") << "  x " << "x";
        QTest::newRow("empty") << "" << "o";
        QTest::newRow("only blanks") << "   " << "o";
        QTest::newRow("two characters") << "ab" << "a";
    }
    void bubbleOfTheField() {
        QFETCH(QString, field);
        QFETCH(QString, bubble);
        QCOMPARE(QString(TBubbleCountEngine::BubbleOf(field)), bubble);
        TBubbleCountEngine e(rnd);
        e.NewTask(TBubbleCountEngine::BubbleOf(field));
        QCOMPARE(Bubbles(e.Pond(), bubble.at(0)), e.Count());
    }

    void fieldLeftWithMoreOrLessThanOneCharacter_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("kept");
        QTest::newRow("one character") << "x" << "x";
        QTest::newRow("one character between blanks") << " x " << " x ";
        QTest::newRow("two characters") << "ab" << "*";
        QTest::newRow("only blanks") << "  " << "*";
        QTest::newRow("empty") << "" << "*";
    }
    void fieldLeftWithMoreOrLessThanOneCharacter() {
        QFETCH(QString, field);
        QFETCH(QString, kept);
        QCOMPARE(TBubbleCountEngine::CheckedBubbleField(field), kept);
    }

    void countIsReadAsAWholeNumber_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("count");
        QTest::newRow("number") << "7" << 7;
        QTest::newRow("blanks around") << " 12 " << 12;
        QTest::newRow("letters") << "sieben" << 0;
        QTest::newRow("mixed") << "7a" << 0;
    }
    void countIsReadAsAWholeNumber() {
        QFETCH(QString, answer);
        QFETCH(int, count);
        QCOMPARE(TBubbleCountEngine::ReadCount(answer), count);
    }
};

QTEST_GUILESS_MAIN(TstBubbleCountEngine)
#include "tst_bubble_count_engine.moc"
