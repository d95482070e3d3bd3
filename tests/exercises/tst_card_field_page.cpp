#include "card_field_page.h"
#include "colors.h"
#include "fake_shell.h"
#include "random.h"
#include "run_stats.h"
#include "scripted_dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <set>

using namespace kog;

namespace {

// The inside of a cell as the painters draw it, at a pixel ratio.
QImage CellPicture(const TVELCardBoard *board, const TCardFieldEngine &e, int cell, qreal dpr = 1.0) {
    const TMMCell c = e.CellOf(cell);
    const QRect inside(c.Col * e.CellWidth() + 1, c.Row * e.CellHeight() + 1, e.CellWidth() - 1, e.CellHeight() - 1);
    const QImage img = board->Render(dpr);
    return img.copy(QRect(inside.topLeft() * dpr, inside.size() * dpr));
}

// The right cell that shows the card of the left cell, and one that does not.
int TwinOf(const TCardFieldEngine &e, int leftCell) {
    for (int r = 1; r <= e.CellCount(); ++r)
        if (e.Partner(r) == leftCell) return r;
    return 0;
}
int NotTwinOf(const TCardFieldEngine &e, int leftCell) {
    for (int r = 1; r <= e.CellCount(); ++r)
        if (e.Partner(r) != leftCell && !e.FoundRight(r)) return r;
    return 0;
}

QSet<QRgb> Colours(const QImage &img) {
    QSet<QRgb> s;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) s.insert(img.pixel(x, y));
    return s;
}

} // namespace

// The card-field page on a fake shell: the boards as the player clicks
// them, what is painted, and what the page tells the shell.
class TstCardFieldPage : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TScriptedDialogs> dialogs;
    std::unique_ptr<test::TFakeShell> shell;
    std::unique_ptr<TCardFieldPage> page;

    const TCardFieldEngine &E() const { return page->Engine(); }

    // The middle of a cell in the board widget.
    QPoint Mid(int cell) const {
        const TMMCell c = E().CellOf(cell);
        return {c.Col * E().CellWidth() + E().CellWidth() / 2, c.Row * E().CellHeight() + E().CellHeight() / 2};
    }
    void ClickLeft(int cell) { QTest::mouseClick(page->ImgMmry1, Qt::LeftButton, {}, Mid(cell)); }
    void ClickRight(int cell) { QTest::mouseClick(page->ImgMmry2, Qt::LeftButton, {}, Mid(cell)); }
    // Turns the left card and its twin; the pair stays open.
    void TurnPair(int leftCell) {
        ClickLeft(leftCell);
        ClickRight(TwinOf(E(), leftCell));
    }
    // A board of n x n, with or without "Graphik", freshly started.
    void Start(int n, bool graphik) {
        page->edtMMryGroesse->setValue(n);
        if (page->chkMMryAbstrakt->isChecked() != graphik) page->chkMMryAbstrakt->click();
        page->StartRun();
        shell->Reset();
    }
    // Every card shows its back except those of found pairs.
    void VerifyOnlyFoundCardsTurned(const QImage &back) {
        for (int cell = 1; cell <= E().CellCount(); ++cell) {
            QCOMPARE(CellPicture(page->ImgMmry1, E(), cell) == back, !E().FoundLeft(cell));
            QCOMPARE(CellPicture(page->ImgMmry2, E(), cell) == back, !E().FoundRight(cell));
        }
    }

