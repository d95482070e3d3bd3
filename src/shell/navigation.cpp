// Navigation of the main window: the tab bar, the page change between
// exercises, the selection panel, the hint window on a page change, the
// instruction pictures and the help key.
#include "main_window.h"

#include "spoken_note.h"

#include "appearance.h"
#include "bottom_strip.h"
#include "exercise_page.h"
#include "exercise_registry.h"
#include "help_window.h"
#include "hint_window.h"
#include "glyph_button.h"
#include "kog_error.h"
#include "message_panel.h"
#include "selection_panel.h"
#include "tab_bar.h"
#include "ui_helpers.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>

#include <memory>

namespace kog {

namespace {
const char *const ErrTabWechselUnknown = "ERR: TabWechsel unknown";
const char *const ErrTabIndexNotAvailable = "Nicht verfügbarer Tab-Index!";
// Radius of a numbered marker on an instruction picture.
constexpr int MarkerRadius = 11;
} // namespace

// ------------------------------------------------------------------ tab bar and page change

void TfrmMain::TabSet1Change(int oldIndex) {
    // Leaving an exercise by its tab offers to save its run (not while the
    // window builds its tabs at the first showing).
    FOldTabSetIdx = oldIndex;
    if (!FFirstShow) SpWerte();
}

void TfrmMain::TabSet1Click() {
    if (FTabSet1DisableClickEvent) return;
    TVELTstArt kind = ttMT;
    if (!TVELKOGZuordnngsStrg::GetTstArt4TabSetIdx(TabSet1->TabIndex() + 1, kind))
        throw EKogError(QString::fromUtf8(ErrTabWechselUnknown));
    Go2HptTst4TstStart(kind, true, false);
}

void TfrmMain::Go2HptTst4TstStart(TVELTstArt ZielTstArt, bool TabSetTriggered, bool HideHinwFenster) {
    if (!TabSetTriggered && !TVELKOGZuordnngsStrg::HasTabSetIdx(ZielTstArt)) {
        // An exercise of "Weitere Übungen" has no tab: the run being left is
        // offered for saving as a tab change does, and no tab stays selected.
        if (KindRow(ZielTstArt).Reach != erMoreMenu) throw EKogError(QString::fromUtf8(ErrTabIndexNotAvailable));
        FOldTabSetIdx = TabSet1->TabIndex();
        if (!FFirstShow) SpWerte();
        TabSet1->ClearSelection();
        AktTstArt = ZielTstArt;
    } else if (!TabSetTriggered) {
        // Chosen by menu or panel: the tab follows, without a click of its
        // own; a change of tab offers the run being left for saving. The
        // exercise already shown starts afresh too, so its run is offered
        // the same way.
        const int tab = TVELKOGZuordnngsStrg::GetTabSetTabNo(ZielTstArt) - 1;
        if (!FFirstShow && TabSet1->TabIndex() == tab) {
            FOldTabSetIdx = tab;
            SpWerte();
        }
        // The flag is cleared even when the save offer of the tab change fails.
        FTabSet1DisableClickEvent = true;
        struct ClearFlag {
            bool &flag;
            ~ClearFlag() { flag = false; }
        } clearFlag{FTabSet1DisableClickEvent};
        TabSet1->SetTabIndex(tab);
        // A switch by menu or selection panel makes the target the current
        // kind, so that resetting and saving act on the exercise shown.
        AktTstArt = ZielTstArt;
    }
    g0NtBkPageChange(ZielTstArt, !HideHinwFenster, wrHptTst2HptTst);
}

void TfrmMain::g0NtBkPageChange(TVELTstArt ZielTstArt, bool bShowHinw, TVELKOGTstWchselRichtg TstWchselRichtg) {
    // Nothing of the page being left may still fire.
    FTimers.tmrSetFocusOnNaechst->stop();
    FTimers.tmrSetOnNaechstNachReset->stop();
    FTimers.tmrShowTime->stop();
    pnlBtm->btnNaechster->setEnabled(false);

    OldNtbkPageIdx = ntbkMain->currentIndex();
    const int newPage = TVELKOGZuordnngsStrg::GetNoteBkIdx(ZielTstArt);
    ntbkMain->setCurrentIndex(newPage);
    // Between two main exercises the run ends; into and out of the
    // intermediate test it goes on. An exercise was chosen: the selection
    // panel goes out of its way.
    if (TstWchselRichtg == wrHptTst2HptTst) {
        ResetRun(true);
        if (pnlBeweg->IsUp() && !pnlBeweg->SlidingOut()) SlideSelectionOut(true);
    }
    bHinwBeiWechsel = bShowHinw;

    // Entering the page: clear displays, start its exercise, offer the
    // hints, and give the next-button the focus shortly afterwards (not when
    // coming back from the intermediate test).
    pnlBtm->PnlBigMsg1->Clear();
    FSpokenNote->Clear();
    AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    InitPageExercise();
    if (TfrmHinweis1::HinwShowModus() == smMnuHinw)
        TfrmHinweis1::CloseWin();
    else
        OfferHint();
    if (TstWchselRichtg != wrVonZwTst) FTimers.tmrSetFocusOnNaechst->start();

    pnlBtm->btnNaechster->setText(GetNxtBtnCaption4Page(newPage));
    pnlBtm->btnNaechster->SetSpacing(GetNxtBtnSpacing4Page(newPage));
    FHelpContext = FAppearance->IsGroMoEin() ? 0 : GetHelpCtx4TstArt(ZielTstArt);
    QCoreApplication::processEvents();

    // Back from the intermediate test the answer of the task is still to
    // be given: the focus goes to its place, never to an option.
    if (TstWchselRichtg == wrVonZwTst && IsExercisePage(newPage)) KeepFocusOffOptions(Page(newPage));

    // The intermediate test has no tab: the tab bar hides while it is shown.
    if (ZwTstPageSet.Contains(newPage)) {
        TabSet1->hide();
        return;
    }
    if (GlobalParams.SteuergState == ssTrainManuell) TabSet1->show();
}

void TfrmMain::InitPageExercise() {
    // Coming back from the intermediate test keeps the exercise as it was.
    if (ZwTstPageSet.Contains(OldNtbkPageIdx)) return;
    const int page = ntbkMain->currentIndex();
    if (IsExercisePage(page)) Page(page)->StartRun();
}

void TfrmMain::DisableMnuNtryOO(bool Disable) {
    for (QAction *a : FMenu.actnLst1->actions()) a->setEnabled(!Disable);
}

void TfrmMain::SetTabPanelVisible(bool Visible) { pnlTabSet->setVisible(Visible); }

void TfrmMain::CancelNextButtonFocus() {
    FTimers.tmrSetFocusOnNaechst->stop();
    FTimers.tmrSetOnNaechstNachReset->stop();
}

// ------------------------------------------------------------------ selection panel

void TfrmMain::SlideSelectionIn(bool animate) { pnlBeweg->SlideSelectionIn(animate); }

void TfrmMain::SlideSelectionOut(bool animate) { pnlBeweg->SlideSelectionOut(animate); }

void TfrmMain::tmrBewegTimer() {
    FTimers.tmrBeweg->stop();
    SlideSelectionIn(true);
}

bool TfrmMain::SelectionPanelEvent(QObject *watched, QEvent *event) {
    if (!pnlBeweg->IsUp() || pnlBeweg->SlidingOut()) return false;
    auto *w = qobject_cast<QWidget *>(watched);
    // Only what happens in this window, not in a dialog in front of it.
    if (!w || w->window() != this || QApplication::activeModalWidget()) return false;
    // Enter or Space released on the label with the focus chooses it.
    if (event->type() == QEvent::KeyRelease) return pnlBeweg->KeyReleased(*static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::KeyPress) {
        auto *ke = static_cast<QKeyEvent *>(event);
        if (ke->isAutoRepeat()) return false;
        // The underlined number of a label chooses its exercise; Escape
        // sends the panel away; with a label in focus the arrows, Tab, Enter
        // and Space work the panel.
        if (pnlBeweg->KeyPressed(*ke)) return true;
        // A key that does not work the menu (Alt alone, a shortcut) is the
        // page being used: the panel goes.
        if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        if (ke->key() == Qt::Key_Alt || ke->key() == Qt::Key_Control || ke->key() == Qt::Key_Shift) return false;
        SlideSelectionOut(true);
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // A click on the page, the tab bar or the bottom strip: the page is
        // used, the panel goes and the click acts below.
        if (w == pnlBeweg || pnlBeweg->isAncestorOf(w) || !pnlGes->isAncestorOf(w)) return false;
        SlideSelectionOut(true);
    }
    return false;
}

// ------------------------------------------------------------------ hint window

void TfrmMain::OfferHint() {
    if (!bHinwBeiWechsel || !GlobalParams.bChkHinwAnzEin || GlobalParams.bFirstTstStart) return;
    // While the window opens, the next-button must not take the focus from it.
    FAllowSetOnNaechster = false;
    TfrmHinweis1::HinwShow(GlobalParams.SteuergState == ssTrainManuell ? smEinfhrg : smPrfg,
                           GlobalParams.iPageTimeHint, ntbkMain->currentIndex(), true, false);
    GlobalParams.bFirstTstStart = false;
    FAllowSetOnNaechster = true;
}

void TfrmMain::mnuTestbedienHinweisClick() {
    FAllowSetOnNaechster = false;
    TfrmHinweis1::HinwShow(smMnuHinw, GlobalParams.iPageTimeHint, ntbkMain->currentIndex(), false, false);
    FAllowSetOnNaechster = true;
}

namespace {

// A marker sits on the upper left part of its control, inside it; At is the
// control's top left corner in the picture.
QPoint MarkerPoint(const QWidget *Target, const QPoint &At) {
    const int dx = std::min(MarkerRadius + 2, std::max(2, Target->width() / 2));
    const int dy = std::min(MarkerRadius + 2, std::max(2, Target->height() / 2));
    return At + QPoint(dx, dy);
}

} // namespace

QPixmap TfrmMain::InstructionPicture(int page) {
    if (page < 0 || page >= NtbkPageCount) return {};
    // The picture shows the page as the player finds it on entering the
    // exercise, whatever the live page and the bottom strip show now (a task,
    // an answer, a message): a fresh page in the look of the notebook, and
    // below it a fresh bottom strip with the next-button the first step is about.
    const std::unique_ptr<TExercisePage> fresh(CreateNtbkPage(page, nullptr));
    const QList<TInstructionMarker> markers = fresh->InstructionMarkers();
    if (markers.isEmpty()) return {};
    fresh->setAttribute(Qt::WA_DontShowOnScreen);
    fresh->setFont(ntbkMain->font());
    fresh->resize(ntbkMain->size());
    FAppearance->DressPage(fresh.get());
    TBottomStrip strip(ntbkMain->width(), nullptr);
    strip.setAttribute(Qt::WA_DontShowOnScreen);
    strip.setFont(pnlBtm->font());
    strip.btnNaechster->setText(GetNxtBtnCaption4Page(page));
    strip.btnNaechster->SetSpacing(GetNxtBtnSpacing4Page(page));
    strip.PnlBigMsg1->setVisible(pnlBtm->PnlBigMsg1->isVisibleTo(pnlBtm));

    const QPixmap pagePicture = fresh->grab();
    const QPixmap stripPicture = strip.grab();
    QPixmap pm(QSize(ntbkMain->width(), ntbkMain->height() + strip.height()) * pagePicture.devicePixelRatio());
    pm.setDevicePixelRatio(pagePicture.devicePixelRatio());
    pm.fill(Qt::white);
    QPainter painter(&pm);
    painter.drawPixmap(0, 0, pagePicture);
    painter.drawPixmap(0, ntbkMain->height(), stripPicture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(MakeFont("Arial", 11, true));
    const QPoint stripTop(0, ntbkMain->height());
    for (const TInstructionMarker &marker : markers) {
        const QWidget *target = marker.Target ? marker.Target : strip.btnNaechster;
        const QPoint corner = marker.Target ? target->mapTo(fresh.get(), QPoint(0, 0))
                                            : target->mapTo(&strip, QPoint(0, 0)) + stripTop;
        const QPoint at = MarkerPoint(target, corner);
        const QRectF r(at.x() - MarkerRadius, at.y() - MarkerRadius, 2 * MarkerRadius, 2 * MarkerRadius);
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(QColor(200, 0, 0));
        painter.drawEllipse(r);
        painter.setPen(Qt::white);
        painter.drawText(r, Qt::AlignCenter, QString::number(marker.Number));
    }
    return pm;
}

// ------------------------------------------------------------------ help

void TfrmMain::ShowHelpForActiveWindow() {
    QWidget *front = QApplication::activeModalWidget();
    if (!front) front = QApplication::activeWindow();
    const QVariant ctx = front ? front->property("helpContext") : QVariant();
    ShowHelp(ctx.isValid() ? ctx.toInt() : FHelpContext);
}

bool TfrmMain::HelpKeyEvent(QObject *watched, QEvent *event) {
    // F1: the help page of the window in front.
    if (event->type() != QEvent::KeyPress) return false;
    auto *ke = static_cast<QKeyEvent *>(event);
    if (ke->key() != Qt::Key_F1 || ke->isAutoRepeat()) return false;
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || !w->isWindow()) return false;
    ShowHelpForActiveWindow();
    return true;
}

} // namespace kog
