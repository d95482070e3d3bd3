#pragma once
// TMainAppearance: the look of the main window that the player chooses: the
// colours of the exercise pages and the tab strip, the gradients and
// decoration of the pages, and the big mode, in which the maximised window
// shows the exercise area centred on a background of its own (a park
// picture, a stone field, a plain colour or the player's own picture),
// optionally in changing colours.
//
// The main window builds it over its parts and forwards its resizes; the
// start-up and the options dialog apply the preferences through
// ApplyPreferences, the one mapping of the stored look onto the window.
// The page controls are found by the part they play in the look (the pages
// mark them) when an operation runs, so a page brings its own controls.
#include "declarations.h"

#include <QObject>
#include <QPoint>
#include <QString>

class QFrame;
class QLabel;
class QMainWindow;
class QStackedWidget;
class QTimer;
class QWidget;

namespace kog {

class TClientArea;
class TeCoverPaintBox;
class TSelectionPanel;
class TVELPnlBigMsg;
class TVELTabSet;

class TMainAppearance : public QObject {
    Q_OBJECT
public:
    // The parts of the main window the look lies on.
    struct TParts {
        QMainWindow *Window = nullptr;
        // The client area: the window's own colour and the big mode's background.
        TClientArea *Client = nullptr;
        // pnlGes: the exercise area, centred in big mode.
        QWidget *ExerciseArea = nullptr;
        // ntbkMain: the exercise pages.
        QStackedWidget *Notebook = nullptr;
        // TabSet1 and its caption pnlTSLCap.
        TVELTabSet *TabBar = nullptr;
        QLabel *TabCaption = nullptr;
        // PnlBigMsg1: shown or hidden by the preferences.
        TVELPnlBigMsg *MessagePanel = nullptr;
        // pnlBeweg: placed again when big mode goes on or off.
        TSelectionPanel *SelectionPanel = nullptr;
    };

    // Builds the big mode's background controls on the client area, behind
    // the exercise area. Its timer tmrFarbWechler is a child of the window.
    TMainAppearance(const TParts &Parts, QObject *parent);

    // The look the preferences give: message panel, background of the big
    // mode, window colour, page colours with their text, gradients,
    // decoration and tab strip. Big mode itself is left as it is: the
    // start-up switches it by "GrossModeBeiStrt", the options dialog leaves
    // it as the player had it.
    void ApplyPreferences(const TGlobalParam &gp);

    // ---- colours; each takes effect at once
    // Background colour of the exercise pages, with text colours that contrast with it.
    void SetFarbeTestHintergrund(TColor TstHintgrdFarbe);
    // Colour of the tab strip and its caption, with a contrasting caption text.
    void BereichtrennerFarbesetzn(TColor aClr);
    void SetFarbVerlaufEA(bool Angeschaltet);
    // End colour of the left gradients, start colour of the right ones.
    void SetFarbVerlaufFarbe(TColor EndFarbe);
    void SetDecoEA(bool Angeschaltet);
    void SetDecoFarbe(TColor Farbe);
    // The window's own colour, around the exercise area in big mode.
    void SetFarbeGrossMode(TColor GrossModeFarbe);
    // The window's own colour as it shows now.
    TColor WindowColor() const;
    // Gives a page made apart from the notebook (a fresh one for a picture)
    // the look the notebook's pages have now: colour and text colours,
    // gradients and decoration.
    void DressPage(QWidget *Page) const;

    // ---- big mode
    // Big mode is always allowed; the setting is only kept.
    void SetAllowGrossMode(bool Erlauben);
    void SetGrossModeEA(bool DirektEin);
    void GrossModeEin();
    void GrossModeAus();
    bool IsGroMoEin() const { return FGrossMode; }
    // Maximising enters big mode, restoring leaves it (the window calls this
    // on every resize and change of state).
    void FormResize();
    void GroMoFarbWechlerStop();
    // What the big mode shows around the exercise area.
    void SetHiGruBld(TVELKOGHiGruBildMode HiGruBldMode, const QString &aHiGruBldFileName);

    // ---- the controls, for the window and for tests
    TeCoverPaintBox *BackgroundPicture() const { return imgGroMoBckGr; }
    TeCoverPaintBox *StoneField() const { return eCoverPntBxGesHiGr1; }
    QFrame *ClientPanelBevel() const { return FpnlGesBevel; }
    QTimer *ColourChanger() const { return tmrFarbWechler; }

public slots:
    // Every 2 seconds in big mode: a random window colour.
    void tmrFarbWechlerTimer();
    // Starts or stops the colour changer (entering big mode first); the
    // colour it stops at is stored.
    void PnlBigMsg1DblClick();

signals:
    // Big mode went on or off.
    void GrossModeChanged(bool On);

protected:
    // Follows the window in normal mode: where it stands (to come back there
    // after big mode) and the size of its client area (the exercise area
    // stays in its middle).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildBackground();
    void SetMinimiseButton(bool Present);
    // In normal mode the exercise area lies in the middle of the client area
    // (at its top left while the window has its designed size).
    void CentreExerciseArea();

    TParts P;
    bool FGrossMode = false;
    // Big mode is being switched on or off: the resize rule waits.
    bool FGrossModeWechsel = false;
    // The big mode's background: the shown picture, the stone field, and the
    // two never-shown holders of the park picture and the stone tile.
    TeCoverPaintBox *imgGroMoBckGr = nullptr;
    TeCoverPaintBox *eCoverPntBxGesHiGr1 = nullptr;
    TeCoverPaintBox *imgGroMoBckGrDta = nullptr;
    TeCoverPaintBox *imtTile01 = nullptr;
    // The lowered bevel around the exercise area in big mode.
    QFrame *FpnlGesBevel = nullptr;
    QTimer *tmrFarbWechler = nullptr;
    // The look of the pages as last set, for DressPage.
    struct TPageLook {
        TColor Colour = cl::clYellow;
        bool GradientsShown = true;
        TColor GradientColour = cl::clBlue;
        bool DecoShown = true;
        TColor DecoColour = cl::clYellow;
    } FPageLook;
    // Where the window stood last in normal mode; big mode ends there.
    QPoint FNormalPos;
    bool FNormalPosKnown = false;
};

} // namespace kog
