#include "countdown.h"
#include "dial_gauge.h"
#include "dialog_service.h"
#include "exercise_page.h"
#include "glyph_button.h"
#include "result_store.h"
#include "main_window_fixture.h"
#include "scripted_dialogs.h"
#include "bottom_strip.h"
#include "feedback.h"
#include "prompt_blinker.h"
#include "selection_panel.h"
#include "memorise_text_page.h"
#include "name_texts_page.h"
#include "message_panel.h"
#include "notice_dialog.h"
#include "program_folder.h"
#include "run_stats.h"
#include "test_end_dialog.h"
#include "tab_bar.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using namespace kog;

namespace {

// A page whose task is on display until the shell's display timer ends it,
// with the next-button disabled meanwhile, and whose option control gives
// the next-button back at once (as the bubble count's character field does).
class TDisplayPage : public test::TStandInPage {
public:
    using TStandInPage::TStandInPage;
    void NewTask() override {
        TStandInPage::NewTask();
        Shell().EnableNextButton(false, false);
    }
    void ChangeOptionAndOfferNext() {
        OptionsChanged();
        Shell().g0SetOnNaechster();
    }
};

} // namespace

class TstRunCycle : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    TfrmMain *w = nullptr;
    test::TStandInPage *page = nullptr;
    std::unique_ptr<test::TScriptedDialogs> dialogs;

    static int StoredRows() { return test::TMainWindowFixture::StoredRows(); }

