// Appearance of the main window: the colours of the exercise pages and the
// tab strip, the gradients and decoration of the pages, and the big mode, in
// which the maximised window shows the exercise area centred on a background
// of its own (a park picture, a stone field, a plain colour or the player's
// own picture), optionally in changing colours.
//
// The page controls are found by their object names when an operation runs,
// so a page brings its own controls and a control a page does not have is
// skipped.
#include "main_window.h"

#include "background_picture.h"
#include "background_pictures.h"
#include "bottom_strip.h"
#include "client_area.h"
#include "contrast_color.h"
#include "dialog_service.h"
#include "hint_window.h"
#include "message_panel.h"
#include "page_decorations.h"
#include "random.h"
#include "selection_panel.h"
#include "start_params.h"
#include "tab_bar.h"
#include "tile_painter.h"
#include "ui_helpers.h"

#include <QComboBox>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>


namespace kog {

namespace {

// The colour changer draws colour values below this bound, so blue never exceeds 0x98.
constexpr int ColourChangerBound = 9'999'999;

// Calls fn for every control of the pages that plays the role (the pages
// mark their controls); W narrows the kind of control.
template <class W, class Fn> void ForEachControl(QStackedWidget *notebook, int role, Fn &&fn) {
    for (W *w : notebook->findChildren<W *>())
        if (LookRoles(w) & role) fn(w);
}

// A control's background. A combo box shows it on its face and in its list.
void PaintControlBackground(QWidget *w, const QColor &c) {
    if (qobject_cast<QComboBox *>(w)) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Button, c);
        pal.setColor(QPalette::Base, c);
        pal.setColor(QPalette::Window, c);
        w->setPalette(pal);
        return;
    }
    SetBackground(w, c);
}

// A control's text, whichever role its kind draws it with. A check box or
// radio button draws its mark in the text role on its white box: the mark
// keeps its colour, only the caption changes.
void PaintControlText(QWidget *w, const QColor &c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    if (!qobject_cast<QCheckBox *>(w) && !qobject_cast<QRadioButton *>(w)) pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    w->setPalette(pal);
}

// The look of the tab strip in a colour: the strip and the unselected tabs
// in it, their captions in the contrasting colour; the selected tab stands out.
QString TabStripStyle(const QColor &strip, const QColor &text) {
    const QColor edge = QColor((strip.red() + text.red()) / 2, (strip.green() + text.green()) / 2,
                               (strip.blue() + text.blue()) / 2);
    return QStringLiteral("QTabBar { background: %1; }"
                          "QTabBar::tab { background: %1; color: %2; padding: 0px 4px; border: 1px solid %3;"
                          " border-bottom: none; border-top-left-radius: 4px; border-top-right-radius: 4px; }"
                          "QTabBar::tab:selected { background: palette(highlight); color: palette(highlighted-text); }")
        .arg(strip.name(), text.name(), edge.name());
}

// Clears a flag when it goes out of scope, also when an exception passes.
struct TFlagGuard {
    bool &Flag;
    explicit TFlagGuard(bool &flag) : Flag(flag) { Flag = true; }
    ~TFlagGuard() { Flag = false; }
    TFlagGuard(const TFlagGuard &) = delete;
    TFlagGuard &operator=(const TFlagGuard &) = delete;
};

} // namespace

// ------------------------------------------------------------------ background controls

void TfrmMain::BuildBackground() {
    // Two never-shown holders: the park picture and the stone tile.
    imgGroMoBckGrDta = new TeCoverPaintBox(FClient);
    imgGroMoBckGrDta->setObjectName(QStringLiteral("imgGroMoBckGrDta"));
    imgGroMoBckGrDta->SetImageSource(ParkPicture());
    imgGroMoBckGrDta->hide();
    imtTile01 = new TeCoverPaintBox(FClient);
    imtTile01->setObjectName(QStringLiteral("imtTile01"));
    imtTile01->SetImageSource(StoneTile());
    imtTile01->hide();

    // The shown picture, stretched over the client area, and the stone field
    // above it; both lie behind the exercise area.
    imgGroMoBckGr = new TeCoverPaintBox(FClient);
    imgGroMoBckGr->setObjectName(QStringLiteral("imgGroMoBckGr"));
    imgGroMoBckGr->SetTileIt(false);
    FClient->AddFilling(imgGroMoBckGr);
    eCoverPntBxGesHiGr1 = new TeCoverPaintBox(FClient);
    eCoverPntBxGesHiGr1->setObjectName(QStringLiteral("eCoverPntBxGesHiGr1"));
    eCoverPntBxGesHiGr1->SetImageSource(imtTile01->ImageSource());
    eCoverPntBxGesHiGr1->SetTileIt(true);
    eCoverPntBxGesHiGr1->SetCopyMode(tmdSrcCopy);
    eCoverPntBxGesHiGr1->hide();
    FClient->AddFilling(eCoverPntBxGesHiGr1);

    FpnlGesBevel = new QFrame(FClient);
    FpnlGesBevel->setObjectName(QStringLiteral("pnlGesBevel"));
    FpnlGesBevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FpnlGesBevel->setLineWidth(1);
    FpnlGesBevel->hide();
}

