#pragma once
// The hint window: how to operate the exercise that is shown, as a picture of
// its page with numbered labels and a short numbered list of steps. One window
// for the whole program, created on first use and reused; it stays on top of
// the main window.
#include "kinds.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace kog {

class TExercisePage;

// Why the hint window is open.
enum TVELHinwShowModus : quint8 {
    smNone,     // no hint window
    smEinfhrg,  // opened by a page change in manual training
    smMnuHinw,  // opened from the menu
    smPrfg      // opened by a page change in the test programme
};

namespace txt {
inline const char *const HinwCaption = "Bedienhinweise Test-Vorgehen";
inline const char *const HinwTestBild = "Test-Bild:";
inline const char *const HinwVorgehen = "Vorgehen:";
inline const char *const HinwZahlenAus = "(Zahlen ausTest-Bild)";
inline const char *const HinwNoMoreDispl = "Dieses Fenster nicht mehr \r\nanzeigen (in Optionen \r\nimmer änderbar)";
inline const char *const HinwStartMsg = "Drücken der ''Schließen''-Taste:\r\n startet Aufgabe!";
inline const char *const HinwSchliessen = "&Schließen";
inline const char *const HinwBildFolgt = "Bild folgt";
} // namespace txt

// TfrmHinweis1: the hint window "Bedienhinweise Test-Vorgehen".
class TfrmHinweis1 : public QDialog {
    Q_OBJECT
public:
    // Stores the arguments, creates the window if there is none, shows the
    // hint page of main-notebook page `iNtbkMainPage` (a page without one
    // keeps the page shown before; for the page "Ende" the window is
    // prepared but not shown) and
    // shows the window: modal with the auto-close timer (the window is
    // destroyed afterwards), or modeless without it. Always true.
    static bool HinwShow(TVELHinwShowModus ShowInPrfgsModus, int iTime, int iNtbkMainPage,
                         bool DoStartTstOnClose, bool ShowHinwFensterModal);
    // While the window is visible: HinwShow again with the stored arguments.
    static void HinwShowAgain();
    // A window exists and is visible.
    static bool HinwVisible();
    // The mode of the last HinwShow (smNone after CloseWin or after closing a
    // window opened from the menu).
    static TVELHinwShowModus HinwShowModus();
    // While the window is visible: stored mode := smNone, close it.
    static void CloseWin();
    // The window, or nullptr before the first HinwShow.
    static TfrmHinweis1 *Instance();
    // Destroys the window and forgets the arguments of its last showing
    // (program end, tests).
    static void ReleaseInstance();

    // What starting the run means; called when the window closes with StartTstOnClose.
    static std::function<void()> OnStartRun;
    // The picture of a main-notebook page; a null pixmap shows a neutral frame.
    static std::function<QPixmap(int page)> PagePicture;
    // The main-notebook page of an index, which gives its hint steps and
    // their layout; asked for every page when the window is created.
    static std::function<const TExercisePage *(int page)> NtbkPage;

    bool StartTstOnClose() const { return FStartTstOnClose; }
    void SetStartTstOnClose(bool value) { FStartTstOnClose = value; }

    // The auto-close interval HinwShow gives tmrHinweis1 for `iTime` seconds.
    static int AutoCloseInterval(int iTime);

    QStackedWidget *ntbkHinw = nullptr;
    // By main-notebook page; nullptr where a page has no hint page or no picture.
    std::array<QLabel *, NtbkPageCount> imgH{};
    std::array<QPlainTextEdit *, NtbkPageCount> mmoH{};
    QCheckBox *chkBxNoMoreDispl = nullptr;
    QLabel *lblStartMsg = nullptr;
    QPushButton *btnOK = nullptr;
    QLabel *Label7 = nullptr;
    QTimer *tmrHinweis1 = nullptr;
    QTimer *tmrBTF = nullptr;

public slots:
    void tmrHinweis1Timer();
    void tmrBTFTimer();
    void btnOKClick();

public:
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TfrmHinweis1();
    void ShowPage(int page);
    // The main-notebook page whose hint page is shown; -1 for none.
    int ShownPage() const;
    void UpdatePicture(int page);
    void Activated();
    // The work of closing, whichever way the window is closed; runs once per showing.
    void Closing();

    // The index in ntbkHinw of each main-notebook page's hint page; -1: none.
    std::array<int, NtbkPageCount> FHintIndex{};
    bool FStartTstOnClose = true;
    bool FCloseDone = true; // Closing() already ran for the current showing
    // Moving the window by its caption.
    bool FDragging = false;
    QPoint FDragOffset;
};

} // namespace kog
