#include "bottom_strip.h"
#include "card_field_page.h"
#include "glyph_button.h"
#include "hint_window.h"
#include "main_window_fixture.h"
#include "result_store.h"
#include "run_stats.h"
#include "scripted_dialogs.h"
#include "selection_panel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

using namespace kog;

// The card field in the main window, played with the mouse as a player
// plays it: the boards, the next-button with its question, storing the run.
class TstCardFieldInShell : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    TfrmMain *w = nullptr;
    TCardFieldPage *page = nullptr;
    std::unique_ptr<test::TScriptedDialogs> dialogs;

    const TCardFieldEngine &E() const { return page->Engine(); }
    TVELGlyphButton *Next() const { return w->BottomStrip()->btnNaechster; }

    QPoint Mid(int cell) const {
        const TMMCell c = E().CellOf(cell);
        return {c.Col * E().CellWidth() + E().CellWidth() / 2, c.Row * E().CellHeight() + E().CellHeight() / 2};
    }
    int TwinOf(int leftCell) const {
        for (int r = 1; r <= E().CellCount(); ++r)
            if (E().Partner(r) == leftCell) return r;
        return 0;
    }
    int NotTwinOf(int leftCell) const {
        for (int r = 1; r <= E().CellCount(); ++r)
            if (E().Partner(r) != leftCell && !E().FoundRight(r)) return r;
        return 0;
    }
    void ClickLeft(int cell) { QTest::mouseClick(page->ImgMmry1, Qt::LeftButton, {}, Mid(cell)); }
    void ClickRight(int cell) { QTest::mouseClick(page->ImgMmry2, Qt::LeftButton, {}, Mid(cell)); }
    // Finds the pair of a left card and covers it with a click on the left board.
    void FindPair(int cell) {
        ClickLeft(cell);
        ClickRight(TwinOf(cell));
        ClickLeft(cell);
    }
    // The player picks "Kartenfeld" on the selection panel.
    bool ChooseCardField() {
        auto *label = w->findChild<QLabel *>(QStringLiteral("lblAuswhl_pnlBewegKaFld"));
        if (label != w->SelectionPanel()->Label(ttMM)) return false;
        return fx.Enter(ttMM, test::TMainWindowFixture::TWay::SelectionPanel) == page &&
               w->Notebook()->currentIndex() == 4;
    }
    void PressNext() {
        QTRY_VERIFY(Next()->isEnabled());
        QTest::mouseRelease(Next(), Qt::LeftButton);
    }

