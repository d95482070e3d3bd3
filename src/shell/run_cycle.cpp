// The run cycle of the main window: run clock, next-button, reset and saving,
// the count-down hook-up and the answer feedback.
#include "main_window.h"

#include "countdown.h"
#include "dial_gauge.h"
#include "dialog_service.h"
#include "exercise_page.h"
#include "glyph_button.h"
#include "result_store.h"
#include "led.h"
#include "message_panel.h"
#include "notice_dialog.h"
#include "program_folder.h"
#include "run_stats.h"
#include "sound_player.h"
#include "statistics_windows.h"
#include "test_end_dialog.h"
#include "ui_helpers.h"
#include "tab_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTimer>

namespace kog {

namespace {

const char *const QstSaveResult = "Testergebnis speichern?";
const char *const QstReset = "Test zurücksetzen?";
const char *const QstNewCards = "Karten neu geben? (Neues Spiel, Felder werden neu belegt!)";
const char *const MsgSoundError = "Sound-Fehler (Sounddatei nicht gefunden?!?)";
const char *const CapNotice = "Hinweis";
const char *const MsgMind1Zeichen = "mind. ein Zeichen eingeben!";
const char *const MsgNoDoubleEntry =
    "Keine Doppeleingaben erlaubt!\r\n\r\nWeiter mit 'Nächste Runde' bzw. 'Nächstes Spiel!'";

const char *const SndFileOK = "KOGRichtigSnd2fast.wav";
const char *const SndFileFehler = "KOGFalschSnd2FastPTromp.wav";
const char *const SndFileEnde = "KOGTstEndeSnd2PTTromp.wav";

// Pause before the next-button takes the focus after a reset.
constexpr int ResetFocusDelayMs = 150;
// Highest levels of the faces page and the graphic-recognition page.
constexpr int FacesMaxLevel = 35;
constexpr int GraphicMaxLevel = 48;

} // namespace

// ------------------------------------------------------------------ run clock

void TfrmMain::StartRunClock() {
    SetRunIndicator(true);
    if (!tmrStatistZeit->isActive()) {
        FCntDwnHandler->Start();
        tmrStatistZeit->start();
    }
}

void TfrmMain::StopRunClock() {
    SetRunIndicator(false);
    tmrStatistZeit->stop();
    tmrShowTime->stop();
    LEDAnzgTLft->SetActive(true);
    ggDirektErfolgsAnzge->SetValue(0);
    edtTDsp->setText(QStringLiteral("0"));
    FCntDwnHandler->Reset2Null();
}

void TfrmMain::SetRunIndicator(bool running) {
    LEDAnzgTLft->SetActive(!running);
    if (running) {
        lblLaeuft->setText(QStringLiteral("Test läuft"));
        LEDAnzgTLft->SetColorOn(cl::clYellow);
    } else {
        lblLaeuft->setText(QStringLiteral("Test aus"));
        LEDAnzgTLft->SetColorOn(cl::clWhite);
    }
    lblLaeuft->repaint();
}

bool TfrmMain::IsRunRunning() const { return tmrStatistZeit->isActive(); }

void TfrmMain::tmrStatistZeitTimer() {
    // 1.
    TickRunStats();
    // 2.
    LEDAnzgTLft->SetActive(!LEDAnzgTLft->Active());
    // 3.
    const TStatParam stat = CalcStatParam();
    // 4.
    ggDirektErfolgsAnzge->SetValue(stat.rKennzahl - 0.1);
    edtTDsp->setText(QString::number(RoundKennzahl(stat.rKennzahl)));
    // 5.
    if (!FCntDwnHandler->CntDwnBenutzt()) return;
    if (FCntDwnHandler->DecTime()) {
        lblRestZt->setText(FCntDwnHandler->RestZtFmt());
        return;
    }
    // The time has run out.
    tmrShowTime->stop();
    StopRunClock();
    SndDoPlaySnd4Ende();
    FLockVonTstEnde = true;
    if (RunTestEndDialog(stat.rKennzahl, FCntDwnHandler->CntDwnZtSec())) SaveAndReset(false);
    if (ZwTstPageSet.Contains(ntbkMain->currentIndex())) Pages.at(static_cast<std::size_t>(ntbkMain->currentIndex()))->LeaveWithoutCheck();
    InitPageExercise();
    g0SetOnNaechster();
}

void TfrmMain::tmrShowTimeTimer() {
    const int page = ntbkMain->currentIndex();
    // The card field has no display timer of its own: its page ignores the tick.
    if (IsExercisePage(page)) Pages.at(static_cast<std::size_t>(page))->DisplayTimerTick();
}

void TfrmMain::tmrSetFocusOnNaechstTimer() {
    tmrSetFocusOnNaechst->stop();
    g0SetOnNaechster();
}


// ------------------------------------------------------------------ next-button

void TfrmMain::g0SetOnNaechster() {
    if (!FAllowSetOnNaechster) return;
    btnNaechster->setVisible(true);
    btnNaechster->setEnabled(true);
    if (btnNaechster->isVisible() && btnNaechster->isEnabled()) btnNaechster->setFocus();
}

void TfrmMain::btnNaechsterMouseUp() { NextStep(); }

void TfrmMain::btnNaechsterKeyUp(int key) {
    const bool locked = FLockVonTstEnde;
    FLockVonTstEnde = false;
    if (IsEnterKey(key) && !locked) NextStep();
}

void TfrmMain::NextStep() {
    if (!btnNaechster->isEnabled()) return;
    // 1. Face pictures: a laughing face stays unless the options say otherwise.
    if (GlobalParams.AnzeigeGesichtOK.AnzgGesichtNie || GlobalParams.AnzeigeGesichtOK.NurBeiOK ||
        FOKGesichtsVisibState == isFalse)
        ShowGesichtImgOK(isAus);
    // 2.
    StartRunClock();
    // 3. The next task of the shown exercise.
    const int page = ntbkMain->currentIndex();
    TVELTstArt kind = ttMT;
    if (!IsExercisePage(page) || !GetTstArt4PageIdx(page, kind)) return;
    GlobalParams.IncTstDrchlfCnt(kind);
    TExercisePage *p = Pages.at(static_cast<std::size_t>(page));
    // Only the card field has a game in play to ask about.
    if (p->GameInPlay() &&
        MessageDlg(QString::fromUtf8(QstNewCards), TMsgDlgType::mtInformation, TMsgDlgButtons::mbOKAbort) !=
            TModalResult::mrOK)
        return;
    p->NewTask();
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event) {
    // Every event of the program passes here: only keys, mouse releases and
    // the mouse entering or leaving a control are of interest.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::Enter:
    case QEvent::Leave: break;
    default: return QMainWindow::eventFilter(watched, event);
    }
    if (NavigationEvent(watched, event)) return true;
    // Key preview of the window: the Enter that confirmed a reset is swallowed once.
    // An Enter pressed in this window is a new keystroke (the confirming one was
    // pressed in the question box): the question was answered otherwise, and
    // this Enter must not be lost.
    if (event->type() == QEvent::KeyPress && (FRuecksetzReturn || FLockVonTstEnde)) {
        auto *w = qobject_cast<QWidget *>(watched);
        auto *ke = static_cast<QKeyEvent *>(event);
        if (w && w->window() == this && IsEnterKey(ke->key()) && !ke->isAutoRepeat()) {
            FRuecksetzReturn = false;
            FLockVonTstEnde = false;
        }
    }
    if (event->type() == QEvent::KeyRelease && FRuecksetzReturn) {
        auto *w = qobject_cast<QWidget *>(watched);
        auto *ke = static_cast<QKeyEvent *>(event);
        if (w && w->window() == this && IsEnterKey(ke->key()) && !ke->isAutoRepeat()) {
            FRuecksetzReturn = false;
            return true;
        }
    }
    if (watched != btnNaechster) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(event);
        btnNaechster->setDown(false);
        if (btnNaechster->rect().contains(me->position().toPoint())) btnNaechsterMouseUp();
        return true;
    }
    case QEvent::KeyPress: {
        // The button acts on release only; Enter and Space presses do not click it.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (IsEnterKey(key) || key == Qt::Key_Space) return true;
        break;
    }
    case QEvent::KeyRelease: {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->isAutoRepeat()) return true;
        btnNaechsterKeyUp(ke->key());
        return true;
    }
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::EnableNextButton(bool Enable, bool Focus) {
    btnNaechster->setEnabled(Enable);
    if (Enable && Focus && btnNaechster->isVisible()) btnNaechster->setFocus();
}