// ------------------------------------------------------------------ colours

void TfrmMain::SetFarbeTestHintergrund(TColor TstHintgrdFarbe) {
    const QColor back = ToQColor(TstHintgrdFarbe);
    const QColor text = ToQColor(ContrastTextColor(TstHintgrdFarbe));
    SetBackground(ntbkMain, back);
    ForEachControl<QWidget>(ntbkMain, lrBackground, [&](QWidget *w) { PaintControlBackground(w, back); });
    ForEachControl<QWidget>(ntbkMain, lrText, [&](QWidget *w) { PaintControlText(w, text); });
}

void TfrmMain::BereichtrennerFarbesetzn(TColor aClr) {
    const QColor strip = ToQColor(aClr);
    const QColor text = ToQColor(ContrastTextColor(aClr));
    TabSet1->setStyleSheet(TabStripStyle(strip, text));
    SetBackground(pnlTSLCap, strip);
    SetTextColor(pnlTSLCap, text);
}

void TfrmMain::SetFarbVerlaufEA(bool Angeschaltet) {
    ForEachControl<TVELGradientPanel>(ntbkMain, lrGradientLeft | lrGradientRight,
                                      [&](auto *g) { g->setVisible(Angeschaltet); });
}

void TfrmMain::SetFarbVerlaufFarbe(TColor EndFarbe) {
    const QColor c = ToQColor(EndFarbe);
    // The left gradients run from black into the colour, the right ones back into black.
    ForEachControl<TVELGradientPanel>(ntbkMain, lrGradientLeft, [&](auto *g) { g->SetColors(Qt::black, c); });
    ForEachControl<TVELGradientPanel>(ntbkMain, lrGradientRight, [&](auto *g) { g->SetColors(c, Qt::black); });
    repaint();
}

void TfrmMain::SetDecoEA(bool Angeschaltet) {
    ForEachControl<QWidget>(ntbkMain, lrDecoShape | lrDecoPicture, [&](QWidget *w) { w->setVisible(Angeschaltet); });
}

void TfrmMain::SetDecoFarbe(TColor Farbe) {
    const QColor c = ToQColor(Farbe);
    ForEachControl<TVELShape>(ntbkMain, lrDecoShape, [&](TVELShape *s) { s->SetBrushColor(c); });
    repaint();
}

void TfrmMain::SetFarbeGrossMode(TColor GrossModeFarbe) { FClient->SetColor(ToQColor(GrossModeFarbe)); }

TColor TfrmMain::WindowColor() const { return FromQColor(FClient->Color()); }

// ------------------------------------------------------------------ big mode

void TfrmMain::SetAllowGrossMode(bool) {}

void TfrmMain::SetGrossModeEA(bool DirektEin) {
    if (DirektEin)
        GrossModeEin();
    else
        GrossModeAus();
}

void TfrmMain::SetMinimiseButton(bool Present) {
    const Qt::WindowFlags flags = (windowFlags() & ~Qt::WindowStaysOnTopHint).setFlag(Qt::WindowMinimizeButtonHint,
                                                                                        Present);
    if (flags == windowFlags()) return;
    // Changing the flags of a shown window through the widget would hide it;
    // its native window takes them as it is.
    if (QWindow *native = windowHandle()) {
        native->setFlags(flags);
        overrideWindowFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

void TfrmMain::SetHelpContextForMode() {
    // Until the first page is entered the window keeps its start-up topic.
    if (FFirstShow) return;
    FHelpContext = FGrossMode ? 0 : GetHelpCtx4TstArt(TVELKOGZuordnngsStrg::GetAktTstArt());
}

void TfrmMain::GrossModeEin() {
    // Maximising resizes the window while pending events run, and a resize
    // of a maximised window enters big mode: not a second time from inside.
    if (FGrossModeWechsel) return;
    const TFlagGuard switching(FGrossModeWechsel);

    // The exercise area keeps its size and stops following the window.
    QCoreApplication::processEvents();

    setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) | Qt::WindowMaximized);
    SetMinimiseButton(false);

    // Centred on the screen (not on the client area, which may still be
    // growing while the window manager maximises the window).
    const QSize screenSize = screen() ? screen()->geometry().size() : size();
    pnlGes->move((screenSize.width() - pnlGes->width()) / 2, (screenSize.height() - pnlGes->height()) / 2);
    FpnlGesBevel->setGeometry(pnlGes->geometry().adjusted(-1, -1, 1, 1));
    FpnlGesBevel->show();
    FpnlGesBevel->stackUnder(pnlGes);
    FGrossMode = true;
    SetHelpContextForMode();
    repaint();
    QCoreApplication::processEvents();

    // An open hint window comes back on top of the grown window.
    TfrmHinweis1::HinwShowAgain();
    if (pnlBeweg->IsUp()) SlideSelectionIn(false);
}

