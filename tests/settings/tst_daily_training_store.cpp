// The daily training's plan and history in the settings file: stored and
// read back, odd values made sound, the history bounded, the averages.
#include "daily_training_store.h"
#include "ini_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kog;

// Lets TTrainingPlan serve as a QTest data column and as an argument to QCOMPARE.
Q_DECLARE_METATYPE(TTrainingPlan)

namespace {

// The default exercise list, in the order the plan uses when the file gives no usable list.
const QList<TVELTstArt> AllSix{ttMT, ttGE, ttSF, ttMM, ttRe, ttWO};

// Fixed points in time on one day of one month, in UTC, so entries written with ISO dates read
// back to the same value; the hour defaults to noon.
QDateTime At(int day, int hour = 12) { return QDateTime(QDate(2026, 12, day), QTime(hour, 0), Qt::UTC); }

} // namespace

class TstDailyTrainingStore : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString FileName() const { return dir.filePath(QStringLiteral("V.ini")); }
    // Replaces the whole file with the given bytes, so a test controls exactly what the reader
    // sees.
    void WriteFile(const QByteArray &bytes) {
        QFile f(FileName());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

private slots:
    // Every test starts with no settings file; the folder itself is kept for the whole test class.
    void init() { QFile::remove(FileName()); }

    void defaultPlanIsTheSixTabsInTabOrderTwoMinutesEach() {
        TVELIni ini(FileName());
        const TTrainingPlan plan = ReadTrainingPlan(ini);
        QCOMPARE(plan.Uebungen, AllSix);
        QCOMPARE(plan.Minuten, 2);
    }

    // 17 minutes lies inside the accepted range 1 to 30 (rows 181 to 184), so the plan must come
    // back unchanged.
    void planIsStoredAndReadBack() {
        const TTrainingPlan plan{{ttRe, ttMT, ttWO}, 17};
        {
            TVELIni ini(FileName());
            // Other settings stay as they are.
            ini.WriteString(QStringLiteral("STARTPARAM"), QStringLiteral("HiGrFarb"), QStringLiteral("clYellow"));
            WriteTrainingPlan(ini, plan);
        }
        // A new object reads what the first one left in the file, not a copy kept in memory.
        TVELIni again(FileName());
        QCOMPARE(ReadTrainingPlan(again), plan);
        QCOMPARE(again.ReadString(QStringLiteral("STARTPARAM"), QStringLiteral("HiGrFarb"), {}), QStringLiteral("clYellow"));
        QVERIFY(again.SectionExists(QString::fromLatin1(SectTagestraining)));
    }

    // Whatever the file holds, the plan read is one that can be played.
    void oddPlanValuesBecomeSound_data() {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<TTrainingPlan>("expected");
        const TTrainingPlan def{AllSix, 2};
        QTest::newRow("no section") << QByteArray() << def;
        QTest::newRow("empty list") << QByteArray("Uebungen=\nMinuten=5\n") << TTrainingPlan{AllSix, 5};
        // 5 and 4 are kept in the order given; 99, -1, "abc" and the empty item are dropped
        // without disturbing the rest.
        QTest::newRow("unknown kinds left out") << QByteArray("Uebungen=5,99,-1,abc,,4\n") << TTrainingPlan{{ttRe, ttMM}, 2};
        // Of these numbers only 1 (ttGE) is kept; 3, 6 and 8 are dropped, as the expected plan
        // shows.
        QTest::newRow("kinds without a tab left out") << QByteArray("Uebungen=3,6,8,1\n") << TTrainingPlan{{ttGE}, 2};
        // If no kind is left, the whole default list is used, not an empty plan.
        QTest::newRow("only unknown kinds") << QByteArray("Uebungen=42,x\n") << def;
        // Only the first occurrence of a kind is kept, in the order it first appears: 2, 0.
        QTest::newRow("duplicate kept once") << QByteArray("Uebungen=2,2,0,2\n") << TTrainingPlan{{ttSF, ttMT}, 2};
        QTest::newRow("blanks around numbers") << QByteArray("Uebungen= 7 , 0\n") << TTrainingPlan{{ttWO, ttMT}, 2};
        QTest::newRow("minutes 1") << QByteArray("Minuten=1\n") << TTrainingPlan{AllSix, 1};
        QTest::newRow("minutes 30") << QByteArray("Minuten=30\n") << TTrainingPlan{AllSix, 30};
        // Minutes outside 1 to 30, numbers that overflow, and text all fall back to 2.
        QTest::newRow("minutes 0") << QByteArray("Minuten=0\n") << def;
        QTest::newRow("minutes 31") << QByteArray("Minuten=31\n") << def;
        QTest::newRow("minutes negative") << QByteArray("Minuten=-4\n") << def;
        QTest::newRow("minutes huge") << QByteArray("Minuten=99999999999999\n") << def;
        QTest::newRow("minutes no number") << QByteArray("Minuten=zwei\n") << def;
    }
    void oddPlanValuesBecomeSound() {
        QFETCH(QByteArray, section);
        QFETCH(TTrainingPlan, expected);
        // An empty row writes no file at all, since init removed it; the plan then comes entirely
        // from the defaults.
        if (!section.isEmpty()) WriteFile("[TAGESTRAINING]\n" + section);
        TVELIni ini(FileName());
        QCOMPARE(ReadTrainingPlan(ini), expected);
    }

    // Scores with fractions, such as 4.5 and 3.25, must come back unchanged, and entries in the
    // order they were appended.
    void historyIsStoredAndReadBackOldestFirst() {
        const TCompletedTraining first{At(1), {{ttMT, 4.5}, {ttGE, 3.25}}};
        const TCompletedTraining second{At(2), {{ttRe, 7.0}}};
        {
            TVELIni ini(FileName());
            AppendTrainingHistory(ini, first);
            AppendTrainingHistory(ini, second);
        }
        TVELIni again(FileName());
        QCOMPARE(ReadTrainingHistory(again), (QList<TCompletedTraining>{first, second}));
    }

    void historyKeepsTheNewestTrainings() {
        // The object exists before the file is filled, so AppendTrainingHistory must work on the
        // file's current content.
        TVELIni ini(FileName());
        // A history at its bound, written as the file would hold it.
        QByteArray bytes("[TAGESTRAININGVERLAUF]\n");
        // Fills the history exactly to its bound: entry i ends i seconds after At(1) and gives
        // kind 0 the score i % 10.
        for (int i = 1; i <= MaxTrainingHistory; ++i)
            bytes += QStringLiteral("T%1=%2;0=%3\n")
                         .arg(i)
                         .arg(At(1).addSecs(i).toString(Qt::ISODate))
                         .arg(i % 10)
                         .toLatin1();
        WriteFile(bytes);
        const TCompletedTraining newest{At(20), {{ttWO, 9.0}}};
        AppendTrainingHistory(ini, newest);
        // A new temporary object reads the result, so the comparison sees the file and not the
        // appending object.
        const QList<TCompletedTraining> history = ReadTrainingHistory(TVELIni(FileName()));
        QCOMPARE(history.size(), MaxTrainingHistory);
        QCOMPARE(history.first().Ende, At(1).addSecs(2)); // the oldest one went
        QCOMPARE(history.last(), newest);
    }

    // A damaged entry or score is left out; the rest of the history stays.
    void oddHistoryEntriesAreLeftOut() {
        // Only T002 and T005 survive: T001 has no readable date, T003 is empty, and X004 has the
        // wrong key prefix. Within T002 only 0=5.5 is kept. Kind 3 has no tab, 99 is unknown,
        // "abc" and "nan" are not numbers, 11 and -1 are refused, the second 0 is a duplicate, and
        // "7" has no "=".
        WriteFile("[TAGESTRAININGVERLAUF]\n"
                  "T001=kein Datum;0=5\n"
                  "T002=2026-12-03T10:00:00Z;0=5.5;3=2;99=1;1=abc;2=11;4=-1;5=nan;0=9;7\n"
                  "T003=\n"
                  "X004=2026-12-04T10:00:00Z;0=1\n"
                  "T005=2026-12-05T10:00:00Z\n");
        TVELIni ini(FileName());
        const QList<TCompletedTraining> history = ReadTrainingHistory(ini);
        QCOMPARE(history.size(), 2);
        QCOMPARE(history.at(0), (TCompletedTraining{At(3, 10), {{ttMT, 5.5}}}));
        // A date without any scores still counts as a training, with an empty score list.
        QCOMPARE(history.at(1), (TCompletedTraining{At(5, 10), {}}));
    }

    void averageOfTheLastSevenTrainingsWithTheExercise() {
        QList<TCompletedTraining> history;
        // Ten trainings with memorise text (scores 1 to 10), one without it at the end.
        for (int i = 1; i <= 10; ++i) history.append({At(i), {{ttMT, double(i)}, {ttGE, 2.0}}});
        history.append({At(11), {{ttGE, 9.0}}});
        // Trainings without the exercise are skipped, not counted: the last seven with memorise
        // text are 4 to 10, so the eleventh training does not push 4 out.
        QCOMPARE(*AverageOfLastTrainings(history, ttMT, 7), (4 + 5 + 6 + 7 + 8 + 9 + 10) / 7.0);
        // Here the eleventh training counts, since it has ttGE: the last two are training 10 (2.0)
        // and training 11 (9.0).
        QCOMPARE(*AverageOfLastTrainings(history, ttGE, 2), (2.0 + 9.0) / 2);
        // An exercise that no training contains gives no average, and neither does an empty
        // history.
        QVERIFY(!AverageOfLastTrainings(history, ttRe, 7));
        QVERIFY(!AverageOfLastTrainings({}, ttMT, 7));
    }
};

QTEST_GUILESS_MAIN(TstDailyTrainingStore)
#include "tst_daily_training_store.moc"
