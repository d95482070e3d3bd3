/*
 * Builds a fresh main window for each test and checks what it shows and holds after its first
 * show: the layout, tab captions, timers and menus, how page controls become a settings record,
 * how damaged or odd settings are read, how sound files load, error texts and closing by key.
 * Before every test, init deletes the settings file and installs scripted dialogs, so each window
 * starts from default settings and any message box it raises is answered from the script. Every
 * window comes from MakeWindow, which runs the two unit initialisers before the constructor.
 */
#include "dialog_service.h"
#include "kog_error.h"
#include "main_window.h"
#include "scripted_dialogs.h"
#include "bottom_strip.h"
#include "feedback.h"
#include "prompt_blinker.h"
#include "selection_panel.h"
#include "settings_file.h"
#include "faces_page.h"
#include "card_field_page.h"
#include "memorise_text_page.h"
#include "arithmetic_page.h"
#include "name_texts_page.h"
#include "word_list_page.h"
#include "page_decorations.h"
#include "message_panel.h"
#include "program_folder.h"
#include "start_params.h"
#include "tab_bar.h"
#include "ini_file.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QMenu>
#include <QtTest>

#include "glyph_button.h"
#include "sound_player.h"

using namespace kog;

class TstMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TScriptedDialogs> dialogs;

    // Each test gets its window here, so the two initialisers always run before TfrmMain is
    // constructed. The caller owns the window and it is destroyed when the test function returns.
    std::unique_ptr<TfrmMain> MakeWindow() {
        InitKindUnit();
        InitDeclarationsUnit();
        return std::make_unique<TfrmMain>();
    }

