// The run cycle of the main window: the run clock and its indicator, the
// next-button, resetting and saving a run, the count-down hook-up and the
// answer feedback every exercise asks for.
#include "main_window.h"

#include "bottom_strip.h"
#include "countdown.h"
#include "daily_training.h"
#include "dial_gauge.h"
#include "dialog_service.h"
#include "exercise_page.h"
#include "exercise_registry.h"
#include "feedback.h"
#include "glyph_button.h"
#include "led.h"
#include "message_panel.h"
#include "notice_dialog.h"
#include "prompt_blinker.h"
#include "release_button.h"
#include "result_store.h"
#include "run_stats.h"
#include "selection_panel.h"
#include "spoken_note.h"
#include "statistics_windows.h"
#include "tab_bar.h"
#include "test_end_dialog.h"
#include "ui_helpers.h"
#include "string_utils.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTimer>

namespace kog {

namespace {

const char *const QstSaveResult = "Testergebnis speichern?";
const char *const QstReset = "Test zurücksetzen?";
const char *const QstNewCards = "Karten neu geben? (Neues Spiel, Felder werden neu belegt!)";
const char *const CapNotice = "Hinweis";
const char *const MsgNothingToStore =
    "Es gibt nichts zu speichern: In diesem Test wurde noch keine Aufgabe beantwortet.";
const char *const MsgNoDoubleEntry =
    "Keine Doppeleingaben erlaubt!\r\n\r\nWeiter mit 'Nächste Runde' bzw. 'Nächstes Spiel!'";

const char *const SpokenRight = "Richtig.";
const char *const SpokenWrong = "Leider falsch.";
const char *const SpokenWrongWithSolution = "Leider falsch, richtig war: %1";

// The dial shows the live score this much lower.
constexpr double GaugeOffset = 0.1;

} // namespace

QString SpokenFeedback(bool Right, const QString &Solution) {
    if (Right) return QString::fromUtf8(SpokenRight);
    const QString solution = Solution.simplified();
    return solution.isEmpty() ? QString::fromUtf8(SpokenWrong) : QString::fromUtf8(SpokenWrongWithSolution).arg(solution);
}

// ------------------------------------------------------------------ run clock

void TfrmMain::StartRunClock() {
    SetRunIndicator(true);
    if (!FTimers.tmrStatistZeit->isActive()) {
        FCntDwnHandler->Start();
        FTimers.tmrStatistZeit->start();
    }
}

void TfrmMain::StopRunClock() {
    SetRunIndicator(false);
    FTimers.tmrStatistZeit->stop();
    FTimers.tmrShowTime->stop();
    pnlBtm->LEDAnzgTLft->SetActive(true);
    pnlBtm->ggDirektErfolgsAnzge->SetValue(0);
    pnlBtm->edtTDsp->setText(QStringLiteral("0"));
    FCntDwnHandler->Reset2Null();
}

void TfrmMain::SetRunIndicator(bool running) {
    pnlBtm->LEDAnzgTLft->SetActive(!running);
    if (running) {
        pnlBtm->lblLaeuft->setText(QStringLiteral("Test läuft"));
        pnlBtm->LEDAnzgTLft->SetColorOn(cl::clYellow);
    } else {
        pnlBtm->lblLaeuft->setText(QStringLiteral("Test aus"));
        pnlBtm->LEDAnzgTLft->SetColorOn(cl::clWhite);
    }
    SetSpokenName(pnlBtm->LEDAnzgTLft, pnlBtm->lblLaeuft->text());
    pnlBtm->lblLaeuft->repaint();
}

bool TfrmMain::IsRunRunning() const { return FTimers.tmrStatistZeit->isActive(); }

void TfrmMain::tmrStatistZeitTimer() {
    // One second of the run: the statistics, the blinking LED and the live score.
    TickRunStats();
    HoldRunScore();
    pnlBtm->LEDAnzgTLft->SetActive(!pnlBtm->LEDAnzgTLft->Active());
    const TStatParam stat = CalcStatParam();
    pnlBtm->ggDirektErfolgsAnzge->SetValue(stat.rKennzahl - GaugeOffset);
    pnlBtm->edtTDsp->setText(DecimalText(RoundKennzahl(stat.rKennzahl)));
    if (!FCntDwnHandler->CntDwnBenutzt()) return;
    if (FCntDwnHandler->DecTime()) {
        pnlBtm->lblRestZt->setText(FCntDwnHandler->RestZtFmt());
        return;
    }
    // The time has run out: the run ends with its sound and the test-end
    // dialog, which may store it (during a daily training the training
    // stores it and goes on); the exercise of the page starts afresh.
    FTimers.tmrShowTime->stop();
    StopRunClock();
    FFeedback->SndDoPlaySnd4Ende();
    FLockVonTstEnde = true;
    if (!FDailyTraining->TakeTestEnd() && RunTestEndDialog(stat.rKennzahl, FCntDwnHandler->CntDwnZtSec()))
        SaveChosenAndReset();
    if (ZwTstPageSet.Contains(ntbkMain->currentIndex())) Page(ntbkMain->currentIndex())->LeaveWithoutCheck();
    InitPageExercise();
    g0SetOnNaechster();
}

void TfrmMain::tmrShowTimeTimer() {
    // Pages without a display timer of their own (the card field) ignore the tick.
    const int page = ntbkMain->currentIndex();
    if (!IsExercisePage(page)) return;
    TExercisePage *p = Page(page);
    p->DisplayTimerTick();
    // The display ended: the answer is typed now.
    KeepFocusOffOptions(p);
    // What was to be memorised is gone from the screen, so also from what
    // the focused control says; a feedback given meanwhile stays.
    if (FSpokenNote->Kind() != TSpokenNote::snFeedback && FSpokenNote->Text() != p->SpokenTask())
        FSpokenNote->Say(p->SpokenTask(), TSpokenNote::snTask);
}

void TfrmMain::tmrSetFocusOnNaechstTimer() {
    FTimers.tmrSetFocusOnNaechst->stop();
    g0SetOnNaechster();
}

void TfrmMain::tmrSetOnNaechstNachResetTimer() {
    FTimers.tmrSetOnNaechstNachReset->stop();
    g0SetOnNaechster();
}

QTimer *TfrmMain::DisplayTimer() { return FTimers.tmrShowTime; }

// ------------------------------------------------------------------ next-button

void TfrmMain::g0SetOnNaechster() {
    // The next-button comes back when the task is answered: the options are free again.
    EndTaskShown();
    if (!FAllowSetOnNaechster) return;
    TVELGlyphButton *btn = pnlBtm->btnNaechster;
    btn->setVisible(true);
    btn->setEnabled(true);
    if (btn->isVisible() && btn->isEnabled()) btn->setFocus();
}

void TfrmMain::EnableNextButton(bool Enable, bool Focus) {
    if (Enable) EndTaskShown();
    TVELGlyphButton *btn = pnlBtm->btnNaechster;
    btn->setEnabled(Enable);
    if (Enable && Focus && btn->isVisible()) btn->setFocus();
}

void TfrmMain::btnNaechsterReleased(int Key) {
    // The button's policy decided that this release presses it (any mouse
    // button, or Enter or Space pressed and released on it); the locks of a
    // key release were seen by the key preview before.
    Q_UNUSED(Key);
    NextStep();
}

void TfrmMain::NextStep() {
    if (!pnlBtm->btnNaechster->isEnabled()) return;
    // A laughing face stays until the next answer unless the options hide
    // the faces; the calm face of a wrong answer always goes.
    if (GlobalParams.AnzeigeGesichtOK.AnzgGesichtNie || GlobalParams.AnzeigeGesichtOK.NurBeiOK ||
        FFeedback->OKGesichtsVisibState() == isFalse)
        FFeedback->ShowGesichtImgOK(isAus);
    // A task is never shown under the selection panel.
    if (pnlBeweg->IsUp() || pnlBeweg->SlideRunning()) SlideSelectionOut(false);
    const int page = ntbkMain->currentIndex();
    TVELTstArt kind = ttMT;
    const bool exercise = IsExercisePage(page) && GetTstArt4PageIdx(page, kind);
    // A page that cannot start its task keeps the run clock as it was.
    if (exercise && !Page(page)->TaskCanStart()) return;
    StartRunClock();
    if (!exercise) return;
    GlobalParams.IncTstDrchlfCnt(kind);
    TExercisePage *p = Page(page);
    // Only the card field has a game in play to ask about.
    if (p->GameInPlay() &&
        MessageDlg(QString::fromUtf8(QstNewCards), TMsgDlgType::mtInformation, TMsgDlgButtons::mbOKAbort) !=
            TModalResult::mrOK)
        return;
    // A task starts: a next-button still due after a reset or a page change
    // must not come back during its display.
    FTimers.tmrSetOnNaechstNachReset->stop();
    FTimers.tmrSetFocusOnNaechst->stop();
    // From now until the answer the page's option controls take no key; the
    // focus that the disabled next-button gives up goes to where the answer
    // will be typed, or to the page.
    p->SetTaskShown(true);
    p->NewTask();
    KeepFocusOffOptions(p);
    // The control that has the focus now says what is shown, for a player
    // who cannot see it; the feedback of the last answer goes.
    FSpokenNote->Say(p->SpokenTask(), TSpokenNote::snTask);
}

void TfrmMain::KeepFocusOffOptions(TExercisePage *p) {
    if (!p->TaskShown() || ntbkMain->currentWidget() != p) return;
    // A place inside the page that is no option control (the answer field
    // the page chose) keeps the focus.
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus != p && p->isAncestorOf(focus) && !p->IsOptionControl(focus)) return;
    p->FocusAnswerPlace();
}