private slots:
    void init() {
        dialogs = std::make_unique<test::TScriptedDialogs>();
        dialogs->Allow(QStringLiteral("Sound-Fehler"));
        QVERIFY(fx.Start());
        w = fx.Window();
        page = fx.PageOf<TCardFieldPage>(ttMM);
        QVERIFY(page);
        QTRY_VERIFY(!w->SelectionPanel()->SlideRunning() && w->SelectionPanel()->IsUp());
        dialogs->Clear();
    }
    void cleanup() {
        fx.Destroy();
        QVERIFY2(dialogs->AllAsked(), qPrintable(dialogs->Pending().join(QLatin1Char('|'))));
        dialogs.reset();
    }

    // A whole game with the mouse from the first click to the last pair,
    // "NÄCHSTES SPIEL" (no question: the game is solved) and storing: the
    // row carries the exercise, the stored size n - 3 and "Graphik"; the
    // score was weighted with n itself.
    void wholeGameThenNextGameAndStore_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("graphik");
        QTest::newRow("3x3 numbers") << 3 << false;
        QTest::newRow("3x3 Graphik") << 3 << true;
        QTest::newRow("4x4 numbers") << 4 << false;
    }
    void wholeGameThenNextGameAndStore() {
        QFETCH(int, n);
        QFETCH(bool, graphik);
        QVERIFY(ChooseCardField());
        QCOMPARE(Next()->text(), QStringLiteral("NÄCHSTES SPIEL"));
        if (graphik) QTest::mouseClick(page->chkMMryAbstrakt, Qt::LeftButton);
        for (int size = 3; size < n; ++size) QTest::keyClick(page->edtMMryGroesse, Qt::Key_Up);
        QCOMPARE(E().BoardSize(), n);
        QVERIFY(!w->IsRunRunning());

        // The first click on the left board starts the run; one mistake, then every pair.
        ClickLeft(1);
        QVERIFY(w->IsRunRunning());
        ClickRight(NotTwinOf(1));
        ClickLeft(1);
        for (int cell = 1; cell <= n * n; ++cell) FindPair(cell);
        QCOMPARE(E().State(), TMMState::Finished);
        QCOMPARE(page->lblMMryAnzPaerchen->text(), QString::number(n * n));
        QVERIFY(Next()->isEnabled());
        for (int t = 0; t < 5; ++t) w->tmrStatistZeitTimer();

        PressNext();
        QVERIFY(dialogs->Asked().isEmpty());
        QVERIFY(E().Fresh());
        QCOMPARE(page->lblMMryAnzPaerchen->text(), QStringLiteral("0"));
        QVERIFY(w->IsRunRunning());
        const TStatParam stat = CalcStatParam();
        QCOMPARE(stat.iAnzVers, n * n + 1);
        QCOMPARE(stat.iAnzVersOK, n * n);
        QCOMPARE(stat.iAnschlag, n);
        QCOMPARE(RunStats.FTstEinstellDta.Kantengroesse(), n);
        QCOMPARE(RunStats.FTstEinstellDta.Graphisch(), graphik);
        QVERIFY(stat.rKennzahl > 0);

        w->Menu().mnuSpeichernURuecksetzen->trigger();
        TLDM1 reader;
        reader.Open();
        QCOMPARE(reader.cdsErgeb->RecordCount(), 1);
        reader.cdsErgeb->First();
        QCOMPARE(reader.cdsErgeb->FieldByName(QStringLiteral("FTstNr")).AsInteger(), 4);
        QCOMPARE(reader.cdsErgeb->FieldByName(QStringLiteral("FTP1")).AsInteger(), n - 3);
        QCOMPARE(reader.cdsErgeb->FieldByName(QStringLiteral("FTPSchalt1")).AsBoolean(), graphik);
        QCOMPARE(reader.cdsErgeb->FieldByName(QStringLiteral("FKZWert")).AsFloat(), RoundKennzahl(stat.rKennzahl));
        // Stored and reset: a fresh run on a fresh deal.
        QVERIFY(!w->IsRunRunning());
        QCOMPARE(CalcStatParam().iAnzVers, 0);
        QVERIFY(E().Fresh());
    }

    // "NÄCHSTES SPIEL" asks before dealing only while a game is under way;
    // OK deals, Abort keeps playing the open game.
    void nextButtonAsksOnlyWhileAGameIsUnderWay_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("answer"); // TModalResult; mrNone: no question
        QTest::addColumn<bool>("deals");
        QTest::newRow("fresh deal") << "fresh" << int(TModalResult::mrNone) << true;
        QTest::newRow("one card open, OK") << "open" << int(TModalResult::mrOK) << true;
        QTest::newRow("one card open, Abort") << "open" << int(TModalResult::mrAbort) << false;
        QTest::newRow("7 of 9 found, OK") << "seven" << int(TModalResult::mrOK) << true;
        QTest::newRow("mismatch with 7 found") << "seven+mismatch" << int(TModalResult::mrNone) << true;
        QTest::newRow("8 of 9 found") << "eight" << int(TModalResult::mrNone) << true;
        QTest::newRow("all found") << "all" << int(TModalResult::mrNone) << true;
    }
    void nextButtonAsksOnlyWhileAGameIsUnderWay() {
        QFETCH(QString, game);
        QFETCH(int, answer);
        QFETCH(bool, deals);
        QVERIFY(ChooseCardField());
        const int found = game == QLatin1String("all") ? 9 : game == QLatin1String("eight") ? 8
                        : game.startsWith(QLatin1String("seven"))                          ? 7
                                                                                            : 0;
        for (int cell = 1; cell <= found; ++cell) FindPair(cell);
        if (game == QLatin1String("open")) ClickLeft(2);
        if (game == QLatin1String("seven+mismatch")) {
            ClickLeft(8);
            ClickRight(NotTwinOf(8));
        }
        const TMMState before = E().State();
        const int level = E().Level();
        if (answer != int(TModalResult::mrNone))
            dialogs->Expect(QStringLiteral("Karten neu geben? (Neues Spiel, Felder werden neu belegt!)"),
                            TModalResult(answer));
        PressNext();
        QCOMPARE(dialogs->Asked().size(), answer == int(TModalResult::mrNone) ? 0 : 1);
        if (!dialogs->Requests().isEmpty()) {
            QCOMPARE(dialogs->Requests().first().type, TMsgDlgType::mtInformation);
            QCOMPARE(dialogs->Requests().first().buttons, TMsgDlgButtons::mbOKAbort);
        }
        if (deals) {
            QVERIFY(E().Fresh());
            QCOMPARE(E().Level(), 0);
            QCOMPARE(E().State(), TMMState::WaitLeft);
        } else {
            QCOMPARE(E().State(), before);
            QCOMPARE(E().Level(), level);
            QCOMPARE(E().LeftPick(), E().CellOf(2));
            // The open card can still be matched.
            ClickRight(TwinOf(2));
            QCOMPARE(E().Level(), level + 1);
        }
    }

    // Changing "Graphik" after answers offers the run with the options it
    // was played with, then deals a new game with the new ones.
    void optionChangeOffersTheRunPlayedThenDeals() {
        QVERIFY(ChooseCardField());
        FindPair(1);
        ClickLeft(2);
        dialogs->Expect(QStringLiteral("Testergebnis speichern?"), TModalResult::mrYes);
        QTest::mouseClick(page->chkMMryAbstrakt, Qt::LeftButton);
        TLDM1 reader;
        reader.Open();
        QCOMPARE(reader.cdsErgeb->RecordCount(), 1);
        reader.cdsErgeb->First();
        QCOMPARE(reader.cdsErgeb->FieldByName(QStringLiteral("FTP1")).AsInteger(), 0);
        QCOMPARE(reader.cdsErgeb->FieldByName(QStringLiteral("FTPSchalt1")).AsBoolean(), false);
        QVERIFY(E().Fresh());
        QCOMPARE(E().State(), TMMState::WaitLeft);
        QCOMPARE(CalcStatParam().iAnzVers, 0);
        QVERIFY(RunStats.FTstEinstellDta.Graphisch());
        QVERIFY(!w->IsRunRunning());
    }

    // A size typed and confirmed with Enter deals a new game of that size;
    // the release of that Enter, with the focus on the next-button by then,
    // neither deals again nor starts the run.
    void enterInTheSizeFieldDealsOnceWithoutStartingTheRun() {
        QVERIFY(ChooseCardField());
        page->edtMMryGroesse->setFocus();
        page->edtMMryGroesse->selectAll();
        QTest::keyClicks(page->edtMMryGroesse, QStringLiteral("5"));
        QCOMPARE(E().BoardSize(), 3);
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(E().BoardSize(), 5);
        QVERIFY(E().Fresh());
        QVERIFY(!w->IsRunRunning());
        QVERIFY(dialogs->Asked().isEmpty());
        QTRY_VERIFY(Next()->hasFocus());
        QCOMPARE(GlobalParams.GetTstDrchlfCnt(ttMM), 0);
    }

    // The hint window shows the card-field page as the player finds it, no
    // card open whatever the live boards show; graphic recognition has a
    // picture of its page as well.
    void hintPictureShowsTheFreshPage() {
        GlobalParams.bChkHinwAnzEin = true;
        QVERIFY(ChooseCardField());
        QVERIFY(TfrmHinweis1::HinwVisible());
        QVERIFY(!TfrmHinweis1::Instance()->imgH[4]->pixmap().isNull());
        TfrmHinweis1::Instance()->btnOK->click();
        QVERIFY(w->IsRunRunning());
        const QImage fresh = w->InstructionPicture(4).toImage();
        QVERIFY(!fresh.isNull());
        ClickLeft(5);
        QCOMPARE(w->InstructionPicture(4).toImage(), fresh);
        QVERIFY(!w->InstructionPicture(6).isNull());
        QVERIFY(TfrmHinweis1::Instance()->imgH[6]);
    }
};

QTEST_MAIN(TstCardFieldInShell)
#include "tst_card_field_in_shell.moc"
