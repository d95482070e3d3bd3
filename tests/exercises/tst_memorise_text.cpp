/*
 * Tests the memorise-text exercise inside the full main window and its data module. The bottom
 * strip's next-button, the show-time timer slot and the answer field drive each task. init deletes
 * the stored data and settings, installs a dialog handler that records each question and answers
 * with reply, seeds the random source, and takes page 0 as the exercise page. The tests cover the
 * generated strings, display times, the length rule, case and blank matching, the answer field,
 * the empty-answer prompt, the double-entry notice, and option changes that restart the run.
 */
#include "dialog_service.h"
#include "glyph_button.h"
#include "result_store.h"
#include "main_window.h"
#include "bottom_strip.h"
#include "feedback.h"
#include "prompt_blinker.h"
#include "selection_panel.h"
#include "memorise_text_page.h"
#include "option_only_pages.h"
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

class TstMemoriseText : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmMain> w;
    // Given to the window through SetLDM1; cleanup resets it after the window, so the window never
    // outlives it.
    std::unique_ptr<TLDM1> dm;
    // Not owned: it points into the window's pages and is only valid while w exists.
    TMemoriseTextPage *page = nullptr;
    // Collects the text of every dialog request that reaches the handler installed in init; the
    // handler answers each one with reply.
    QStringList questions;
    TModalResult reply = TModalResult::mrNo;

    // One task: the next-button, the end of the display, an answer and Enter.
    QString PlayTask(const QString &answerOverride = QString(), bool useOverride = false) {
        // QTRY_VERIFY contains a plain return, which cannot compile inside a function returning
        // QString, so it runs inside a lambda. If it fails, only the lambda returns, but the
        // failure is still recorded.
        [&] { QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled()); }();
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        // Read before the timer slot ends the display, so the exact string can be typed back.
        const QString shown = page->lblAnzeige->text();
        // Calling the slot directly ends the display at once, without waiting for the interval.
        w->tmrShowTimeTimer();
        // Without the override the shown string is typed back, which makes the answer right; an
        // override such as "X" makes it wrong.
        QTest::keyClicks(page->edtKurzzeit, useOverride ? answerOverride : shown);
        QTest::keyPress(page->edtKurzzeit, Qt::Key_Return);
        QTest::keyRelease(page->edtKurzzeit, Qt::Key_Return);
        return shown;
    }