void TfrmMain::EndTaskShown() {
    const int page = ntbkMain->currentIndex();
    if (IsExercisePage(page)) Page(page)->SetTaskShown(false);
}

bool TfrmMain::ReleaseLockEvent(QObject *watched, QEvent *event) {
    auto *w = qobject_cast<QWidget *>(watched);
    auto *ke = static_cast<QKeyEvent *>(event);
    if (!w || w->window() != this || ke->isAutoRepeat()) return false;
    TVELGlyphButton *next = pnlBtm->btnNaechster;
    const bool pushKey = TVELReleaseButton::IsPushKey(ke->key());
    // Enter or Space pressed in this window is a keystroke of its own (the
    // one that confirmed a question was pressed in the question box): the
    // question was answered otherwise, and this key must not be lost.
    if (event->type() == QEvent::KeyPress) {
        if (pushKey) {
            FRuecksetzReturn = false;
            FLockVonTstEnde = false;
        }
        return false;
    }
    // The Enter or Space that confirmed a reset is swallowed once.
    if (pushKey && FRuecksetzReturn) {
        FRuecksetzReturn = false;
        if (watched == next) next->CancelPress();
        return true;
    }
    // After the count-down ran out, the next key release on the next-button
    // is ignored.
    if (watched == next && FLockVonTstEnde) {
        FLockVonTstEnde = false;
        next->CancelPress();
        return true;
    }
    return false;
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event) {
    // Every event of the program passes here: only keys (and a click that
    // sends the selection panel away) are of interest.
    if (event->type() == QEvent::MouseButtonPress) SelectionPanelEvent(watched, event);
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QMainWindow::eventFilter(watched, event);
    if (HelpKeyEvent(watched, event)) return true;
    if (SelectionPanelEvent(watched, event)) return true;
    if (ReleaseLockEvent(watched, event)) return true;
    return QMainWindow::eventFilter(watched, event);
}