// ------------------------------------------------------------------ prompt

void TfrmMain::AnzeigeAnforderungMindEinZeichenEigeb() {
    lblActnMsgAzg->setText(QString::fromUtf8(MsgMind1Zeichen));
    FDrchLaufMind1ZeichenBlinker = 0;
    lblActnMsgAzg->show();
    shpErfolgsMsgRandLi->hide();
    shpErfolgsMsgRandRe->hide();
    tmrMind1Zeich->start();
}

void TfrmMain::tmrMind1ZeichTimer() {
    if (FDrchLaufMind1ZeichenBlinker <= 5) {
        lblActnMsgAzg->setVisible(!lblActnMsgAzg->isVisible());
        ++FDrchLaufMind1ZeichenBlinker;
        return;
    }
    FDrchLaufMind1ZeichenBlinker = 0;
    tmrMind1Zeich->stop();
}

void TfrmMain::AnzeigeAnfordergMind1ZeichenEigeb_Aus() {
    lblActnMsgAzg->clear();
    lblActnMsgAzg->hide();
    shpErfolgsMsgRandLi->show();
    shpErfolgsMsgRandRe->show();
}

// ------------------------------------------------------------------ reset and saving

void TfrmMain::ResetRun(bool stop) {
    // 1.
    if (stop) StopRunClock();
    // 2.
    ShowGesichtImgOK(isAus);
    // 3. The exercise of the current kind starts afresh.
    Pages.at(static_cast<std::size_t>(GetPageIdx4TstArt(TVELKOGZuordnngsStrg::GetAktTstArt())))->StartRun();
    // 4.
    const int shown = ntbkMain->currentIndex();
    if (ZwTstPageSet.Contains(shown)) {
        Pages.at(static_cast<std::size_t>(shown))->LeaveWithoutCheck();
        Pages.at(static_cast<std::size_t>(GetPageIdx4TstArt(ttWO)))->StartRun();
    }
    // 5. The next-button takes the focus shortly afterwards.
    btnNaechster->setEnabled(false);
    QCoreApplication::processEvents();
    QTimer::singleShot(ResetFocusDelayMs, this, [this] { g0SetOnNaechster(); });
}

