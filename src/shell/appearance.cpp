// The look of the main window: colours, gradients and decoration of the
// pages, the tab strip, and the big mode with its background and colour
// changer.
#include "appearance.h"

#include "background_picture.h"
#include "background_pictures.h"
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
#include <algorithm>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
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
template <class W, class Fn> void ForEachControl(QWidget *notebook, int role, Fn &&fn) {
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
// radio button draws its mark in the text role on its white box, also those
// inside a group: the mark keeps its colour, only the captions change. A
// combo box writes its list in the text role on the page colour.
void PaintControlText(QWidget *w, const QColor &c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    if (qobject_cast<QComboBox *>(w)) pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    w->setPalette(pal);
}

// The colour a control and the controls in it write their texts with,
// where they do not set one of their own.
void SetWindowTextColor(QWidget *w, const QColor &c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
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

namespace {

// The big mode's picture is scaled to the screen's size (in device pixels)
// once, when it is chosen: entering big mode then scales a picture of about
// the window's size, not one of a camera's (4000 x 3000 and more).
QSize ScreenPixels(const QScreen *screen) {
    return screen ? (QSizeF(screen->geometry().size()) * screen->devicePixelRatio()).toSize() : QSize();
}

} // namespace

TMainAppearance::TMainAppearance(const TParts &Parts, QObject *parent) : QObject(parent), P(Parts) {
    BuildBackground();
    tmrFarbWechler = new QTimer(P.Window);
    tmrFarbWechler->setObjectName(QStringLiteral("tmrFarbWechler"));
    tmrFarbWechler->setInterval(2000);
    connect(tmrFarbWechler, &QTimer::timeout, this, &TMainAppearance::tmrFarbWechlerTimer);
    connect(P.MessagePanel, &TVELPnlBigMsg::DblClick, this, &TMainAppearance::PnlBigMsg1DblClick);
    P.Window->installEventFilter(this);
    P.Client->installEventFilter(this);
}

bool TMainAppearance::eventFilter(QObject *watched, QEvent *event) {
    const bool normal = !FGrossMode && !FGrossModeWechsel && !P.Window->isMaximized() && !P.Window->isFullScreen() &&
                        !P.Window->isMinimized();
    if (normal && watched == P.Window && event->type() == QEvent::Move && P.Window->isVisible()) {
        FNormalPos = P.Window->pos();
        FNormalPosKnown = true;
    }
    if (normal && watched == P.Client && event->type() == QEvent::Resize) CentreExerciseArea();
    return QObject::eventFilter(watched, event);
}

void TMainAppearance::CentreExerciseArea() {
    QWidget *area = P.ExerciseArea;
    area->move(std::max(0, (P.Client->width() - area->width()) / 2),
               std::max(0, (P.Client->height() - area->height()) / 2));
}

void TMainAppearance::BuildBackground() {
    // Two never-shown holders: the park picture and the stone tile.
    imgGroMoBckGrDta = new TeCoverPaintBox(P.Client);
    imgGroMoBckGrDta->setObjectName(QStringLiteral("imgGroMoBckGrDta"));
    imgGroMoBckGrDta->SetImageSource(ParkPicture());
    imgGroMoBckGrDta->hide();
    imtTile01 = new TeCoverPaintBox(P.Client);
    imtTile01->setObjectName(QStringLiteral("imtTile01"));
    imtTile01->SetImageSource(StoneTile());
    imtTile01->hide();

    // The shown picture, stretched over the client area, and the stone field
    // above it; both lie behind the exercise area.
    imgGroMoBckGr = new TeCoverPaintBox(P.Client);
    imgGroMoBckGr->setObjectName(QStringLiteral("imgGroMoBckGr"));
    imgGroMoBckGr->SetTileIt(false);
    P.Client->AddFilling(imgGroMoBckGr);
    eCoverPntBxGesHiGr1 = new TeCoverPaintBox(P.Client);
    eCoverPntBxGesHiGr1->setObjectName(QStringLiteral("eCoverPntBxGesHiGr1"));
    eCoverPntBxGesHiGr1->SetImageSource(imtTile01->ImageSource());
    eCoverPntBxGesHiGr1->SetTileIt(true);
    eCoverPntBxGesHiGr1->SetCopyMode(tmdSrcCopy);
    eCoverPntBxGesHiGr1->hide();
    P.Client->AddFilling(eCoverPntBxGesHiGr1);

    FpnlGesBevel = new QFrame(P.Client);
    FpnlGesBevel->setObjectName(QStringLiteral("pnlGesBevel"));
    FpnlGesBevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FpnlGesBevel->setLineWidth(1);
    FpnlGesBevel->hide();

    // Everything here lies below the exercise area, in the order made.
    for (QWidget *w : {static_cast<QWidget *>(FpnlGesBevel), static_cast<QWidget *>(eCoverPntBxGesHiGr1),
                       static_cast<QWidget *>(imgGroMoBckGr), static_cast<QWidget *>(imtTile01),
                       static_cast<QWidget *>(imgGroMoBckGrDta)})
        w->lower();
}

// ------------------------------------------------------------------ colours

namespace {

// The colour of the pages under Root, with text colours that contrast with it.
void PaintPageColour(QWidget *Root, TColor TstHintgrdFarbe) {
    const QColor back = ToQColor(TstHintgrdFarbe);
    const QColor text = ToQColor(ContrastTextColor(TstHintgrdFarbe));
    SetBackground(Root, back);
    // Every text written straight onto a page inherits the contrasting
    // colour; a control on a ground of its own sets its text colour itself.
    SetWindowTextColor(Root, text);
    ForEachControl<QWidget>(Root, lrBackground, [&](QWidget *w) { PaintControlBackground(w, back); });
    ForEachControl<QWidget>(Root, lrText, [&](QWidget *w) { PaintControlText(w, text); });
}

void ShowGradients(QWidget *Root, bool Shown) {
    ForEachControl<TVELGradientPanel>(Root, lrGradientLeft | lrGradientRight, [&](auto *g) { g->setVisible(Shown); });
}

void PaintGradients(QWidget *Root, TColor EndFarbe) {
    const QColor c = ToQColor(EndFarbe);
    // The left gradients run from black into the colour, the right ones back into black.
    ForEachControl<TVELGradientPanel>(Root, lrGradientLeft, [&](auto *g) { g->SetColors(Qt::black, c); });
    ForEachControl<TVELGradientPanel>(Root, lrGradientRight, [&](auto *g) { g->SetColors(c, Qt::black); });
}

void ShowDeco(QWidget *Root, bool Shown) {
    ForEachControl<QWidget>(Root, lrDecoShape | lrDecoPicture, [&](QWidget *w) { w->setVisible(Shown); });
}

void PaintDeco(QWidget *Root, TColor Farbe) {
    const QColor c = ToQColor(Farbe);
    ForEachControl<TVELShape>(Root, lrDecoShape, [&](TVELShape *s) { s->SetBrushColor(c); });
}

} // namespace

void TMainAppearance::SetFarbeTestHintergrund(TColor TstHintgrdFarbe) {
    FPageLook.Colour = TstHintgrdFarbe;
    PaintPageColour(P.Notebook, TstHintgrdFarbe);
}

void TMainAppearance::DressPage(QWidget *Page) const {
    PaintPageColour(Page, FPageLook.Colour);
    ShowGradients(Page, FPageLook.GradientsShown);
    PaintGradients(Page, FPageLook.GradientColour);
    PaintDeco(Page, FPageLook.DecoColour);
    ShowDeco(Page, FPageLook.DecoShown);
}

void TMainAppearance::BereichtrennerFarbesetzn(TColor aClr) {
    const QColor strip = ToQColor(aClr);
    const QColor text = ToQColor(ContrastTextColor(aClr));
    P.TabBar->setStyleSheet(TabStripStyle(strip, text));
    SetBackground(P.TabCaption, strip);
    SetTextColor(P.TabCaption, text);
}

void TMainAppearance::SetFarbVerlaufEA(bool Angeschaltet) {
    FPageLook.GradientsShown = Angeschaltet;
    ShowGradients(P.Notebook, Angeschaltet);
}

void TMainAppearance::SetFarbVerlaufFarbe(TColor EndFarbe) {
    FPageLook.GradientColour = EndFarbe;
    PaintGradients(P.Notebook, EndFarbe);
    P.Window->repaint();
}

void TMainAppearance::SetDecoEA(bool Angeschaltet) {
    FPageLook.DecoShown = Angeschaltet;
    ShowDeco(P.Notebook, Angeschaltet);
}

void TMainAppearance::SetDecoFarbe(TColor Farbe) {
    FPageLook.DecoColour = Farbe;
    PaintDeco(P.Notebook, Farbe);
    P.Window->repaint();
}

void TMainAppearance::SetFarbeGrossMode(TColor GrossModeFarbe) { P.Client->SetColor(ToQColor(GrossModeFarbe)); }

TColor TMainAppearance::WindowColor() const { return FromQColor(P.Client->Color()); }

// ------------------------------------------------------------------ big mode

void TMainAppearance::SetAllowGrossMode(bool) {}

void TMainAppearance::SetGrossModeEA(bool DirektEin) {
    if (DirektEin)
        GrossModeEin();
    else
        GrossModeAus();
}

void TMainAppearance::SetMinimiseButton(bool Present) {
    QMainWindow *w = P.Window;
    const Qt::WindowFlags flags = (w->windowFlags() & ~Qt::WindowStaysOnTopHint)
                                      .setFlag(Qt::WindowMinimizeButtonHint, Present);
    if (flags == w->windowFlags()) return;
    // Changing the flags of a shown window through the widget would hide it;
    // its native window takes them as it is.
    if (QWindow *native = w->windowHandle()) {
        native->setFlags(flags);
        w->overrideWindowFlags(flags);
    } else {
        w->setWindowFlags(flags);
    }
}

void TMainAppearance::GrossModeEin() {
    // Maximising resizes the window while pending events run, and a resize
    // of a maximised window enters big mode: not a second time from inside.
    if (FGrossModeWechsel) return;
    const TFlagGuard switching(FGrossModeWechsel);

    // The exercise area keeps its size and stops following the window.
    QCoreApplication::processEvents();

    QMainWindow *w = P.Window;
    QWidget *area = P.ExerciseArea;
    // Where the window stands now is where big mode ends (a window that is
    // maximised already has lost its place: the last one known stays).
    if (w->isVisible() && !w->isMaximized() && !w->isFullScreen()) {
        FNormalPos = w->pos();
        FNormalPosKnown = true;
    }
    w->setWindowState((w->windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) | Qt::WindowMaximized);
    SetMinimiseButton(false);

    // Centred on the screen (not on the client area, which may still be
    // growing while the window manager maximises the window).
    const QSize screenSize = w->screen() ? w->screen()->geometry().size() : w->size();
    area->move((screenSize.width() - area->width()) / 2, (screenSize.height() - area->height()) / 2);
    FpnlGesBevel->setGeometry(area->geometry().adjusted(-1, -1, 1, 1));
    FpnlGesBevel->show();
    FpnlGesBevel->stackUnder(area);
    FGrossMode = true;
    emit GrossModeChanged(true);
    w->repaint();
    QCoreApplication::processEvents();

    // An open hint window comes back on top of the grown window.
    TfrmHinweis1::HinwShowAgain();
    if (P.SelectionPanel->IsUp()) P.SelectionPanel->SlideSelectionIn(false);
}

void TMainAppearance::GrossModeAus() {
    if (FGrossModeWechsel) return;
    const TFlagGuard switching(FGrossModeWechsel);

    QMainWindow *w = P.Window;
    w->setWindowState(w->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    SetMinimiseButton(true);
    w->resize(w->minimumSize());
    // Back where the window stood before big mode, not in the corner the
    // maximised window had.
    if (FNormalPosKnown) w->move(FNormalPos);

    CentreExerciseArea();
    FpnlGesBevel->hide();
    FGrossMode = false;
    w->repaint();
    QCoreApplication::processEvents();

    emit GrossModeChanged(false);
    GroMoFarbWechlerStop();
    if (P.SelectionPanel->IsUp()) P.SelectionPanel->SlideSelectionIn(false);
}

void TMainAppearance::FormResize() {
    if (FGrossModeWechsel) return;
    const bool maximised = P.Window->isMaximized();
    if (maximised && !FGrossMode)
        GrossModeEin();
    else if (!maximised && FGrossMode)
        GrossModeAus();
}

// ------------------------------------------------------------------ colour changer

void TMainAppearance::GroMoFarbWechlerStop() { tmrFarbWechler->stop(); }

void TMainAppearance::tmrFarbWechlerTimer() { P.Client->SetColor(ToQColor(Random::RandomInt(ColourChangerBound))); }

void TMainAppearance::PnlBigMsg1DblClick() {
    if (!FGrossMode) GrossModeEin();
    if (tmrFarbWechler->isActive())
        tmrFarbWechler->stop();
    else
        tmrFarbWechler->start();

    if (tmrFarbWechler->isActive()) {
        // The changing colour shows all around the exercise area.
        imgGroMoBckGr->SetImageSource(QImage());
        eCoverPntBxGesHiGr1->hide();
        return;
    }
    // The colour at which the player stopped becomes the stored big-mode
    // colour on a plain background. The stored kind changes only here: while
    // the changer runs, any other write of the settings keeps the player's kind.
    TGlobalParam prefs = GlobalParams;
    prefs.GroMoParams.SetclrGrossModeFarbe(WindowColor());
    prefs.GroMoParams.SetHiGruBildMode(hgbaEinfarbig);
    StoreStartParams(prefs, GlobalParams);
}

// ------------------------------------------------------------------ background

void TMainAppearance::SetHiGruBld(TVELKOGHiGruBildMode HiGruBldMode, const QString &aHiGruBldFileName) {
    GroMoFarbWechlerStop();
    // The loader never throws: a missing, damaged, empty or oversized own
    // picture comes back as the park picture with the notices to show.
    const TBackgroundPicture bg = LoadBackgroundPicture(HiGruBldMode, aHiGruBldFileName);
    // What went wrong and what is shown instead, in one message.
    if (!bg.Messages.isEmpty()) ShowMessage(bg.Messages.join(QStringLiteral("\r\n")));
    switch (bg.Show) {
    case TBackgroundShow::Picture:
        eCoverPntBxGesHiGr1->hide();
        imgGroMoBckGr->SetImageSource(HiGruBldMode == hgbaDfltBild ? imgGroMoBckGrDta->ImageSource() : bg.Picture,
                                      ScreenPixels(P.Window->screen()));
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

// ------------------------------------------------------------------ preferences

void TMainAppearance::ApplyPreferences(const TGlobalParam &gp) {
    const TGroMoParams &gm = gp.GroMoParams;
    const TFarbVuDeco &fd = gp.FarbVuDeco;
    P.MessagePanel->setVisible(gp.bchkRiFalschAnzEin);
    SetAllowGrossMode(gm.FAllowGrossMode);
    SetHiGruBld(gm.FHiGruBildMode, gm.FHiGruBildEigDatei);
    SetFarbeGrossMode(gm.FclrGrossModeFarbe);
    SetFarbeTestHintergrund(gp.clrTstHintergrdFarbe);
    SetFarbVerlaufEA(fd.FarbVerlaufAnzeigen);
    SetFarbVerlaufFarbe(fd.clrFarbVerlaufEndFarbe);
    SetDecoFarbe(fd.clrDeco);
    SetDecoEA(fd.DecoAnzeigen);
    BereichtrennerFarbesetzn(gp.clrBereichtrenner);
}

} // namespace kog