private slots:
    void initTestCase() { InitProgramUserFolder(); }

    void init() {
        // Starting from an empty data folder matters: optionChangeRestartsLevelAndStatistics
        // expects exactly one stored result.
        QDir(ProgramDataFolder()).removeRecursively();
        QFile::remove(SettingsFileName());
        questions.clear();
        reply = TModalResult::mrNo;
        SetDialogHandler([this](const TDialogRequest &r) {
            questions << r.text;
            return reply;
        });
        InitKindUnit();
        InitDeclarationsUnit();
        Random::SetSeed(4711);
        w = std::make_unique<TfrmMain>();
        dm = std::make_unique<TLDM1>();
        w->SetLDM1(dm.get());
        // dynamic_cast yields null if page 0 has another type, and QVERIFY then stops the test.
        page = dynamic_cast<TMemoriseTextPage *>(w->Page(0));
        QVERIFY(page);
        GlobalParams.bChkHinwAnzEin = false;
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // Cleared again so that dialogs raised while the window is built and shown do not count as
        // questions.
        questions.clear();
    }
    void cleanup() {
        w.reset();
        dm.reset();
        SetDialogHandler({});
        // The static hook is cleared because a test's hook can capture a local by reference, which
        // is gone after that test ends.
        TfrmDialg1::OnShown = nullptr;
    }

    void generatedStrings_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("pattern");
        // A length of 1 gives a single vowel. Longer pseudo-words alternate consonant and vowel,
        // starting with a consonant, so an odd length such as 5 ends in a consonant.
        QTest::newRow("pseudo-word 1: one vowel") << int(Tst0OptnPseudoWo) << 1 << "^[AEIOU]$";
        QTest::newRow("pseudo-word 4: CVCV") << int(Tst0OptnPseudoWo) << 4
                                            << "^[BCDFGHJKLMNPQRSTVWXYZ][AEIOU][BCDFGHJKLMNPQRSTVWXYZ][AEIOU]$";
        QTest::newRow("pseudo-word 5 ends with a consonant")
            << int(Tst0OptnPseudoWo) << 5 << "^([BCDFGHJKLMNPQRSTVWXYZ][AEIOU]){2}[BCDFGHJKLMNPQRSTVWXYZ]$";
        QTest::newRow("letters") << int(Tst0OptnBu) << 7 << "^[A-Z]{7}$";
        QTest::newRow("digits") << int(Tst0OptnZahln) << 6 << "^[0-9]{6}$";
        QTest::newRow("letters and digits") << int(Tst0OptnBuUZahlnGrKl) << 8 << "^[A-Z0-9]{8}$";
    }
    void generatedStrings() {
        QFETCH(int, kind);
        QFETCH(int, length);
        QFETCH(QString, pattern);
        TRandomSource rnd;
        rnd.SetSeed(1);
        const QRegularExpression re(pattern);
        // 200 strings from a fixed seed check each pattern over many draws and keep the run
        // repeatable.
        for (int i = 0; i < 200; ++i) {
            const QString s = TMemoriseTextEngine::GenerateText(static_cast<TVELTxtOptionTst0>(kind), length, rnd);
            QVERIFY2(re.match(s).hasMatch(), qPrintable(s));
        }
    }

    void displayTimes() {
        // The expected intervals below assume this multiplier.
        QCOMPARE(GlobalParams.iTimeMult, 10);
        page->rbTst0OptnZahlen->click();
        QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled());
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        // A run starts at level 3, so the first string has 3 characters.
        QCOMPARE(page->lblAnzeige->text().size(), 3);
        QCOMPARE(w->Timers().tmrShowTime->interval(), 1290);
        QVERIFY(w->Timers().tmrShowTime->isActive());
        QCOMPARE(w->Timers().tmrShowTime->timerType(), Qt::PreciseTimer);
        QVERIFY(!w->BottomStrip()->btnNaechster->isEnabled());
        QVERIFY(!page->edtKurzzeit->isEnabled());
        page->MTChangeOptions(true);
        QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled());
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        // After MTChangeOptions(true) the interval is a tenth of the 1290 ms seen before.
        QCOMPARE(w->Timers().tmrShowTime->interval(), 129);
        // Setting 51 and then 0 leaves the factor reading 10 after each.
        page->Engine().SetTimeFactor(51);
        QCOMPARE(page->Engine().TimeFactor(), 10);
        page->Engine().SetTimeFactor(0);
        QCOMPARE(page->Engine().TimeFactor(), 10);
    }

    void lengthRule() {
        // Each right answer lengthens the next string by one, starting at 3.
        QCOMPARE(PlayTask().size(), 3);
        QCOMPARE(PlayTask().size(), 4);
        QCOMPARE(PlayTask().size(), 5);
        QCOMPARE(PlayTask().size(), 6);
        QCOMPARE(PlayTask().size(), 7);
        // A wrong answer at length 8 leaves the next task at 7, one shorter.
        QCOMPARE(PlayTask(QStringLiteral("X"), true).size(), 8); // wrong at 8
        QCOMPARE(page->lblAnzeige->text().size(), 8);           // the correct string is shown again
        QCOMPARE(w->BottomStrip()->PnlBigMsg1->Caption(), QStringLiteral("leider falsch"));
        QCOMPARE(PlayTask().size(), 7);
        // A restart sets the length back to 3. The statistics then count only the two tasks that
        // follow, one of them right.
        page->MTStartRun(page->GetTst0WoMo());
        // At the minimum of 3 a wrong answer keeps the length at 3.
        QCOMPARE(PlayTask(QStringLiteral("X"), true).size(), 3); // wrong at the minimum
        QCOMPARE(PlayTask().size(), 3);
        const TStatParam stat = CalcStatParam();
        QCOMPARE(stat.iAnzVers, 2);
        QCOMPARE(stat.iAnzVersOK, 1);
    }

    void caseAndBlanks_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("transform");
        QTest::addColumn<bool>("right");
        QTest::newRow("pseudo-word typed in lower case") << int(Tst0OptnPseudoWo) << "lower" << true;
        // Mixed strings compare case-sensitively, while pseudo-words accept lower case.
        QTest::newRow("mixed, lower case is wrong") << int(Tst0OptnBuUZahlnGrKl) << "lower" << false;
        QTest::newRow("mixed, as shown") << int(Tst0OptnBuUZahlnGrKl) << "same" << true;
        QTest::newRow("leading blank") << int(Tst0OptnBu) << "lead" << false;
        QTest::newRow("trailing blank") << int(Tst0OptnZahln) << "trail" << false;
    }
    void caseAndBlanks() {
        QFETCH(int, kind);
        QFETCH(QString, transform);
        QFETCH(bool, right);
        TMemoriseTextEngine engine(Random::Source());
        const auto k = static_cast<TVELTxtOptionTst0>(kind);
        QString shown;
        // Mixed strings need a letter for the case rule to bite.
        do shown = engine.NewTask(k);
        while (k == Tst0OptnBuUZahlnGrKl && transform == QStringLiteral("lower") && shown.toLower() == shown);
        QString answer = shown;
        if (transform == QStringLiteral("lower")) answer = shown.toLower();
        if (transform == QStringLiteral("lead")) answer = QStringLiteral(" ") + shown;
        if (transform == QStringLiteral("trail")) answer = shown + QStringLiteral(" ");
        // Blanks are not trimmed, so a leading or trailing blank makes the answer wrong.
        QCOMPARE(engine.IsRight(answer, k), right);
    }

    void answerFieldKeepsCaseOnlyForMixed() {
        page->rbTst0OptnBuUZahlen->setVisible(true);
        page->rbTst0OptnBuUZahlen->click();
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        w->tmrShowTimeTimer();
        QTest::keyClicks(page->edtKurzzeit, QStringLiteral("ab1"));
        // In the mixed mode the typed lower case stays. In letters mode, checked below, typed
        // letters come out in upper case.
        QCOMPARE(page->edtKurzzeit->text(), QStringLiteral("ab1"));
        page->rbTst0OptnBuchst->click();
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
        // Seven ticks: the label is hidden and shown three times, then stays visible, and the
        // timer stops by itself.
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
        // The notice is accepted as soon as it is shown, so the modal dialog does not block the
        // test.
        TfrmDialg1::OnShown = [&notices](TfrmDialg1 *dlg) {
            notices << dlg->windowTitle() + QStringLiteral("|") + dlg->lblAnzg->text();
            dlg->accept();
        };
        // After an answer, a Tab release is ignored; only the Return release brings the
        // double-entry notice.
        QTest::keyRelease(page->edtKurzzeit, Qt::Key_Tab);
        QVERIFY(notices.isEmpty());
        QTest::keyRelease(page->edtKurzzeit, Qt::Key_Return);
        QCOMPARE(notices.size(), 1);
        QVERIFY(notices.first().startsWith(QStringLiteral("Hinweis:|Keine Doppeleingaben erlaubt!")));
        QCOMPARE(CalcStatParam().iAnzVers, 1); // the result of the task stands
        QVERIFY(w->BottomStrip()->btnNaechster->isEnabled());
    }

    void optionChangeRestartsLevelAndStatistics() {
        PlayTask();
        PlayTask();
        QCOMPARE(page->Engine().Level(), 5);
        QCOMPARE(CalcStatParam().iAnzVers, 2);
        // The run is offered for saving before the option restarts it, and
        // it is stored with the kind it was played with.
        reply = TModalResult::mrYes;
        page->rbTst0OptnZahlen->click();
        QCOMPARE(questions, QStringList{QStringLiteral("Testergebnis speichern?")});
        {
            // A separate data module opens the store, to read what the option change wrote.
            TLDM1 reader;
            reader.Open();
            QCOMPARE(reader.cdsErgeb->RecordCount(), 1);
            reader.cdsErgeb->First();
            // The stored kind is pseudo-word, the one played, not the digits option that was just
            // chosen.
            QCOMPARE(reader.cdsErgeb->FieldByName(QStringLiteral("FTP1")).AsInteger(), int(Tst0OptnPseudoWo));
        }
        reply = TModalResult::mrNo;
        // Clicking the kind already chosen changes nothing.
        questions.clear();
        // Clicking the kind already chosen asks nothing. Level 3 and zero attempts remain from the
        // first change.
        page->rbTst0OptnZahlen->click();
        QVERIFY(questions.isEmpty());
        QCOMPARE(page->Engine().Level(), 3);
        QCOMPARE(CalcStatParam().iAnzVers, 0);
        QCOMPARE(RunStats.FTstEinstellDta.OptionTst0(), Tst0OptnZahln);
        // The visual option sets the time factor to 1 and leaves the level at 3.
        page->chkVisuellTst0->click();
        QCOMPARE(page->Engine().TimeFactor(), 1);
        QCOMPARE(page->Engine().Level(), 3);
    }
};

QTEST_MAIN(TstMemoriseText)
#include "tst_memorise_text.moc"