void TfrmMain::SaveRunResult(bool ask) {
    // 1.
    const TStatParam stat = CalcStatParam();
    TVELPTstEinstellDta rec;
    GetAktTstEinstellDta(rec);
    // 2. A run without answers is never saved.
    if (stat.iAnzVers == 0) return;
    // An option control has already changed when its change offers the run for
    // saving: the options stored are those the run was played with, with the
    // count-down of now.
    if (GetEinstellTstArt(rec) == GetEinstellTstArt(stat.TstEinstllDta)) {
        std::int32_t i1 = 0, i2 = 0, tm = 0, curTm = 0;
        bool b1 = false, b2 = false, unused = false;
        GetEinstellWerte(stat.TstEinstllDta, i1, i2, tm, b1, b2);
        GetEinstellWerte(rec, tm, tm, curTm, unused, unused);
        rec = stat.TstEinstllDta;
        SetEinstellWerte(rec, i1, i2, curTm, b1, b2);
    }
    // 3. The run clock rests while the question is open, so the count-down
    // cannot end the run (and save it) in the middle of it.
    if (ask) {
        const bool clockRunning = tmrStatistZeit->isActive();
        tmrStatistZeit->stop();
        const TModalResult answer =
            MessageDlg(QString::fromUtf8(QstSaveResult), TMsgDlgType::mtInformation, TMsgDlgButtons::mbYesNo);
        if (clockRunning) tmrStatistZeit->start();
        if (answer != TModalResult::mrYes) return;
    }
    if (FLDM1) FLDM1->SaveErgStatParm(rec, stat);
}

void TfrmMain::SaveAndReset(bool ask) {
    SaveRunResult(ask);
    ResetRun(true);
}

void TfrmMain::SpWerte() {
    if (!GlobalParams.bChkSaveAbfrEin) return;
    if (ZwTstPageSet.Contains(GetPageIdx4TstArt(TVELKOGZuordnngsStrg::GetAktTstArt()))) return;
    if (ZwTstPageSet.Contains(OldNtbkPageIdx)) return;
    SaveRunResult(true);
}

void TfrmMain::ChangeTstMode4All() {
    if (!GlobalParams.AnzeigeGesichtOK.AnzgGesichtNie && GlobalParams.AnzeigeGesichtOK.NurBeiOK)
        ShowGesichtImgOK(isFalse);
    SaveAndReset(GlobalParams.bChkSaveAbfrEin);
}

