/*
 * Tests the day streak. StreakOf turns a list of training days into the current and longest runs
 * of consecutive days, seen from a given today. LocalDayOf maps a moment to its day on the local
 * clock, and StreakText words a day count. Days builds the lists from offset strings against a
 * fixed today, so no case depends on the real date.
 */
#include "streak.h"

#include <QtTest>

using namespace kog;

namespace {

// Days written as offsets from today: "-2 -1 0".
QList<QDate> Days(const QString &offsets, const QDate &today) {
    QList<QDate> days;
    // Offsets are kept as given, duplicates and order included, so StreakOf must cope with both.
    for (const QString &o : offsets.split(QLatin1Char(' '), Qt::SkipEmptyParts)) days.append(today.addDays(o.toInt()));
    return days;
}

} // namespace

class TstStreak : public QObject {
    Q_OBJECT

private slots:
    void streakOfDays_data() {
        QTest::addColumn<QString>("days");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("longest");
        QTest::newRow("no day") << "" << 0 << 0;
        QTest::newRow("today only") << "0" << 1 << 1;
        // A run ending yesterday still counts as current; one ending two days back gives current 0
        // but still counts as the longest.
        QTest::newRow("yesterday only: not broken yet") << "-1" << 1 << 1;
        QTest::newRow("the day before yesterday: broken") << "-2" << 0 << 1;
        QTest::newRow("five days up to today") << "-4 -3 -2 -1 0" << 5 << 5;
        QTest::newRow("four days up to yesterday") << "-4 -3 -2 -1" << 4 << 4;
        // With days -5 -4 -3 -1 0, the gap at -2 splits them into runs of 3 and 2, and only the
        // run touching today is current.
        QTest::newRow("a gap breaks the run") << "-5 -4 -3 -1 0" << 2 << 3;
        QTest::newRow("one day missing yesterday") << "-3 -2 0" << 1 << 2;
        QTest::newRow("several runs a day, any order") << "0 -1 0 -2 -1" << 3 << 3;
        QTest::newRow("longest far back") << "-40 -39 -38 -37 -10 0" << 1 << 4;
        // Days after today count for the longest run but not the current one: -1 0 1 2 gives
        // current 2 and longest 4.
        QTest::newRow("clock set back: later days do not count now") << "-1 0 1 2" << 2 << 4;
        QTest::newRow("clock set back past a gap") << "2 3" << 0 << 2;
    }
    void streakOfDays() {
        QFETCH(QString, days);
        QFETCH(int, current);
        QFETCH(int, longest);
        const QDate today(2026, 3, 1); // a month line and a short February behind it
        const TStreak s = StreakOf(Days(days, today), today);
        QCOMPARE(s.Current, current);
        QCOMPARE(s.Longest, longest);
    }

    void dayLineLiesAtLocalMidnight() {
        const QDate day(2026, 12, 16);
        // One millisecond before midnight still belongs to its day, and midnight itself starts the
        // next.
        QCOMPARE(LocalDayOf(QDateTime(day, QTime(23, 59, 59, 999))), day);
        QCOMPARE(LocalDayOf(QDateTime(day.addDays(1), QTime(0, 0))), day.addDays(1));
        // A moment stored in UTC is the day of the local clock.
        const QDateTime lateLocal(day, QTime(23, 30));
        QCOMPARE(LocalDayOf(lateLocal.toUTC()), day);
        // Trained at 23:59 and again at 00:01: two days in a row.
        const QList<QDate> two{LocalDayOf(QDateTime(day, QTime(23, 59))),
                               LocalDayOf(QDateTime(day.addDays(1), QTime(0, 1)))};
        QCOMPARE(StreakOf(two, day.addDays(1)).Current, 2);
    }

    void streakWords() {
        QCOMPARE(StreakText(1), QStringLiteral("1 Tag in Folge"));
        QCOMPARE(StreakText(5), QStringLiteral("5 Tage in Folge"));
        // Only a count of exactly 1 takes the singular; 0 takes the plural.
        QCOMPARE(StreakText(0), QStringLiteral("0 Tage in Folge"));
    }
};

// No widgets are used, so no GUI application is created.
QTEST_GUILESS_MAIN(TstStreak)
#include "tst_streak.moc"
