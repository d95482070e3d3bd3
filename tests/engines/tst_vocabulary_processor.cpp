/*
 * Tests for the processor that turns word entries into a choice list, draws questions from them,
 * judges a set of chosen positions and builds the solution list. Before every test, init builds a
 * fresh processor on a source seeded with 1234, so each test's draws repeat from run to run. Load
 * runs the processor's steps in order: Init, AddNtrys, SetWortArt, then GetAntwrtAuswahlListe. Ask
 * then draws questions and fills the asked set. Answers are passed as a bitset of choice-list
 * positions, and the solution list can be read only after questions have been drawn.
 */
#include "kog_error.h"
#include "vocabulary_processor.h"

#include <QSet>
#include <QtTest>

using namespace kog;

Q_DECLARE_METATYPE(TVELKOGWortArt)

namespace {
// Copies the strings into the processor's list type with Assign, so tests can write plain
// QStringList literals.
TStringList ListOf(const QStringList &strings) {
    TStringList l;
    l.Assign(strings);
    return l;
}

// Sets one bit per number at that choice-list position; for example {0, 1} selects the first two
// choices.
TVELTstNtryByteSet SetOf(std::initializer_list<int> numbers) {
    TVELTstNtryByteSet s;
    for (int n : numbers) s.set(static_cast<std::size_t>(n));
    return s;
}

// Expects Action to raise our error with Text.
template <typename F>
void ExpectError(F Action, const QString &Text) {
    // Returns on the first EKogError whose text matches exactly; other exception types are not
    // caught here, and a normal return falls through to QFAIL.
    try {
        Action();
    } catch (const EKogError &e) {
        QCOMPARE(e.Text(), Text);
        return;
    }
    QFAIL(qPrintable("no error raised, expected: " + Text));
}
} // namespace

class TstVocabularyProcessor : public QObject {
    Q_OBJECT

    TRandomSource rnd;
    // Held by pointer so that init can replace it before each test, which keeps entries and asked
    // sets from carrying over between tests.
    std::unique_ptr<TVELVProc> proc;

    // A run's set-up in the word-list exercise's order; returns the choice list.
    QStringList Load(const QStringList &entries, TVELKOGWortArt art) {
        proc->Init();
        proc->AddNtrys(ListOf(entries));
        proc->SetWortArt(art);
        TStringList answers;
        // The answers depend on the word kind set just before; for waVok the rows below expect
        // only the first meaning of each entry.
        proc->GetAntwrtAuswahlListe(answers);
        return answers.ToStringList();
    }
    QStringList Ask(int count) {
        TStringList questions;
        proc->GetFragListe(questions, count);
        return questions.ToStringList();
    }
    QStringList Result() const {
        TStringList erg;
        // Always asks for uetErstWort; resultListSortedWithoutStars shows another kind yields the
        // same list.
        proc->GetErgebnisListe(erg, uetErstWort);
        return erg.ToStringList();
    }

private slots:
    void init() {
        // Reseeding before the processor is rebuilt makes every test start from the same random
        // sequence.
        rnd.SetSeed(1234);
        proc = std::make_unique<TVELVProc>(rnd);
    }

