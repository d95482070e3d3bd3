// The word list in the main window: chosen by tab or menu, played with
// objects, names and vocabulary at "leicht" and "schwer", once with the
// intermediate test, the solution opened after a vocabulary answer, and the
// run stored with its options. A count-down that runs out during the
// intermediate test leaves a clean next run.
#include "bottom_strip.h"
#include "glyph_button.h"
#include "intermediate_test_page.h"
#include "main_window_fixture.h"
#include "message_panel.h"
#include "page_decorations.h"
#include "result_dataset.h"
#include "result_store.h"
#include "run_stats.h"
#include "scripted_dialogs.h"
#include "tab_bar.h"
#include "test_end_dialog.h"
#include "vocabulary_processor.h"
#include "vocabulary_window.h"
#include "word_list_page.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace kog;

class TstWordListInShell : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    TfrmMain *w = nullptr;
    TWordListPage *page = nullptr;
    TIntermediatePage *zwTst = nullptr;
    std::unique_ptr<test::TScriptedDialogs> dialogs;

    QList<int> Shown() const {
        QList<int> shown;
        for (int i = 0; i < page->ListBxTst7->count(); ++i)
            if (w->VProcssr().IsAntwortIdxInFrageSet(i)) shown << i;
        return shown;
    }
    void ClickChoice(int pos) {
        QListWidgetItem *item = page->ListBxTst7->item(pos);
        page->ListBxTst7->scrollToItem(item);
        QTest::mouseClick(page->ListBxTst7->viewport(), Qt::LeftButton, {},
                          page->ListBxTst7->visualItemRect(item).center());
    }
    void PressNext() {
        QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled());
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
    }
    void SolveIntermediateTest() {
        QVERIFY(zwTst->Active());
        QCOMPARE(w->Notebook()->currentIndex(), 11);
        for (int line = 1; line <= 5; ++line) {
            QLineEdit *e = zwTst->AnswerEdit(line);
            QVERIFY(e->hasFocus());
            QTest::keyClicks(e, QString::number(zwTst->Engine().Left(line) + zwTst->Engine().Right(line)));
            QTest::keyPress(e, Qt::Key_Return);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(w->Notebook()->currentIndex(), 7);
    }
    // One task the way a player does it: the next-button, the words, the end
    // of the display (and the intermediate test), the choice and "Bestätigen".
    void PlayTask(bool right) {
        PressNext();
        QVERIFY(page->MmoTst7Praes->isVisible());
        QVERIFY(page->ListBxTst7->isHidden());
        w->tmrShowTimeTimer();
        if (page->ChkZwTstTst7->isChecked()) SolveIntermediateTest();
        QVERIFY(page->ListBxTst7->isVisible());
        QList<int> choose = Shown();
        if (!right) choose.removeFirst();
        for (int pos : choose) ClickChoice(pos);
        if (choose.isEmpty()) ClickChoice(page->ListBxTst7->count() - 1);
        QTest::mouseClick(page->btnTst8Bestaetign, Qt::LeftButton);
        QCOMPARE(w->BottomStrip()->PnlBigMsg1->Caption(),
                 right ? QStringLiteral("** ! RICHTIG ! **") : QStringLiteral("leider falsch"));
        QVERIFY(w->BottomStrip()->btnNaechster->hasFocus());
        w->tmrStatistZeitTimer(); // a second of the run passes
    }

private slots:
    void init() {
        dialogs = std::make_unique<test::TScriptedDialogs>();
        dialogs->Allow(QStringLiteral("Sound-Fehler"));
        QVERIFY(fx.Start());
        w = fx.Window();
        page = fx.PageOf<TWordListPage>(ttWO);
        zwTst = fx.PageOf<TIntermediatePage>(ttZwTst1);
        QVERIFY(page && zwTst);
        dialogs->Clear();
        // The run clock ticks when the test says so.
        w->Timers().tmrStatistZeit->setInterval(24 * 3600 * 1000);
    }
    void cleanup() {
        fx.Destroy();
        dialogs.reset();
    }

    // Objects and names at "leicht" and "schwer", vocabulary with the
    // intermediate test, the solution after the answer, and the stored row.
    void playAllKindsAndStore() {
        QAction *a = w->ExerciseAction(ttWO);
        QCOMPARE(a->text(), QStringLiteral("&6.) Wortliste"));
        QCOMPARE(fx.Enter(ttWO), page);
        QCOMPARE(w->Notebook()->currentIndex(), 7);

        PlayTask(true);
        PlayTask(false);
        QCOMPARE(page->ListBxTst7->count(), 24);

        // An option change offers the run being left (when it has answers).
        dialogs->Expect(QStringLiteral("Testergebnis speichern?"), TModalResult::mrNo);
        page->RGrpTst7->Button(1)->click();
        QVERIFY(dialogs->AllAsked());
        QVERIFY(fx.Settle()); // a task starts once the next-button is back, as a player's would
        PlayTask(true);
        dialogs->Expect(QStringLiteral("Testergebnis speichern?"), TModalResult::mrNo);
        page->cmbBxT7AbfragListnLaengLvl->setCurrentIndex(2);
        emit page->cmbBxT7AbfragListnLaengLvl->activated(2);
        QVERIFY(dialogs->AllAsked());
        QVERIFY(fx.Settle());
        PlayTask(true);
        QCOMPARE(page->ListBxTst7->count(), 96);

        dialogs->Expect(QStringLiteral("Testergebnis speichern?"), TModalResult::mrNo);
        page->RGrpTst7->Button(2)->click();
        page->ChkZwTstTst7->click(); // the fresh run has no answers to offer
        QVERIFY(page->btnTWoZeigAufloesg->isVisible());
        QVERIFY(fx.Settle());
        PlayTask(true);
        PlayTask(false);
        QVERIFY(dialogs->AllAsked());

        int rows = -1;
        QTimer::singleShot(0, [&] {
            auto *dlg = qobject_cast<TfmVokDsp *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            rows = dlg->vleVokabeln->rowCount();
            QCOMPARE(dlg->vleVokabeln->horizontalHeaderItem(1)->text(), QStringLiteral("Übersetzung"));
            dlg->accept();
        });
        QVERIFY(page->btnTWoZeigAufloesg->isEnabled());
        page->btnTWoZeigAufloesg->click();
        QCOMPARE(rows, 3); // the last task showed three words

        const double score = CalcStatParam().rKennzahl;
        QVERIFY(score > 0);
        w->Menu().mnuSpeichernURuecksetzen->trigger();
        TLDM1 reader;
        reader.Open();
        QCOMPARE(reader.cdsErgeb->RecordCount(), 1);
        reader.cdsErgeb->First();
        auto f = [&](const char *name) -> TField & { return reader.cdsErgeb->FieldByName(QString::fromLatin1(name)); };
        QCOMPARE(f("FTstNr").AsInteger(), int(ttWO));
        QCOMPARE(f("FTP1").AsInteger(), int(waVok));
        QCOMPARE(f("FTP2").AsInteger(), int(t7lvlGross));
        QVERIFY(f("FTPSchalt1").AsBoolean());
        QCOMPARE(f("FKZWert").AsFloat(), RoundKennzahl(score));
    }

    // Mended: a count-down that ran out during the intermediate test left the
    // ended run in place on the way back; the next run starts clean.
    void countDownRunningOutDuringTheIntermediateTest_data() {
        QTest::addColumn<bool>("store");
        QTest::newRow("not stored") << false;
        QTest::newRow("stored") << true;
    }
    void countDownRunningOutDuringTheIntermediateTest() {
        QFETCH(bool, store);
        QCOMPARE(fx.Choose(ttWO), page);
        page->ChkZwTstTst7->click();
        QVERIFY(fx.Settle());
        PlayTask(true);
        QCOMPARE(page->Engine().Level(), 3);
        w->SetZeit4CntDwnOO(true, 0);
        SetTestEndDialogOpener([store](double, int) { return store; });
        PressNext();
        w->tmrShowTimeTimer();
        QVERIFY(zwTst->Active());
        w->tmrStatistZeitTimer(); // a length of 0 ends the run at the next tick

        QCOMPARE(w->Notebook()->currentIndex(), 7);
        QVERIFY(!zwTst->Active());
        QVERIFY(w->ExerciseAction(ttMT)->isEnabled());
        QVERIFY(w->TabPanel()->isVisible());
        QVERIFY(!w->IsRunRunning());
        QCOMPARE(test::TMainWindowFixture::StoredRows(), store ? 1 : 0);
        // Nothing of the ended run flows into the next one.
        QCOMPARE(CalcStatParam().iAnzVers, 0);
        QCOMPARE(page->Engine().Level(), 2);
        QVERIFY(!page->TaskShown());
        QCOMPARE(page->ListBxTst7->count(), 0);
        QVERIFY(!page->btnTst8Bestaetign->isEnabled());
        QVERIFY(!w->Timers().tmrShowTime->isActive());

        // The next run plays as usual, through the intermediate test again.
        w->SetZeit4CntDwnOO(false, 0);
        PlayTask(true);
        QCOMPARE(CalcStatParam().iAnzVers, 1);
        QCOMPARE(CalcStatParam().iMaxAnz, 2);
    }

    // The hint picture of the page is taken from the live page.
    void hintPictureFromTheLivePage() {
        QVERIFY(!w->InstructionPicture(7).isNull());
        QCOMPARE(page->InstructionMarkers().size(), 4);
    }
};

QTEST_MAIN(TstWordListInShell)
#include "tst_word_list_in_shell.moc"
