#include "faces_page.h"
#include "glyph_button.h"
#include "hint_window.h"
#include "main_window_fixture.h"
#include "message_panel.h"
#include "notice_dialog.h"
#include "result_dataset.h"
#include "result_store.h"
#include "run_stats.h"
#include "scripted_dialogs.h"
#include "tab_bar.h"
#include "test_end_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using namespace kog;

// The faces page in the main window: reached by its tab or its menu entry,
// played with the next-button and the mouse, stored with its setting.
class TstFacesInShell : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    TfrmMain *w = nullptr;
    TFacesPage *page = nullptr;
    std::unique_ptr<test::TScriptedDialogs> dialogs;

    void PressNext() {
        [&] { QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled()); }();
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
    }
    int WrongPicture() const { return page->Engine().TargetIndex() == 2 ? 3 : 2; }
    // One task without waiting for the display time.
    void PlayTask(bool right) {
        PressNext();
        w->tmrShowTimeTimer();
        QTest::mouseClick(page->Image(right ? page->Engine().TargetIndex() : WrongPicture()), Qt::LeftButton);
    }
    void EnterByTab() {
        QCOMPARE(fx.Enter(ttGE, test::TMainWindowFixture::TWay::Tab), page);
        QCOMPARE(w->Notebook()->currentIndex(), 1);
        QCOMPARE(int(AktTstArt), int(ttGE));
    }