    void answersPerWordKind_data() {
        QTest::addColumn<TVELKOGWortArt>("art");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("mode");
        // With every entry asked: the questions in sorted order (vocabulary:
        // the English side).
        QTest::addColumn<QStringList>("questions");
        // Worked example: "back=*Rücken;Rückseite" gives "Rücken" (star dropped, text after the
        // first ";" cut), and "about=umher; um..herum" gives "umher"; questions are "-" plus the
        // English side.
        QTest::newRow("vocabulary: first meaning, star and second meanings gone")
            << waVok << QStringList{"back=*Rücken;Rückseite", "about=umher; um..herum", "another=ein anderer;eine andere",
                                    "able=fähig"}
            << QStringList{"Rücken", "umher", "ein anderer", "fähig"} << int(vmUebersetzg)
            << QStringList{"-able", "-about", "-another", "-back"};
        // The duplicate "Bär" stays twice in answers and questions, so entries are never merged.
        QTest::newRow("objects: the entries themselves")
            << waObj << QStringList{"Bär", "Kabel", "Bär"} << QStringList{"Bär", "Kabel", "Bär"} << int(vmWoOnly)
            << QStringList{"-Bär", "-Bär", "-Kabel"};
        QTest::newRow("names: the entries themselves")
            << waName << QStringList{"Baader", "Dähne"} << QStringList{"Baader", "Dähne"} << int(vmWoOnly)
            << QStringList{"-Baader", "-Dähne"};
    }
    void answersPerWordKind() {
        QFETCH(TVELKOGWortArt, art);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, answers);
        QFETCH(int, mode);
        QFETCH(QStringList, questions);
        QCOMPARE(Load(entries, art), answers);
        QCOMPARE(int(proc->Mode()), mode);
        QCOMPARE(proc->NtryCount(), entries.size());
        // Asking as many questions as there are entries asks each one; sorting removes the draw
        // order so the comparison is fixed.
        QStringList asked = Ask(entries.size());
        asked.sort();
        QCOMPARE(asked, questions);
    }

    void faultyVocabularyEntriesFail_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("text");
        // The first entry is valid, so each error text comes from the faulty second entry; a star
        // is refused when it is not at the start of the first meaning.
        QTest::newRow("no equals sign") << "Kabel" << "Keine Gleichpos für Übersetzung gefunden!";
        QTest::newRow("star inside the first meaning") << "crack=Kr*ach;Riß" << "Not Implemented Sternpos!";
    }
    void faultyVocabularyEntriesFail() {
        QFETCH(QString, entry);
        QFETCH(QString, text);
        ExpectError([&] { Load({"able=fähig", entry}, waVok); }, text);
    }

    // Two entries with the same English side are two questions and two answers.
    void sameEnglishSideAskedTwiceNeedsBothMeanings() {
        QCOMPARE(Load({"among=unter", "among=zwischen"}, waVok), QStringList({"unter", "zwischen"}));
        QCOMPARE(Ask(2), QStringList({"-among", "-among"}));
        // Both positions are asked, so choosing only one of the two same-looking questions is
        // judged wrong.
        QVERIFY(proc->IsAntwortIdxInFrageSet(0) && proc->IsAntwortIdxInFrageSet(1));
        QVERIFY(!proc->IsEingabeObOK(SetOf({0})));
        QVERIFY(!proc->IsEingabeObOK(SetOf({1})));
        QVERIFY(proc->IsEingabeObOK(SetOf({0, 1})));
        QCOMPARE(Result(), QStringList({"among=unter", "among=zwischen"}));
    }

    // The questions are distinct entries in drawing order, and the asked set is exactly them.
    void questionsAreDistinctAndMatchTheAskedSet() {
        QStringList entries;
        // 24 entries asked 5 at a time over 20 rounds: mid(1) strips the "-" prefix, -1 would mean
        // a question not among the entries, and the per-position check shows each Ask replaces the
        // previous asked set.
        for (int i = 0; i < 24; ++i) entries << QStringLiteral("Wort%1").arg(i);
        Load(entries, waObj);
        for (int round = 0; round < 20; ++round) {
            const QStringList questions = Ask(5);
            QCOMPARE(questions.size(), 5);
            QSet<int> asked;
            for (const QString &q : questions) asked.insert(entries.indexOf(q.mid(1)));
            QCOMPARE(asked.size(), 5);
            QVERIFY(!asked.contains(-1));
            for (int i = 0; i < entries.size(); ++i) QCOMPARE(proc->IsAntwortIdxInFrageSet(i), asked.contains(i));
        }
    }

    void choiceEqualsAskedSetExactly_data() {
        QTest::addColumn<QList<int>>("extra");
        QTest::addColumn<int>("dropped");
        QTest::addColumn<bool>("ok");
        QTest::newRow("exactly the asked entries") << QList<int>{} << -1 << true;
        QTest::newRow("all asked plus one more") << QList<int>{-2} << -1 << false;
        QTest::newRow("one asked entry missing") << QList<int>{} << 0 << false;
        QTest::newRow("one swapped for another") << QList<int>{-2} << 0 << false;
    }
    void choiceEqualsAskedSetExactly() {
        QFETCH(QList<int>, extra);
        QFETCH(int, dropped);
        QFETCH(bool, ok);
        Load({"a", "b", "c", "d", "e", "f"}, waName);
        Ask(3);
        QList<int> asked, notAsked;
        // With six entries and three asked, every position falls into either asked or notAsked.
        for (int i = 0; i < 6; ++i) (proc->IsAntwortIdxInFrageSet(i) ? asked : notAsked) << i;
        QCOMPARE(asked.size(), 3);
        TVELTstNtryByteSet choice;
        for (int i = 0; i < asked.size(); ++i)
            if (i != dropped) choice.set(static_cast<std::size_t>(asked[i]));
        // Only whether extra is empty matters; if it is not, the first position outside the asked
        // set is added.
        if (!extra.isEmpty()) choice.set(static_cast<std::size_t>(notAsked.first()));
        QCOMPARE(proc->IsEingabeObOK(choice), ok);
    }

    void positionsOutsideTheSetAreNeverAsked() {
        Load({"a"}, waObj);
        Ask(1);
        QVERIFY(proc->IsAntwortIdxInFrageSet(0));
        // Positions outside the 256 bits, negative or too large, return false instead of failing.
        QVERIFY(!proc->IsAntwortIdxInFrageSet(-1));
        QVERIFY(!proc->IsAntwortIdxInFrageSet(256));
        QVERIFY(!proc->IsAntwortIdxInFrageSet(1000));
    }

    void oneEntryOneQuestion() {
        QCOMPARE(Load({"back=*Rücken;Rückseite"}, waVok), QStringList{"Rücken"});
        QCOMPARE(Ask(1), QStringList{"-back"});
        QVERIFY(proc->IsEingabeObOK(SetOf({0})));
        // The solution keeps the whole entry with only the star removed, second meaning included.
        QCOMPARE(Result(), QStringList{"back=Rücken;Rückseite"});
    }

    // The solution holds the asked entries whole, without any "*", sorted without regard to case.
    void resultListSortedWithoutStars() {
        // Sorted without regard to case, "College" falls between "able" and "crack"; both stars of
        // the "lock" entry are removed.
        Load({"lock=*(zu)schliessen;*Schloß;Sperre", "crack=Krach;*Riß", "College=höhere Schule", "able=fähig"}, waVok);
        Ask(4);
        QCOMPARE(Result(), QStringList({"able=fähig", "College=höhere Schule", "crack=Krach;Riß",
                                        "lock=(zu)schliessen;Schloß;Sperre"}));
        // The kind of translation asked for changes nothing.
        TStringList other;
        proc->GetErgebnisListe(other, uetAlleNebenBedtg);
        QCOMPARE(other.ToStringList(), Result());
    }

    void resultListUntouchedBeforeAnyQuery() {
        Load({"able=fähig"}, waVok);
        // Filled beforehand: with no question drawn yet, GetErgebnisListe leaves the list as it
        // was.
        TStringList erg = ListOf({"bleibt"});
        proc->GetErgebnisListe(erg, uetErstWort);
        QCOMPARE(erg.ToStringList(), QStringList{"bleibt"});
    }

    // Mended: a query the draw cannot serve is refused before drawing, and the
    // caller's question list keeps its content.
    void impossibleQueriesAreRefused_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("text");
        QTest::newRow("more questions than entries")
            << 3 << 4 << QStringLiteral("Mehr Fragen angefragt (4) als Einträge vorhanden (3)!");
        QTest::newRow("more than 256 entries")
            << 257 << 1 << QStringLiteral("Zu viele Einträge für eine Abfrage: 257, höchstens 256!");
        QTest::newRow("no question") << 3 << 0 << QStringLiteral("Keine Fragen-Einträge angefragt!!");
        QTest::newRow("no entries") << 0 << 1 << QStringLiteral("Keinen Wahlantwortlisteninhalt gefunden!");
    }
    void impossibleQueriesAreRefused() {
        QFETCH(int, entries);
        QFETCH(int, questions);
        QFETCH(QString, text);
        QStringList list;
        for (int i = 0; i < entries; ++i) list << QString::number(i);
        // Loading succeeds even with 0 or 257 entries; the refusal comes only from GetFragListe.
        Load(list, waObj);
        // Prefilled with "alt" to show that a refused query leaves the caller's list unchanged.
        TStringList out = ListOf({"alt"});
        ExpectError([&] { proc->GetFragListe(out, questions); }, text);
        QCOMPARE(out.ToStringList(), QStringList{"alt"});
    }

    // The largest query the sets hold: 256 entries, all asked.
    void allOf256EntriesCanBeAsked() {
        QStringList list;
        for (int i = 0; i < 256; ++i) list << QString::number(i);
        Load(list, waObj);
        QCOMPARE(Ask(256).size(), 256);
        TVELTstNtryByteSet all;
        // set() with no argument sets every bit, so all 256 positions are chosen; 255 is the last
        // one.
        all.set();
        QVERIFY(proc->IsEingabeObOK(all));
        QVERIFY(proc->IsAntwortIdxInFrageSet(255));
    }
};

// QTEST_GUILESS_MAIN runs the private slots without a GUI application; the moc include is required
// because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TstVocabularyProcessor)
#include "tst_vocabulary_processor.moc"
