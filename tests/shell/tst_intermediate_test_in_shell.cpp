// The intermediate test in the main window: entered from the word list and
// left back to it, with the tab bar and the exercise choices locked while it
// is shown and the run of the word list going on.
#include "bottom_strip.h"
#include "glyph_button.h"
#include "intermediate_test_page.h"
#include "main_window_fixture.h"
#include "scripted_dialogs.h"
#include "selection_panel.h"
#include "tab_bar.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using namespace kog;

class TstIntermediateTestInShell : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    TfrmMain *w = nullptr;
    TIntermediatePage *page = nullptr;
    std::unique_ptr<test::TScriptedDialogs> dialogs;

    bool ExerciseChoicesEnabled() const {
        for (const TVELTstArt kind : {ttMT, ttGE, ttSF, ttMM, ttRe, ttWO})
            if (!w->ExerciseAction(kind)->isEnabled()) return false;
        return true;
    }
    QString RightSum(int line) const {
        return QString::number(page->Engine().Left(line) + page->Engine().Right(line));
    }
    // The word list with a run going on, then the test; `settled`: the
    // next-button came back after the page change's reset before.
    void EnterFromTheWordList(bool settled = true) {
        QVERIFY(settled ? fx.Enter(ttWO) : fx.Choose(ttWO));
        QCOMPARE(w->Notebook()->currentIndex(), 7);
        w->StartRunClock();
        page->StartZwTst(6);
    }

private slots:
    void init() {
        dialogs = std::make_unique<test::TScriptedDialogs>();
        dialogs->Allow(QStringLiteral("Sound-Fehler"));
        QVERIFY(fx.Start());
        w = fx.Window();
        page = fx.PageOf<TIntermediatePage>(ttZwTst1);
        QVERIFY(page);
        dialogs->Clear();
    }
    void cleanup() {
        fx.Destroy();
        dialogs.reset();
    }

    void enterShowsTheTestAndLocksTheChoices() {
        // Entered while the next-button is still due after the reset.
        EnterFromTheWordList(false);
        QCOMPARE(w->Notebook()->currentIndex(), 11);
        QVERIFY(w->TabBar()->isHidden());
        QVERIFY(w->TabPanel()->isHidden());
        QVERIFY(!ExerciseChoicesEnabled());
        QVERIFY(!w->findChild<QAction *>(QStringLiteral("mnuUT6WoLi"))->isEnabled());
        QVERIFY(w->Menu().mnuSpeichernURuecksetzen->isEnabled());
        QVERIFY(w->IsRunRunning());
        QCOMPARE(w->HelpContext(), 2011);
        // The first sum keeps the focus: the next-button does not take it
        // later, neither after the page change nor after the reset.
        QVERIFY(page->edtZwTst01->hasFocus());
        QVERIFY(!w->Timers().tmrSetFocusOnNaechst->isActive());
        QVERIFY(!w->Timers().tmrSetOnNaechstNachReset->isActive());
        QVERIFY(!w->BottomStrip()->btnNaechster->isEnabled());
    }

    // A wrong sum keeps the test open with the first wrong line; the right
    // sums, typed with Enter after each, lead back to the word list.
    void wrongThenRightLeadsBackToTheWordList() {
        EnterFromTheWordList();
        for (int line = 1; line <= 5; ++line) page->AnswerEdit(line)->setText(RightSum(line));
        page->AnswerEdit(3)->setText(QStringLiteral("x"));
        page->AnswerEdit(5)->clear();
        QTest::mouseClick(page->btnZwTst0Ende, Qt::LeftButton);
        QCOMPARE(w->Notebook()->currentIndex(), 11);
        QVERIFY(page->pnlFehlerInZwTst->isVisible());
        QCOMPARE(page->lblZwTst0AnzFalseZeil->text(), QStringLiteral("3"));
        QVERIFY(page->edtZwTst03->hasFocus());

        for (int line = 3; line <= 5; ++line) {
            page->AnswerEdit(line)->clear();
            QTest::keyClicks(page->AnswerEdit(line), RightSum(line));
            QTest::keyPress(page->AnswerEdit(line), Qt::Key_Return);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(w->Notebook()->currentIndex(), 7);
        QVERIFY(!w->TabBar()->isHidden());
        QVERIFY(w->TabPanel()->isVisible());
        QVERIFY(ExerciseChoicesEnabled());
        QVERIFY(w->IsRunRunning());
        QVERIFY(!w->Timers().tmrSetFocusOnNaechst->isActive());
        QCOMPARE(w->HelpContext(), 2006);
    }

    // "&Rücksetzen" while the test is shown leaves it without a check.
    void resetLeavesWithoutCheck() {
        EnterFromTheWordList();
        dialogs->Expect(QStringLiteral("Test zurücksetzen?"), TModalResult::mrOK);
        w->Menu().mnuRuecksetzen->trigger();
        QVERIFY(dialogs->AllAsked());
        QCOMPARE(w->Notebook()->currentIndex(), 7);
        QVERIFY(!page->Active());
        QVERIFY(ExerciseChoicesEnabled());
        QVERIFY(w->TabPanel()->isVisible());
        QVERIFY(!w->IsRunRunning());
    }
};

QTEST_MAIN(TstIntermediateTestInShell)
#include "tst_intermediate_test_in_shell.moc"