private slots:
    void init() {
        dialogs = std::make_unique<test::TScriptedDialogs>();
        QVERIFY(fx.Start());
        w = fx.Window();
        page = fx.PageOf<TFacesPage>(ttGE);
        QVERIFY(page);
        dialogs->Clear();
    }
    void cleanup() {
        fx.Destroy();
        dialogs.reset();
    }

    // Tab 2, the next-button, the face for its time, the grid, a click, right
    // and wrong, and the run stored with its setting.
    void playerJourney() {
        EnterByTab();
        PressNext();
        QVERIFY(w->IsRunRunning());
        QVERIFY(page->imgAbfragGesicht->isVisible());
        QVERIFY(!page->Image(2)->isVisible());
        QCOMPARE(w->Timers().tmrShowTime->interval(), 1805);
        QVERIFY(w->Timers().tmrShowTime->isActive());
        QVERIFY(!w->BottomStrip()->btnNaechster->isEnabled());
        // The display timer itself ends the display.
        QTRY_VERIFY_WITH_TIMEOUT(page->Image(2)->isVisible(), 4000);
        QVERIFY(!page->imgAbfragGesicht->isVisible());
        QVERIFY(page->lblT2GesFrageZ->isVisible());
        QVERIFY(page->lblT2GesFragAuswhl->isVisible());
        QTest::mouseClick(page->Image(page->Engine().TargetIndex()), Qt::LeftButton);
        QCOMPARE(w->BottomStrip()->PnlBigMsg1->Caption(), QStringLiteral("** ! RICHTIG ! **"));
        QVERIFY(page->imgAbfragGesicht->isVisible());
        QVERIFY(w->BottomStrip()->btnNaechster->isEnabled());
        QCOMPARE(page->Engine().Level(), 4);

        PlayTask(false);
        QCOMPARE(w->BottomStrip()->PnlBigMsg1->Caption(), QStringLiteral("leider falsch"));
        QCOMPARE(page->Engine().Level(), 3);
        PlayTask(true);
        // A new task empties the message.
        PressNext();
        QVERIFY(w->BottomStrip()->PnlBigMsg1->Caption().isEmpty());
        w->tmrShowTimeTimer();
        QTest::mouseClick(page->Image(page->Engine().TargetIndex()), Qt::LeftButton);
        QCOMPARE(CalcStatParam().iAnzVers, 4);

        // "Stufe 2": the run played so far is offered first and stored as
        // it was played, then the run starts afresh.
        dialogs->Expect(QStringLiteral("Testergebnis speichern?"), TModalResult::mrYes);
        page->chkLevelTst1->click();
        QCOMPARE(dialogs->Asked(), QStringList{QStringLiteral("Testergebnis speichern?")});
        QCOMPARE(page->Engine().Level(), 3);
        QCOMPARE(CalcStatParam().iAnzVers, 0);
        PlayTask(true);
        PlayTask(true);
        // "&Speichern und Rücksetzen" stores the run with "Stufe 2".
        w->Menu().mnuSpeichernURuecksetzen->trigger();
        QCOMPARE(page->Engine().Level(), 3);
        QVERIFY(!w->IsRunRunning());

        TLDM1 reader;
        reader.Open();
        QCOMPARE(reader.cdsErgeb->RecordCount(), 2);
        reader.cdsErgeb->First();
        QList<QPair<int, bool>> rows;
        for (int i = 0; i < 2; ++i) {
            rows << qMakePair(reader.cdsErgeb->FieldByName(QStringLiteral("FTstNr")).AsInteger(),
                              reader.cdsErgeb->FieldByName(QStringLiteral("FTPSchalt1")).AsBoolean());
            reader.cdsErgeb->Next();
        }
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows, (QList<QPair<int, bool>>{{1, false}, {1, true}}));
    }

    // The menu entry leads to the same page; its next-button reads "NÄCHSTE RUNDE".
    void menuEntryShowsThePage() {
        QCOMPARE(fx.Enter(ttGE, test::TMainWindowFixture::TWay::Menu), page);
        QCOMPARE(w->Notebook()->currentIndex(), 1);
        QCOMPARE(w->ExerciseAction(ttGE)->text(), QStringLiteral("&2.) Gesichter"));
        QCOMPARE(w->BottomStrip()->btnNaechster->text(), QStringLiteral("NÄCHSTE RUNDE"));
        PressNext();
        QVERIFY(page->imgAbfragGesicht->isVisible());
    }

    // A click after the answer brings the notice; the answer stands.
    void secondClickBringsTheNotice() {
        EnterByTab();
        PlayTask(true);
        QStringList notices;
        TfrmDialg1::OnShown = [&notices](TfrmDialg1 *dlg) {
            notices << dlg->windowTitle() + QStringLiteral("|") + dlg->lblAnzg->text();
            dlg->accept();
        };
        QTest::mouseClick(page->Image(WrongPicture()), Qt::LeftButton);
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.first().startsWith(QStringLiteral("Hinweis:|Keine Doppeleingaben erlaubt!")));
        QCOMPARE(CalcStatParam().iAnzVers, 1);
        QCOMPARE(CalcStatParam().iAnzVersOK, 1);
        QCOMPARE(w->BottomStrip()->PnlBigMsg1->Caption(), QStringLiteral("** ! RICHTIG ! **"));
    }

    // The steps after an answer act only on the task answered: the count-down
    // ends while the right answer is reported, and the fresh run starts
    // without the old face and with " ?" shown.
    void countDownEndingDuringTheReportLeavesAFreshRun() {
        EnterByTab();
        w->SetZeit4CntDwnOO(true, 0);
        int testEnds = 0;
        SetTestEndDialogOpener([&testEnds](double, int) {
            ++testEnds;
            return false;
        });
        PressNext();
        w->tmrShowTimeTimer();
        // The time runs out among the events the report lets through.
        QTimer::singleShot(0, w, [this] { w->tmrStatistZeitTimer(); });
        QTest::mouseClick(page->Image(page->Engine().TargetIndex()), Qt::LeftButton);
        QCOMPARE(testEnds, 1);
        QVERIFY(!w->IsRunRunning());
        QCOMPARE(page->Engine().Level(), 3);
        QVERIFY(!page->imgAbfragGesicht->isVisible());
        QVERIFY(page->lblT2GesFrageZ->isVisible());
        QVERIFY(!page->lblT2GesFragAuswhl->isVisible());
        for (int n = 2; n <= 36; ++n) QVERIFY(!page->Image(n)->isVisible());
        // The next-button comes back for the new run and starts its first task.
        PressNext();
        QVERIFY(page->imgAbfragGesicht->isVisible());
        QVERIFY(!page->lblT2GesFrageZ->isVisible());
    }

    // The level never passes the grid's 35 pictures, whatever the shell's
    // own rule would do.
    void levelStaysAt35() {
        EnterByTab();
        page->Engine().SetLevel(34);
        PlayTask(true);
        QCOMPARE(page->Engine().Level(), 35);
        PlayTask(true);
        QCOMPARE(page->Engine().Level(), 35);
        int shown = 0;
        for (int n = 2; n <= 36; ++n) shown += page->Image(n)->isVisible();
        QCOMPARE(shown, 35);
    }

    // The hint window's page H1 shows the live page with its numbered
    // markers: the next-button, the face to remember and the grid.
    void hintPictureOfThePage() {
        EnterByTab();
        const QPixmap pm = w->InstructionPicture(1);
        QVERIFY(!pm.isNull());
        QCOMPARE(pm.deviceIndependentSize().toSize(),
                 QSize(w->Notebook()->width(), w->Notebook()->height() + w->BottomStrip()->height()));
        const QImage img = pm.toImage();
        const qreal dpr = pm.devicePixelRatio();
        // A red marker lies on the upper left of each control it explains.
        auto markerOn = [&](const QWidget *target) {
            const QPoint at = target->mapTo(w->Notebook(), QPoint(0, 0));
            for (int y = at.y(); y < at.y() + 26; ++y)
                for (int x = at.x(); x < at.x() + 26; ++x)
                    if (img.pixelColor(QPoint(x, y) * dpr) == QColor(200, 0, 0)) return true;
            return false;
        };
        QVERIFY(markerOn(page->pnlT2Anzeig));
        QVERIFY(markerOn(page->Image(2)));
        QVERIFY(!markerOn(page->Image(8)));
        // The hint window shows it on its page H1.
        GlobalParams.bChkHinwAnzEin = true;
        w->Menu().mnuTestbedienHinweis->trigger();
        QVERIFY(TfrmHinweis1::Instance());
        QCOMPARE(TfrmHinweis1::Instance()->imgH[1]->pixmap().toImage(), img);
        TfrmHinweis1::Instance()->close();
    }
};

QTEST_MAIN(TstFacesInShell)
#include "tst_faces_in_shell.moc"