void TfrmMain::GrossModeAus() {
    if (FGrossModeWechsel) return;
    const TFlagGuard switching(FGrossModeWechsel);

    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    SetMinimiseButton(true);
    resize(minimumSize());

    pnlGes->move(0, 0);
    FpnlGesBevel->hide();
    FGrossMode = false;
    repaint();
    QCoreApplication::processEvents();

    SetHelpContextForMode();
    GroMoFarbWechlerStop();
    if (pnlBeweg->IsUp()) SlideSelectionIn(false);
}

void TfrmMain::FormResize() {
    if (FGrossModeWechsel) return;
    const bool maximised = isMaximized();
    if (maximised && !FGrossMode)
        GrossModeEin();
    else if (!maximised && FGrossMode)
        GrossModeAus();
}

void TfrmMain::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    // The window manager gives a maximised window its size when it is ready,
    // which may be after big mode came on: an up selection panel follows.
    pnlBeweg->KeepCentred();
    FormResize();
}

void TfrmMain::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    // The window manager may report the new state before or after the new
    // size; either tells whether the window is maximised.
    if (event->type() == QEvent::WindowStateChange) FormResize();
}

// ------------------------------------------------------------------ colour changer

void TfrmMain::GroMoFarbWechlerStop() { FTimers.tmrFarbWechler->stop(); }

void TfrmMain::tmrFarbWechlerTimer() { FClient->SetColor(ToQColor(Random::RandomInt(ColourChangerBound))); }

void TfrmMain::PnlBigMsg1DblClick() {
    if (!FGrossMode) GrossModeEin();
    if (FTimers.tmrFarbWechler->isActive())
        FTimers.tmrFarbWechler->stop();
    else
        FTimers.tmrFarbWechler->start();

    if (FTimers.tmrFarbWechler->isActive()) {
        // The changing colour shows all around the exercise area.
        imgGroMoBckGr->SetImageSource(QImage());
        eCoverPntBxGesHiGr1->hide();
        return;
    }
    // The colour at which the player stopped becomes the stored big-mode
    // colour on a plain background. The stored kind changes only here: while
    // the changer runs, any other write of the settings keeps the player's kind.
    TGroMoParams &gm = GlobalParams.GroMoParams;
    gm.SetclrGrossModeFarbe(WindowColor());
    gm.SetHiGruBildMode(hgbaEinfarbig);
    WriteStartParams(GlobalParams);
}

// ------------------------------------------------------------------ background

void TfrmMain::SetHiGruBld(TVELKOGHiGruBildMode HiGruBldMode, const QString &aHiGruBldFileName) {
    GroMoFarbWechlerStop();
    // The loader never throws: a missing, damaged, empty or oversized own
    // picture comes back as the park picture with the notices to show.
    const TBackgroundPicture bg = LoadBackgroundPicture(HiGruBldMode, aHiGruBldFileName);
    for (const QString &msg : bg.Messages) ShowMessage(msg);
    switch (bg.Show) {
    case TBackgroundShow::Picture:
        eCoverPntBxGesHiGr1->hide();
        imgGroMoBckGr->SetImageSource(HiGruBldMode == hgbaDfltBild ? imgGroMoBckGrDta->ImageSource() : bg.Picture);
        imgGroMoBckGr->show();
        break;
    case TBackgroundShow::StoneField:
        imgGroMoBckGr->hide();
        eCoverPntBxGesHiGr1->show();
        break;
    case TBackgroundShow::WindowColour:
        imgGroMoBckGr->hide();
        eCoverPntBxGesHiGr1->hide();
        break;
    case TBackgroundShow::Unchanged: break;
    }
}

// ------------------------------------------------------------------ start-up

void TfrmMain::ApplyStartParams() {
    // The navigation reads the hint switch of the global parameters itself:
    // the window keeps no copy of it to hand it to.
    const TGlobalParam &gp = GlobalParams;
    pnlBtm->PnlBigMsg1->setVisible(gp.bchkRiFalschAnzEin);
    SetGrossModeEA(gp.GroMoParams.FGrossModeBeiStrt);
    SetHiGruBld(gp.GroMoParams.FHiGruBildMode, gp.GroMoParams.FHiGruBildEigDatei);
    SetFarbeGrossMode(gp.GroMoParams.FclrGrossModeFarbe);
    SetFarbeTestHintergrund(gp.clrTstHintergrdFarbe);
    SetFarbVerlaufEA(gp.FarbVuDeco.FarbVerlaufAnzeigen);
    SetFarbVerlaufFarbe(gp.FarbVuDeco.clrFarbVerlaufEndFarbe);
    SetDecoFarbe(gp.FarbVuDeco.clrDeco);
    SetDecoEA(gp.FarbVuDeco.DecoAnzeigen);
    BereichtrennerFarbesetzn(gp.clrBereichtrenner);
}

} // namespace kog
