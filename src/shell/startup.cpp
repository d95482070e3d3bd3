#include "startup.h"

#include "string_utils.h"

#include "word_lists.h"

#include "command_line.h"
#include "declarations.h"
#include "dialog_service.h"
#include "help_window.h"
#include "hint_window.h"
#include "kinds.h"
#include "kog_error.h"
#include "result_store.h"
#include "main_window.h"
#include "program_picture.h"
#include "program_folder.h"
#include "random.h"
#include "about_window.h"
#include "backup.h"
#include "warning_dialog.h"
#include "splash.h"
#include "statistics_windows.h"
#include "ini_file.h"
#include "data_folder_lock.h"
#include "game_window_call.h"

#include <QElapsedTimer>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QTimer>
#include <exception>

namespace kog {

namespace {
const char *const MsgFolderReadOnly =
    "Der Ordner \"%1\" kann nicht beschrieben werden.\r\n"
    "Sie können spielen, aber Ergebnisse und Einstellungen werden in dieser Sitzung nicht gespeichert.";
const char *const MsgAlreadyRunning =
    "Quellwerk KOG läuft bereits.\r\n"
    "Bitte spielen Sie im geöffneten Fenster weiter: Zwei Spiele zugleich würden einander die Ergebnisse "
    "überschreiben.";
const char *const MsgAlreadyRunningElsewhere =
    "Quellwerk KOG läuft bereits auf dem Rechner \"%1\" mit denselben Daten.\r\n"
    "Bitte beenden Sie es dort, bevor Sie hier spielen: Zwei Spiele zugleich würden einander die Ergebnisse "
    "überschreiben.\r\n"
    "Läuft dort kein Spiel mehr, löschen Sie die Datei \"%2\".";
} // namespace

TKogApplication::TKogApplication(int &argc, char **argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("kog"));
    setApplicationVersion(ProgramVersion());
    setDesktopFileName(QStringLiteral("de.quellwerk.kog"));
    LoadQtGermanTexts(*this);
}

bool LoadQtGermanTexts(QCoreApplication &app) {
    auto *translator = new QTranslator(&app);
    // "qt_de" names Qt's German catalogues of every module the game uses.
    if (translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        app.installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

bool TKogApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const EKogError &e) {
        ShowUncaughtError(e.Text());
    } catch (const std::exception &e) {
        ShowUncaughtError(QString::fromUtf8(e.what()));
    }
    return false;
}

void ShowUncaughtError(const QString &text) {
    MessageDlg(text, TMsgDlgType::mtError, TMsgDlgButtons::mbOK, QStringLiteral("Fehler"));
}

bool InitUnits(TDataFolderLock *lock) {
    // Every message of the start, the first ones included, carries the
    // product's title; it is not the toolkit's display name, which would
    // decorate every window title.
    SetApplicationTitle(QString::fromUtf8(ProductTitle));
    InitProgramUserFolder();
    // The folder is taken before anything else is set up, read or written:
    // a refused start leaves the running game and its files as they are.
    if (lock && lock->Acquire(ProgramUserFolder()) == TDataFolderLock::TState::HeldByOther) {
        MessageDlg(lock->HolderOnOtherHost()
                       ? QString::fromUtf8(MsgAlreadyRunningElsewhere)
                             .arg(lock->HolderHost(), TDataFolderLock::LockFileName(ProgramUserFolder()))
                       : QString::fromUtf8(MsgAlreadyRunning),
                   TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK);
        // After the message the running game's window comes to the front.
        if (!lock->HolderOnOtherHost()) CallRunningGameWindow(ProgramUserFolder());
        return false;
    }
    Random::Randomize();
    InitKindUnit();
    InitDeclarationsUnit();
    if (!ProgramUserFolderWritable())
        MessageDlg(QString::fromUtf8(MsgFolderReadOnly).arg(PathForMessage(ProgramUserFolder())), TMsgDlgType::mtWarning,
                   TMsgDlgButtons::mbOK);
    CreateSharedIni();
    InitWortListen();
    return true;
}

TProgramWindows CreateProgramWindows() {
    TProgramWindows w;
    w.frmMain = new TfrmMain;
    w.AboutBoxKOG = new TAboutBoxKOG(w.frmMain);
    w.frmWarnung = new TfrmWarnung(w.frmMain);
    w.frmStat0 = new TfrmStat0(w.frmMain);
    w.frmGesStatKOGMED = new TfrmGesStatKOGMED(w.frmMain);
    w.LDM1 = new TLDM1(qApp);
    w.frmMain->SetLDM1(w.LDM1);
    w.frmMain->SetAboutBox(w.AboutBoxKOG);
    w.frmMain->SetOverallStatistics(w.frmGesStatKOGMED);
    w.frmGesStatKOGMED->SetLDM1(w.LDM1);
    return w;
}

void DestroyProgramWindows(TProgramWindows &w) {
    TfrmHinweis1::ReleaseInstance();
    TfrmHilfe::ReleaseInstance();
    delete w.frmMain; // owns the dialogs
    delete w.LDM1;
    w = TProgramWindows{};
}

int RunProgram(TKogApplication &app) {
    // Held until the game ends: one game per data folder.
    TDataFolderLock folderLock;
    try {
        if (!InitUnits(&folderLock)) return 1;
    } catch (const EKogError &e) {
        ShowUncaughtError(e.Text());
        return 1;
    }

    // The splash shows at once and stays at least four seconds.
    auto *splash = new TfrmSplashScreen;
    splash->show();
    splash->raise();
    splash->activateWindow();
    splash->tmrHide->start();
    bSplashFertig = false;
    splash->repaint();
    QCoreApplication::processEvents();

    TProgramWindows windows;
    std::exception_ptr failure;
    QString backupFailure;
    try {
        app.setWindowIcon(QIcon(PrgIconGld(256)));
        app.setProperty("helpFile", QString::fromUtf8(HelpFileName));
        windows = CreateProgramWindows();
        // The day's backup of the results, in the splash's time: the folder
        // is this game's (its lock is held) and no table is open yet.
        backupFailure = DailyBackupAtStart();
    } catch (...) {
        failure = std::current_exception();
    }
    // The splash time runs out whatever happened meanwhile.
    while (!bSplashFertig) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    splash->tmrHide->stop();
    splash->hide();
    delete splash;
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const EKogError &e) {
            ShowUncaughtError(e.Text());
        } catch (const std::exception &e) {
            ShowUncaughtError(QString::fromUtf8(e.what()));
        }
        DestroyProgramWindows(windows);
        ReleaseSharedIni();
        return 1;
    }

    // A failed backup is told once; the game goes on.
    if (!backupFailure.isEmpty()) MessageDlg(backupFailure, TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK);

    int rc = 0;
    {
        // A refused second start brings this window to the front (from the
        // moment it shows: the first show already lets events through).
        TGameWindowListener listener(windows.frmMain, ProgramUserFolder());
        windows.frmMain->show();
        rc = app.exec();
    }
    DestroyProgramWindows(windows);
    ReleaseSharedIni();
    return rc;
}

} // namespace kog
