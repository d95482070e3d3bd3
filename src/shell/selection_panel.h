#pragma once
// TSelectionPanel: the aqua panel "Wähle eine Übung:" that slides up into the
// main window with one label per exercise action; releasing the mouse on a
// label chooses that exercise and slides the panel out again. A handle on
// the bottom strip (and a copy on the panel) brings it up.
//
// With the keyboard: the handle is reached with Tab; Enter or Space on it
// brings the panel up with the focus on its first label. The arrow keys and
// Tab move the focus from label to label, Enter or Space chooses the
// exercise (on the key's release, as every button of the game), Escape sends
// the panel away and gives the focus back to the handle. The number keys
// choose whether a label has the focus or not.
#include "kinds.h"

#include <QFrame>
#include <QList>

class QAction;
class QKeyEvent;
class QLabel;
class QTimer;

namespace kog {

class TSelectionPanel : public QFrame {
    Q_OBJECT
public:
    // The panel lives on the main window; handle is the picture on the bottom
    // strip that brings it up.
    TSelectionPanel(QWidget *window, QLabel *handle);

    // Adds the label of an exercise action below the ones added before.
    void AddExercise(TVELTstArt kind, const char *labelName, QAction *action);
    // The label of an exercise, nullptr when it has none.
    QLabel *Label(TVELTstArt kind) const;

    void SlideSelectionIn(bool animate);
    void SlideSelectionOut(bool animate);
    bool SlideRunning() const;
    // The panel is on its way down.
    bool SlidingOut() const;
    // A key pressed while the panel is up: the number of a label (1 to 6,
    // the digit it shows underlined) chooses its exercise and the panel
    // slides out; Escape slides it out. True when the key was used.
    bool KeyPressed(const QKeyEvent &Key);
    // A key released while the panel is up: Enter or Space pressed on the
    // label with the focus chooses its exercise. True when the key was used.
    bool KeyReleased(const QKeyEvent &Key);
    // The label with the keyboard focus, nullptr when none has it.
    QLabel *FocusedLabel() const;
    // An up panel that is not sliding goes back to the middle of the window
    // (after the window changed its size).
    void KeepCentred();
    // The distance of one slide step, from the window's and the panel's height.
    int SlideStep() const;
    // FPnlBewegIstOben: the panel is up.
    bool IsUp() const { return FPnlBewegIstOben; }

    QLabel *lblAuswhl_pnlBewegUeberschr = nullptr;
    QLabel *imgWahlGriffBeweg = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TEntry {
        TVELTstArt Kind;
        QLabel *Label;
        QAction *Action;
    };
    void SlideTick();
    void ResetLabels();
    void ShowLabel(const TEntry &e, const char *colour);
    // The label of the entry the keyboard moves to: Step labels on from the
    // one with the focus (round), passing over locked exercises.
    void MoveLabelFocus(int Step);
    void Choose(const TEntry &e);
    bool HandleKeyEvent(QEvent *event);
    int FocusedEntry() const;
    // Only an up panel's labels are in the Tab chain.
    void SetLabelsFocusable(bool Focusable);

    QWidget *FWindow;
    QLabel *FHandle;
    QFrame *FInner = nullptr;
    QList<TEntry> FEntries;
    QTimer *FSlideTimer = nullptr;
    int FSlideStepsLeft = 0;
    int FSlideDelta = 0;
    bool FSlideOut = false;
    bool FPnlBewegIstOben = false;
    // The keyboard's two-tone mark on the handle and on the label with the focus.
    QWidget *FHandleMark = nullptr;
    QWidget *FLabelMark = nullptr;
    // Enter or Space pressed on the handle or a label; its release acts there.
    QObject *FPressedOn = nullptr;
    int FPressedKey = 0;
    // The focus was in the panel when it was sent away: unless something
    // else takes it meanwhile (the page of a chosen exercise), the handle
    // has it when the panel is down.
    bool FFocusBackToHandle = false;
};

} // namespace kog
