// A player's journey through the memorise-text exercise, from the start of the
// program to a stored result found again after a restart.
#include "dialog_service.h"
#include "glyph_button.h"
#include "result_store.h"
#include "main_window.h"
#include "bottom_strip.h"
#include "feedback.h"
#include "prompt_blinker.h"
#include "selection_panel.h"
#include "memorise_text_page.h"
#include "scripted_dialogs.h"
#include "message_panel.h"
#include "help_window.h"
#include "program_folder.h"
#include "progress_window.h"
#include "string_utils.h"
#include "run_stats.h"
#include "startup.h"
#include "statistics_windows.h"
#include "bar_chart.h"
#include "test_end_dialog.h"
#include "tab_bar.h"
#include "ini_file.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace kog;

class TstJourney : public QObject {
    Q_OBJECT

    // Nothing in the journey asks the player a question or shows a message.
    std::unique_ptr<test::TScriptedDialogs> dialogs;

    static void StartWindows(TProgramWindows &pw) {
        pw = CreateProgramWindows();
        pw.frmMain->show();
        QVERIFY(QTest::qWaitForWindowActive(pw.frmMain));
        // The run clock ticks when the test says so.
        pw.frmMain->Timers().tmrStatistZeit->setInterval(24 * 3600 * 1000);
    }

private slots:
    void initTestCase() { dialogs = std::make_unique<test::TScriptedDialogs>(); }
    void cleanupTestCase() { dialogs.reset(); }

    void playStoreRestartAndLookUp() {
        InitUnits();
        QDir(ProgramDataFolder()).removeRecursively();
        {
            // The shortest count-down the options offer, from the settings file.
            TVELIniEx ini;
            ini.WriteBool(QStringLiteral("STARTPARAM"), QStringLiteral("ZtCntDwnAn"), true);
            ini.WriteInteger(QStringLiteral("STARTPARAM"), QStringLiteral("ZtCnDwnSec"), 60);
        }
        TProgramWindows pw;
        StartWindows(pw);
        TfrmMain *w = pw.frmMain;
        TMemoriseTextPage *page = dynamic_cast<TMemoriseTextPage *>(w->Page(0));
        QVERIFY(page);

        // Tab 1 is selected; clicking it again changes nothing.
        QCOMPARE(w->TabBar()->TabIndex(), 0);
        QTest::mouseClick(w->TabBar(), Qt::LeftButton, {}, w->TabBar()->tabRect(0).center());
        QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled());
        QCOMPARE(w->BottomStrip()->lblLaeuft->text(), QStringLiteral("Test aus"));