// ------------------------------------------------------------------ prompt and message

void TfrmMain::AnzeigeAnforderungMindEinZeichenEigeb() { FPromptBlinker->AnzeigeAnforderungMindEinZeichenEigeb(); }

void TfrmMain::AnzeigeAnfordergMind1ZeichenEigeb_Aus() { FPromptBlinker->AnzeigeAnfordergMind1ZeichenEigeb_Aus(); }

void TfrmMain::ClearMessagePanel() {
    pnlBtm->PnlBigMsg1->Clear();
    if (FSpokenNote->Kind() == TSpokenNote::snFeedback) FSpokenNote->Clear();
}

// ------------------------------------------------------------------ reset and saving

void TfrmMain::ResetRun(bool stop) {
    // A next-button or focus timer still pending from an earlier reset or
    // page change must not give the button back while this reset processes
    // messages: only this reset's own timer does, at its end.
    FTimers.tmrSetOnNaechstNachReset->stop();
    FTimers.tmrSetFocusOnNaechst->stop();
    if (stop) StopRunClock();
    FFeedback->ShowGesichtImgOK(isAus);
    FSpokenNote->Clear();
    // The exercise of the current kind starts afresh; from the intermediate
    // test the way leads back to a fresh run of the exercise it belongs to.
    PageOf(TVELKOGZuordnngsStrg::GetAktTstArt())->StartRun();
    const int shown = ntbkMain->currentIndex();
    if (ZwTstPageSet.Contains(shown)) {
        Page(shown)->LeaveWithoutCheck();
        PageOf(KindRow(Page(shown)->Kind()).MainKind)->StartRun();
    }
    // The next-button takes the focus shortly afterwards, unless a task
    // starts first.
    pnlBtm->btnNaechster->setEnabled(false);
    QCoreApplication::processEvents();
    FTimers.tmrSetOnNaechstNachReset->start();
}

