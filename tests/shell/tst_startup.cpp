#include "backup.h"
#include "dialog_service.h"
#include "kog_error.h"
#include "result_store.h"
#include "run_stats.h"
#include "table_file.h"
#include "main_window.h"
#include "scripted_dialogs.h"
#include "bottom_strip.h"
#include "feedback.h"
#include "prompt_blinker.h"
#include "selection_panel.h"
#include "memorise_text_page.h"
#include "name_texts_page.h"
#include "program_folder.h"
#include "program_picture.h"
#include "about_window.h"
#include "release_button.h"
#include "warning_dialog.h"
#include "splash.h"
#include "startup.h"
#include "ini_file.h"
#include "data_folder_lock.h"
#include "game_window_call.h"
#include "other_process.h"
#include "unprivileged.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
struct TLeakCheckPause {
    TLeakCheckPause() { __lsan_disable(); }
    ~TLeakCheckPause() { __lsan_enable(); }
};
#else
struct TLeakCheckPause {};
#endif

using namespace kog;

// Throws from inside an event handler, as a programming error would.
class TThrower : public QObject {
public:
    using QObject::QObject;
    bool event(QEvent *e) override {
        if (e->type() == QEvent::User) throw EKogError(QStringLiteral("Inval. Tst-No"));
        return QObject::event(e);
    }
};

namespace {

const QString AlreadyRunning = QStringLiteral(
    "Quellwerk KOG läuft bereits.\r\n"
    "Bitte spielen Sie im geöffneten Fenster weiter: Zwei Spiele zugleich würden einander die Ergebnisse "
    "überschreiben.");

// Every entry below a folder with what a write would change: its kind, size,
// rights, time of change and content.
QMap<QString, QString> FolderState(const QString &folder) {
    QMap<QString, QString> state;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        QString entry = QStringLiteral("%1 %2 %3 %4")
                            .arg(fi.isDir() ? QStringLiteral("dir") : QStringLiteral("file"))
                            .arg(fi.size())
                            .arg(static_cast<int>(fi.permissions()))
                            .arg(fi.lastModified().toMSecsSinceEpoch());
        if (fi.isFile()) {
            QFile f(fi.filePath());
            if (f.open(QIODevice::ReadOnly))
                entry += QLatin1Char(' ') + QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex();
        }
        state.insert(fi.filePath().mid(folder.size()), entry);
    }
    return state;
}

template <class T> T *VisibleTopLevel() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = dynamic_cast<T *>(w); t && t->isVisible()) return t;
    return nullptr;
}

} // namespace

class TstStartup : public QObject {
    Q_OBJECT
private slots:
    void splashEscapeHidesButTimeStillRuns() {
        TfrmSplashScreen splash;
        QCOMPARE(splash.size(), QSize(361, 350));
        QCOMPARE(splash.tmrHide->interval(), 4000);
        QVERIFY(!splash.tmrHide->isActive());
        splash.show();
        bSplashFertig = false;
        splash.tmrHide->start();
        QTest::keyRelease(&splash, Qt::Key_Escape);
        QVERIFY(!splash.isVisible());
        QVERIFY(!bSplashFertig);
        QVERIFY(splash.tmrHide->isActive());
        splash.tmrHideTimer();
        QVERIFY(bSplashFertig);
        QVERIFY(!splash.tmrHide->isActive());
    }

    void splashClickHides() {
        TfrmSplashScreen splash;
        splash.show();
        QTest::mouseClick(splash.Panel1, Qt::LeftButton);
        QVERIFY(!splash.isVisible());
    }

    void windowsAreCreatedInOrder() {
        InitUnits();
        test::TScriptedDialogs answerer;
        answerer.Allow(QStringLiteral("Sound-Fehler"));
        TProgramWindows w = CreateProgramWindows();
        QVERIFY(w.frmMain && w.AboutBoxKOG && w.frmWarnung && w.frmStat0 && w.frmGesStatKOGMED && w.LDM1);
        // Children of the main window come in creation order.
        const auto dialogs = w.frmMain->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
        QStringList names;
        for (auto *d : dialogs) names << d->objectName();
        QCOMPARE(names, (QStringList{"AboutBoxKOG", "frmWarnung", "frmStat0", "frmGesStatKOGMED"}));
        QVERIFY(!w.LDM1->IsOpen());
        w.frmMain->show();
        QVERIFY(w.LDM1->IsOpen());
        QFile::remove(ProgramDataFolder() + QStringLiteral("c1sys.dat"));
        w.frmMain->close();
        QVERIFY(QFile::exists(ProgramDataFolder() + QStringLiteral("c1sys.dat")));
        DestroyProgramWindows(w);
    }

