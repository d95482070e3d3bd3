#include "countdown.h"
#include "dialog_service.h"
#include "exercise_page.h"
#include "glyph_button.h"
#include "result_store.h"
#include "main_window.h"
#include "message_panel.h"
#include "program_folder.h"
#include "run_stats.h"
#include "test_end_dialog.h"
#include "tab_bar.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using namespace kog;

// A page that records what the shell asks of it and answers on request.
class TFakePage : public TExercisePage {
public:
    using TExercisePage::TExercisePage;
    int starts = 0, tasks = 0, ticks = 0;
    int level = 3;
    void StartRun() override {
        ++starts;
        level = 3;
        TVELPTstEinstellDta rec;
        SetEinstellTstArt(rec, ttMT);
        StartRunStats(3, 0, rec, QStringLiteral("Länge"));
    }
    void NewTask() override { ++tasks; }
    void DisplayTimerTick() override { ++ticks; }
    void Answer(bool right) { Shell()->ReportAnswer(right, true, level, 3); }
};

class TstRunCycle : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmMain> w;
    std::unique_ptr<TLDM1> dm;
    TFakePage *page = nullptr;
    QStringList questions;
    TModalResult answer = TModalResult::mrYes;

    int StoredRows() {
        TLDM1 fresh;
        fresh.Open();
        return fresh.cdsErgeb->RecordCount();
    }

