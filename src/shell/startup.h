#pragma once
// Start-up of the program: unit initialisation, splash, the windows in their
// order, the message loop.
#include <QApplication>

namespace kog {

class TfrmMain;
class TAboutBoxKOG;
class TfrmWarnung;
class TfrmStat0;
class TfrmGesStatKOGMED;
class TLDM1;

// The application object: an exception that leaves an event handler is shown
// in a message box with its text, and the program goes on.
class TKogApplication : public QApplication {
    Q_OBJECT
public:
    TKogApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Loads Qt's German texts for its own dialogs and menus (message-box buttons,
// file and colour dialogs, the context menu of edit fields) into `app`; the
// game's texts are German whatever the system language. Returns false (and
// leaves Qt's English texts) when the catalogue is not installed.
bool LoadQtGermanTexts(QCoreApplication &app);

// Shows the text of an exception that nothing caught.
void ShowUncaughtError(const QString &text);

class TDataFolderLock;

// Initialises the program-wide data before any window exists. Raises on failure.
// With a lock, the data folder is taken for this game as soon as it is known;
// when another game holds it, the player is told so and false comes back
// before anything of the folder was written (the settings are not read yet).
bool InitUnits(TDataFolderLock *lock = nullptr);

// The windows and the data module created at start-up, in their order.
struct TProgramWindows {
    TfrmMain *frmMain = nullptr;
    TAboutBoxKOG *AboutBoxKOG = nullptr;
    TfrmWarnung *frmWarnung = nullptr;
    TfrmStat0 *frmStat0 = nullptr;
    TfrmGesStatKOGMED *frmGesStatKOGMED = nullptr;
    TLDM1 *LDM1 = nullptr;
};
TProgramWindows CreateProgramWindows();
void DestroyProgramWindows(TProgramWindows &w);

// The whole program: returns the process exit code.
int RunProgram(TKogApplication &app);

} // namespace kog