void TfrmMain::SaveRunResult(bool ask) {
    const TStatParam stat = CalcStatParam();
    TVELPTstEinstellDta rec;
    GetAktTstEinstellDta(rec);
    // A run without answers is never saved.
    if (stat.iAnzVers == 0) return;
    // An option control has already changed when its change offers the run
    // for saving: the options stored are those the run was played with (in
    // the stored encoding), with the count-down of now.
    const TVELTstArt kind = GetEinstellTstArt(rec);
    if (kind == GetEinstellTstArt(stat.TstEinstllDta)) {
        std::int32_t unusedInt = 0, curTm = 0;
        bool unusedBool = false;
        GetEinstellWerte(rec, unusedInt, unusedInt, curTm, unusedBool, unusedBool);
        rec = PageOf(kind)->RunEinstellDta();
        std::int32_t i1 = 0, i2 = 0, tm = 0;
        bool b1 = false, b2 = false;
        GetEinstellWerte(rec, i1, i2, tm, b1, b2);
        SetEinstellWerte(rec, i1, i2, curTm, b1, b2);
    }
    // The run clock rests while the question is open, so the count-down
    // cannot end the run (and save it) in the middle of it.
    if (ask) {
        const bool clockRunning = FTimers.tmrStatistZeit->isActive();
        FTimers.tmrStatistZeit->stop();
        const TModalResult answer =
            MessageDlg(QString::fromUtf8(QstSaveResult), TMsgDlgType::mtInformation, TMsgDlgButtons::mbYesNo);
        if (clockRunning) FTimers.tmrStatistZeit->start();
        if (answer != TModalResult::mrYes) return;
    }
    if (FLDM1) FLDM1->SaveErgStatParm(rec, stat);
}

void TfrmMain::SaveAndReset(bool ask) {
    SaveRunResult(ask);
    ResetRun(true);
}

void TfrmMain::SaveChosenAndReset() {
    if (CalcStatParam().iAnzVers == 0)
        MessageDlg(QString::fromUtf8(MsgNothingToStore), TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK);
    SaveAndReset(false);
}

void TfrmMain::SpWerte() {
    // Leaving an exercise offers its run for saving. The way into and out
    // of the intermediate test never comes here (it is no leaving); an
    // earlier return from the intermediate test within the run does not
    // make the run worth less: it is offered as any other.
    if (!GlobalParams.bChkSaveAbfrEin) return;
    SaveRunResult(true);
}

