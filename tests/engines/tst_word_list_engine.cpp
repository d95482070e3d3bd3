#include "kog_error.h"
#include "word_list_engine.h"
#include "word_lists.h"

#include <QSet>
#include <QtTest>

using namespace kog;

Q_DECLARE_METATYPE(TVELKOGWortArt)
Q_DECLARE_METATYPE(TT7AbfragListnLaengLvlWert)

namespace {
// Page values of the word-list exercise: its time multiplier and the global one.
constexpr int ZeitMult = 50;
constexpr int TimeMult = 10;

// The sublist a word of the kind comes from, or -1.
int SublistOf(TVELKOGWortArt art, const QString &word) {
    for (int list = 0; list < WortListenAnzahl; ++list)
        for (int i = 0; i < GetWortListenLaenge(art); ++i)
            if (GetWortAusListe(art, list, i) == word) return list;
    return -1;
}
} // namespace

class TstWordListEngine : public QObject {
    Q_OBJECT

    TRandomSource rnd;
    std::unique_ptr<TVELVProc> proc;
    std::unique_ptr<TWordListEngine> engine;

    // The choice-list positions of the shown words.
    QList<int> Shown() const {
        QList<int> shown;
        for (int i = 0; i < engine->Entries().Count(); ++i)
            if (proc->IsAntwortIdxInFrageSet(i)) shown << i;
        return shown;
    }
    // A new task with the word kind and list size of the last one, answered
    // right (the shown words) or wrong (none); the engine steps its level.
    TWordListAnswer Answer(bool right) {
        engine->NewTask(engine->WortArt(), engine->ListnLaengLvl());
        return engine->CheckAnswer(right ? Shown() : QList<int>{});
    }

private slots:
    void init() {
        rnd.SetSeed(99);
        proc = std::make_unique<TVELVProc>(rnd);
        engine = std::make_unique<TWordListEngine>(*proc, rnd);
        engine->StartRun();
    }

    void choiceListQuarterFromEachSublist_data() {
        QTest::addColumn<TVELKOGWortArt>("art");
        QTest::addColumn<TT7AbfragListnLaengLvlWert>("size");
        QTest::addColumn<int>("entries");
        QTest::newRow("objects leicht") << waObj << t7lvlKlein << 24;
        QTest::newRow("names mittel") << waName << t7lvlMittel << 48;
        QTest::newRow("vocabulary schwer") << waVok << t7lvlGross << 96;
        QTest::newRow("vocabulary leicht") << waVok << t7lvlKlein << 24;
    }
    void choiceListQuarterFromEachSublist() {
        QFETCH(TVELKOGWortArt, art);
        QFETCH(TT7AbfragListnLaengLvlWert, size);
        QFETCH(int, entries);
        const TWordListTask task = engine->NewTask(art, size);
        const TVELStringList &e = engine->Entries();
        QCOMPARE(e.Count(), entries);
        QCOMPARE(task.Auswahl.Count(), entries);
        int perList[WortListenAnzahl] = {};
        QSet<QString> distinct;
        for (int i = 0; i < e.Count(); ++i) {
            const int list = SublistOf(art, e[i]);
            QVERIFY2(list >= 0, qPrintable(e[i]));
            ++perList[list];
            distinct.insert(e[i]);
            // The choice at position i belongs to entry i: the word, or for vocabulary its first meaning.
            const QString choice = art == waVok ? TVELVProc::GetErstBedtg(e[i]) : e[i];
            QCOMPARE(task.Auswahl[i], choice);
            QVERIFY(!task.Auswahl[i].contains(u'*'));
        }
        QCOMPARE(distinct.size(), entries);
        for (int n : perList) QCOMPARE(n, entries / 4);
    }

    // The memo shows the level's number of words, "-" and the word (for vocabulary the English side).
    void shownWordsAreTheQuestionSet_data() {
        QTest::addColumn<TVELKOGWortArt>("art");
        QTest::newRow("objects") << waObj;
        QTest::newRow("names") << waName;
        QTest::newRow("vocabulary") << waVok;
    }
    void shownWordsAreTheQuestionSet() {
        QFETCH(TVELKOGWortArt, art);
        engine->SetLevel(7);
        const TWordListTask task = engine->NewTask(art, t7lvlMittel);
        QCOMPARE(task.Fragen.Count(), 7);
        QStringList expected, memo = task.Fragen.ToStringList();
        for (int pos : Shown()) expected << QStringLiteral("-") + engine->Entries()[pos].section(u'=', 0, 0);
        expected.sort();
        memo.sort();
        QCOMPARE(memo, expected);
        QVERIFY(!engine->Answered());
    }

