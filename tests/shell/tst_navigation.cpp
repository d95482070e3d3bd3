#include "dialog_service.h"
#include "exercise_page.h"
#include "glyph_button.h"
#include "grid_keyboard.h"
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
#include "options_window.h"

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
using TWay = test::TMainWindowFixture::TWay;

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
        // The exercise already shown: no new tab, but a reset, so its run is
        // offered for saving as on leaving it (a run is never lost without a question).
        Answer(7);
        QVERIFY(w->IsRunRunning());
        const int starts = fake[7]->starts;
        dialogs->Expect(QStringLiteral("Testergebnis speichern?"), TModalResult::mrNo);
        w->ExerciseAction(ttWO)->trigger();
        QCOMPARE(dialogs->Asked(), QStringList{QStringLiteral("Testergebnis speichern?")});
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

    // The selection panel with keys: Tab reaches its handle, whose two-tone
    // mark shows; Enter (on its release) brings the panel up with the focus
    // on the first label; the arrows go round the labels; a release without
    // its press chooses nothing; Escape sends the panel away and the handle
    // has the focus again; Space on a label chooses its exercise.
    void selectionPanelWithKeys() {
        GlobalParams.bChkHinwAnzEin = false;
        TSelectionPanel *panel = w->SelectionPanel();
        QWidget *next = w->BottomStrip()->btnNaechster;
        QLabel *handle = w->BottomStrip()->imgWahlGriff;
        QTRY_COMPARE(QApplication::focusWidget(), next);
        QTest::keyClick(next, Qt::Key_Escape);
        QTRY_VERIFY(!panel->IsUp());
        // The handle comes right before the next-button.
        QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), handle);
        const auto *mark = handle->findChild<TFocusMark *>();
        QVERIFY(mark && mark->isVisible());
        QTest::keyPress(handle, Qt::Key_Return);
        QVERIFY(!panel->IsUp());
        QTest::keyRelease(handle, Qt::Key_Return);
        QVERIFY(panel->IsUp());
        QCOMPARE(panel->FocusedLabel(), panel->Label(ttMT));
        QVERIFY(!mark->isVisible());
        QLabel *first = panel->Label(ttMT);
        QTest::keyClick(first, Qt::Key_Up);
        QCOMPARE(panel->FocusedLabel(), panel->Label(ttWO));
        QTest::keyClick(panel->Label(ttWO), Qt::Key_Tab);
        QCOMPARE(panel->FocusedLabel(), first);
        QVERIFY(first->text().contains(QStringLiteral("red")));
        QTest::keyRelease(first, Qt::Key_Space);
        QCOMPARE(w->Notebook()->currentIndex(), 0);
        QVERIFY(panel->IsUp() && !panel->SlidingOut());
        QTest::keyClick(first, Qt::Key_Escape);
        QTRY_VERIFY(!panel->IsUp());
        QCOMPARE(QApplication::focusWidget(), handle);
        // Up again, two labels down, Space.
        QTest::keyClick(handle, Qt::Key_Space);
        QTest::keyClick(panel->FocusedLabel(), Qt::Key_Down);
        QTest::keyClick(panel->FocusedLabel(), Qt::Key_Down);
        QCOMPARE(panel->FocusedLabel(), panel->Label(ttSF));
        QTest::keyClick(panel->FocusedLabel(), Qt::Key_Space);
        QCOMPARE(w->Notebook()->currentIndex(), GetPageIdx4TstArt(ttSF));
        QVERIFY(panel->SlidingOut());
        QTRY_VERIFY(!panel->IsUp());
        QTRY_COMPARE(QApplication::focusWidget(), next);
    }

    // The tab bar with keys: Alt+T gives it the focus with the mark on the
    // selected tab; the arrows, Home and End move the mark and change no
    // exercise; Enter selects the marked tab on its release, and a release
    // without its press does nothing; after a click the next-button has the focus.
    void tabBarWithKeys() {
        GlobalParams.bChkHinwAnzEin = false;
        TVELTabSet *bar = w->TabBar();
        QTRY_COMPARE(QApplication::focusWidget(), w->BottomStrip()->btnNaechster);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), bar);
        QCOMPARE(bar->MarkedTab(), 0);
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(bar->MarkedTab(), 2);
        QTest::keyClick(bar, Qt::Key_End);
        QCOMPARE(bar->MarkedTab(), bar->count() - 1);
        QTest::keyClick(bar, Qt::Key_Home);
        QTest::keyClick(bar, Qt::Key_Left);
        QCOMPARE(bar->MarkedTab(), 0);
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(w->Notebook()->currentIndex(), 0);
        QVERIFY(dialogs->Asked().isEmpty());
        QTest::keyRelease(bar, Qt::Key_Return);
        QCOMPARE(w->Notebook()->currentIndex(), 0);
        QTest::keyClick(bar, Qt::Key_Return);
        QCOMPARE(bar->TabIndex(), 1);
        QCOMPARE(w->Notebook()->currentIndex(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), w->BottomStrip()->btnNaechster);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
        QCOMPARE(w->Notebook()->currentIndex(), 2);
        QTRY_COMPARE(QApplication::focusWidget(), w->BottomStrip()->btnNaechster);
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

    // A run with answers is never lost without a question: every way of
    // leaving it (another exercise by tab, menu, "Weitere Übungen" or the
    // selection panel, the exercise shown chosen again, the options, closing
    // the window) asks "Testergebnis speichern?" while the run's page is
    // still shown, also after the word list came back from its intermediate test.
    void everyWayOfLeavingARunWithAnswersAsks_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("afterIntermediate");
        QTest::addColumn<int>("reply");
        QTest::addColumn<int>("rows");
        const int yes = int(TModalResult::mrYes), no = int(TModalResult::mrNo), cancel = int(TModalResult::mrCancel);
        for (bool zw : {false, true}) {
            const char *suffix = zw ? " after the intermediate test" : "";
            auto row = [&](const char *way, int reply, int rows) {
                QTest::newRow(qPrintable(QString::fromLatin1(way) + QString::fromLatin1(suffix)))
                    << QString::fromLatin1(way) << zw << reply << rows;
            };
            row("tab", yes, 1);
            row("menu", no, 0);
            row("Weitere Uebungen", yes, 1);
            row("selection panel label", yes, 1);
            row("selection panel key", no, 0);
            row("same exercise from the menu", yes, 1);
            row("options", yes, 1);
            row("close, yes", yes, 1);
            row("close, no", no, 0);
            row("close, cancel", cancel, 0);
            row("Alt+X", yes, 1);
            row("Ctrl+Q", yes, 1);
        }
    }
    void everyWayOfLeavingARunWithAnswersAsks() {
        QFETCH(QString, way);
        QFETCH(bool, afterIntermediate);
        QFETCH(int, reply);
        QFETCH(int, rows);
        GlobalParams.bChkHinwAnzEin = false;
        QVERIFY(fx.Enter(ttWO, TWay::Menu));
        Answer(7);
        if (afterIntermediate) {
            // As the word list does with "Zwischentest: ein".
            w->g0NtBkPageChange(ttZwTst1, false, wr2ZwTst);
            w->g0NtBkPageChange(ttWO, false, wrVonZwTst);
        }
        QVERIFY(w->IsRunRunning());
        const QString save = QStringLiteral("Testergebnis speichern?");
        bool optionsShown = false;
        if (way == QLatin1String("options")) {
            dialogs->Expect(QStringLiteral("Test abbrechen zum Optionen ändern?"), TModalResult::mrOK);
            TfrmOptionen::OnShown = [&optionsShown](TfrmOptionen *d) {
                optionsShown = true;
                d->btnAbbrechen->click();
            };
        }
        dialogs->Expect(save, static_cast<TModalResult>(reply));
        pageAtQuestion.clear();

        const bool closing =
            way.startsWith(QLatin1String("close")) || way == QLatin1String("Alt+X") || way == QLatin1String("Ctrl+Q");
        if (way == QLatin1String("tab")) {
            QVERIFY(fx.Choose(ttMT, TWay::Tab));
        } else if (way == QLatin1String("menu")) {
            QVERIFY(fx.Choose(ttRe, TWay::Menu));
        } else if (way == QLatin1String("Weitere Uebungen")) {
            QVERIFY(fx.Choose(ttNT, TWay::Menu));
        } else if (way == QLatin1String("selection panel label")) {
            w->SlideSelectionIn(false);
            QVERIFY(fx.Choose(ttGE, TWay::SelectionPanel));
        } else if (way == QLatin1String("selection panel key")) {
            w->SlideSelectionIn(false);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_3);
            QCOMPARE(w->Notebook()->currentIndex(), GetPageIdx4TstArt(ttSF));
        } else if (way == QLatin1String("same exercise from the menu")) {
            QVERIFY(fx.Choose(ttWO, TWay::Menu));
        } else if (way == QLatin1String("options")) {
            w->Menu().mnuOptionen->trigger();
            QVERIFY(optionsShown);
        } else if (way == QLatin1String("Alt+X")) {
            QTest::keyClick(w, Qt::Key_X, Qt::AltModifier);
        } else if (way == QLatin1String("Ctrl+Q")) {
            // Ctrl+Q quits the same way as Alt+X.
            QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
        } else {
            w->close();
        }
        QVERIFY2(dialogs->AllAsked(), qPrintable(dialogs->Pending().join(QLatin1Char('|'))));
        QCOMPARE(dialogs->Asked().last(), save);
        // Asked while the run's own page is still on screen.
        QCOMPARE(pageAtQuestion.last(), GetPageIdx4TstArt(ttWO));
        QCOMPARE(test::TMainWindowFixture::StoredRows(), rows);
        if (closing && reply == int(TModalResult::mrCancel)) {
            // "Abbrechen" keeps the game open with its run going on.
            QVERIFY(w->isVisible());
            QVERIFY(w->IsRunRunning());
            QCOMPARE(dialogs->Requests().last().buttons, TMsgDlgButtons::mbYesNoCancel);
        } else if (closing) {
            QVERIFY(!w->isVisible());
        } else {
            QVERIFY(!w->IsRunRunning());
        }
    }

    // The selection panel goes out of the way as soon as an exercise is
    // chosen (by tab, menu, label or its number key) or the page is used,
    // and Escape sends it away; on its way it takes no click, so a click on
    // the card field's right board reaches the board.
    void selectionPanelGoesAwayOnChoiceOrUse_data() {
        QTest::addColumn<QString>("act");
        QTest::addColumn<int>("page");
        QTest::newRow("tab") << QStringLiteral("tab") << 4;
        QTest::newRow("menu") << QStringLiteral("menu") << 4;
        QTest::newRow("label") << QStringLiteral("label") << 4;
        QTest::newRow("key 4") << QStringLiteral("key") << 4;
        QTest::newRow("Escape") << QStringLiteral("Escape") << 0;
        QTest::newRow("click on the page") << QStringLiteral("click") << 0;
        QTest::newRow("other key") << QStringLiteral("Tab") << 0;
    }
    void selectionPanelGoesAwayOnChoiceOrUse() {
        QFETCH(QString, act);
        QFETCH(int, page);
        GlobalParams.bChkHinwAnzEin = false;
        TSelectionPanel *panel = w->SelectionPanel();
        QVERIFY(panel->IsUp());
        // Its labels show their numbers underlined.
        QVERIFY(panel->Label(ttMM)->text().contains(QStringLiteral("<u>4</u>")));
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        if (act == QLatin1String("tab"))
            fx.Choose(ttMM, TWay::Tab);
        else if (act == QLatin1String("menu"))
            fx.Choose(ttMM, TWay::Menu);
        else if (act == QLatin1String("label"))
            QTest::mouseRelease(panel->Label(ttMM), Qt::LeftButton, {}, QPoint(10, 10));
        else if (act == QLatin1String("key"))
            QTest::keyClick(focus, Qt::Key_4);
        else if (act == QLatin1String("Escape"))
            QTest::keyClick(focus, Qt::Key_Escape);
        else if (act == QLatin1String("Tab"))
            QTest::keyClick(focus, Qt::Key_Tab);
        else
            QTest::mouseClick(w->Notebook()->currentWidget(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(w->Notebook()->currentIndex(), page);
        QVERIFY(!panel->IsUp() || panel->SlidingOut());
        // On its way out a click where the right board of the card field
        // lies reaches the page, never a label of the panel.
        const QPoint rightBoard = w->Notebook()->mapTo(w, QPoint(w->Notebook()->width() * 3 / 4, w->Notebook()->height() / 2));
        QWidget *hit = w->childAt(rightBoard);
        QVERIFY(hit);
        QVERIFY(!panel->isAncestorOf(hit) && hit != panel);
        QTRY_VERIFY(!panel->IsUp() && panel->isHidden());
        QVERIFY(w->BottomStrip()->imgWahlGriff->isVisible());
    }
};

QTEST_MAIN(TstNavigation)
#include "tst_navigation.moc"