        // First task: read the string while it is shown, type it after it is gone.
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        QCOMPARE(w->BottomStrip()->lblLaeuft->text(), QStringLiteral("Test läuft"));
        const QString shown = page->lblAnzeige->text();
        QCOMPARE(shown.size(), 3);
        QVERIFY(!page->edtKurzzeit->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(page->lblAnzeige->text().isEmpty(), 5000); // the display time ends
        QVERIFY(page->edtKurzzeit->hasFocus());
        QTest::keyClicks(page->edtKurzzeit, shown.toLower());
        QTest::keyPress(page->edtKurzzeit, Qt::Key_Return);
        QTest::keyRelease(page->edtKurzzeit, Qt::Key_Return);
        QCOMPARE(w->BottomStrip()->PnlBigMsg1->Caption(), QStringLiteral("** ! RICHTIG ! **"));
        QVERIFY(w->BottomStrip()->btnNaechster->hasFocus());
        w->tmrStatistZeitTimer(); // a second passes: the live score shows
        QVERIFY(w->BottomStrip()->edtTDsp->text() != QStringLiteral("0"));
        QCOMPARE(w->BottomStrip()->lblRestZt->text(), QStringLiteral("0:59"));

        // Second task: a wrong answer shows the string again.
        QTest::keyPress(w->BottomStrip()->btnNaechster, Qt::Key_Return);
        QTest::keyRelease(w->BottomStrip()->btnNaechster, Qt::Key_Return);
        const QString second = page->lblAnzeige->text();
        QCOMPARE(second.size(), 4);
        QTRY_VERIFY_WITH_TIMEOUT(page->lblAnzeige->text().isEmpty(), 5000);
        QTest::keyClicks(page->edtKurzzeit, QStringLiteral("QQQQ"));
        QTest::keyPress(page->edtKurzzeit, Qt::Key_Return);
        QTest::keyRelease(page->edtKurzzeit, Qt::Key_Return);
        QCOMPARE(w->BottomStrip()->PnlBigMsg1->Caption(), QStringLiteral("leider falsch"));
        QCOMPARE(page->lblAnzeige->text(), second);

        // The count-down of 60 s runs out at the 61st tick; the test-end
        // dialog holds back the first Enter, then "&OK" stores the result.
        for (int tick = 2; tick <= 60; ++tick) w->tmrStatistZeitTimer();
        QCOMPARE(w->BottomStrip()->lblRestZt->text(), QStringLiteral("0:0"));
        const double expectedScore = CalcStatParam().rKennzahl;
        double shownScore = -1;
        bool lockHeld = false;
        QTimer::singleShot(0, [&] {
            auto *dlg = qobject_cast<TfmTstEnde *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            shownScore = dlg->KZ();
            QTest::keyClick(dlg, Qt::Key_Return);
            lockHeld = dlg->isVisible();
            QTest::mouseClick(dlg->BitBtn1, Qt::LeftButton);
            lockHeld = lockHeld && dlg->isVisible();
            dlg->tmrZumachErlaubTimer();
            QTest::mouseClick(dlg->BitBtn1, Qt::LeftButton);
        });
        w->tmrStatistZeitTimer();
        QVERIFY(lockHeld);
        QVERIFY(!w->IsRunRunning());
        QCOMPARE(w->BottomStrip()->lblLaeuft->text(), QStringLiteral("Test aus"));
        QVERIFY(qAbs(shownScore - expectedScore) < 0.02); // one more tick went into the score
        QVERIFY(w->LockVonTstEnde());

        // The stored row is in the results file at once.
        {
            TLDM1 reader;
            reader.Open();
            QCOMPARE(reader.cdsErgeb->RecordCount(), 1);
            reader.cdsErgeb->First();
            auto f = [&](const char *name) -> TField & { return reader.cdsErgeb->FieldByName(QString::fromLatin1(name)); };
            QCOMPARE(f("FTstNr").AsInteger(), 0);
            QCOMPARE(f("FTP1").AsInteger(), int(Tst0OptnPseudoWo));
            QCOMPARE(f("FTZt").AsInteger(), 60);
            QCOMPARE(f("FKZWert").AsFloat(), RoundKennzahl(shownScore));
            QVERIFY(f("FKZWert").AsFloat() > 0);
        }

        // Alt+X, then a new start finds the row.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_X, Qt::AltModifier);
        QTRY_VERIFY(!w->isVisible());
        DestroyProgramWindows(pw);
        InitKindUnit();
        InitDeclarationsUnit();
        StartWindows(pw);
        QCOMPARE(pw.LDM1->cdsErgeb->RecordCount(), 1);

        // The overall statistics open on the setting of the stored run and show its bar.
        int bars = -1;
        double barValue = -1;
        TfrmGesStatKOGMED::OnShown = [&](TfrmGesStatKOGMED *dlg) {
            bars = dlg->Chart1->BarCount();
            if (bars > 0) barValue = dlg->Chart1->Bar(0).Y;
            QTest::keyClick(dlg, Qt::Key_Escape);
        };
        pw.frmMain->Menu().mnuGesamtstatistik->trigger();
        TfrmGesStatKOGMED::OnShown = nullptr;
        QCOMPARE(bars, 1);
        QCOMPARE(barValue, RoundKennzahl(shownScore));

        // The progress overview counts the run today, and its row opens the
        // overall statistics on it; F1 there opens the overview's help page.
        QStringList row;
        int todayRuns = -1, barsFromRow = -1, helpContext = -1;
        TfrmGesStatKOGMED::OnShown = [&](TfrmGesStatKOGMED *dlg) {
            barsFromRow = dlg->Chart1->BarCount();
            QTest::keyClick(dlg, Qt::Key_Escape);
        };
        TfrmFortschritt::OnShown = [&](TfrmFortschritt *dlg) {
            todayRuns = dlg->Progress().CalendarRuns(QDate::currentDate());
            for (int c = 0; c < TfrmFortschritt::colCount; ++c) row << dlg->CellText(0, c);
            QTest::keyClick(dlg, Qt::Key_F1);
            helpContext = TfrmHilfe::Instance()->CurrentContext();
            TfrmHilfe::Instance()->close();
            dlg->activateWindow();
            QTest::keyClick(dlg->grdUebungen, Qt::Key_Return);
            QTest::keyClick(dlg, Qt::Key_Escape);
        };
        pw.frmMain->Menu().mnuFortschritt->trigger();
        TfrmFortschritt::OnShown = nullptr;
        TfrmGesStatKOGMED::OnShown = nullptr;
        QCOMPARE(todayRuns, 1);
        QCOMPARE(row.size(), int(TfrmFortschritt::colCount));
        QCOMPARE(row.at(TfrmFortschritt::colUebung), QStringLiteral("Merktext"));
        QCOMPARE(row.at(TfrmFortschritt::colBestwert), NumberLocale().toString(RoundKennzahl(shownScore), 'f', 2));
        QCOMPARE(row.at(TfrmFortschritt::colZuletzt), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(helpContext, 1007);
        QCOMPARE(barsFromRow, 1);

        // Ctrl+K in the new run: nothing answered yet.
        QStringList stat;
        TfrmStat0::OnShown = [&stat](TfrmStat0 *dlg) {
            stat << dlg->lblTstNrAzg->text() << dlg->lblAnzVersAzg->text() << dlg->lblKennzahlAnz->text();
            dlg->close();
        };
        pw.frmMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pw.frmMain));
        QTest::keyClick(pw.frmMain, Qt::Key_K, Qt::ControlModifier);
        TfrmStat0::OnShown = nullptr;
        QCOMPARE(stat, (QStringList{"1", "0", "     0,000"}));
        pw.frmMain->close();
        DestroyProgramWindows(pw);
        ReleaseSharedIni();
    }
};

int main(int argc, char **argv) {
    TKogApplication app(argc, argv);
    TstJourney tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_journey.moc"