    void selectionJudged_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("missed");
        QTest::newRow("exactly the shown set") << "none" << true << 0;
        QTest::newRow("shown set plus one more") << "extra" << false << 0;
        QTest::newRow("one shown entry missing") << "missing" << false << 1;
        QTest::newRow("nothing selected") << "empty" << false << 4;
        QTest::newRow("everything selected") << "all" << false << 0;
    }
    void selectionJudged() {
        QFETCH(QString, change);
        QFETCH(bool, right);
        QFETCH(int, missed);
        engine->SetLevel(4);
        engine->NewTask(waObj, t7lvlKlein);
        const QList<int> shown = Shown();
        QCOMPARE(shown.size(), 4);
        QList<int> selected = shown;
        if (change == "extra") {
            for (int i = 0; i < 24; ++i)
                if (!shown.contains(i)) { selected << i; break; }
        } else if (change == "missing") {
            selected.removeAt(2);
        } else if (change == "empty") {
            selected.clear();
        } else if (change == "all") {
            selected.clear();
            for (int i = 0; i < 24; ++i) selected << i;
        }
        const TWordListAnswer a = engine->CheckAnswer(selected);
        QVERIFY(!a.DoubleEntry);
        QCOMPARE(a.Right, right);
        QCOMPARE(a.Missed.size(), missed);
        if (change == "missing") {
            QCOMPARE(a.Missed, QList<int>{shown[2]});
            QCOMPARE(TWordListEngine::MarkMissed(QStringLiteral("Kabel")), QStringLiteral(">> *Kabel"));
        }
        if (change == "empty") QCOMPARE(a.Missed, shown);
        QVERIFY(engine->Answered());
    }

    // Two entries with the same English side both count: leaving out either is wrong.
    void sameEnglishSideBothCount() {
        // Sublist 0 of the vocabulary holds "among=unter" and "among=zwischen";
        // at level 96 of "schwer" every entry is shown, so both are among them.
        TWordListTask task;
        int unter = -1, zwischen = -1;
        for (int tries = 0; tries < 50 && (unter < 0 || zwischen < 0); ++tries) {
            engine->SetLevel(96);
            task = engine->NewTask(waVok, t7lvlGross);
            unter = task.Auswahl.ToStringList().indexOf(QStringLiteral("unter"));
            zwischen = task.Auswahl.ToStringList().indexOf(QStringLiteral("zwischen"));
        }
        QVERIFY(unter >= 0 && zwischen >= 0);
        const QStringList memo = task.Fragen.ToStringList();
        QCOMPARE(memo.count(QStringLiteral("-among")), 2);
        QList<int> all = Shown();
        all.removeOne(zwischen);
        const TWordListAnswer a = engine->CheckAnswer(all);
        QVERIFY(!a.Right);
        QCOMPARE(a.Missed, QList<int>{zwischen});
    }

    void secondCheckIsADoubleEntry() {
        engine->NewTask(waName, t7lvlKlein);
        const TWordListAnswer first = engine->CheckAnswer(Shown());
        QVERIFY(first.Right);
        QCOMPARE(first.LevelBefore, 2);
        QCOMPARE(first.LevelAfter, 3);
        const TWordListAnswer second = engine->CheckAnswer(Shown());
        QVERIFY(second.DoubleEntry);
        QVERIFY(!second.Right);
        QCOMPARE(engine->Level(), 3); // a double entry leaves the level
        // A new task can be answered again.
        engine->NewTask(waName, t7lvlKlein);
        QVERIFY(!engine->CheckAnswer({}).DoubleEntry);
    }

    void positionOutsideTheChoiceListRaises() {
        engine->NewTask(waObj, t7lvlKlein);
        QVERIFY_THROWS_EXCEPTION(EKogError, engine->CheckAnswer({24}));
        QVERIFY(!engine->Answered());
    }

    void displayTimeGrowsWithTheLevel() {
        QCOMPARE(engine->Level(), 2);
        QCOMPARE(engine->NewTask(waObj, t7lvlKlein).Fragen.Count(), 2);
        QCOMPARE(engine->DisplayTimeMs(ZeitMult, TimeMult), 2400);
        Answer(true);
        Answer(true);
        QCOMPARE(engine->NewTask(waObj, t7lvlKlein).Fragen.Count(), 4);
        QCOMPARE(engine->DisplayTimeMs(ZeitMult, TimeMult), 4800);
        // The multipliers come from the caller.
        QCOMPARE(engine->DisplayTimeMs(0, 1), 7 * 40);
    }

    void levelNeverBelowTwo() {
        Answer(true);
        QCOMPARE(engine->Level(), 3);
        Answer(false);
        Answer(false);
        Answer(false);
        QCOMPARE(engine->Level(), 2);
        QCOMPARE(engine->NewTask(waVok, t7lvlKlein).Fragen.Count(), 2);
    }

    // Mended: the level stops at the size of the choice list, so a task can always be drawn.
    void levelCappedAtTheChoiceList_data() {
        QTest::addColumn<TT7AbfragListnLaengLvlWert>("size");
        QTest::addColumn<int>("cap");
        QTest::newRow("leicht") << t7lvlKlein << 24;
        QTest::newRow("mittel") << t7lvlMittel << 48;
        QTest::newRow("schwer") << t7lvlGross << 96;
    }
    void levelCappedAtTheChoiceList() {
        QFETCH(TT7AbfragListnLaengLvlWert, size);
        QFETCH(int, cap);
        QCOMPARE(TWordListEngine::MaxLevel(size), cap);
        engine->SetLevel(cap - 1);
        engine->NewTask(waName, size);
        Answer(true);
        QCOMPARE(engine->Level(), cap);
        Answer(true);
        QCOMPARE(engine->Level(), cap);
        QCOMPARE(engine->NewTask(waName, size).Fragen.Count(), cap);
        // A level raised past the cap elsewhere is brought back by the next task.
        engine->SetLevel(300);
        QCOMPARE(engine->NewTask(waName, size).Fragen.Count(), cap);
        QCOMPARE(engine->Level(), cap);
        Answer(false);
        QCOMPARE(engine->Level(), cap - 1);
    }

    // Mended: the draw needs a quarter of the entries from each list, so a
    // shorter list is refused instead of drawing for ever.
    void drawNeedsAQuarterFromEachList_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("refused");
        QTest::newRow("24 from lists of 5") << 24 << 5 << true;
        QTest::newRow("24 from lists of 6") << 24 << 6 << false;
        QTest::newRow("96 from lists of 23") << 96 << 23 << true;
        QTest::newRow("96 from lists of 24") << 96 << 24 << false;
    }
    void drawNeedsAQuarterFromEachList() {
        QFETCH(int, entries);
        QFETCH(int, words);
        QFETCH(bool, refused);
        const auto word = [](int list, int index) { return QStringLiteral("%1/%2").arg(list).arg(index); };
        if (refused) {
            QVERIFY_THROWS_EXCEPTION(EKogError, TWordListEngine::DrawEntries(entries, words, word, rnd));
            return;
        }
        const TVELStringList drawn = TWordListEngine::DrawEntries(entries, words, word, rnd);
        QCOMPARE(drawn.Count(), entries);
        // Lists exactly a quarter long: every word of every list is used once.
        const QStringList all = drawn.ToStringList();
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), entries);
        for (int list = 0; list < 4; ++list)
            for (int i = 0; i < words; ++i) QVERIFY(all.contains(word(list, i)));
    }

    void kindsWithoutListsAreRefused() {
        QVERIFY_THROWS_EXCEPTION(EKogError, engine->BuildWordEntries(waAbstr, t7lvlKlein));
        QVERIFY_THROWS_EXCEPTION(EKogError, engine->BuildWordEntries(waPseudoWort, t7lvlKlein));
    }

    void newRunAndOptionsResetLevelAndAnswer() {
        engine->SetLevel(9);
        engine->NewTask(waObj, t7lvlKlein);
        engine->CheckAnswer({});
        engine->ChangeOptions(waVok, t7lvlGross);
        QCOMPARE(engine->Level(), 2);
        QVERIFY(!engine->Answered());
        QCOMPARE(engine->WortArt(), waVok);
        QCOMPARE(engine->ListnLaengLvl(), t7lvlGross);
        engine->SetLevel(5);
        engine->SetAnswered(true);
        engine->StartRun();
        QCOMPARE(engine->Level(), 2);
        QVERIFY(!engine->Answered());
    }
};

QTEST_GUILESS_MAIN(TstWordListEngine)
#include "tst_word_list_engine.moc"
