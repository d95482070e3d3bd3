/*
 * Drives the memorise-text exercise inside the running main window: display times, the rule for
 * the string length, the case of typed answers, the prompt for an empty answer, repeated entry and
 * how an option change restarts the run. init starts the window through the fixture, enters the
 * memorise-text page and clears any dialogs asked during start-up. PlayTask then plays one whole
 * task the way a user would. Each test therefore starts from that page at its first level, with
 * the time multiplier of 10 that displayTimes checks.
 */
#include "dialog_service.h"
#include "glyph_button.h"
#include "result_store.h"
#include "main_window_fixture.h"
#include "scripted_dialogs.h"
#include "bottom_strip.h"
#include "feedback.h"
#include "prompt_blinker.h"
#include "selection_panel.h"
#include "memorise_text_page.h"
#include "name_texts_page.h"
#include "memorise_text_engine.h"
#include "memorise_text_page.h"
#include "message_panel.h"
#include "notice_dialog.h"
#include "program_folder.h"
#include "run_stats.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace kog;

class TstMemoriseTextInShell : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    // Both pointers are set in init and point into the fixture's window. After cleanup they are
    // stale until the next init.
    TfrmMain *w = nullptr;
    TMemoriseTextPage *page = nullptr;
    std::unique_ptr<test::TScriptedDialogs> dialogs;

    // One task: the next-button, the end of the display, an answer and Enter.
    QString PlayTask(const QString &answerOverride = QString(), bool useOverride = false) {
        // QTRY_VERIFY returns from the enclosing function on failure. Wrapping it in a void lambda
        // lets it compile inside PlayTask, which returns a QString.
        [&] { QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled()); }();
        // A release alone is enough to start the task.
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        // The string is captured while it is still displayed. It is both the return value and the
        // default answer.
        const QString shown = page->lblAnzeige->text();
        // Calling the handler directly ends the display without waiting for the interval.
        w->tmrShowTimeTimer();
        QTest::keyClicks(page->edtKurzzeit, useOverride ? answerOverride : shown);
        QTest::keyPress(page->edtKurzzeit, Qt::Key_Return);
        QTest::keyRelease(page->edtKurzzeit, Qt::Key_Return);
        return shown;
    }