private slots:
    void init() {
        dialogs = std::make_unique<test::TScriptedDialogs>();
        // The sound files may be missing beside the test.
        dialogs->Allow(QStringLiteral("Sound-Fehler"));
        fx.Create();
        w = fx.Window();
        page = new test::TStandInPage(ttMT);
        w->ReplacePage(0, page);
        QVERIFY(fx.Show());
        dialogs->Clear();
        QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled());
    }
    void cleanup() {
        fx.Destroy();
        dialogs.reset();
    }

    void nextButtonActsOnReleaseOnly() {
        const int before = page->tasks;
        QTest::mousePress(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        QCOMPARE(page->tasks, before);
        QVERIFY(!w->IsRunRunning());
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        QCOMPARE(page->tasks, before + 1);
        QVERIFY(w->IsRunRunning());
        QCOMPARE(w->BottomStrip()->lblLaeuft->text(), QStringLiteral("Test läuft"));
        // The right mouse button works as well; Enter on release.
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::RightButton);
        QCOMPARE(page->tasks, before + 2);
        w->BottomStrip()->btnNaechster->setFocus();
        QTest::keyPress(w->BottomStrip()->btnNaechster, Qt::Key_Return);
        QCOMPARE(page->tasks, before + 2);
        QTest::keyRelease(w->BottomStrip()->btnNaechster, Qt::Key_Return);
        QCOMPARE(page->tasks, before + 3);
        QCOMPARE(GlobalParams.GetTstDrchlfCnt(ttMT), 3);
    }

    // Enter, Space and any mouse button press the next-button, all on their
    // release; Space is what keyboard and switch players press on a button.
    void nextButtonTakesEnterSpaceAndAnyMouseButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mouse");
        QTest::newRow("Return") << int(Qt::Key_Return) << 0;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << 0;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0;
        QTest::newRow("left mouse button") << 0 << int(Qt::LeftButton);
        QTest::newRow("right mouse button") << 0 << int(Qt::RightButton);
        QTest::newRow("middle mouse button") << 0 << int(Qt::MiddleButton);
    }
    void nextButtonTakesEnterSpaceAndAnyMouseButton() {
        QFETCH(int, key);
        QFETCH(int, mouse);
        TVELGlyphButton *next = w->BottomStrip()->btnNaechster;
        next->setFocus();
        const int before = page->tasks;
        if (key) QTest::keyPress(next, Qt::Key(key));
        else QTest::mousePress(next, Qt::MouseButton(mouse));
        QCOMPARE(page->tasks, before);
        if (key) QTest::keyRelease(next, Qt::Key(key));
        else QTest::mouseRelease(next, Qt::MouseButton(mouse));
        QCOMPARE(page->tasks, before + 1);
        QVERIFY(w->IsRunRunning());
    }

    // Space keeps the locks of Enter: after the count-down ran out the next
    // key release on the next-button, after a confirmed reset the next Space
    // release in the window, are swallowed; a fresh keystroke acts.
    void spaceKeepsTheLocksOfEnter() {
        TVELGlyphButton *next = w->BottomStrip()->btnNaechster;
        w->SetZeit4CntDwnOO(true, 0);
        SetTestEndDialogOpener([](double, int) { return false; });
        QTest::mouseRelease(next, Qt::LeftButton);
        int tasks = page->tasks;
        // Space goes down on the next-button as the time runs out.
        next->setFocus();
        QTest::keyPress(next, Qt::Key_Space);
        w->tmrStatistZeitTimer();
        QVERIFY(w->LockVonTstEnde());
        QTest::keyRelease(next, Qt::Key_Space);
        QCOMPARE(page->tasks, tasks);
        QVERIFY(!w->LockVonTstEnde());
        QTest::keyClick(next, Qt::Key_Space);
        QCOMPARE(page->tasks, tasks + 1);

        dialogs->Expect(QStringLiteral("Test zurücksetzen?"), TModalResult::mrOK);
        w->Menu().mnuRuecksetzen->trigger();
        QVERIFY(w->RuecksetzReturn());
        w->tmrSetOnNaechstNachResetTimer();
        tasks = page->tasks;
        next->TakeKeyPress(Qt::Key_Space); // even a release the button would take
        QTest::keyRelease(next, Qt::Key_Space);
        QCOMPARE(page->tasks, tasks);
        QVERIFY(!w->RuecksetzReturn());
        QTest::keyClick(next, Qt::Key_Space);
        QCOMPARE(page->tasks, tasks + 1);
    }

    // A reset gives the next-button back through its timer: disabled at
    // first, enabled and focused when the timer's time is up.
    void resetGivesTheNextButtonBackThroughItsTimer() {
        TVELGlyphButton *next = w->BottomStrip()->btnNaechster;
        w->ResetRun(true);
        QVERIFY(!next->isEnabled());
        QTimer *due = w->Timers().tmrSetOnNaechstNachReset;
        QVERIFY(due->isActive());
        QCOMPARE(due->interval(), 150);
        QVERIFY(due->isSingleShot());
        w->tmrSetOnNaechstNachResetTimer();
        QVERIFY(!due->isActive());
        QVERIFY(next->isEnabled());
        QVERIFY(next->hasFocus());
    }

    // Mended: a reset gave the next-button back 150 ms later through an
    // unnamed timer that nothing stopped, so a task started within those
    // 150 ms got its next-button back, focused, in the middle of its display
    // (a timed task could be skipped). A starting task stops that timer.
    void taskStartedSoonAfterAnOptionChangeKeepsItsNextButtonDisabled() {
        auto *display = new TDisplayPage(ttMT);
        w->ReplacePage(0, display);
        TVELGlyphButton *next = w->BottomStrip()->btnNaechster;
        display->ChangeOptionAndOfferNext();
        QVERIFY(w->Timers().tmrSetOnNaechstNachReset->isActive());
        QVERIFY(next->isEnabled() && next->hasFocus());
        QTest::keyClick(next, Qt::Key_Return); // 50 ms later, say
        QCOMPARE(display->tasks, 1);
        QVERIFY(!next->isEnabled());
        QVERIFY(!w->Timers().tmrSetOnNaechstNachReset->isActive());
        QVERIFY(!w->Timers().tmrSetFocusOnNaechst->isActive());
        QCoreApplication::processEvents();
        QVERIFY(!next->isEnabled());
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
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        page->Answer(true);
        const int startsBefore = page->starts;
        w->tmrStatistZeitTimer();
        QCOMPARE(w->BottomStrip()->lblRestZt->text(), QStringLiteral("0:1"));
        w->tmrStatistZeitTimer();
        QCOMPARE(w->BottomStrip()->lblRestZt->text(), QStringLiteral("0:0"));
        QCOMPARE(shownSec, -1);
        w->tmrStatistZeitTimer(); // the third tick ends the run
        QCOMPARE(shownSec, 2);
        QVERIFY(shownScore > 0);
        QVERIFY(!w->IsRunRunning());
        QCOMPARE(w->BottomStrip()->lblLaeuft->text(), QStringLiteral("Test aus"));
        QCOMPARE(w->BottomStrip()->edtTDsp->text(), QStringLiteral("0"));
        QVERIFY(w->LockVonTstEnde());
        QCOMPARE(page->starts, startsBefore + 1); // the page's exercise starts afresh
        QCOMPARE(StoredRows(), 0);                 // not stored
        const int tasks = page->tasks;
        w->BottomStrip()->btnNaechster->setFocus();
        QTest::keyRelease(w->BottomStrip()->btnNaechster, Qt::Key_Return);
        QCOMPARE(page->tasks, tasks);
        QVERIFY(!w->LockVonTstEnde());
        QTest::keyClick(w->BottomStrip()->btnNaechster, Qt::Key_Return);
        QCOMPARE(page->tasks, tasks + 1);
    }

    // Keeps the rule: when no run is running the remaining-time label shows
    // "---", never the time a reset, saved or ended run left behind; a new run
    // shows its full length at once, also after the length was changed.
    void remainingTimeLabelWithoutARun_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("fullShown");
        QTest::addColumn<QString>("shownBefore");
        QTest::newRow("reset") << "reset" << 240 << 16 << "4:0" << "3:44";
        QTest::newRow("save and reset") << "save" << 240 << 18 << "4:0" << "3:42";
        QTest::newRow("count-down ran out") << "end" << 2 << 2 << "0:2" << "0:0";
    }
    void remainingTimeLabelWithoutARun() {
        QFETCH(QString, how);
        QFETCH(int, length);
        QFETCH(int, ticks);
        QFETCH(QString, fullShown);
        QFETCH(QString, shownBefore);
        QLabel *rest = w->BottomStrip()->lblRestZt;
        SetTestEndDialogOpener([](double, int) { return false; });
        w->SetZeit4CntDwnOO(true, length);
        QCOMPARE(rest->text(), QStringLiteral("---"));
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        QVERIFY(w->IsRunRunning());
        QCOMPARE(rest->text(), fullShown);
        page->Answer(true);
        for (int i = 0; i < ticks; ++i) w->tmrStatistZeitTimer();
        QCOMPARE(rest->text(), shownBefore);

        if (how == QLatin1String("reset")) {
            dialogs->Expect(QStringLiteral("Test zurücksetzen?"), TModalResult::mrOK);
            w->Menu().mnuRuecksetzen->trigger();
        } else if (how == QLatin1String("save")) {
            w->Menu().mnuSpeichernURuecksetzen->trigger();
            QCOMPARE(StoredRows(), 1);
        } else {
            w->tmrStatistZeitTimer(); // the tick after the last second ends the run
        }
        QVERIFY(!w->IsRunRunning());
        QCOMPARE(w->BottomStrip()->lblLaeuft->text(), QStringLiteral("Test aus"));
        QCOMPARE(rest->text(), QStringLiteral("---"));

        // A new length from the options, then a new run: its full length at once.
        w->SetZeit4CntDwnOO(true, 60);
        QCOMPARE(rest->text(), QStringLiteral("---"));
        w->tmrSetOnNaechstNachResetTimer();
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        QVERIFY(w->IsRunRunning());
        QCOMPARE(rest->text(), QStringLiteral("1:0"));
        page->Answer(true);
        w->tmrStatistZeitTimer();
        QCOMPARE(rest->text(), QStringLiteral("0:59"));
        SetTestEndDialogOpener({});
    }

    // When the test-end dialog was closed with the mouse, the next Enter the
    // player presses on the next-button is a keystroke of its own and acts.
    void countDownRunOutThenAFreshEnterActs() {
        w->SetZeit4CntDwnOO(true, 0);
        SetTestEndDialogOpener([](double, int) { return false; });
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        w->tmrStatistZeitTimer();
        QVERIFY(w->LockVonTstEnde());
        const int tasks = page->tasks;
        w->BottomStrip()->btnNaechster->setFocus();
        QTest::keyPress(w->BottomStrip()->btnNaechster, Qt::Key_Return);
        QTest::keyRelease(w->BottomStrip()->btnNaechster, Qt::Key_Return);
        QCOMPARE(page->tasks, tasks + 1);
    }

    void storingFromTheTestEndDialog() {
        w->SetZeit4CntDwnOO(true, 0);
        SetTestEndDialogOpener([](double, int) { return true; });
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        page->Answer(true);
        w->tmrStatistZeitTimer(); // a length of 0 ends the run at the first tick
        QVERIFY(dialogs->Asked().isEmpty());
        QCOMPARE(StoredRows(), 1); // on disk at once
    }

    // Keeps the rule: a next-button timer still pending from before (a page
    // change, an earlier reset) does not give the button back while a reset
    // processes messages; only the reset's own timer does.
    void resetStopsPendingNextButtonTimers_data() {
        QTest::addColumn<QString>("timer");
        QTest::newRow("focus after a page change") << "tmrSetFocusOnNaechst";
        QTest::newRow("an earlier reset") << "tmrSetOnNaechstNachReset";
    }
    void resetStopsPendingNextButtonTimers() {
        QFETCH(QString, timer);
        QTimer *pending = w->findChild<QTimer *>(timer);
        QVERIFY(pending);
        const int interval = pending->interval();
        pending->start(0); // due at the next processing of messages
        w->ResetRun(true);
        pending->setInterval(interval);
        QVERIFY(!w->BottomStrip()->btnNaechster->isEnabled());
        QVERIFY(w->Timers().tmrSetOnNaechstNachReset->isActive());
        w->tmrSetOnNaechstNachResetTimer();
        QVERIFY(w->BottomStrip()->btnNaechster->isEnabled());
    }

    void resetConfirmedWithEnterStartsNoTask() {
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        page->Answer(true);
        dialogs->Expect(QStringLiteral("Test zurücksetzen?"), TModalResult::mrOK);
        w->Menu().mnuRuecksetzen->trigger();
        QCOMPARE(dialogs->Asked(), QStringList{QStringLiteral("Test zurücksetzen?")});
        QVERIFY(!w->IsRunRunning());
        QVERIFY(w->RuecksetzReturn());
        QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled());
        const int tasks = page->tasks;
        QTest::keyRelease(w->BottomStrip()->btnNaechster, Qt::Key_Return);
        QCOMPARE(page->tasks, tasks);
        QVERIFY(!w->RuecksetzReturn());
        QCOMPARE(StoredRows(), 0); // a reset saves nothing
        // Confirmed with the mouse: the player's next Enter is not swallowed.
        dialogs->Expect(QStringLiteral("Test zurücksetzen?"), TModalResult::mrOK);
        w->Menu().mnuRuecksetzen->trigger();
        QVERIFY(w->RuecksetzReturn());
        QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled());
        w->BottomStrip()->btnNaechster->setFocus();
        QTest::keyPress(w->BottomStrip()->btnNaechster, Qt::Key_Return);
        QTest::keyRelease(w->BottomStrip()->btnNaechster, Qt::Key_Return);
        QCOMPARE(page->tasks, tasks + 1);
        // Abort leaves the run alone.
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        dialogs->Expect(QStringLiteral("Test zurücksetzen?"), TModalResult::mrAbort);
        w->Menu().mnuRuecksetzen->trigger();
        QVERIFY(w->IsRunRunning());
        QVERIFY(dialogs->AllAsked());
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
        if (questionsExpected) dialogs->Expect(QStringLiteral("Testergebnis speichern?"), static_cast<TModalResult>(reply));
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        if (answered) page->Answer(false);
        w->ChangeTstMode4All(); // an option of the exercise changed
        QCOMPARE(dialogs->Asked().size(), questionsExpected);
        if (questionsExpected) QCOMPARE(dialogs->Asked().first(), QStringLiteral("Testergebnis speichern?"));
        QCOMPARE(StoredRows(), rowsExpected);
        QVERIFY(!w->IsRunRunning());
    }

    void leavingByTabOffersSaveOnlyWhenAsking() {
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        page->Answer(true);
        GlobalParams.bChkSaveAbfrEin = false;
        w->TabBar()->SetTabIndex(2);
        QVERIFY(dialogs->Asked().isEmpty());
        QCOMPARE(StoredRows(), 0);
        w->TabBar()->SetTabIndex(0);
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        page->Answer(true);
        GlobalParams.bChkSaveAbfrEin = true;
        dialogs->Expect(QStringLiteral("Testergebnis speichern?"), TModalResult::mrYes);
        w->TabBar()->SetTabIndex(1);
        QCOMPARE(dialogs->Asked(), QStringList{QStringLiteral("Testergebnis speichern?")});
        QCOMPARE(StoredRows(), 1);
    }

    void saveAndResetFromTheMenu() {
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        page->Answer(true);
        w->Menu().mnuSpeichernURuecksetzen->trigger();
        QVERIFY(dialogs->Asked().isEmpty());
        QCOMPARE(StoredRows(), 1);
        QVERIFY(!w->IsRunRunning());
    }

    // Keeps the rule: a player who chooses to store a run without answers is
    // told that there was nothing to store (and nothing is stored).
    void storingARunWithoutAnswersSaysSo_data() {
        QTest::addColumn<bool>("fromTestEnd");
        QTest::newRow("Speichern und Rücksetzen") << false;
        QTest::newRow("storing at the end of the time") << true;
    }
    void storingARunWithoutAnswersSaysSo() {
        QFETCH(bool, fromTestEnd);
        const QString nothing =
            QStringLiteral("Es gibt nichts zu speichern: In diesem Test wurde noch keine Aufgabe beantwortet.");
        dialogs->Expect(nothing);
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        QVERIFY(w->IsRunRunning());
        if (fromTestEnd) {
            w->SetZeit4CntDwnOO(true, 0);
            SetTestEndDialogOpener([](double, int) { return true; });
            w->tmrStatistZeitTimer();
            SetTestEndDialogOpener({});
        } else {
            w->Menu().mnuSpeichernURuecksetzen->trigger();
        }
        QCOMPARE(dialogs->Asked(), QStringList{nothing});
        QCOMPARE(dialogs->Requests().first().type, TMsgDlgType::mtInformation);
        QCOMPARE(StoredRows(), 0);
        QVERIFY(!w->IsRunRunning());
    }

    // The shell counts an answer with the level its task was set at (not the
    // stepped one the engine holds now) and shows right or wrong.
    void answerCountedAtItsLevelWithFeedback_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("levelBefore");
        QTest::addColumn<int>("levelAfter");
        QTest::newRow("right") << true << 7 << 8;
        QTest::newRow("right at a highest level") << true << 35 << 35;
        QTest::newRow("wrong") << false << 7 << 6;
        QTest::newRow("wrong at the lowest level") << false << 3 << 3;
    }
    void answerCountedAtItsLevelWithFeedback() {
        QFETCH(bool, right);
        QFETCH(int, levelBefore);
        QFETCH(int, levelAfter);
        w->ReportAnswer({right, false, levelBefore, levelAfter});
        QCOMPARE(w->BottomStrip()->PnlBigMsg1->Caption(), right ? QStringLiteral("** ! RICHTIG ! **") : QStringLiteral("leider falsch"));
        QCOMPARE(w->Feedback()->OKGesichtsVisibState(), right ? isOK : isFalse);
        QCOMPARE(w->BottomStrip()->imgGesichtOKL->isVisible(), right);
        QCOMPARE(w->BottomStrip()->imgGesichtOKRfalse->isVisible(), !right);
        const TStatParam stat = CalcStatParam();
        QCOMPARE(stat.iAnzVers, 1);
        QCOMPARE(stat.iAnzVersOK, right ? 1 : 0);
        QCOMPARE(stat.iMaxAnz, levelBefore);
    }

    // A second answer to a task brings the notice and is neither counted nor shown.
    void doubleEntryBringsTheNoticeOnly() {
        QStringList notices;
        TfrmDialg1::OnShown = [&notices](TfrmDialg1 *dlg) {
            notices << dlg->windowTitle() + QStringLiteral("|") + dlg->lblAnzg->text();
            dlg->accept();
        };
        w->ReportAnswer({false, true, 5, 5});
        TfrmDialg1::OnShown = {};
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.first().startsWith(QStringLiteral("Hinweis:|Keine Doppeleingaben erlaubt!")));
        QCOMPARE(CalcStatParam().iAnzVers, 0);
        QVERIFY(w->BottomStrip()->PnlBigMsg1->Caption().isEmpty());
        QCOMPARE(w->Feedback()->OKGesichtsVisibState(), isAus);
    }

    void facesNeverWithTheOption() {
        GlobalParams.AnzeigeGesichtOK.AnzgGesichtNie = true;
        w->ReportAnswer({true, false, 3, 4});
        QVERIFY(!w->BottomStrip()->imgGesichtOKL->isVisible() && !w->BottomStrip()->imgGesichtOKR->isVisible());
        QCOMPARE(w->Feedback()->OKGesichtsVisibState(), isAus);
        GlobalParams.AnzeigeGesichtOK.AnzgGesichtNie = false;
    }

    void nextStepKeepsLaughingFaceHidesCalmOne() {
        w->ReportAnswer({true, false, 3, 4});
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        QVERIFY(w->BottomStrip()->imgGesichtOKL->isVisible());
        w->ReportAnswer({false, false, 4, 3});
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        QVERIFY(!w->BottomStrip()->imgGesichtOKRfalse->isVisible());
        QCOMPARE(w->Feedback()->OKGesichtsVisibState(), isAus);
    }

    void displayTimerGoesToTheShownPage() {
        w->tmrShowTimeTimer();
        QCOMPARE(page->ticks, 1);
        w->Notebook()->setCurrentIndex(4);
        w->tmrShowTimeTimer();
        QCOMPARE(page->ticks, 1);
    }

    // Four right answers at levels 3, 4, 5 and 6; the score after so many
    // seconds, worked out by hand from the score formula: 5 × 6² + 100 × 4
    // over (seconds per answer) × 30 + 1000, times 1.5 for memorise text and 2.
    void liveScoreOnEachTick_data() {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("gauge");
        QTest::newRow("under a second per answer: no score yet") << 3 << "0" << -0.1;
        QTest::newRow("one second per answer") << 4 << "1,69" << 1.589320;
        QTest::newRow("ten seconds per answer") << 40 << "1,34" << 1.238462;
    }
    // Rule: the live score has a decimal comma whatever the system's locale.
    void liveScoreOnEachTick() {
        QFETCH(int, ticks);
        QFETCH(QString, shown);
        QFETCH(double, gauge);
        const QLocale before;
        QLocale::setDefault(QLocale::c());
        const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        for (int i = 0; i < 4; ++i) page->Answer(true);
        for (int i = 0; i < ticks; ++i) w->tmrStatistZeitTimer();
        QCOMPARE(w->BottomStrip()->edtTDsp->text(), shown);
        QVERIFY(qAbs(w->BottomStrip()->ggDirektErfolgsAnzge->Value() - gauge) < 1e-5);
    }
};

QTEST_MAIN(TstRunCycle)
#include "tst_run_cycle.moc"