private slots:
    void init() {
        InitDeclarationsUnit();
        Random::SetSeed(4711);
        dialogs = std::make_unique<test::TScriptedDialogs>();
        shell = std::make_unique<test::TFakeShell>();
        page = std::make_unique<TCardFieldPage>();
        page->SetShell(shell.get());
        page->resize(623, 329);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        page->FirstShow();
    }
    void cleanup() {
        page.reset();
        shell.reset();
        QVERIFY2(dialogs->AllAsked(), qPrintable(dialogs->Pending().join(QLatin1Char('|'))));
        dialogs.reset();
    }

    // A click on the left board starts the run and turns the card under the
    // mouse; the right board takes clicks from then on.
    void leftClickStartsTheRunAndTurnsTheCard() {
        QVERIFY(page->ImgMmry1->isEnabled());
        QVERIFY(!page->ImgMmry2->isEnabled());
        QCOMPARE(page->lblMMryAnzPaerchen->text(), QStringLiteral("0"));
        const QImage back = CellPicture(page->ImgMmry1, E(), 5);
        ClickLeft(5);
        QCOMPARE(shell->RunClockStarts, 1);
        QVERIFY(shell->RunRunning);
        QCOMPARE(E().LeftPick(), E().CellOf(5));
        QVERIFY(CellPicture(page->ImgMmry1, E(), 5) != back);
        QVERIFY(Colours(CellPicture(page->ImgMmry1, E(), 5)).contains(ToQColor(cl::clWhite).rgb()));
        QVERIFY(page->ImgMmry2->isEnabled());
        QVERIFY(page->GameInPlay());
    }

    // Widget points map to the picture's cells; beyond the last cell counts
    // as the last row or column, outside the picture nothing happens.
    void boardClicksMapToCells_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("cell"); // 0: ignored
        QTest::newRow("3x3 top left") << 3 << QPoint(0, 0) << 1;
        QTest::newRow("3x3 last pixel of cell 1") << 3 << QPoint(97, 92) << 1;
        QTest::newRow("3x3 first pixel of cell 5") << 3 << QPoint(98, 93) << 5;
        QTest::newRow("3x3 beyond the last column") << 3 << QPoint(295, 10) << 3;
        QTest::newRow("3x3 beyond the last row") << 3 << QPoint(10, 279) << 7;
        QTest::newRow("6x6 bottom right corner") << 6 << QPoint(295, 279) << 36;
        QTest::newRow("left of the picture") << 3 << QPoint(-1, 10) << 0;
        QTest::newRow("below the picture") << 3 << QPoint(10, 280) << 0;
        QTest::newRow("right of the picture") << 6 << QPoint(296, 10) << 0;
    }
    void boardClicksMapToCells() {
        QFETCH(int, n);
        QFETCH(QPoint, at);
        QFETCH(int, cell);
        Start(n, false);
        page->MMLeftClick(at.x(), at.y());
        if (cell == 0) {
            QCOMPARE(E().State(), TMMState::WaitLeft);
            QVERIFY(E().Fresh());
            QCOMPARE(shell->RunClockStarts, 0);
            QVERIFY(!page->ImgMmry2->isEnabled());
        } else {
            QCOMPARE(E().State(), TMMState::WaitRight);
            QCOMPARE(E().LeftPick(), E().CellOf(cell));
            QCOMPARE(shell->RunClockStarts, 1);
        }
    }

    // A board stretched over a larger widget still hits the cell under the mouse.
    void stretchedBoardMapsMousePointsToThePicture() {
        page->ImgMmry1->resize(page->ImgMmry1->PictureSize() * 2);
        QTest::mouseClick(page->ImgMmry1, Qt::LeftButton, {}, Mid(5) * 2);
        QCOMPARE(E().LeftPick(), E().CellOf(5));
        QCOMPARE(page->ImgMmry1->ToPicture(QPointF(591.5, 559.5)), QPoint(295, 279));
        QCOMPARE(page->ImgMmry1->ToPicture(QPointF(-0.5, 3)), QPoint(-1, 1));
    }

    // Every pair shows the same picture on both boards, pixel for pixel and
    // at both pixel ratios; no two pairs look alike, so every left card has
    // exactly one twin on the right.
    void pairsLookAlikeOnBothBoards_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("graphik");
        QTest::addColumn<qreal>("dpr");
        for (const int n : {3, 6})
            for (const bool g : {false, true})
                for (const qreal dpr : {1.0, 2.0})
                    QTest::newRow(qPrintable(QStringLiteral("%1x%1 %2 @%3").arg(n).arg(g ? "Graphik" : "numbers").arg(dpr)))
                        << n << g << dpr;
    }
    void pairsLookAlikeOnBothBoards() {
        QFETCH(int, n);
        QFETCH(bool, graphik);
        QFETCH(qreal, dpr);
        Start(n, graphik);
        QList<QImage> seen;
        for (int cell = 1; cell <= E().CellCount(); ++cell) {
            TurnPair(cell);
            const QImage left = CellPicture(page->ImgMmry1, E(), cell, dpr);
            const QImage right = CellPicture(page->ImgMmry2, E(), TwinOf(E(), cell), dpr);
            QCOMPARE(left, right);
            for (const QImage &other : seen) QVERIFY(left != other);
            seen << left;
            // With "Graphik" the card shows a figure in colour, else black on white.
            QCOMPARE(Colours(left).contains(ToQColor(cl::clYellow).rgb()), graphik);
            ClickLeft(cell); // covers: the pair turns red
            QCOMPARE(Colours(CellPicture(page->ImgMmry1, E(), cell, dpr)), QSet<QRgb>{ToQColor(cl::clRed).rgb()});
        }
        QCOMPARE(E().State(), TMMState::Finished);
        QCOMPARE(shell->Answers.size(), E().CellCount());
    }

    // A mismatch is reported wrong and leaves both cards open; the next
    // click only covers them (and clears the message); the count stays.
    void mismatchStaysOpenUntilTheNextClickWhichOnlyCovers_data() {
        QTest::addColumn<QString>("coverBy");
        QTest::newRow("left board") << "left";
        QTest::newRow("right board") << "right";
        QTest::newRow("Zudecken") << "zudecken";
    }
    void mismatchStaysOpenUntilTheNextClickWhichOnlyCovers() {
        QFETCH(QString, coverBy);
        TurnPair(1);
        ClickLeft(1);
        const QImage back = CellPicture(page->ImgMmry1, E(), 2);
        ClickLeft(2);
        const int wrongRight = NotTwinOf(E(), 2);
        ClickRight(wrongRight);
        QCOMPARE(shell->Answers.size(), 2);
        QCOMPARE(shell->Answers.last().Right, false);
        QCOMPARE(shell->Answers.last().LevelBefore, 1);
        QCOMPARE(shell->Answers.last().LevelAfter, 1);
        QCOMPARE(page->lblMMryAnzPaerchen->text(), QStringLiteral("1"));
        QVERIFY(CellPicture(page->ImgMmry1, E(), 2) != back);
        QVERIFY(CellPicture(page->ImgMmry2, E(), wrongRight) != back);
        const int clears = shell->MessageClears;
        if (coverBy == QLatin1String("left")) ClickLeft(3);
        else if (coverBy == QLatin1String("right")) ClickRight(3);
        else page->btnMMZudeck->click();
        QCOMPARE(shell->MessageClears, clears + 1);
        QCOMPARE(E().State(), TMMState::WaitLeft);
        // Only covered: no card turned by that click.
        VerifyOnlyFoundCardsTurned(back);
        QVERIFY(!page->ImgMmry2->isEnabled());
        QCOMPARE(page->lblMMryAnzPaerchen->text(), QStringLiteral("1"));
        QCOMPARE(shell->Answers.size(), 2);
    }

    // Found cards take no clicks: the left one turns nothing, the right one
    // leaves the open left card waiting.
    void foundCardsIgnoreClicks() {
        TurnPair(1);
        ClickLeft(1);
        const QImage red = CellPicture(page->ImgMmry1, E(), 1);
        ClickLeft(1);
        QCOMPARE(E().State(), TMMState::WaitLeft);
        QCOMPARE(CellPicture(page->ImgMmry1, E(), 1), red);
        ClickLeft(2);
        ClickRight(TwinOf(E(), 1));
        QCOMPARE(E().State(), TMMState::WaitRight);
        QCOMPARE(E().LeftPick(), E().CellOf(2));
        QCOMPARE(shell->Answers.size(), 1);
    }

    // "Zudecken" with only the left card open asks for the second card and
    // changes nothing.
    void zudeckenWithOneCardOpenAsksForTheSecond() {
        ClickLeft(4);
        dialogs->Expect(QStringLiteral("Erst auf beiden Seiten Feld aufdecken!"));
        page->btnMMZudeck->click();
        QCOMPARE(E().State(), TMMState::WaitRight);
        QVERIFY(page->ImgMmry2->isEnabled());
        QCOMPARE(page->btnMMZudeck->toolTip(),
                 QStringLiteral("Karten-Päärchen zudecken auch durch Click auf rechtes Feld!"));
    }

    // The found count goes up with each pair and never down, whatever
    // mistakes come between; the last pair ends the game and the
    // next-button takes the focus.
    void foundCountNeverDecreasesAndTheLastPairFinishes() {
        int last = 0;
        for (int cell = 1; cell <= E().CellCount(); ++cell) {
            ClickLeft(cell);
            if (const int wrong = NotTwinOf(E(), cell); wrong && cell % 2) {
                ClickRight(wrong);
                QVERIFY(page->lblMMryAnzPaerchen->text().toInt() >= last);
                ClickLeft(cell); // covers
                ClickLeft(cell);
            }
            ClickRight(TwinOf(E(), cell));
            const int now = page->lblMMryAnzPaerchen->text().toInt();
            QCOMPARE(now, last + 1);
            last = now;
            QCOMPARE(shell->SetOnNaechsterCalls, 0);
            ClickLeft(cell);
        }
        QCOMPARE(E().State(), TMMState::Finished);
        QCOMPARE(shell->SetOnNaechsterCalls, 1);
        QCOMPARE(last, 9);
    }

    // The shell asks before a new deal only while a game is under way: not
    // on a fresh deal, not once almost all pairs are found.
    void gameInPlayOnlyBetweenFirstClickAndGameOver() {
        QVERIFY(!page->GameInPlay());
        for (int cell = 1; cell <= 7; ++cell) {
            TurnPair(cell);
            QVERIFY(page->GameInPlay());
            ClickLeft(cell);
        }
        // A mismatch with 7 of 9 found ends the game as far as asking goes.
        ClickLeft(8);
        ClickRight(NotTwinOf(E(), 8));
        QVERIFY(!page->GameInPlay());
        page->NewTask();
        QVERIFY(!page->GameInPlay());
        for (int cell = 1; cell <= 8; ++cell) {
            QCOMPARE(page->GameInPlay(), cell > 1);
            TurnPair(cell);
            ClickLeft(cell);
        }
        QVERIFY(!page->GameInPlay());
    }

    // The next-button deals a new game on the same board size; the answers
    // of the games before stay in the run.
    void nextGameKeepsTheRunStatistics() {
        TurnPair(1);
        ClickLeft(1);
        ClickLeft(2);
        ClickRight(NotTwinOf(E(), 2));
        QCOMPARE(CalcStatParam().iAnzVers, 2);
        page->NewTask();
        QVERIFY(E().Fresh());
        QCOMPARE(E().Level(), 0);
        QCOMPARE(E().State(), TMMState::WaitLeft);
        QCOMPARE(page->lblMMryAnzPaerchen->text(), QStringLiteral("0"));
        QVERIFY(!page->ImgMmry2->isEnabled());
        const QImage back = CellPicture(page->ImgMmry1, E(), 9);
        for (int cell = 1; cell <= 9; ++cell) {
            QCOMPARE(CellPicture(page->ImgMmry1, E(), cell), back);
            QCOMPARE(CellPicture(page->ImgMmry2, E(), cell), back);
        }
        QCOMPARE(CalcStatParam().iAnzVers, 2);
        QCOMPARE(CalcStatParam().iAnzVersOK, 1);
        // A new run starts its statistics afresh.
        page->StartRun();
        QCOMPARE(CalcStatParam().iAnzVers, 0);
    }

    // The stored record carries n - 3 (a 3 x 3 board stores 0); the run
    // statistics carry n as the fixed level and in the record the score
    // weighting reads.
    void bothEncodingsOfTheBoardSize_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("graphik");
        QTest::newRow("3x3") << 3 << false;
        QTest::newRow("4x4 Graphik") << 4 << true;
        QTest::newRow("6x6") << 6 << false;
    }
    void bothEncodingsOfTheBoardSize() {
        QFETCH(int, n);
        QFETCH(bool, graphik);
        Start(n, graphik);
        TVELPTstEinstellDta stored;
        page->GetEinstellDta(stored);
        std::int32_t i1, i2, tm;
        bool b1, b2;
        GetEinstellWerte(stored, i1, i2, tm, b1, b2);
        QCOMPARE(GetEinstellTstArt(stored), ttMM);
        QCOMPARE(i1, n - 3);
        QCOMPARE(stored.Kantengroesse(), n - 3);
        QCOMPARE(b1, graphik);
        QCOMPARE(i2, -1);
        QCOMPARE(tm, -1);
        QCOMPARE(page->RunEinstellDta(), stored);
        QCOMPARE(RunStats.FAnschlag, n);
        QCOMPARE(RunStats.FTstEinstellDta.Kantengroesse(), n);
        QCOMPARE(RunStats.FTstEinstellDta.Graphisch(), graphik);
        QCOMPARE(RunStats.FParam1Bedtg, QStringLiteral("Anzahl Kästchen"));
        QCOMPARE(E().BoardSize(), n);
        QCOMPARE(E().CellCount(), n * n);
    }

    // The worked example of the score: a 4 x 4 run with an average of 7
    // pairs found at each answer and 15 seconds per pair scores 4.07.
    void scoreOfAFourByFourRunIsWeightedByTheBoardSize() {
        Start(4, false);
        for (int cell = 1; cell <= 15; ++cell) {
            TurnPair(cell);
            ClickLeft(cell);
        }
        for (int t = 0; t < 225; ++t) TickRunStats();
        const TStatParam stat = CalcStatParam();
        QCOMPARE(stat.iAvrgAnz, 7);
        QCOMPARE(stat.iAvrgTimeOK, 15);
        QCOMPARE(stat.iAnschlag, 4);
        QCOMPARE(RoundKennzahl(stat.rKennzahl), 4.07);
    }

    // The size and "Graphik" are options of the run: a change first offers
    // the run being left (with the options it was played with), then a new
    // run deals at the new options.
    void optionChangeOffersTheRunThenDealsAnew() {
        TurnPair(1);
        TVELPTstEinstellDta atOffer;
        int answersAtOffer = -1;
        shell->OnChangeTstMode4All = [&] {
            atOffer = page->RunEinstellDta();
            answersAtOffer = CalcStatParam().iAnzVers;
        };
        page->edtMMryGroesse->setFocus();
        QTest::keyClick(page->edtMMryGroesse, Qt::Key_Up);
        QCOMPARE(shell->OptionChanges, 1);
        QCOMPARE(atOffer.Kantengroesse(), 0);
        QCOMPARE(answersAtOffer, 1);
        QCOMPARE(page->RunEinstellDta().Kantengroesse(), 1);
        QCOMPARE(E().BoardSize(), 4);
        QVERIFY(E().Fresh());
        QCOMPARE(CalcStatParam().iAnzVers, 0);
        QCOMPARE(RunStats.FAnschlag, 4);
        QCOMPARE(shell->SetOnNaechsterCalls, 1);
        // A typed size counts on Enter, once; Enter at the size already set
        // deals anew after the offer as well.
        page->edtMMryGroesse->selectAll();
        QTest::keyClicks(page->edtMMryGroesse, QStringLiteral("6"));
        QCOMPARE(shell->OptionChanges, 1);
        QTest::keyClick(page->edtMMryGroesse, Qt::Key_Return);
        QCOMPARE(shell->OptionChanges, 2);
        QCOMPARE(E().BoardSize(), 6);
        TurnPair(1);
        QTest::keyClick(page->edtMMryGroesse, Qt::Key_Return);
        QCOMPARE(shell->OptionChanges, 3);
        QCOMPARE(E().BoardSize(), 6);
        QVERIFY(E().Fresh());
        // "Graphik".
        TurnPair(1);
        page->chkMMryAbstrakt->click();
        QCOMPARE(shell->OptionChanges, 4);
        QVERIFY(!atOffer.Graphisch());
        QCOMPARE(atOffer.Kantengroesse(), 3);
        QVERIFY(RunStats.FTstEinstellDta.Graphisch());
        QVERIFY(E().Fresh());
    }

    // A fresh board is yellow with a black grid and grey card backs: only
    // those three colours, also at twice the pixel ratio (crisp lines two
    // device pixels wide). The widget paints what the board renders.
    void freshBoardIsCrispAtEveryPixelRatio_data() {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
    }
    void freshBoardIsCrispAtEveryPixelRatio() {
        QFETCH(qreal, dpr);
        const int k = int(dpr);
        const QImage img = page->ImgMmry2->Render(dpr);
        QCOMPARE(img.size(), QSize(297, 280) * dpr);
        const QRgb black = ToQColor(cl::clBlack).rgb(), yellow = ToQColor(cl::clYellow).rgb(),
                   grey = ToQColor(cl::clGray).rgb();
        QCOMPARE(Colours(img), (QSet<QRgb>{black, yellow, grey}));
        // The grid line at x = 98 and the yellow strip beyond the last cell.
        for (int d = 0; d < k; ++d) QCOMPARE(img.pixel(98 * k + d, 50 * k), black);
        QCOMPARE(img.pixel(99 * k, 2 * k), grey);
        QCOMPARE(img.pixel(296 * k, 50 * k), yellow);
        if (dpr == 1.0) QCOMPARE(page->ImgMmry2->grab().toImage().convertToFormat(QImage::Format_RGB32), img);
    }
};

QTEST_MAIN(TstCardFieldPage)
#include "tst_card_field_page.moc"
