#include "dialog_service.h"
#include "kog_error.h"
#include "result_store.h"
#include "main_window.h"
#include "bottom_strip.h"
#include "feedback.h"
#include "prompt_blinker.h"
#include "selection_panel.h"
#include "memorise_text_page.h"
#include "option_only_pages.h"
#include "program_folder.h"
#include "about_window.h"
#include "release_button.h"
#include "warning_dialog.h"
#include "splash.h"
#include "startup.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QLabel>
#include <QTimer>
#include <QtTest>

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
        SetDialogHandler([](const TDialogRequest &) { return TModalResult::mrOK; });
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
        SetDialogHandler({});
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
        QStringList shown;
        SetDialogHandler([&shown](const TDialogRequest &r) {
            shown << r.text;
            return TModalResult::mrOK;
        });
        const int rc = RunProgram(*static_cast<TKogApplication *>(qApp));
        qputenv("XDG_DATA_HOME", oldHome);
        SetDialogHandler({});
        InitProgramUserFolder();
        QVERIFY(rc != 0);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith(QStringLiteral("Verzeichnis ")), qPrintable(shown.first()));
        QVERIFY(shown.first().endsWith(QStringLiteral(" konnte nicht gefunden/ angelegt werden!")));
        QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                             [](QWidget *w) { return w->isVisible(); }));
    }

    void uncaughtErrorIsShownAndProgramGoesOn() {
        QStringList shown;
        SetDialogHandler([&shown](const TDialogRequest &r) {
            shown << r.text;
            return TModalResult::mrOK;
        });
        TThrower thrower;
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QCoreApplication::processEvents();
        QCOMPARE(shown, QStringList{QStringLiteral("Inval. Tst-No")});
        // The loop still works.
        bool fired = false;
        QTimer::singleShot(0, [&fired] { fired = true; });
        QTRY_VERIFY(fired);
        SetDialogHandler({});
    }
};

int main(int argc, char **argv) {
    TKogApplication app(argc, argv);
    TstStartup tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_startup.moc"
