#include "dialog_service.h"
#include "exercise_page.h"
#include "glyph_button.h"
#include "help_window.h"
#include "hint_window.h"
#include "result_store.h"
#include "main_window_fixture.h"
#include "scripted_dialogs.h"
#include "bottom_strip.h"
#include "feedback.h"
#include "prompt_blinker.h"
#include "selection_panel.h"
#include "memorise_text_page.h"
#include "name_texts_page.h"
#include "program_folder.h"
#include "run_stats.h"
#include "start_params.h"
#include "tab_bar.h"
#include "ini_file.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using namespace kog;

class TstNavigation : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    TfrmMain *w = nullptr;
    std::array<test::TStandInPage *, 8> fake{};
    std::unique_ptr<test::TScriptedDialogs> dialogs;
    QList<int> pageAtQuestion;

    void Answer(int page) {
        QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled());
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        fake.at(std::size_t(page))->Answer(true);
    }

private slots:
    void init() {
        pageAtQuestion.clear();
        dialogs = std::make_unique<test::TScriptedDialogs>();
        dialogs->Allow(QStringLiteral("Sound-Fehler"));
        dialogs->OnAsked = [this](const TDialogRequest &) {
            pageAtQuestion << (w ? w->Notebook()->currentIndex() : -1);
        };
        fx.Create();
        w = fx.Window();
        const TVELTstArt kinds[] = {ttMT, ttGE, ttSF, ttNT, ttMM, ttRe, ttWE, ttWO};
        for (int i = 0; i < 8; ++i) {
            fake.at(std::size_t(i)) = new test::TStandInPage(kinds[i], 0, QStringLiteral("Anzahl"));
            w->ReplacePage(i, fake.at(std::size_t(i)));
        }
        QVERIFY(fx.Show());
        QTRY_VERIFY(!w->SelectionPanel()->SlideRunning() && w->SelectionPanel()->IsUp());
        QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled());
        dialogs->Clear();
        pageAtQuestion.clear();
    }
    void cleanup() {
        fx.Destroy();
        w = nullptr;
        dialogs.reset();
    }

    // The save offer comes while the old page is still shown; then the new page.
    void tabChangeOffersSaveBeforeTheNewPage() {
        GlobalParams.bChkHinwAnzEin = false;
        Answer(0);
        dialogs->Expect(QStringLiteral("Testergebnis speichern?"), TModalResult::mrNo);
        w->TabBar()->SetTabIndex(4);
        QCOMPARE(dialogs->Asked(), QStringList{QStringLiteral("Testergebnis speichern?")});
        QCOMPARE(pageAtQuestion, QList<int>{0});
        QCOMPARE(w->Notebook()->currentIndex(), 5);
        QCOMPARE(w->OldTabSetIdx(), 0);
        QVERIFY(!w->IsRunRunning());
        QCOMPARE(AktTstArt, ttRe);
    }

    void switchingByMenuAndPanel() {
        GlobalParams.bChkHinwAnzEin = false;
        // By the menu: the tab follows, the target becomes the current kind.
        const int startsBefore = fake[7]->starts;
        w->ExerciseAction(ttWO)->trigger();
        QCOMPARE(w->TabBar()->TabIndex(), 5);
        QCOMPARE(w->Notebook()->currentIndex(), 7);
        QCOMPARE(AktTstArt, ttWO);
        QVERIFY(fake[7]->starts >= startsBefore + 1);
        // The exercise already shown: no new tab, no save offer, but a reset.
        Answer(7);
        QVERIFY(w->IsRunRunning());
        const int starts = fake[7]->starts;
        w->ExerciseAction(ttWO)->trigger();
        QVERIFY(dialogs->Asked().isEmpty());
        QVERIFY(!w->IsRunRunning());
        QVERIFY(fake[7]->starts > starts);
        QCOMPARE(w->TabBar()->TabIndex(), 5);
        // By the selection panel: releasing the mouse on a label. (Starting
        // the task slid the panel out: bring it up again.)
        w->SlideSelectionIn(false);
        QVERIFY(w->SelectionPanel()->IsUp());
        QTest::mouseRelease(w->SelectionPanel()->Label(ttRe), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(w->Notebook()->currentIndex(), 5);
        QCOMPARE(AktTstArt, ttRe);
        QTRY_VERIFY(!w->SelectionPanel()->isVisible());
        QVERIFY(!w->SelectionPanel()->IsUp());
        QVERIFY(w->BottomStrip()->imgWahlGriff->isVisible());
    }

    void intermediatePageRules() {
        GlobalParams.bChkHinwAnzEin = false;
        w->ExerciseAction(ttWO)->trigger();
        QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled());
        Answer(7);
        const int starts = fake[7]->starts;
        w->g0NtBkPageChange(ttZwTst1, false, wr2ZwTst);
        QCOMPARE(w->Notebook()->currentIndex(), 11);
        QVERIFY(w->TabBar()->isHidden());
        QVERIFY(w->IsRunRunning()); // entering the intermediate test resets nothing
        QCOMPARE(w->HelpContext(), 2011);
        w->g0NtBkPageChange(ttWO, false, wrVonZwTst);
        QCOMPARE(w->Notebook()->currentIndex(), 7);
        QVERIFY(!w->TabBar()->isHidden());
        QCOMPARE(fake[7]->starts, starts); // no restart on return
        QVERIFY(!w->Timers().tmrSetFocusOnNaechst->isActive());
        QVERIFY(w->IsRunRunning());
    }

    void actionsCanBeDisabledTogether() {
        w->DisableMnuNtryOO(true);
        for (QAction *a : w->Menu().actnLst1->actions()) QVERIFY(!a->isEnabled());
        QVERIFY(!w->SelectionPanel()->Label(ttGE)->isEnabled());
        w->DisableMnuNtryOO(false);
        QVERIFY(w->SelectionPanel()->Label(ttGE)->isEnabled());
    }

    void hintWindowOnPageChangeStartsRunOnEscape() {
        GlobalParams.bChkHinwAnzEin = true;
        w->ExerciseAction(ttGE)->trigger();
        QVERIFY(TfrmHinweis1::HinwVisible());
        QCOMPARE(TfrmHinweis1::HinwShowModus(), smEinfhrg);
        QCOMPARE(TfrmHinweis1::Instance()->ntbkHinw->currentIndex(), 1);
        QVERIFY(!w->IsRunRunning());
        QTest::keyClick(TfrmHinweis1::Instance(), Qt::Key_Escape);
        QVERIFY(!TfrmHinweis1::HinwVisible());
        QVERIFY(w->IsRunRunning());
        QCOMPARE(w->BottomStrip()->lblLaeuft->text(), QStringLiteral("Test läuft"));
    }

    void noHintOnTheFirstShowing() {
        // The start enters page 0 without the hint window, hints on or not.
        QVERIFY(!TfrmHinweis1::HinwVisible());
    }

    void menuHintWindowAndTheNextPageChange() {
        GlobalParams.bChkHinwAnzEin = true;
        w->Menu().mnuTestbedienHinweis->trigger();
        QVERIFY(TfrmHinweis1::HinwVisible());
        QCOMPARE(TfrmHinweis1::HinwShowModus(), smMnuHinw);
        QVERIFY(TfrmHinweis1::Instance()->lblStartMsg->isHidden());
        QVERIFY(TfrmHinweis1::Instance()->chkBxNoMoreDispl->isHidden());
        // A page change closes a menu window and opens no automatic one.
        w->ExerciseAction(ttRe)->trigger();
        QVERIFY(!TfrmHinweis1::HinwVisible());
        QVERIFY(!w->IsRunRunning());
        // Closing a menu window by hand leaves hints working at the next change.
        w->Menu().mnuTestbedienHinweis->trigger();
        TfrmHinweis1::Instance()->btnOK->click();
        QVERIFY(!w->IsRunRunning());
        w->ExerciseAction(ttMM)->trigger();
        QVERIFY(TfrmHinweis1::HinwVisible());
        QCOMPARE(TfrmHinweis1::HinwShowModus(), smEinfhrg);
    }

    void switchingHintsOffWritesTheSetting() {
        GlobalParams.bChkHinwAnzEin = true;
        w->ExerciseAction(ttSF)->trigger();
        QVERIFY(TfrmHinweis1::HinwVisible());
        TfrmHinweis1::Instance()->chkBxNoMoreDispl->setChecked(true);
        TfrmHinweis1::Instance()->btnOK->click();
        QVERIFY(!GlobalParams.bChkHinwAnzEin);
        TVELIniEx ini;
        QCOMPARE(ini.ReadString(QStringLiteral("STARTPARAM"), QStringLiteral("HinwOn"), QString()), QStringLiteral("0"));
        w->ExerciseAction(ttRe)->trigger();
        QVERIFY(!TfrmHinweis1::HinwVisible());
    }

    void selectionPanelSlidesToItsPositions() {
        const int h = w->height();
        const int ph = w->SelectionPanel()->height();
        const int step = (ph / 2 + h / 2) / 30;
        QCOMPARE(w->SelectionPanel()->SlideStep(), step);
        // Up, animated (from the start): 31 steps up from the bottom edge.
        QCOMPARE(w->SelectionPanel()->y(), h - 10 - 31 * step);
        QCOMPARE(w->SelectionPanel()->x(), (w->width() - w->SelectionPanel()->width()) / 2);
        QVERIFY(w->BottomStrip()->imgWahlGriff->isHidden());
        // Out, animated: 33 steps down, then hidden.
        w->SlideSelectionOut(true);
        QVERIFY(w->SelectionPanel()->SlideRunning());
        QTRY_VERIFY(!w->SelectionPanel()->SlideRunning());
        QCOMPARE(w->SelectionPanel()->y(), h - 30 * step - 10 + 33 * step);
        QVERIFY(w->SelectionPanel()->isHidden());
        QVERIFY(!w->SelectionPanel()->IsUp());
        // Up without animation: centred.
        w->SlideSelectionIn(false);
        QCOMPARE(w->SelectionPanel()->y(), h / 2 - ph / 2);
        QVERIFY(w->SelectionPanel()->IsUp());
        w->SlideSelectionOut(false);
        QCOMPARE(w->SelectionPanel()->y(), h + 10);
        QVERIFY(w->BottomStrip()->imgWahlGriff->isVisible());
        // The handle brings it up again, and a click during the slide is not lost.
        QTest::mouseRelease(w->BottomStrip()->imgWahlGriff, Qt::LeftButton);
        QVERIFY(w->SelectionPanel()->SlideRunning());
        QTest::mouseRelease(w->SelectionPanel()->Label(ttGE), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(w->Notebook()->currentIndex(), 1);
        QTRY_VERIFY(!w->SelectionPanel()->SlideRunning());
        QVERIFY(w->SelectionPanel()->isHidden());
    }

    void labelsTurnRedUnderTheMouse() {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(w->SelectionPanel()->Label(ttMT), &enter);
        QVERIFY(w->SelectionPanel()->Label(ttMT)->text().contains(QStringLiteral("red")));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w->SelectionPanel()->Label(ttMT), &leave);
        QVERIFY(w->SelectionPanel()->Label(ttMT)->text().contains(QStringLiteral("blue")));
    }

    void f1OpensTheHelpPageOfTheShownExercise() {
        GlobalParams.bChkHinwAnzEin = false;
        w->ExerciseAction(ttRe)->trigger();
        QTest::keyClick(w, Qt::Key_F1);
        QVERIFY(TfrmHilfe::Instance()->isVisible());
        QCOMPARE(TfrmHilfe::Instance()->CurrentContext(), 2005);
    }

    // A task is never shown under the selection panel: the next-button
    // slides it out before the task starts.
    void taskStartsOnlyAfterThePanelIsOut() {
        GlobalParams.bChkHinwAnzEin = false;
        QVERIFY(w->SelectionPanel()->IsUp());
        const int tasks = fake[0]->tasks;
        w->BottomStrip()->btnNaechster->setFocus();
        QTest::keyPress(w->BottomStrip()->btnNaechster, Qt::Key_Return);
        QTest::keyRelease(w->BottomStrip()->btnNaechster, Qt::Key_Return);
        QCOMPARE(fake[0]->tasks, tasks + 1);
        QVERIFY(!w->SelectionPanel()->IsUp());
        QVERIFY(!w->SelectionPanel()->isVisible());
        QVERIFY(w->BottomStrip()->imgWahlGriff->isVisible());
    }
};

QTEST_MAIN(TstNavigation)
#include "tst_navigation.moc"
