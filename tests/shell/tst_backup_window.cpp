// The window "Sicherung wiederherstellen" in the game, reached with the
// keyboard from the options' page "Daten": the list of backups, putting one
// back (the rows are back at once, also in the overall statistics), the
// question before, the backup of the state before, a damaged backup that is
// refused, and its help page.
#include "backup.h"
#include "backup_window.h"
#include "bar_chart.h"
#include "help_window.h"
#include "main_window_fixture.h"
#include "options_window.h"
#include "overall_statistics_window.h"
#include "program_folder.h"
#include "run_stats.h"
#include "scripted_dialogs.h"
#include "unprivileged.h"

#include <QDir>
#include <QScopeGuard>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

using namespace kog;

namespace {

QByteArray Content(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Row(const QTreeWidget *list, int row) {
    const QTreeWidgetItem *item = list->topLevelItem(row);
    return item ? QStringList{item->text(0), item->text(1), item->text(2)} : QStringList();
}

} // namespace

class TstBackupWindow : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    std::unique_ptr<test::TScriptedDialogs> dialogs;
    std::unique_ptr<TfrmGesStatKOGMED> gesStat;

    // Stores results of the exercise on screen with its settings, scores 1, 2, 3, ...
    void Store(int count) {
        TVELPTstEinstellDta rec;
        fx.Window()->GetAktTstEinstellDta(rec);
        for (int i = 0; i < count; ++i) {
            TStatParam sp;
            sp.rKennzahl = 1 + i;
            fx.Data()->SaveErgStatParm(rec, sp);
        }
    }
    // The bars the overall statistics show for the exercise on screen.
    int OverallBars() {
        int bars = -1;
        TfrmGesStatKOGMED::OnShown = [&bars](TfrmGesStatKOGMED *dlg) {
            bars = dlg->Chart1->BarCount();
            QTest::keyClick(dlg, Qt::Key_Escape);
        };
        fx.Window()->Menu().mnuGesamtstatistik->trigger();
        TfrmGesStatKOGMED::OnShown = nullptr;
        return bars;
    }
    // Opens the options, goes to the page "Daten" and opens the restore
    // window from there with the keyboard; `drive` runs in it, then it and
    // the options are closed with the keyboard.
    void InRestoreWindow(const std::function<void(TfrmSicherungen *)> &drive) {
        bool opened = false;
        TfrmSicherungen::OnShown = [&](TfrmSicherungen *w) {
            opened = true;
            // A failed check leaves the lambda early: the window must close all the same.
            const auto closer = qScopeGuard([w] {
                if (w->isVisible()) w->reject();
            });
            QVERIFY(QTest::qWaitForWindowActive(w));
            QVERIFY(w->isModal());
            QCOMPARE(w->windowTitle(), QStringLiteral("Sicherung wiederherstellen"));
            QCOMPARE(w->focusWidget(), w->lstSicherungen);
            drive(w);
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
            QVERIFY(!w->isVisible());
        };
        TfrmOptionen::OnShown = [](TfrmOptionen *d) {
            const auto closer = qScopeGuard([d] {
                if (d->isVisible()) d->reject();
            });
            d->pgCtrlOptionen->setCurrentIndex(5);
            d->btnSicherungWiederherstellen->setFocus();
            QTest::keyClick(d->btnSicherungWiederherstellen, Qt::Key_Space);
            QTest::keyClick(d, Qt::Key_Escape);
        };
        fx.Window()->Menu().mnuOptionen->trigger();
        QVERIFY(opened);
    }

private slots:
    void init() {
        dialogs = std::make_unique<test::TScriptedDialogs>();
        dialogs->Allow(QStringLiteral("Sound-Fehler"));
        fx.Create();
        GlobalParams.bChkHinwAnzEin = false;
        gesStat = std::make_unique<TfrmGesStatKOGMED>();
        gesStat->SetLDM1(fx.Data());
        fx.Window()->SetOverallStatistics(gesStat.get());
        QVERIFY(fx.Show());
    }
    void cleanup() {
        fx.Destroy();
        gesStat.reset();
        const QStringList pending = dialogs->Pending();
        dialogs.reset();
        QVERIFY2(pending.isEmpty(), qPrintable(pending.join(QLatin1Char('|'))));
    }

