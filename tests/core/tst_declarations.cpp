/*
 * Checks the settings record TVELPTstEinstellDta and the global state of the declarations unit.
 * The free Set/Get helpers store a kind and its two integer values, time value and two flags.
 * Named views such as Stellen, ZwischenTst or WoArt read and write the same storage under the
 * meaning the kind gives it. GetEinstellFeldInfo and GetEinstellWertListen describe which fields a
 * kind offers and their choices. The init slot re-runs both unit initialisations before every test
 * function, so GlobalParams and the run counters changed by one test do not reach the next.
 */
#include "declarations.h"

#include <QtTest>

using namespace kog;

class TstDeclarations : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before each test function, so every test starts from the state the two
    // unit initialisations set.
    void init() {
        InitKindUnit();
        InitDeclarationsUnit();
    }

    void settingsValuesRoundTrip() {
        TVELPTstEinstellDta rec;
        SetEinstellTstArt(rec, ttMM);
        QCOMPARE(rec.FTstTypInt, ttMM);
        QCOMPARE(GetEinstellTstArt(rec), ttMM);
        // The arguments go in the same order GetEinstellWerte reads them back: two integers, the
        // time value, then two flags. The -1 shows negative integers survive the round trip.
        SetEinstellWerte(rec, 2, -1, 240, true, false);
        std::int32_t i1 = 0, i2 = 0, tm = 0;
        // b2 starts true so that reading false back proves the second flag was written.
        bool b1 = false, b2 = true;
        GetEinstellWerte(rec, i1, i2, tm, b1, b2);
        QCOMPARE(i1, 2);
        QCOMPARE(i2, -1);
        QCOMPARE(tm, 240);
        QVERIFY(b1);
        QVERIFY(!b2);
        QCOMPARE(GetEinstellTstBezeichng(rec), QStringLiteral("Kartenfeld"));
        TVELPTstEinstellDta copy = rec;
        // A copied record must compare equal, so copying keeps every stored field.
        QVERIFY(copy == rec);
    }

    void viewsShareStorage() {
        TVELPTstEinstellDta rec;
        SetEinstellTstArt(rec, ttWO);
        rec.SetZwischenTst(true);
        // With the word-list kind, ZwischenTst, OptionTst0, schwer and WESchwer all follow one
        // stored setting. Switching it off moves OptionTst0 from Tst0OptnBu to Tst0OptnPseudoWo.
        QCOMPARE(rec.OptionTst0(), Tst0OptnBu);
        QVERIFY(rec.schwer());
        QVERIFY(rec.WESchwer());
        rec.SetZwischenTst(false);
        QVERIFY(!rec.schwer());
        QCOMPARE(rec.OptionTst0(), Tst0OptnPseudoWo);

        rec.SetTstGroesse(TT7AbfragListnLaengLvl{t7lvlGross});
        rec.SetWoArt(waVok);
        QCOMPARE(rec.TstGroesse().Wert, t7lvlGross);
        QCOMPARE(rec.WoArt(), waVok);
        QCOMPARE(rec.OptionTst0(), Tst0OptnPseudoWo); // other bytes untouched

        // Stellen, NamensTxtNo and Kantengroesse read one stored number, so setting 4 shows
        // through all three.
        rec.SetStellen(4);
        QCOMPARE(rec.NamensTxtNo(), 4);
        QCOMPARE(rec.Kantengroesse(), 4);
        // SetGraphisch and EinkaufsModus share a flag, and setting it leaves the stored number at
        // 4.
        rec.SetGraphisch(true);
        QVERIFY(rec.EinkaufsModus());
        QCOMPARE(rec.Stellen(), 4);
    }

    void fieldInfo_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("int1");
        QTest::addColumn<QString>("int2");
        QTest::addColumn<QString>("bool1");
        QTest::newRow("memorise") << int(ttMT) << "MerktextArt" << "" << "";
        QTest::newRow("faces") << int(ttGE) << "" << "" << "Stufe 2";
        QTest::newRow("bubbles") << int(ttSF) << "" << "" << "";
        QTest::newRow("name texts") << int(ttNT) << "Text No" << "" << "";
        QTest::newRow("card field") << int(ttMM) << "Feldgroesse" << "" << "Graphisch";
        QTest::newRow("arithmetic") << int(ttRe) << "Stellen" << "" << "Einkauf";
        QTest::newRow("graphic") << int(ttWE) << "" << "" << "Stufe 2";
        // An empty caption means the kind does not offer that field. The test expects each b flag
        // to be set exactly when its caption is non-empty, and no kind offers a second flag.
        QTest::newRow("word list") << int(ttWO) << "Wortart" << "Groesse" << "Zwischentest";
    }
    void fieldInfo() {
        QFETCH(int, kind);
        QFETCH(QString, int1);
        QFETCH(QString, int2);
        QFETCH(QString, bool1);
        TVELPTstEinstellDta rec;
        SetEinstellTstArt(rec, static_cast<TVELTstArt>(kind));
        TVELEinstellFeldInfo info;
        // The pre-filled sBool2 must come back empty, so GetEinstellFeldInfo overwrites fields the
        // kind does not use.
        info.sBool2 = QStringLiteral("stale");
        GetEinstellFeldInfo(rec, info);
        QCOMPARE(info.bInt1, !int1.isEmpty());
        QCOMPARE(info.bInt2, !int2.isEmpty());
        QCOMPARE(info.bBool1, !bool1.isEmpty());
        QVERIFY(!info.bBool2);
        QCOMPARE(info.sInt1, int1);
        QCOMPARE(info.sInt2, int2);
        QCOMPARE(info.sBool1, bool1);
        QCOMPARE(info.sBool2, QString());
    }

    void valueLists() {
        TVELPTstEinstellDta rec;
        // Both lists start with an "old" entry, so the results show the lists are replaced, not
        // appended to, and l2 is emptied when the kind has no second list.
        QStringList l1{QStringLiteral("old")}, l2{QStringLiteral("old")};
        SetEinstellTstArt(rec, ttRe);
        rec.SetEinkaufsModus(true);
        GetEinstellWertListen(rec, l1, l2);
        QCOMPARE(l1, (QStringList{"1", "2", "3", "4", "5"}));
        QVERIFY(l2.isEmpty());
        rec.SetEinkaufsModus(false);
        GetEinstellWertListen(rec, l1, l2);
        // With shopping mode off, the arithmetic kind offers 7 choices instead of the 5 shown
        // above.
        QCOMPARE(l1.size(), 7);
        SetEinstellTstArt(rec, ttMM);
        GetEinstellWertListen(rec, l1, l2);
        QCOMPARE(l1.at(3), QStringLiteral("Größe 6"));
        SetEinstellTstArt(rec, ttWO);
        GetEinstellWertListen(rec, l1, l2);
        QCOMPARE(l1, (QStringList{"Objekte", "Namen", "Vok."}));
        QCOMPARE(l2, (QStringList{"leicht", "mittel", "schwer"}));
        SetEinstellTstArt(rec, ttGE);
        GetEinstellWertListen(rec, l1, l2);
        QVERIFY(l1.isEmpty() && l2.isEmpty());
    }

    // A record made from a stored result reads like one built from its page:
    // the views follow the stored values, and the value lists with them.
    void recordFromStoredValues() {
        TVELPTstEinstellDta rec;
        SetEinstellTstArt(rec, ttRe);
        // The -1 values fill the fields this kind does not use. SetEinstellSicht then rebuilds the
        // named views from the stored integers and flags.
        SetEinstellWerte(rec, 4, -1, -1, true, false);
        SetEinstellSicht(rec);
        QCOMPARE(rec.Stellen(), 4);
        QVERIFY(rec.EinkaufsModus());
        QStringList l1, l2;
        // The test expects a return of 0 for the arithmetic kind and 1 for the name texts, each
        // with the list shown.
        QCOMPARE(GetEinstellAuswahlListen(rec, l1, l2), 0);
        QCOMPARE(l1.size(), 5);
        SetEinstellTstArt(rec, ttWO);
        // For the word list, the stored 1 and 2 come back through the views as waName and
        // t7lvlGross.
        SetEinstellWerte(rec, 1, 2, -1, true, false);
        SetEinstellSicht(rec);
        QCOMPARE(rec.WoArt(), waName);
        QCOMPARE(rec.TstGroesse().Wert, t7lvlGross);
        QVERIFY(rec.ZwischenTst());
        // The name texts are picked by the number of their story, stored as it is.
        SetEinstellTstArt(rec, ttNT);
        QCOMPARE(GetEinstellAuswahlListen(rec, l1, l2), 1);
        QCOMPARE(l1, (QStringList{"1", "2", "3"}));
        QVERIFY(l2.isEmpty());
    }

    void listLengthsAndFactors() {
        // List lengths double from level to level, 24, 48 and 96, while the factor counts up 1, 2,
        // 3. A value outside the enum gives factor 0.
        QCOMPARE(GetListnLaenge(t7lvlKlein), 24);
        QCOMPARE(GetListnLaenge(t7lvlMittel), 48);
        QCOMPARE(GetListnLaenge(t7lvlGross), 96);
        QCOMPARE(GetLvlFaktor({t7lvlKlein}), 1);
        QCOMPARE(GetLvlFaktor({t7lvlMittel}), 2);
        QCOMPARE(GetLvlFaktor({t7lvlGross}), 3);
        QCOMPARE(GetLvlFaktor({static_cast<TT7AbfragListnLaengLvlWert>(9)}), 0);
    }

    void unitInitialisation() {
        // These values come from InitDeclarationsUnit, which init ran just before.
        QCOMPARE(GlobalParams.SteuergState, ssTrainManuell);
        QCOMPARE(GlobalParams.iPageTimeHint, 180);
        QCOMPARE(GlobalParams.iAnzMainTstPages, 8);
        QVERIFY(GlobalParams.bChkSaveAbfrEin);
        QVERIFY(!GlobalParams.bFirstTstStart);
        QVERIFY(ZwTstPageSet.Contains(11));
        QVERIFY(!ZwTstPageSet.Contains(7));
        const int mult[] = {3, 5, 1, 7, 24, 10, 5, 50, 24, 24, 0, 0, 0, 0, 0, 0};
        // The loop checks all NtbkPageCount entries against the 16 values in mult.
        for (int i = 0; i < NtbkPageCount; ++i) QCOMPARE(PageParams.at(std::size_t(i)).iZeitMult, mult[i]);
        QCOMPARE(QString::fromUtf8(PageParams[4].sParam1Bedtg), QStringLiteral("Anzahl Kästchen"));
        QCOMPARE(QString::fromUtf8(PageParams[8].sParam1Bedtg), QString());
        QCOMPARE(QString::fromUtf8(PageParams[7].sParam1Bedtg), QStringLiteral("Anzahl Worte"));
        QCOMPARE(QString::fromUtf8(PageParams[11].sParam1Bedtg), QString());
        QCOMPARE(PageParams[11].NxtBtnBelegg, nbbNR);
        const std::array<std::uint8_t, 16> tabPages = {0, 1, 2, 4, 5, 7, 0, 0, 0, 0, 0, 11, 0, 0, 0, 15};
        QVERIFY(TabNo2NtbkIdx == tabPages);
    }

    // The unit initialisation brings back the one start-up state: the values
    // it sets, every other field zeroed or empty, whatever ran before.
    void unitInitialisationResetsEverything() {
        // Non-default values are set first, so the re-initialisation must visibly put each one
        // back.
        GlobalParams.iTimeMult = 10;
        GlobalParams.bChkHinwAnzEin = GlobalParams.bchkRiFalschAnzEin = GlobalParams.bchkBxUhrEin = true;
        GlobalParams.bChkSaveAbfrEin = false;
        GlobalParams.iPageTimeHint = 5;
        GlobalParams.sSessionName = QStringLiteral("x");
        GlobalParams.IncTstDrchlfCnt(ttWO);
        InitDeclarationsUnit();
        QCOMPARE(GlobalParams.iTimeMult, 0);
        QVERIFY(!GlobalParams.bChkHinwAnzEin && !GlobalParams.bchkRiFalschAnzEin && !GlobalParams.bchkBxUhrEin);
        QVERIFY(GlobalParams.bChkSaveAbfrEin);
        QCOMPARE(GlobalParams.iPageTimeHint, 180);
        QCOMPARE(GlobalParams.iAnzgeRndSegmCountDef, 20);
        QCOMPARE(GlobalParams.iAnzgeRndChangeDef, 10);
        QCOMPARE(GlobalParams.sSessionName, QString());
        QCOMPARE(GlobalParams.GetTstDrchlfCnt(ttWO), 0);
    }

    void runCounters() {
        GlobalParams.IncTstDrchlfCnt(ttRe);
        GlobalParams.IncTstDrchlfCnt(ttRe);
        QCOMPARE(GlobalParams.GetTstDrchlfCnt(ttRe), 2);
        QCOMPARE(GlobalParams.GetTstDrchlfCnt(ttMT), 0);
        // ResetTstDrchlfCnt clears the counters, so the count for ttRe drops from 2 back to 0.
        GlobalParams.ResetTstDrchlfCnt();
        QCOMPARE(GlobalParams.GetTstDrchlfCnt(ttRe), 0);
    }
};

QTEST_GUILESS_MAIN(TstDeclarations)
#include "tst_declarations.moc"