void TfrmMain::actnSpeichernURuecksetzenExecute() { SaveAndReset(false); }

void TfrmMain::actnRuecksetzenExecute() {
    if (MessageDlg(QString::fromUtf8(QstReset), TMsgDlgType::mtWarning, TMsgDlgButtons::mbOKAbort) !=
        TModalResult::mrOK)
        return;
    FRuecksetzReturn = true;
    ResetRun(true);
}

void TfrmMain::actnKurzstatistikExecute() { ShowStatistikKurz(TabSet1->TabIndex() + 1); }

// ------------------------------------------------------------------ count-down

void TfrmMain::SetZeit4CntDwnOO(bool ZtCountDownAn, int ZtCountDownSec) {
    if (ZtCountDownSec == -1) prgrBarCntDown->setValue(0);
    FCntDwnHandler->InitTime(ZtCountDownSec);
    FCntDwnHandler->SetCntDwnBenutzt(ZtCountDownAn);
}

// ------------------------------------------------------------------ feedback

void TfrmMain::ShowGesichtImgOK(TVELBildOKStatus ZeigStatus) {
    if (GlobalParams.AnzeigeGesichtOK.AnzgGesichtNie || ZeigStatus == isAus) {
        imgGesichtOKL->hide();
        imgGesichtOKR->hide();
        imgGesichtOKRfalse->hide();
        FOKGesichtsVisibState = isAus;
    } else if (ZeigStatus == isOK) {
        imgGesichtOKL->show();
        imgGesichtOKR->show();
        imgGesichtOKRfalse->hide();
        FOKGesichtsVisibState = isOK;
    } else {
        imgGesichtOKL->hide();
        imgGesichtOKR->hide();
        imgGesichtOKRfalse->show();
        FOKGesichtsVisibState = isFalse;
    }
}

void TfrmMain::SetSoundOO(bool An4OK, bool An4Fehler, bool An4Ende) {
    FPlaySnd4OK = An4OK;
    FPlaySnd4Fehler = An4Fehler;
    FPlaySnd4Ende = An4Ende;
}

void TfrmMain::SndDoPlaySnd4OK() {
    if (FPlaySnd4OK && FSoundOpen) mpOK->Play();
}

void TfrmMain::SndDoPlaySnd4Fehler() {
    if (FPlaySnd4Fehler && FSoundOpen) mpFehler->Play();
}

void TfrmMain::SndDoPlaySnd4Ende() {
    if (FPlaySnd4Ende && FSoundOpen) mpEnde->Play();
}

void TfrmMain::OpenSounds() {
    const std::pair<TVELSoundPlayer *, const char *> players[] = {
        {mpOK, SndFileOK}, {mpFehler, SndFileFehler}, {mpEnde, SndFileEnde}};
    FSoundOpen = false;
    for (const auto &[player, file] : players) {
        const QString name = ProgramFolder() + QString::fromLatin1(file);
        if (!player->Open(name)) {
            ShowMessage(QString::fromUtf8(MsgSoundError) + QStringLiteral(": ") + name);
            for (const auto &p : players) p.first->Close();
            return;
        }
    }
    FSoundOpen = true;
}

void TfrmMain::ReportAnswer(bool Right, bool Adjust, int &Level, int MinLevel) {
    // 1.
    CountAnswer(Right, Level);
    const int page = ntbkMain->currentIndex();
    if (Right) {
        // 2.
        // The level steps up before pending messages run, so nothing that
        // runs meanwhile (a reset at the end of the time) sees the old level.
        if (page == GetPageIdx4TstArt(ttGE)) {
            if (Level < FacesMaxLevel) ++Level;
        } else if (page == GetPageIdx4TstArt(ttWE)) {
            if (Level < GraphicMaxLevel) ++Level;
        } else {
            ++Level;
        }
        PnlBigMsg1->ShowOK();
        QCoreApplication::processEvents();
        SndDoPlaySnd4OK();
        ShowGesichtImgOK(isOK);
    } else {
        // 3.
        PnlBigMsg1->ShowFalse();
        SndDoPlaySnd4Fehler();
        ShowGesichtImgOK(isFalse);
        if (Adjust && Level > MinLevel) --Level;
    }
}

void TfrmMain::NoDoubleEntryNotice() {
    ShowDialg1(QString::fromUtf8(CapNotice) + QStringLiteral(":"), QString::fromUtf8(MsgNoDoubleEntry));
    g0SetOnNaechster();
}

} // namespace kog