    // Stored rows, a backup, all deleted, then the backup chosen in the list
    // and Enter: after "Ja" the rows are back in the store, in the file and
    // in the overall statistics, and the state before lies in a new backup;
    // "Nein" (the default) changes nothing.
    void restoreBringsTheRowsBack_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }
    void restoreBringsTheRowsBack() {
        QFETCH(bool, yes);
        Store(3);
        QCOMPARE(OverallBars(), 3);
        BackupNow(*fx.Data());
        QVERIFY(fx.Data()->DelCDSFiles());
        Store(1);
        QCOMPARE(OverallBars(), 1);
        const TBackupEntry saved = ListBackups(ProgramDataFolder()).first();
        const QString date = BackupDateText(saved);
        QVERIFY(date.contains(QStringLiteral(" Uhr")));
        const QString question = QStringLiteral("Die gespeicherten Ergebnisdaten werden durch die Sicherung vom %1 "
                                                "ersetzt (3 gespeicherte Durchläufe).\r\n"
                                                "Der jetzige Stand wird vorher gesichert.\r\n\r\n"
                                                "Sicherung vom %1 wiederherstellen?")
                                     .arg(date);
        dialogs->Expect(question, yes ? TModalResult::mrYes : TModalResult::mrNo);
        if (yes) dialogs->Expect(QStringLiteral("Die Sicherung vom %1 wurde wiederhergestellt.").arg(date));
        QStringList listed, after;
        int selectedAfter = -1;
        InRestoreWindow([&](TfrmSicherungen *w) {
            listed = Row(w->lstSicherungen, 0);
            QCOMPARE(w->lstSicherungen->topLevelItemCount(), 1);
            QVERIFY(!w->lblKeineSicherung->isVisible());
            QTest::keyClick(w->lstSicherungen, Qt::Key_Return);
            for (int i = 0; i < w->lstSicherungen->topLevelItemCount(); ++i)
                after << Row(w->lstSicherungen, i).join(QLatin1Char('|'));
            selectedAfter = w->lstSicherungen->indexOfTopLevelItem(w->lstSicherungen->currentItem());
        });
        QVERIFY(dialogs->AllAsked());
        QCOMPARE(listed, (QStringList{date, QStringLiteral("Zwischensicherung"), QStringLiteral("3")}));
        const TDialogRequest &ask = dialogs->Requests().first();
        QCOMPARE(ask.buttons, TMsgDlgButtons::mbYesNo);
        QCOMPARE(ask.defaultButton, TModalResult::mrNo);
        QCOMPARE(fx.Data()->cdsErgeb->RecordCount(), yes ? 3 : 1);
        QCOMPARE(test::TMainWindowFixture::StoredRows(), yes ? 3 : 1);
        QCOMPARE(OverallBars(), yes ? 3 : 1);
        // The state before the restore (one run) is a backup of its own, listed first.
        const QList<TBackupEntry> backups = ListBackups(ProgramDataFolder());
        QCOMPARE(backups.size(), yes ? 2 : 1);
        QCOMPARE(after.size(), backups.size());
        if (yes) {
            QCOMPARE(backups.first().Runs, 1);
            QCOMPARE(after.last(), listed.join(QLatin1Char('|')));
            QCOMPARE(selectedAfter, 1); // the restored backup stays chosen
        }
    }

    // Keeps the rule: a damaged backup is refused with a German message
    // naming its date, and nothing changes (no table, no new backup).
    void damagedBackupIsRefused() {
        Store(2);
        const QString folder = BackupNow(*fx.Data());
        Store(1);
        QFile copy(folder + QStringLiteral("c1sys.dat"));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(QByteArray(4096, 'x'));
        copy.close();
        const QString live = ProgramDataFolder() + QStringLiteral("c1sys.dat");
        const QByteArray before = Content(live);
        const QString date = BackupDateText(ListBackups(ProgramDataFolder()).first());
        dialogs->ExpectStartingWith(
            QStringLiteral("Die Sicherung vom %1 kann nicht wiederhergestellt werden:\r\nTabellendatei ").arg(date));
        QString cell;
        InRestoreWindow([&](TfrmSicherungen *w) {
            cell = Row(w->lstSicherungen, 0).value(2);
            QTest::keyClick(w->lstSicherungen, Qt::Key_Return);
        });
        QVERIFY(dialogs->AllAsked());
        QCOMPARE(cell, QStringLiteral("nicht lesbar"));
        QVERIFY(dialogs->Asked().first().contains(QStringLiteral("c1sys.dat: keine Tabellendatei")));
        QVERIFY(dialogs->Asked().first().endsWith(QStringLiteral("Es wurde nichts verändert.")));
        QCOMPARE(dialogs->Requests().first().type, TMsgDlgType::mtWarning);
        QCOMPARE(Content(live), before);
        QCOMPARE(fx.Data()->cdsErgeb->RecordCount(), 3);
        QCOMPARE(ListBackups(ProgramDataFolder()).size(), 1);
    }

    // When the state before cannot be backed up, the player is asked whether
    // to restore anyway; "Nein" (the default) keeps everything.
    void failedBackupBeforeAsks() {
        Store(2);
        BackupNow(*fx.Data());
        Store(1);
        const QString date = BackupDateText(ListBackups(ProgramDataFolder()).first());
        dialogs->ExpectStartingWith(QStringLiteral("Die gespeicherten Ergebnisdaten werden durch die Sicherung vom %1").arg(date),
                                    TModalResult::mrYes);
        dialogs->ExpectStartingWith(
            QStringLiteral("Der jetzige Stand der Ergebnisdaten konnte nicht gesichert werden:\r\n"
                           "Keine Schreibberechtigung für den Ordner der Sicherungen."),
            TModalResult::mrNo);
        bool dropped = true;
        InRestoreWindow([&](TfrmSicherungen *w) {
            test::TUnprivileged nobody;
            dropped = nobody.Active();
            if (!dropped) return;
            QTest::keyClick(w->lstSicherungen, Qt::Key_Return);
        });
        if (!dropped) {
            dialogs->Clear();
            QSKIP("cannot drop the super-user's rights");
        }
        QVERIFY(dialogs->AllAsked());
        QCOMPARE(dialogs->Requests().last().defaultButton, TModalResult::mrNo);
        QCOMPARE(fx.Data()->cdsErgeb->RecordCount(), 3);
        QCOMPARE(test::TMainWindowFixture::StoredRows(), 3);
    }

    // Without any backup the window says so and offers nothing to restore;
    // the keyboard goes from the list to "Schließen". F1 opens its help page.
    void withoutBackupsAndHelp() {
        QString page;
        QStringList chain;
        InRestoreWindow([&](TfrmSicherungen *w) {
            QCOMPARE(w->lstSicherungen->topLevelItemCount(), 0);
            QVERIFY(w->lblKeineSicherung->isVisible());
            QVERIFY(!w->btnWiederherstellen->isEnabled());
            QVERIFY(w->lblOrdner->text().contains(QStringLiteral("Sicherungen")));
            QTest::keyClick(w->lstSicherungen, Qt::Key_Tab);
            chain << w->focusWidget()->objectName();
            QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
            chain << w->focusWidget()->objectName();
            QTest::keyClick(w, Qt::Key_F1);
            page = TfrmHilfe::Instance()->CurrentPageName();
            TfrmHilfe::Instance()->close();
            w->activateWindow();
            w->lstSicherungen->setFocus();
        });
        QCOMPARE(chain, (QStringList{"btnSchliessen", "lstSicherungen"}));
        QCOMPARE(page, QStringLiteral("sicherungen"));
    }
};

QTEST_MAIN(TstBackupWindow)
#include "tst_backup_window.moc"