bool TfrmMain::OfferRunBeforeClosing() {
    // A run with answers is offered for saving as on leaving the exercise;
    // "Abbrechen" keeps the program open.
    if (!GlobalParams.bChkSaveAbfrEin || CalcStatParam().iAnzVers == 0) return true;
    const bool clockRunning = FTimers.tmrStatistZeit->isActive();
    FTimers.tmrStatistZeit->stop();
    const TModalResult answer = MessageDlg(QString::fromUtf8(QstSaveResult), TMsgDlgType::mtInformation,
                                           TMsgDlgButtons::mbYesNoCancel);
    if (answer == TModalResult::mrCancel || answer == TModalResult::mrNone) {
        if (clockRunning) FTimers.tmrStatistZeit->start();
        return false;
    }
    if (answer == TModalResult::mrYes) SaveRunResult(false);
    StopRunClock();
    return true;
}

void TfrmMain::ChangeTstMode4All() {
    if (!GlobalParams.AnzeigeGesichtOK.AnzgGesichtNie && GlobalParams.AnzeigeGesichtOK.NurBeiOK)
        FFeedback->ShowGesichtImgOK(isFalse);
    SaveAndReset(GlobalParams.bChkSaveAbfrEin);
}

void TfrmMain::actnSpeichernURuecksetzenExecute() { SaveChosenAndReset(); }

void TfrmMain::actnRuecksetzenExecute() {
    if (MessageDlg(QString::fromUtf8(QstReset), TMsgDlgType::mtWarning, TMsgDlgButtons::mbOKAbort) !=
        TModalResult::mrOK)
        return;
    FRuecksetzReturn = true;
    ResetRun(true);
}

void TfrmMain::actnKurzstatistikExecute() {
    // The number of the exercise shown, with or without a tab.
    const int tab = TabSet1->TabIndex();
    ShowStatistikKurz(tab >= 0 ? tab + 1 : ExerciseNo(TVELKOGZuordnngsStrg::GetAktTstArt()));
}

// The overall statistics open on the exercise and options shown now.
void TfrmMain::actnGesamtstatistikExecute() {
    if (!FGesStat) return;
    TVELPTstEinstellDta rec;
    GetAktTstEinstellDta(rec);
    FGesStat->Init(rec);
    FGesStat->ShowModal();
}

// ------------------------------------------------------------------ count-down

void TfrmMain::SetZeit4CntDwnOO(bool ZtCountDownAn, int ZtCountDownSec) {
    if (ZtCountDownSec == -1) pnlBtm->prgrBarCntDown->setValue(0);
    FCntDwnHandler->InitTime(ZtCountDownSec);
    FCntDwnHandler->SetCntDwnBenutzt(ZtCountDownAn);
}

// ------------------------------------------------------------------ answer feedback

void TfrmMain::ReportAnswer(const TAnswerOutcome &Outcome) {
    if (Outcome.DoubleEntry) {
        NoDoubleEntryNotice();
        return;
    }
    // The answer counts with the level its task was set at; the engine has
    // stepped its level before, so nothing that runs while pending messages
    // are processed below (a reset at the end of the time) sees the old level.
    CountAnswer(Outcome.Right, Outcome.LevelBefore);
    // The big message in words, on the panel and on the control that has
    // the focus (it follows the focus until the next task).
    const int page = ntbkMain->currentIndex();
    const QString solution = IsExercisePage(page) ? Page(page)->SpokenSolution() : QString();
    const QString spoken = SpokenFeedback(Outcome.Right, solution);
    pnlBtm->PnlBigMsg1->SetSpokenText(spoken);
    FSpokenNote->Say(spoken, TSpokenNote::snFeedback);
    if (Outcome.Right) {
        // The message is painted before the sound plays.
        pnlBtm->PnlBigMsg1->ShowOK();
        QCoreApplication::processEvents();
        FFeedback->SndDoPlaySnd4OK();
        FFeedback->ShowGesichtImgOK(isOK);
    } else {
        pnlBtm->PnlBigMsg1->ShowFalse();
        FFeedback->SndDoPlaySnd4Fehler();
        FFeedback->ShowGesichtImgOK(isFalse);
    }
}

void TfrmMain::NoDoubleEntryNotice() {
    ShowDialg1(QString::fromUtf8(CapNotice) + QStringLiteral(":"), QString::fromUtf8(MsgNoDoubleEntry));
    g0SetOnNaechster();
}

} // namespace kog