    void warningDialogClosesOnRelease() {
        TfrmWarnung dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Achtung:"));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(QApplication::focusWidget(), dlg.bitbtnOK);
        QTest::keyPress(dlg.bitbtnOK, Qt::Key_Return);
        QVERIFY(dlg.isVisible());
        QTest::keyRelease(dlg.bitbtnOK, Qt::Key_Return);
        QVERIFY(!dlg.isVisible());
        dlg.show();
        QTest::mousePress(dlg.bitbtnOK, Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QTest::mouseRelease(dlg.bitbtnOK, Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
    }

    void unwritableUserFolderEndsWithMessageAndExitCode() {
        // A regular file where the per-user data folder should be.
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", blocker.fileName().toUtf8());
        auto dialogs = std::make_unique<test::TScriptedDialogs>();
        dialogs->ExpectStartingWith(QStringLiteral("Verzeichnis "));
        const int rc = RunProgram(*static_cast<TKogApplication *>(qApp));
        qputenv("XDG_DATA_HOME", oldHome);
        const QStringList shown = dialogs->Asked();
        dialogs.reset();
        InitProgramUserFolder();
        QVERIFY(rc != 0);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith(QStringLiteral("Verzeichnis ")), qPrintable(shown.first()));
        QVERIFY(shown.first().endsWith(QStringLiteral(" konnte nicht gefunden/ angelegt werden!")));
        QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                             [](QWidget *w) { return w->isVisible(); }));
    }

    // A player folder that exists but cannot be written does not stop the
    // start: the player hears once that nothing is stored, and the settings
    // live in memory.
    void readOnlyUserFolderStartsWithOneNotice() {
        const QString folder = ProgramUserFolder();
        const auto perms = QFile::permissions(folder);
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
        QStringList shown;
        bool memoryOnly = false;
        {
            test::TUnprivileged nobody;
            if (!nobody.Active()) QSKIP("cannot drop the super-user's rights");
            test::TScriptedDialogs dialogs;
            dialogs.ExpectStartingWith(QStringLiteral("Der Ordner \"%1\" kann nicht beschrieben werden.").arg(folder));
            InitUnits();
            SharedIni().WriteInteger(QStringLiteral("S"), QStringLiteral("K"), 1);
            memoryOnly = SharedIni().MemoryOnly();
            shown = dialogs.Asked();
        }
        QVERIFY(QFile::setPermissions(folder, perms));
        InitProgramUserFolder();
        CreateSharedIni();
        QCOMPARE(shown.size(), 1);
        QVERIFY(memoryOnly);
    }

    // A settings file that is no plain file is reported once at a start,
    // under the product's title, although the start and the main window
    // both look at it.
    void oddSettingsFileIsReportedOnceWithTheProductTitle() {
        InitProgramUserFolder();
        const QString file = SettingsFileName();
        QFile::remove(file);
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        SetApplicationTitle(QString());
        QStringList titles;
        {
            test::TScriptedDialogs dialogs;
            dialogs.Allow(QStringLiteral("Sound-Fehler"));
            dialogs.ExpectStartingWith(QStringLiteral("Die Einstellungsdatei \"%1\" ist keine gewöhnliche Datei").arg(file));
            dialogs.OnAsked = [&titles](const TDialogRequest &r) {
                if (r.text.startsWith(QStringLiteral("Die Einstellungsdatei")))
                    titles << (r.caption.isEmpty() ? ApplicationTitle() : r.caption);
            };
            InitUnits();
            TProgramWindows w = CreateProgramWindows();
            DestroyProgramWindows(w);
            QVERIFY(dialogs.AllAsked());
        }
        QFile::remove(file);
        CreateSharedIni();
        QCOMPARE(titles, QStringList{QString::fromUtf8(ProductTitle)});
    }

    // One game per data folder: a second start while the game runs says so
    // and ends without writing anything; the running game goes on, and once
    // it has ended the next start gets the folder.
    void secondStartIsRefusedWhileTheGameRuns() {
        InitProgramUserFolder();
        const QString folder = ProgramUserFolder();
        const QString lockFile = TDataFolderLock::LockFileName(folder);
        test::TScriptedDialogs dialogs;
        dialogs.Allow(QStringLiteral("Sound-Fehler"));
        dialogs.Expect(AlreadyRunning);
        int secondRc = -1;
        bool lockedWhileRunning = false, firstStillShown = false, secondPlayed = false;
        // Should the second start go on (it must not), it is ended at its splash.
        QTimer guard;
        guard.setInterval(10);
        connect(&guard, &QTimer::timeout, [&secondPlayed] {
            secondPlayed = true;
            bSplashFertig = true;
            QCoreApplication::exit(0);
        });
        QMap<QString, QString> before, after;
        // Drives the first game: lets its splash time run out, minimises its
        // window and starts the second game, waits for the first window to
        // come back, then quits the first (again at each tick until its event
        // loop has ended: the window may be shown before the loop runs).
        bool broughtBack = false;
        int waited = 0;
        QTimer driver;
        driver.setInterval(10);
        connect(&driver, &QTimer::timeout, [&] {
            if (auto *splash = VisibleTopLevel<TfrmSplashScreen>(); splash && !bSplashFertig) {
                splash->tmrHideTimer();
                return;
            }
            TfrmMain *first = VisibleTopLevel<TfrmMain>();
            if (secondRc == -1) {
                if (!first) return;
                first->showMinimized();
                lockedWhileRunning = QFile::exists(lockFile);
                before = FolderState(folder);
                guard.start();
                secondRc = RunProgram(*static_cast<TKogApplication *>(qApp));
                guard.stop();
                after = FolderState(folder);
                firstStillShown = first->isVisible();
                return;
            }
            // The call of the refused start reaches the first game through
            // its event loop.
            if (first && first->isMinimized() && ++waited < 500) return;
            if (first) {
                broughtBack = !first->isMinimized();
                first->close();
            }
            QCoreApplication::exit(0);
        });
        driver.start();
        const int firstRc = RunProgram(*static_cast<TKogApplication *>(qApp));
        QCOMPARE(firstRc, 0);
        QVERIFY(!secondPlayed);
        QVERIFY(lockedWhileRunning);
        QCOMPARE(secondRc, 1);
        QVERIFY(firstStillShown);
        QVERIFY(broughtBack);
        QVERIFY(!before.isEmpty());
        QCOMPARE(after, before);
        QVERIFY(dialogs.AllAsked());
        const TDialogRequest refusal = dialogs.Requests().constLast();
        QCOMPARE(refusal.text, AlreadyRunning);
        QCOMPARE(refusal.type, TMsgDlgType::mtInformation);
        QCOMPARE(refusal.caption.isEmpty() ? ApplicationTitle() : refusal.caption, QString::fromUtf8(ProductTitle));
        QVERIFY(!QFile::exists(lockFile));
        QVERIFY(!CallRunningGameWindow(folder)); // nobody listens once the game has ended

        dialogs.Clear();
        TDataFolderLock next;
        QVERIFY(InitUnits(&next));
        QCOMPARE(next.State(), TDataFolderLock::TState::Locked);
        QVERIFY(dialogs.Asked().isEmpty());
    }

    // The same with the running game in another process.
    void startWhileAnotherProcessPlaysIsRefused() {
        InitProgramUserFolder();
        test::TOtherProcess other;
        QVERIFY2(other.Start(QStringLiteral("game")), qPrintable(other.Error()));
        const QMap<QString, QString> before = FolderState(ProgramUserFolder());
        int rc = 0;
        bool played = false;
        {
            test::TScriptedDialogs dialogs;
            dialogs.Expect(AlreadyRunning);
            // Should the start go on (it must not), it is ended at its splash.
            QTimer guard;
            guard.setInterval(10);
            connect(&guard, &QTimer::timeout, [&played] {
                played = true;
                bSplashFertig = true;
                QCoreApplication::exit(0);
            });
            guard.start();
            rc = RunProgram(*static_cast<TKogApplication *>(qApp));
            QVERIFY(dialogs.AllAsked());
        }
        QVERIFY(!played);
        QCOMPARE(rc, 1);
        QCOMPARE(FolderState(ProgramUserFolder()), before);
        QCOMPARE(other.End(), 0);
    }

    // A game on another computer that shares the home folder: the player
    // hears which computer holds the data and which file to remove should
    // no game run there any more.
    void startWhileAnotherComputerPlaysNamesIt() {
        InitProgramUserFolder();
        const QString lockFile = TDataFolderLock::LockFileName(ProgramUserFolder());
        {
            QFile f(lockFile);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("4711\nkog\nrechner-im-flur\n");
        }
        const auto removeLock = qScopeGuard([&lockFile] { QFile::remove(lockFile); });
        const QMap<QString, QString> before = FolderState(ProgramUserFolder());
        test::TScriptedDialogs dialogs;
        dialogs.Expect(QStringLiteral("Quellwerk KOG läuft bereits auf dem Rechner \"rechner-im-flur\" mit denselben "
                                      "Daten.\r\nBitte beenden Sie es dort, bevor Sie hier spielen: Zwei Spiele "
                                      "zugleich würden einander die Ergebnisse überschreiben.\r\nLäuft dort kein "
                                      "Spiel mehr, löschen Sie die Datei \"%1\".")
                           .arg(lockFile));
        TDataFolderLock lock;
        const bool started = InitUnits(&lock);
        QVERIFY(dialogs.AllAsked());
        QVERIFY(!started);
        QCOMPARE(FolderState(ProgramUserFolder()), before);
    }

    // A game that was killed leaves its lock file; the next start takes the
    // folder without a word.
    void startAfterAKilledGameIsNotBlocked() {
        InitProgramUserFolder();
        test::TOtherProcess other;
        QVERIFY2(other.Start(QStringLiteral("game")), qPrintable(other.Error()));
        other.Kill();
        QVERIFY(QFile::exists(TDataFolderLock::LockFileName(ProgramUserFolder())));
        test::TScriptedDialogs dialogs;
        TDataFolderLock lock;
        QVERIFY(InitUnits(&lock));
        QCOMPARE(lock.State(), TDataFolderLock::TState::Locked);
        QVERIFY(dialogs.Asked().isEmpty());
    }

    // The day's backup of the results is made while the splash shows. When
    // it fails the player hears it once, after the splash, and the game
    // starts all the same; the next start makes it.
    void dailyBackupAtStartIsToldOnceWhenItFails() {
        InitProgramUserFolder();
        QDir(ProgramDataFolder()).removeRecursively();
        {
            TLDM1 dm;
            dm.Open();
            TVELPTstEinstellDta rec;
            SetEinstellTstArt(rec, ttMT);
            dm.SaveErgStatParm(rec, TStatParam{});
            dm.Absp();
        }
        const QString root = BackupRootFolder(ProgramDataFolder());
        const QString today = root + DailyBackupName(QDate::currentDate());
        // A file where the backups' folder belongs.
        QFile blocker(root.chopped(1));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const auto start = [](test::TScriptedDialogs &dialogs, QStringList &askedBeforeShown) {
            bool shown = false;
            QTimer driver;
            driver.setInterval(10);
            connect(&driver, &QTimer::timeout, [&] {
                if (auto *splash = VisibleTopLevel<TfrmSplashScreen>(); splash && !bSplashFertig) {
                    splash->tmrHideTimer();
                    return;
                }
                // Quits at each tick once the window was there: it may show
                // before the event loop runs.
                if (TfrmMain *w = VisibleTopLevel<TfrmMain>()) {
                    if (!shown) askedBeforeShown = dialogs.Asked();
                    shown = true;
                    w->close();
                }
                if (shown) QCoreApplication::exit(0);
            });
            driver.start();
            const int rc = RunProgram(*static_cast<TKogApplication *>(qApp));
            return rc == 0 && shown;
        };
        QStringList asked;
        {
            test::TScriptedDialogs dialogs;
            dialogs.Allow(QStringLiteral("Sound-Fehler"));
            dialogs.ExpectStartingWith(QStringLiteral("Die tägliche Sicherung der Ergebnisdaten ist fehlgeschlagen:\r\n"));
            QVERIFY(start(dialogs, asked));
            QVERIFY(dialogs.AllAsked());
            QCOMPARE(dialogs.Asked().filter(QStringLiteral("Sicherung")).size(), 1);
        }
        QCOMPARE(asked.filter(QStringLiteral("Sicherung")).size(), 1); // before the main window shows
        QVERIFY(!QFileInfo::exists(today));

        QVERIFY(QFile::remove(blocker.fileName()));
        {
            test::TScriptedDialogs dialogs;
            dialogs.Allow(QStringLiteral("Sound-Fehler"));
            QVERIFY(start(dialogs, asked));
            QVERIFY2(dialogs.Asked().filter(QStringLiteral("Sicherung")).isEmpty(), qPrintable(dialogs.Asked().join(QLatin1Char('|'))));
        }
        QVERIFY(QFileInfo(today + QStringLiteral("/c1sys.dat")).isFile());
        QCOMPARE(TableFileRowCount(today + QStringLiteral("/c1sys.dat")), 1);
    }

    void uncaughtErrorIsShownAndProgramGoesOn() {
        test::TScriptedDialogs dialogs;
        dialogs.Expect(QStringLiteral("Inval. Tst-No"));
        TThrower thrower;
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        const QStringList &shown = dialogs.Asked();
        QCOMPARE(shown, QStringList{QStringLiteral("Inval. Tst-No")});
        QCOMPARE(dialogs.Requests().first().type, TMsgDlgType::mtError);
        QCOMPARE(dialogs.Requests().first().caption, QStringLiteral("Fehler"));
        // The loop still works.
        bool fired = false;
        QTimer::singleShot(0, [&fired] { fired = true; });
        QTRY_VERIFY(fired);
    }

    // An error that leaves a slot (of a timer, of a button the player clicks)
    // is shown in a message as well, and the program goes on: the button
    // works again at the next click.
    void errorLeavingASlotIsShownAndProgramGoesOn() {
        test::TScriptedDialogs dialogs;
        dialogs.Expect(QStringLiteral("UnKnown ZwTst!")).Expect(QStringLiteral("Inval. ZwTst.-Cnt"));
        QTimer timer;
        timer.setSingleShot(true);
        connect(&timer, &QTimer::timeout, [] { throw EKogError(QStringLiteral("UnKnown ZwTst!")); });
        timer.start(0);
        QTRY_COMPARE(dialogs.Asked().size(), 1);
        // The error from the click unwinds through the toolkit's mouse event
        // delivery, which does not free its copy of the event on that path;
        // the leak checker is told to look away from this deliberate throw.
        [[maybe_unused]] TLeakCheckPause pause;
        QPushButton button(QStringLiteral("Los"));
        int clicks = 0;
        connect(&button, &QPushButton::clicked, [&clicks] {
            if (++clicks == 1) throw std::runtime_error("Inval. ZwTst.-Cnt");
        });
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(dialogs.Asked().size(), 2);
        QVERIFY(!button.isDown());
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks, 2);
        QVERIFY(dialogs.AllAsked());
    }

    // The application object loads Qt's German texts: its standard dialogs and
    // menus speak the game's language.
    void qtStandardTextsAreGerman() {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Frage"), QStringLiteral("Weiter?"),
                        QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));

        QLineEdit edit;
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (QAction *a : menu->actions()) texts << a->text();
        QVERIFY2(texts.contains(QStringLiteral("&Rückgängig\tStrg+Z")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(texts.contains(QStringLiteral("Alles auswählen\tStrg+A")));

        QFileDialog files(nullptr, QStringLiteral("Öffnen"));
        files.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(files.labelText(QFileDialog::Reject), QStringLiteral("Abbrechen"));
        QCOMPARE(files.labelText(QFileDialog::FileName), QStringLiteral("Datei&name:"));
    }
};

int main(int argc, char **argv) {
    TKogApplication app(argc, argv);
    // The second copy: a game started as far as it takes the data folder,
    // held until the test ends or kills it.
    TDataFolderLock held;
    const int served = test::ServeAsOtherProcess(app.arguments(), [&held](const QString &, const QString &) {
        SetDialogHandler([](const TDialogRequest &r) {
            qWarning("second copy was asked: %s", qPrintable(r.text));
            return TModalResult::mrOK;
        });
        return InitUnits(&held) && held.State() == TDataFolderLock::TState::Locked;
    });
    if (served >= 0) return served;
    TstStartup tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_startup.moc"
