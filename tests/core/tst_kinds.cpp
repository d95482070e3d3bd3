/*
 * Checks the kind table behind TVELKOGZuordnngsStrg and the free lookup helpers. For each exercise
 * kind they give the tab and menu captions, tab index, notebook page, exercise number, help
 * context and next-button wording. Lookups that fail throw EKogError with a fixed text.
 * GetTstArt4TabSetIdx also makes the found kind the current AktTstArt, while the Find and
 * exercise-number lookups leave it unchanged. The init slot re-runs both unit initialisations
 * before each test function, because several tests overwrite AktTstArt.
 */
#include "kinds.h"
#include "declarations.h"
#include "kog_error.h"

#include <QtTest>

using namespace kog;

class TstKinds : public QObject {
    Q_OBJECT
private slots:
    void init() {
        InitKindUnit();
        InitDeclarationsUnit();
    }

    void tabCaptions_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("menu");
        QTest::newRow("memorise") << int(ttMT) << "1.Buchst. 1-3" << "&1.) Merktext";
        QTest::newRow("faces") << int(ttGE) << "2.Gesicht. 1-2" << "&2.) Gesichter";
        QTest::newRow("bubbles: trailing blank") << int(ttSF) << "3.Gruppe " << "&3.) Wieviel Blasen?";
        QTest::newRow("card field") << int(ttMM) << "4.Kartenfeld 1-8" << "&4.) Kartenfeld";
        QTest::newRow("arithmetic") << int(ttRe) << "5.Rechnen 1-12" << "&5.) Rechnen";
        QTest::newRow("word list") << int(ttWO) << "6.Worte 1-18" << "&6.) Wortliste";
    }
    void tabCaptions() {
        QFETCH(int, kind);
        QFETCH(QString, tab);
        QFETCH(QString, menu);
        const auto k = static_cast<TVELTstArt>(kind);
        QCOMPARE(TVELKOGZuordnngsStrg::GetTabBezeichngShort(k), tab);
        QCOMPARE(TVELKOGZuordnngsStrg::GetMnuCapNtry(k), menu);
        // Every kind with a tab caption also has a tab index and a visible menu entry.
        QVERIFY(TVELKOGZuordnngsStrg::HasTabSetIdx(k));
        QVERIFY(TVELKOGZuordnngsStrg::IsMnuVisible(k));
    }

    void kindsWithoutTab() {
        for (auto k : {ttNT, ttWE, ttZwTst1}) {
            // -1 is the tab number reported for kinds without a tab, and HasTabSetIdx agrees with
            // it.
            QCOMPARE(TVELKOGZuordnngsStrg::GetTabSetTabNo(k), -1);
            QVERIFY(!TVELKOGZuordnngsStrg::HasTabSetIdx(k));
        }
        QCOMPARE(TVELKOGZuordnngsStrg::GetMnuBezeichngLong(ttZwTst1), QString());
        // The name texts and the graphic recognition share help context 200, while the
        // intermediate test and the memorise text each have their own.
        QCOMPARE(GetHelpCtx4TstArt(ttNT), 200);
        QCOMPARE(GetHelpCtx4TstArt(ttWE), 200);
        QCOMPARE(GetHelpCtx4TstArt(ttZwTst1), 2011);
        QCOMPARE(GetHelpCtx4TstArt(ttMT), 2001);
    }

    void tabLookupRejectsOutOfRangeAndSetsCurrentKind() {
        TVELTstArt k = ttMT;
        // Valid tab indexes run from 1 to TabCount, which is 6, so 0, 7, -1 and 12 must each throw
        // with the same text.
        for (int bad : {0, 7, -1, 12}) {
            try {
                TVELKOGZuordnngsStrg::GetTstArt4TabSetIdx(bad, k);
                QFAIL("no exception");
            } catch (const EKogError &e) {
                QCOMPARE(e.Text(), QStringLiteral("Inval. Tst-No"));
            }
        }
        // The failed lookups left the current kind as it was.
        QCOMPARE(AktTstArt, ttMT);
        // A successful lookup both returns the kind, 6 giving ttWO, and makes it the current kind.
        QVERIFY(TVELKOGZuordnngsStrg::GetTstArt4TabSetIdx(6, k));
        QCOMPARE(k, ttWO);
        QCOMPARE(TVELKOGZuordnngsStrg::GetAktTstArt(), ttWO);
        QVERIFY(TVELKOGZuordnngsStrg::GetTstArt4TabSetIdx(4, k));
        QCOMPARE(k, ttMM);
    }

    // Building a settings record for saving or for the statistics looks the
    // kind of a tab up without changing the exercise on screen.
    void findingTheKindOfATabLeavesTheCurrentKind() {
        TVELTstArt k = ttMT;
        AktTstArt = ttRe;
        QVERIFY(TVELKOGZuordnngsStrg::FindTstArt4TabSetIdx(6, k));
        QCOMPARE(k, ttWO);
        QCOMPARE(AktTstArt, ttRe);
        // An out-of-range index still throws here, and even then the current kind stays as it was.
        QVERIFY_THROWS_EXCEPTION(EKogError, TVELKOGZuordnngsStrg::FindTstArt4TabSetIdx(7, k));
        QCOMPARE(AktTstArt, ttRe);
    }

    // One numbering of the exercises for the menu, the shell and both
    // statistics: the tabs 1 to 6, then "Weitere Übungen" 7 and 8; the
    // intermediate test has no number.
    void exerciseNumbers_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("no");
        QTest::newRow("memorise text") << int(ttMT) << 1;
        QTest::newRow("card field") << int(ttMM) << 4;
        QTest::newRow("word list") << int(ttWO) << 6;
        QTest::newRow("name texts") << int(ttNT) << 7;
        QTest::newRow("graphic recognition") << int(ttWE) << 8;
        QTest::newRow("intermediate test") << int(ttZwTst1) << -1;
    }
    void exerciseNumbers() {
        QFETCH(int, kind);
        QFETCH(int, no);
        const auto k = static_cast<TVELTstArt>(kind);
        QCOMPARE(ExerciseNo(k), no);
        TVELTstArt back = ttZwTst1;
        AktTstArt = ttSF;
        // Only positive numbers map back to a kind, so the intermediate test's -1 finds none. In
        // every case the current kind stays ttSF.
        QCOMPARE(GetTstArt4ExerciseNo(no, back), no > 0);
        if (no > 0) QCOMPARE(back, k);
        QCOMPARE(AktTstArt, ttSF);
    }
    void exerciseNumbersWithoutKind() {
        QCOMPARE(ExerciseNoCount(), 8);
        QCOMPARE(TabCount(), 6);
        TVELTstArt k = ttMT;
        // Numbers outside 1 to 8 find no kind.
        for (int no : {-1, 0, 9, 12}) QVERIFY(!GetTstArt4ExerciseNo(no, k));
    }

    // Every kind's page and captions: the kind table is the one source.
    void pagesOfTheKinds() {
        for (int i = 0; i < TstArtCount; ++i) {
            const auto k = static_cast<TVELTstArt>(i);
            TVELTstArt back = ttMT;
            // Going from a kind to its page and back must give the same kind. Every kind's page
            // counts as an exercise page except the intermediate test's.
            QVERIFY(GetTstArt4PageIdx(GetPageIdx4TstArt(k), back));
            QCOMPARE(back, k);
            QCOMPARE(IsExercisePage(GetPageIdx4TstArt(k)), k != ttZwTst1);
        }
        for (int page : {8, 9, 10, 12, 15}) QVERIFY(!IsExercisePage(page));
        QStringList captions;
        for (int page = 0; page < NtbkPageCount; ++page) captions << NtbkPageCaption(page);
        QCOMPARE(captions, (QStringList{"Test 1", "Test 2", "Test 3", "Test 4", "Test 5", "Test 6", "Test 7", "Test 8",
                                        "Test 9", "Test 10", "Test 11", "Zwischentest0", "Test 13", "Test 14",
                                        "Test 15", "Ende"}));
    }

    void notebookPages() {
        QCOMPARE(TVELKOGZuordnngsStrg::GetNoteBkIdx(ttZwTst1), 11);
        QCOMPARE(TVELKOGZuordnngsStrg::GetNoteBkIdx(ttWO), 7);
        QCOMPARE(TVELKOGZuordnngsStrg::GetNoteBkIdx(ttMM), 4);
        QCOMPARE(TVELKOGZuordnngsStrg::GetNoteBkIdx(ttMT), 0);
        QCOMPARE(TVELKOGZuordnngsStrg::GetNoteBkIdx(ttRe), 5);
        QCOMPARE(NtbkPageCaption(11), QStringLiteral("Zwischentest0"));
        QCOMPARE(NtbkPageCaption(15), QStringLiteral("Ende"));
    }

    void intermediateKind() {
        // Only the intermediate kind has an intermediate tab number, 12. Any other kind throws.
        QCOMPARE(GetZwTstTabNo(ttZwTst1), 12);
        try {
            GetZwTstTabNo(ttWO);
            QFAIL("no exception");
        } catch (const EKogError &e) {
            QCOMPARE(e.Text(), QStringLiteral("UnKnown ZwTst!"));
        }
        QCOMPARE(CountTstArtInSet(ZwTstArtSet), 1);
        QCOMPARE(CountTstArtInSet(TVELTstArtSet{ttMT, ttGE, ttWO}), 3);
        AktTstArt = ttZwTst1;
        // While the intermediate test is current, the main kind reported is the word list, while
        // GetAktTstArt still returns the intermediate kind.
        QCOMPARE(TVELKOGZuordnngsStrg::GetAktMainTstArt(), ttWO);
        QCOMPARE(TVELKOGZuordnngsStrg::GetAktTstArt(), ttZwTst1);
    }

    void currentKindInitOnlyOnce() {
        // The first call sets the kind and marks the initialisation as done. A second call throws
        // and leaves AktTstArt at ttRe.
        TVELKOGZuordnngsStrg::SetCurrTstArt4Init(ttRe);
        QCOMPARE(AktTstArt, ttRe);
        QVERIFY(AktTstArtInitDone);
        try {
            TVELKOGZuordnngsStrg::SetCurrTstArt4Init(ttMT);
            QFAIL("no exception");
        } catch (const EKogError &e) {
            QCOMPARE(e.Text(), QStringLiteral("Already Init: ZOrdngClssInitTstart"));
        }
        QCOMPARE(AktTstArt, ttRe);
    }

    void nextButtonWordingOnlyOnCardField() {
        for (int page = 0; page < NtbkPageCount; ++page) {
            // Page 4, the card field's notebook page, is the only one with the other caption, a
            // spacing of 2 and nbbNS in its page parameters.
            QCOMPARE(GetNxtBtnCaption4Page(page),
                     page == 4 ? QStringLiteral("NÄCHSTES SPIEL") : QStringLiteral("NÄCHSTE RUNDE"));
            QCOMPARE(GetNxtBtnSpacing4Page(page), page == 4 ? 2 : 4);
            QCOMPARE(PageParams.at(std::size_t(page)).NxtBtnBelegg == nbbNS, page == 4);
        }
    }
};

QTEST_GUILESS_MAIN(TstKinds)
#include "tst_kinds.moc"