private slots:
    void initTestCase() { InitProgramUserFolder(); }

    void init() {
        QDir(ProgramDataFolder()).removeRecursively();
        QFile::remove(SettingsFileName());
        questions.clear();
        answer = TModalResult::mrYes;
        SetDialogHandler([this](const TDialogRequest &r) {
            questions << r.text;
            return answer;
        });
        SetTestEndDialogOpener({});
        InitKindUnit();
        InitDeclarationsUnit();
        w = std::make_unique<TfrmMain>();
        dm = std::make_unique<TLDM1>();
        w->SetLDM1(dm.get());
        page = new TFakePage(0);
        w->ReplacePage(0, page);
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        questions.clear(); // the sound files may be missing beside the test
        QTRY_VERIFY(w->btnNaechster->isEnabled());
    }
    void cleanup() {
        w.reset();
        dm.reset();
        SetDialogHandler({});
        SetTestEndDialogOpener({});
    }

    void nextButtonActsOnReleaseOnly() {
        const int before = page->tasks;
        QTest::mousePress(w->btnNaechster, Qt::LeftButton);
        QCOMPARE(page->tasks, before);
        QVERIFY(!w->IsRunRunning());
        QTest::mouseRelease(w->btnNaechster, Qt::LeftButton);
        QCOMPARE(page->tasks, before + 1);
        QVERIFY(w->IsRunRunning());
        QCOMPARE(w->lblLaeuft->text(), QStringLiteral("Test läuft"));
        // The right mouse button works as well; Enter on release.
        QTest::mouseRelease(w->btnNaechster, Qt::RightButton);
        QCOMPARE(page->tasks, before + 2);
        w->btnNaechster->setFocus();
        QTest::keyPress(w->btnNaechster, Qt::Key_Return);
        QCOMPARE(page->tasks, before + 2);
        QTest::keyRelease(w->btnNaechster, Qt::Key_Return);
        QCOMPARE(page->tasks, before + 3);
        QCOMPARE(GlobalParams.GetTstDrchlfCnt(ttMT), 3);
    }

    // After the count-down ran out, the Enter release that closed the test-end
    // dialog does not start a task; the next one does.
    void countDownRunOutLocksOneEnterRelease() {
        w->SetZeit4CntDwnOO(true, 2);
        double shownScore = -1;
        int shownSec = -1;
        SetTestEndDialogOpener([&](double kz, int sec) {
            shownScore = kz;
            shownSec = sec;
            return false;
        });
        QTest::mouseRelease(w->btnNaechster, Qt::LeftButton);
        page->Answer(true);
        const int startsBefore = page->starts;
        w->tmrStatistZeitTimer();
        QCOMPARE(w->lblRestZt->text(), QStringLiteral("0:1"));
        w->tmrStatistZeitTimer();
        QCOMPARE(w->lblRestZt->text(), QStringLiteral("0:0"));
        QCOMPARE(shownSec, -1);
        w->tmrStatistZeitTimer(); // the third tick ends the run
        QCOMPARE(shownSec, 2);
        QVERIFY(shownScore > 0);
        QVERIFY(!w->IsRunRunning());
        QCOMPARE(w->lblLaeuft->text(), QStringLiteral("Test aus"));
        QCOMPARE(w->edtTDsp->text(), QStringLiteral("0"));
        QVERIFY(w->FLockVonTstEnde);
        QCOMPARE(page->starts, startsBefore + 1); // the page's exercise starts afresh
        QCOMPARE(StoredRows(), 0);                 // not stored
        const int tasks = page->tasks;
        w->btnNaechster->setFocus();
        QTest::keyRelease(w->btnNaechster, Qt::Key_Return);
        QCOMPARE(page->tasks, tasks);
        QVERIFY(!w->FLockVonTstEnde);
        QTest::keyRelease(w->btnNaechster, Qt::Key_Return);
        QCOMPARE(page->tasks, tasks + 1);
    }

    // When the test-end dialog was closed with the mouse, the next Enter the
    // player presses on the next-button is a keystroke of its own and acts.
    void countDownRunOutThenAFreshEnterActs() {
        w->SetZeit4CntDwnOO(true, 0);
        SetTestEndDialogOpener([](double, int) { return false; });
        QTest::mouseRelease(w->btnNaechster, Qt::LeftButton);
        w->tmrStatistZeitTimer();
        QVERIFY(w->FLockVonTstEnde);
        const int tasks = page->tasks;
        w->btnNaechster->setFocus();
        QTest::keyPress(w->btnNaechster, Qt::Key_Return);
        QTest::keyRelease(w->btnNaechster, Qt::Key_Return);
        QCOMPARE(page->tasks, tasks + 1);
    }

    void storingFromTheTestEndDialog() {
        w->SetZeit4CntDwnOO(true, 0);
        SetTestEndDialogOpener([](double, int) { return true; });
        QTest::mouseRelease(w->btnNaechster, Qt::LeftButton);
        page->Answer(true);
        w->tmrStatistZeitTimer(); // a length of 0 ends the run at the first tick
        QVERIFY(questions.isEmpty());
        QCOMPARE(StoredRows(), 1); // on disk at once
    }

    void resetConfirmedWithEnterStartsNoTask() {
        QTest::mouseRelease(w->btnNaechster, Qt::LeftButton);
        page->Answer(true);
        answer = TModalResult::mrOK;
        w->mnuRuecksetzen->trigger();
        QCOMPARE(questions, QStringList{QStringLiteral("Test zurücksetzen?")});
        QVERIFY(!w->IsRunRunning());
        QVERIFY(w->FRuecksetzReturn);
        QTRY_VERIFY(w->btnNaechster->isEnabled());
        const int tasks = page->tasks;
        QTest::keyRelease(w->btnNaechster, Qt::Key_Return);
        QCOMPARE(page->tasks, tasks);
        QVERIFY(!w->FRuecksetzReturn);
        QCOMPARE(StoredRows(), 0); // a reset saves nothing
        // Confirmed with the mouse: the player's next Enter is not swallowed.
        w->mnuRuecksetzen->trigger();
        QVERIFY(w->FRuecksetzReturn);
        QTRY_VERIFY(w->btnNaechster->isEnabled());
        w->btnNaechster->setFocus();
        QTest::keyPress(w->btnNaechster, Qt::Key_Return);
        QTest::keyRelease(w->btnNaechster, Qt::Key_Return);
        QCOMPARE(page->tasks, tasks + 1);
        // Abort leaves the run alone.
        QTest::mouseRelease(w->btnNaechster, Qt::LeftButton);
        answer = TModalResult::mrAbort;
        w->mnuRuecksetzen->trigger();
        QVERIFY(w->IsRunRunning());
    }

    void savingRules_data() {
        QTest::addColumn<bool>("saveAsk");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<int>("reply");
        QTest::addColumn<int>("questionsExpected");
        QTest::addColumn<int>("rowsExpected");
        QTest::newRow("asking, yes") << true << true << int(TModalResult::mrYes) << 1 << 1;
        QTest::newRow("asking, no") << true << true << int(TModalResult::mrNo) << 1 << 0;
        QTest::newRow("not asking saves") << false << true << int(TModalResult::mrNo) << 0 << 1;
        QTest::newRow("no answers: never asked nor saved") << true << false << int(TModalResult::mrYes) << 0 << 0;
    }
    void savingRules() {
        QFETCH(bool, saveAsk);
        QFETCH(bool, answered);
        QFETCH(int, reply);
        QFETCH(int, questionsExpected);
        QFETCH(int, rowsExpected);
        GlobalParams.bChkSaveAbfrEin = saveAsk;
        answer = static_cast<TModalResult>(reply);
        QTest::mouseRelease(w->btnNaechster, Qt::LeftButton);
        if (answered) page->Answer(false);
        w->ChangeTstMode4All(); // an option of the exercise changed
        QCOMPARE(questions.size(), questionsExpected);
        if (questionsExpected) QCOMPARE(questions.first(), QStringLiteral("Testergebnis speichern?"));
        QCOMPARE(StoredRows(), rowsExpected);
        QVERIFY(!w->IsRunRunning());
    }

    void leavingByTabOffersSaveOnlyWhenAsking() {
        QTest::mouseRelease(w->btnNaechster, Qt::LeftButton);
        page->Answer(true);
        GlobalParams.bChkSaveAbfrEin = false;
        w->TabSet1->SetTabIndex(2);
        QVERIFY(questions.isEmpty());
        QCOMPARE(StoredRows(), 0);
        w->TabSet1->SetTabIndex(0);
        QTest::mouseRelease(w->btnNaechster, Qt::LeftButton);
        page->Answer(true);
        GlobalParams.bChkSaveAbfrEin = true;
        answer = TModalResult::mrYes;
        w->TabSet1->SetTabIndex(1);
        QCOMPARE(questions, QStringList{QStringLiteral("Testergebnis speichern?")});
        QCOMPARE(StoredRows(), 1);
    }

    void saveAndResetFromTheMenu() {
        QTest::mouseRelease(w->btnNaechster, Qt::LeftButton);
        page->Answer(true);
        w->mnuSpeichernURuecksetzen->trigger();
        QVERIFY(questions.isEmpty());
        QCOMPARE(StoredRows(), 1);
        QVERIFY(!w->IsRunRunning());
    }

    void levelCapsAndMinimums_data() {
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("adjust");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("minLevel");
        QTest::addColumn<int>("expected");
        QTest::newRow("faces right at 34") << 1 << true << true << 34 << 2 << 35;
        QTest::newRow("faces right at the cap 35") << 1 << true << true << 35 << 2 << 35;
        QTest::newRow("graphic right at 47") << 6 << true << true << 47 << 2 << 48;
        QTest::newRow("graphic right at the cap 48") << 6 << true << true << 48 << 2 << 48;
        QTest::newRow("other pages have no cap") << 5 << true << true << 200 << 1 << 201;
        QTest::newRow("wrong without adjust keeps") << 0 << false << false << 7 << 3 << 7;
        QTest::newRow("wrong lowers") << 0 << false << true << 7 << 3 << 6;
        QTest::newRow("wrong stops at the minimum") << 0 << false << true << 3 << 3 << 3;
    }
    void levelCapsAndMinimums() {
        QFETCH(int, pageIndex);
        QFETCH(bool, right);
        QFETCH(bool, adjust);
        QFETCH(int, level);
        QFETCH(int, minLevel);
        QFETCH(int, expected);
        w->ntbkMain->setCurrentIndex(pageIndex);
        int lvl = level;
        w->ReportAnswer(right, adjust, lvl, minLevel);
        QCOMPARE(lvl, expected);
        QCOMPARE(w->PnlBigMsg1->Caption(), right ? QStringLiteral("** ! RICHTIG ! **") : QStringLiteral("leider falsch"));
        QCOMPARE(w->FOKGesichtsVisibState, right ? isOK : isFalse);
        QCOMPARE(w->imgGesichtOKL->isVisible(), right);
        QCOMPARE(w->imgGesichtOKRfalse->isVisible(), !right);
        QCOMPARE(CalcStatParam().iAnzVers, 1);
        QCOMPARE(CalcStatParam().iMaxAnz, level); // counted at the level before the change
    }

    void facesNeverWithTheOption() {
        GlobalParams.AnzeigeGesichtOK.AnzgGesichtNie = true;
        int lvl = 3;
        w->ReportAnswer(true, true, lvl, 3);
        QVERIFY(!w->imgGesichtOKL->isVisible() && !w->imgGesichtOKR->isVisible());
        QCOMPARE(w->FOKGesichtsVisibState, isAus);
        GlobalParams.AnzeigeGesichtOK.AnzgGesichtNie = false;
    }

    void nextStepKeepsLaughingFaceHidesCalmOne() {
        int lvl = 3;
        w->ReportAnswer(true, true, lvl, 3);
        QTest::mouseRelease(w->btnNaechster, Qt::LeftButton);
        QVERIFY(w->imgGesichtOKL->isVisible());
        w->ReportAnswer(false, true, lvl, 3);
        QTest::mouseRelease(w->btnNaechster, Qt::LeftButton);
        QVERIFY(!w->imgGesichtOKRfalse->isVisible());
        QCOMPARE(w->FOKGesichtsVisibState, isAus);
    }

    void displayTimerGoesToTheShownPage() {
        w->tmrShowTimeTimer();
        QCOMPARE(page->ticks, 1);
        w->ntbkMain->setCurrentIndex(4);
        w->tmrShowTimeTimer();
        QCOMPARE(page->ticks, 1);
    }

    void liveScoreOnEachTick() {
        QTest::mouseRelease(w->btnNaechster, Qt::LeftButton);
        for (int i = 0; i < 4; ++i) page->Answer(true);
        for (int i = 0; i < 40; ++i) w->tmrStatistZeitTimer();
        const TStatParam stat = CalcStatParam();
        QCOMPARE(w->edtTDsp->text(), QString::number(RoundKennzahl(stat.rKennzahl)));
        QVERIFY(w->edtTDsp->text() != QStringLiteral("0"));
    }
};

QTEST_MAIN(TstRunCycle)
#include "tst_run_cycle.moc"