private slots:
    void init() {
        dialogs = std::make_unique<test::TScriptedDialogs>();
        QVERIFY(fx.Start());
        w = fx.Window();
        // The first exercise is shown at the start; its next-button comes back.
        page = fx.Enter<TMemoriseTextPage>(ttMT);
        QVERIFY(page);
        // Only questions asked by the test itself remain to be checked.
        dialogs->Clear();
    }
    void cleanup() {
        fx.Destroy();
        dialogs.reset();
    }

    // Three characters at multiplier 10 give 1290 ms. After MTChangeOptions(true) the same length
    // gives 129 ms, a tenth.
    void displayTimes() {
        QCOMPARE(GlobalParams.iTimeMult, 10);
        page->rbTst0OptnZahlen->click();
        QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled());
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        QCOMPARE(page->lblAnzeige->text().size(), 3);
        QCOMPARE(w->Timers().tmrShowTime->interval(), 1290);
        QVERIFY(w->Timers().tmrShowTime->isActive());
        QCOMPARE(w->Timers().tmrShowTime->timerType(), Qt::PreciseTimer);
        QVERIFY(!w->BottomStrip()->btnNaechster->isEnabled());
        QVERIFY(!page->edtKurzzeit->isEnabled());
        page->MTChangeOptions(true);
        QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled());
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        QCOMPARE(w->Timers().tmrShowTime->interval(), 129);
    }

    // The level starts at 3 and each correct answer adds one character. A wrong answer at 8 drops
    // back to 7. MTStartRun restarts at 3, and a wrong answer there keeps 3. The statistics count
    // only the restarted run: two tries, one of them correct.
    void lengthRule() {
        QCOMPARE(PlayTask().size(), 3);
        QCOMPARE(PlayTask().size(), 4);
        QCOMPARE(PlayTask().size(), 5);
        QCOMPARE(PlayTask().size(), 6);
        QCOMPARE(PlayTask().size(), 7);
        QCOMPARE(PlayTask(QStringLiteral("X"), true).size(), 8); // wrong at 8
        QCOMPARE(page->lblAnzeige->text().size(), 8);           // the correct string is shown again
        QCOMPARE(w->BottomStrip()->PnlBigMsg1->Caption(), QStringLiteral("leider falsch"));
        QCOMPARE(PlayTask().size(), 7);
        page->MTStartRun(page->GetTst0WoMo());
        QCOMPARE(PlayTask(QStringLiteral("X"), true).size(), 3); // wrong at the minimum
        QCOMPARE(PlayTask().size(), 3);
        const TStatParam stat = CalcStatParam();
        QCOMPARE(stat.iAnzVers, 2);
        QCOMPARE(stat.iAnzVersOK, 1);
    }

    void answerFieldKeepsCaseOnlyForMixed() {
        page->rbTst0OptnBuUZahlen->setVisible(true);
        // With mixed letters and digits, typed lowercase stays as typed. With letters only, "ab"
        // becomes "AB", as shown below.
        page->rbTst0OptnBuUZahlen->click();
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        w->tmrShowTimeTimer();
        QTest::keyClicks(page->edtKurzzeit, QStringLiteral("ab1"));
        QCOMPARE(page->edtKurzzeit->text(), QStringLiteral("ab1"));
        // The kind changes between tasks (during one an option takes no click).
        QTest::keyClick(page->edtKurzzeit, Qt::Key_Return);
        // Changing the kind after an answered task offers the run for saving. The script answers
        // No.
        dialogs->Expect(QStringLiteral("Testergebnis speichern?"), TModalResult::mrNo);
        page->rbTst0OptnBuchst->click();
        QVERIFY(dialogs->AllAsked());
        QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled());
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        w->tmrShowTimeTimer();
        QTest::keyClicks(page->edtKurzzeit, QStringLiteral("ab"));
        QCOMPARE(page->edtKurzzeit->text(), QStringLiteral("AB"));
    }

    void emptyAnswerBringsTheBlinkingPrompt() {
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        // "Bestätigen" while the string is still shown: the prompt, not an answer.
        page->btnBestaetTst0->click();
        QCOMPARE(w->BottomStrip()->lblActnMsgAzg->text(), QStringLiteral("mind. ein Zeichen eingeben!"));
        QVERIFY(w->BottomStrip()->lblActnMsgAzg->isVisible());
        QVERIFY(w->BottomStrip()->shpErfolgsMsgRandLi->isHidden());
        QVERIFY(w->PromptBlinker()->tmrMind1Zeich->isActive());
        QCOMPARE(w->PromptBlinker()->tmrMind1Zeich->interval(), 200);
        QCOMPARE(CalcStatParam().iAnzVers, 0);
        QVERIFY(!page->Engine().Answered());
        QList<bool> seen;
        for (int i = 0; i < 7; ++i) {
            w->PromptBlinker()->tmrMind1ZeichTimer();
            seen << w->BottomStrip()->lblActnMsgAzg->isVisible();
        }
        // Seven ticks: the label blinks off and on three times, then stays visible and the timer
        // stops.
        QCOMPARE(seen, (QList<bool>{false, true, false, true, false, true, true}));
        QVERIFY(!w->PromptBlinker()->tmrMind1Zeich->isActive());
        // Typing a key switches it off.
        w->tmrShowTimeTimer();
        QTest::keyClick(page->edtKurzzeit, Qt::Key_A);
        QVERIFY(w->BottomStrip()->lblActnMsgAzg->isHidden());
        QVERIFY(w->BottomStrip()->shpErfolgsMsgRandLi->isVisible());
    }

    void secondEntryBringsTheNoticeButTabDoesNot() {
        PlayTask();
        QStringList notices;
        // The hook records the title and text of each notice and accepts it, so no modal dialog is
        // left open.
        TfrmDialg1::OnShown = [&notices](TfrmDialg1 *dlg) {
            notices << dlg->windowTitle() + QStringLiteral("|") + dlg->lblAnzg->text();
            dlg->accept();
        };
        QTest::keyRelease(page->edtKurzzeit, Qt::Key_Tab);
        QVERIFY(notices.isEmpty());
        QTest::keyRelease(page->edtKurzzeit, Qt::Key_Return);
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.first().startsWith(QStringLiteral("Hinweis:|Keine Doppeleingaben erlaubt!")));
        // The notice does not undo the answer already given.
        QCOMPARE(CalcStatParam().iAnzVers, 1); // the result of the task stands
        QVERIFY(w->BottomStrip()->btnNaechster->isEnabled());
    }

    void optionChangeRestartsLevelAndStatistics() {
        PlayTask();
        PlayTask();
        // Two correct tasks raise the level from 3 to 5.
        QCOMPARE(page->Engine().Level(), 5);
        QCOMPARE(CalcStatParam().iAnzVers, 2);
        // The run is offered for saving before the option restarts it, and
        // it is stored with the kind it was played with.
        dialogs->Expect(QStringLiteral("Testergebnis speichern?"), TModalResult::mrYes);
        page->rbTst0OptnZahlen->click();
        QCOMPARE(dialogs->Asked(), QStringList{QStringLiteral("Testergebnis speichern?")});
        {
            // The reader is scoped so that it is closed before the test goes on. The saved row
            // carries the kind the run was played with, not the newly chosen one.
            TLDM1 reader;
            reader.Open();
            QCOMPARE(reader.cdsErgeb->RecordCount(), 1);
            reader.cdsErgeb->First();
            QCOMPARE(reader.cdsErgeb->FieldByName(QStringLiteral("FTP1")).AsInteger(), int(Tst0OptnPseudoWo));
        }
        // Clicking the kind already chosen changes nothing.
        dialogs->Clear();
        page->rbTst0OptnZahlen->click();
        QVERIFY(dialogs->Asked().isEmpty());
        // The level and the statistics were already reset by the first click on this option.
        QCOMPARE(page->Engine().Level(), 3);
        QCOMPARE(CalcStatParam().iAnzVers, 0);
        QCOMPARE(RunStats.FTstEinstellDta.OptionTst0(), Tst0OptnZahln);
        page->chkVisuellTst0->click();
        // The visual box sets the time factor to 1 but keeps the level.
        QCOMPARE(page->Engine().TimeFactor(), 1);
        QCOMPARE(page->Engine().Level(), 3);
    }
};

// QTEST_MAIN runs the suite. The moc include belongs to the Q_OBJECT class in this file.
QTEST_MAIN(TstMemoriseTextInShell)
#include "tst_memorise_text_in_shell.moc"