private slots:
    // Qt Test runs this once before the first test, ahead of any init.
    void initTestCase() { InitProgramUserFolder(); }
    // Qt Test calls this before every test function. Removing the settings file means a test only
    // sees settings that it writes itself.
    void init() {
        QFile::remove(SettingsFileName());
        dialogs = std::make_unique<test::TScriptedDialogs>();
    }
    // Dropping the scripted dialogs after each test keeps one test's expectations from reaching
    // the next.
    void cleanup() { dialogs.reset(); }

    void layoutAfterFirstShow() {
        auto w = MakeWindow();
        // Before show the help context is 1001. The comparison with 2001 further down shows that
        // the first show changes it.
        QCOMPARE(w->HelpContext(), 1001);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->FirstShowDone());
        QCOMPARE(w->windowTitle(), QStringLiteral("Quellwerk KOG 1.1"));
        QCOMPARE(w->ClientPanel()->size(), QSize(623, 431));
        // The captions are compared exactly, including the trailing space of the third one. There
        // are six tabs but 16 notebook pages, so tab and page indexes differ.
        const QStringList expected{"1.Buchst. 1-3", "2.Gesicht. 1-2", "3.Gruppe ",
                                   "4.Kartenfeld 1-8", "5.Rechnen 1-12", "6.Worte 1-18"};
        QCOMPARE(w->TabBar()->count(), expected.size());
        for (int i = 0; i < expected.size(); ++i) QCOMPARE(w->TabBar()->tabText(i), expected.at(i));
        QCOMPARE(w->TabBar()->TabIndex(), 0);
        QCOMPARE(w->Notebook()->currentIndex(), 0);
        QCOMPARE(w->Notebook()->count(), 16);
        QCOMPARE(w->BottomStrip()->lblLaeuft->text(), QStringLiteral("Test aus"));
        QCOMPARE(w->BottomStrip()->btnNaechster->text(), QStringLiteral("NÄCHSTE RUNDE"));
        QCOMPARE(w->HelpContext(), 2001);
        QCOMPARE(w->ExerciseAction(ttRe)->text(), QStringLiteral("&5.) Rechnen"));
        QVERIFY(w->Timers().tmrBeweg->isActive());
        QVERIFY(!w->Timers().tmrStatistZeit->isActive());
        QCOMPARE(w->Timers().tmrStatistZeit->interval(), 988);
        QCOMPARE(w->Timers().tmrShowTime->timerType(), Qt::PreciseTimer);
        QCOMPARE(w->PromptBlinker()->tmrMind1Zeich->interval(), 200);
        QCOMPARE(w->Timers().tmrFarbWechler->interval(), 2000);
        QCOMPARE(w->BottomStrip()->PnlBigMsg1->MessageOK(), QStringLiteral("** ! RICHTIG ! **"));
        QCOMPARE(w->BottomStrip()->PnlBigMsg1->MessageFalse(), QStringLiteral("leider falsch"));
        QVERIFY(w->BottomStrip()->PnlBigMsg1->isVisible());
        QVERIFY(!w->SelectionPanel()->isVisible());
        QVERIFY(w->Menu().mnuOptionen->isEnabled());
        QVERIFY(w->Menu().mnuGesamtstatistik->isEnabled());
        // The progress overview follows the overall statistics in the statistics menu.
        const QList<QAction *> statistik = w->Menu().mnuGesamtstatistik->associatedObjects().isEmpty()
                                               ? QList<QAction *>()
                                               : qobject_cast<QMenu *>(w->Menu().mnuGesamtstatistik->associatedObjects().first())->actions();
        QCOMPARE(statistik.indexOf(w->Menu().mnuFortschritt), statistik.indexOf(w->Menu().mnuGesamtstatistik) + 1);
        QCOMPARE(w->Menu().mnuFortschritt->objectName(), QStringLiteral("mnuFortschritt"));
        QCOMPARE(w->Menu().mnuFortschritt->text(), QStringLiteral("&Fortschritt..."));
        QCOMPARE(w->Menu().mnuKurzstatistik->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        QVERIFY(w->Menu().mnuBeenden->isEnabled());
    }

    // Hiding and showing again must not redo the first-show work: tab 4, which shows notebook page
    // 5, stays selected and the tab count stays 6.
    void firstShowingRunsOnce() {
        auto w = MakeWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->TabBar()->SetTabIndex(4);
        QCOMPARE(w->Notebook()->currentIndex(), 5);
        w->hide();
        w->show();
        QCOMPARE(w->TabBar()->TabIndex(), 4);
        QCOMPARE(w->TabBar()->count(), 6);
    }

    // Each row gives a tab index, the notebook page it shows, the caption of the next-button and
    // the exercise kind that becomes current. Only the card field, tab 3 on page 4, words the
    // button "NÄCHSTES SPIEL".
    void tabClickShowsPageAndNextButtonWording_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("kind");
        QTest::newRow("faces") << 1 << 1 << "NÄCHSTE RUNDE" << int(ttGE);
        QTest::newRow("card field") << 3 << 4 << "NÄCHSTES SPIEL" << int(ttMM);
        QTest::newRow("word list") << 5 << 7 << "NÄCHSTE RUNDE" << int(ttWO);
    }
    void tabClickShowsPageAndNextButtonWording() {
        QFETCH(int, tab);
        QFETCH(int, page);
        QFETCH(QString, caption);
        QFETCH(int, kind);
        auto w = MakeWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QRect r = w->TabBar()->tabRect(tab);
        // The click goes through the real mouse path at the centre of the tab, not through
        // SetTabIndex.
        QTest::mouseClick(w->TabBar(), Qt::LeftButton, {}, r.center());
        QCOMPARE(w->TabBar()->TabIndex(), tab);
        // OldTabSetIdx still holds the tab that was selected before the click.
        QCOMPARE(w->OldTabSetIdx(), 0);
        QCOMPARE(w->Notebook()->currentIndex(), page);
        QCOMPARE(w->BottomStrip()->btnNaechster->text(), caption);
        // The card field page sets the button spacing to 2. Every other page tested here gives 4.
        QCOMPARE(w->BottomStrip()->btnNaechster->Spacing(), page == 4 ? 2 : 4);
        QCOMPARE(int(AktTstArt), kind);
    }

    void settingsRecordFromPageControls() {
        auto w = MakeWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        TVELPTstEinstellDta rec;
        std::int32_t i1, i2, tm;
        bool b1, b2;

        // Design values of tab 1, count-down on at its default of 240 s.
        w->GetAktTstEinstellDta(rec);
        // GetEinstellWerte unpacks the record into two integer values, a time and two flags. The
        // checks below follow how each page fills them.
        GetEinstellWerte(rec, i1, i2, tm, b1, b2);
        QCOMPARE(GetEinstellTstArt(rec), ttMT);
        QCOMPARE(rec.OptionTst0(), Tst0OptnPseudoWo);
        QCOMPARE(i1, 0);
        QCOMPARE(tm, 240);

        // Card field with 5 rows and graphics.
        w->TabBar()->SetTabIndex(3);
        // A spin value of 5 comes back from the record as 2, both in i1 and in Kantengroesse.
        dynamic_cast<TCardFieldPage *>(w->Page(4))->edtMMryGroesse->setValue(5);
        dynamic_cast<TCardFieldPage *>(w->Page(4))->chkMMryAbstrakt->setChecked(true);
        // Switching the count-down off makes the time read -1. For the card field, i2 is -1 as
        // well.
        w->SetZeit4CntDwnOO(false, 240);
        w->GetAktTstEinstellDta(rec);
        GetEinstellWerte(rec, i1, i2, tm, b1, b2);
        QCOMPARE(i1, 2);
        QCOMPARE(rec.Kantengroesse(), 2);
        QVERIFY(b1);
        QVERIFY(rec.Graphisch());
        QCOMPARE(tm, -1);
        QCOMPARE(i2, -1);

        // Word list: kind, size and intermediate test.
        w->TabBar()->SetTabIndex(5);
        // Radio item 2 is read back as waVok and combo entry 1 as t7lvlMittel. The
        // intermediate-test box sets b1.
        dynamic_cast<TWordListPage *>(w->Page(7))->RGrpTst7->SetItemIndex(2);
        dynamic_cast<TWordListPage *>(w->Page(7))->cmbBxT7AbfragListnLaengLvl->setCurrentIndex(1);
        dynamic_cast<TWordListPage *>(w->Page(7))->ChkZwTstTst7->setChecked(true);
        w->GetAktTstEinstellDta(rec);
        GetEinstellWerte(rec, i1, i2, tm, b1, b2);
        QCOMPARE(GetEinstellTstArt(rec), ttWO);
        QCOMPARE(i1, int(waVok));
        QCOMPARE(i2, int(t7lvlMittel));
        QVERIFY(b1);
        QVERIFY(!b2);

        // Arithmetic: digits minus one; faces: level 2.
        w->TabBar()->SetTabIndex(4);
        dynamic_cast<TArithmeticPage *>(w->Page(5))->edtTst5AnzStelln->setValue(4);
        w->GetAktTstEinstellDta(rec);
        GetEinstellWerte(rec, i1, i2, tm, b1, b2);
        QCOMPARE(i1, 3);
        QVERIFY(!b1);
        w->TabBar()->SetTabIndex(1);
        // With the level box checked the faces page reports i1 as -1 and sets both b1 and schwer.
        dynamic_cast<TFacesPage *>(w->Page(1))->chkLevelTst1->setChecked(true);
        w->GetAktTstEinstellDta(rec);
        GetEinstellWerte(rec, i1, i2, tm, b1, b2);
        QCOMPARE(i1, -1);
        QVERIFY(b1 && rec.schwer());
    }

    void timeMultiplierIsAlwaysTen() {
        {
            // The braces end the ini object's life before the window is made. The test then
            // expects TimeMult 3 to be ignored in favour of 10, while OKAnzOn=false is honoured
            // and hides the big message panel.
            TVELIniEx ini;
            ini.WriteInteger(QStringLiteral("STARTPARAM"), QStringLiteral("TimeMult"), 3);
            ini.WriteBool(QStringLiteral("STARTPARAM"), QStringLiteral("OKAnzOn"), false);
        }
        auto w = MakeWindow();
        QCOMPARE(GlobalParams.iTimeMult, 10);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(!w->BottomStrip()->PnlBigMsg1->isVisible());
    }

    void damagedSettingsFileStartsWithDefaults() {
        // The file starts with null bytes and bytes that are not valid text. It holds invalid
        // values, 3 MiB of filler and, after that block, HinwOn=0. The window must still come up
        // with six tabs and take the HinwOn value that lies behind the filler.
        test::WriteSettings(QByteArray(3, '\0') +
                            "\xff\xfe garbage\n[STARTPARAM]\nGroMoHiGruMode=7\nZtCnDwnSec=2147483647\n"
                            "HiGrFarb=Bananas\nOKAnzOn=kaputt\nSnd4Ende=\xe4\xf6\n" +
                            QByteArray(3 * 1024 * 1024, 'x') + "\nHinwOn=0\n");
        auto w = MakeWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Mode 7 falls back to the default image mode. The colour and the two switches likewise
        // fall back to their defaults.
        QCOMPARE(GlobalParams.GroMoParams.FHiGruBildMode, hgbaDfltBild);
        // 2147483647, the largest 32-bit int, is capped rather than overflowing.
        QCOMPARE(GlobalParams.ZeitOpt.ZtCountDownSec, CntDwnMaxSec); // the longest the options offer
        QCOMPARE(GlobalParams.clrTstHintergrdFarbe, cl::clBlue);
        QVERIFY(GlobalParams.bchkRiFalschAnzEin);
        QVERIFY(GlobalParams.SndOpt.SndBeiEnde);
        QVERIFY(!GlobalParams.bChkHinwAnzEin);
        QCOMPARE(w->TabBar()->count(), 6);
    }

    // One missing sound file: one message naming it, then no sound at all.
    void missingSoundFileSilencesAllSounds() {
        // A program folder of its own with one sound left out: the build
        // folder's sounds are shared with the tests running beside this one.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Only two of the three sound files are copied. The wrong-answer sound stays absent.
        for (const char *file : {"KOGRichtigSnd2fast.wav", "KOGTstEndeSnd2PTTromp.wav"})
            QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(file),
                                folder.filePath(QLatin1String(file))));
        SetProgramFolder(folder.path());
        // Its destructor resets the program folder even when a failing QVERIFY returns early from
        // the test.
        struct Restore {
            ~Restore() { SetProgramFolder(QString()); }
        } restore;
        const QString wav = folder.filePath(QStringLiteral("KOGFalschSnd2FastPTromp.wav"));
        // The expectation must be in place before the window is made, because the sound error is
        // raised while the window is built or shown.
        dialogs->Expect(QStringLiteral("Sound-Fehler (Sounddatei nicht gefunden?!?): ") + wav);
        auto w = MakeWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Exactly one message, naming the missing file, and no further one for the other sounds.
        QCOMPARE(dialogs->Asked(), QStringList{QStringLiteral("Sound-Fehler (Sounddatei nicht gefunden?!?): ") + wav});
        QVERIFY(!w->Feedback()->SoundOpen());
        QVERIFY(!w->Feedback()->mpOK->IsOpen() && !w->Feedback()->mpEnde->IsOpen());
        w->ReportAnswer({true, false, 3, 4}); // plays nothing, goes on
        // Even with all sound players closed, the correct-answer caption still appears.
        QCOMPARE(w->BottomStrip()->PnlBigMsg1->Caption(), QStringLiteral("** ! RICHTIG ! **"));
    }

    // With the build folder's own sound files, the feedback sounds open without a message.
    void soundFilesBesideTheProgramOpen() {
        auto w = MakeWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->Feedback()->SoundOpen());
    }

    void programmingErrorsRaiseTheirTexts() {
        auto w = MakeWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Asking for the intermediate-test kind here must throw EKogError with its text. QFAIL
        // catches the case where no exception is raised.
        try {
            w->Go2HptTst4TstStart(ttZwTst1, false, false);
            QFAIL("no exception");
        } catch (const EKogError &e) {
            QCOMPARE(e.Text(), QStringLiteral("Nicht verfügbarer Tab-Index!"));
        }
    }

    void menuActionSelectsTabWithoutClick() {
        auto w = MakeWindow();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // Triggering the menu action selects tab 4 and page 5, and leaves clicks on the tab bar
        // enabled afterwards.
        w->ExerciseAction(ttRe)->trigger();
        QCOMPARE(w->TabBar()->TabIndex(), 4);
        QCOMPARE(w->Notebook()->currentIndex(), 5);
        QVERIFY(!w->TabSet1ClickDisabled());
    }

    void altXClosesTheWindow() {
        auto w = MakeWindow();
        w->show();
        // Waiting until the window is active makes sure the key event reaches it. QTRY_VERIFY then
        // polls, so a close that happens later in the event loop still passes.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::keyClick(w.get(), Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!w->isVisible());
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstMainWindow)
#include "tst_main_window.moc"
