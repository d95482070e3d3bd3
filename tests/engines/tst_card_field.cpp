/*
 * Tests TCardFieldEngine, a game of finding pairs across two boards, together with the card
 * painters it drives. Each test seeds a TRandomSource and deals a board of 3 to 6 cells per side.
 * It then sends clicks at cell centres through LeftClick, RightClick or Zudecken and hands every
 * returned TMMClickResult to a FakePage, which paints real QImages and logs each step as a short
 * string. Checks compare those event lists, the engine's State, Level, GameOver and Fresh, and
 * sampled pixels. A pair takes three clicks: a left card, its twin on the right (which raises
 * Level), then one more click that covers them.
 */
#include "canvas.h"
#include "card_field_engine.h"
#include "card_painters.h"
#include "colors.h"
#include "random.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <set>

using namespace kog;

namespace {

// Converts a palette TColor to the packed QRgb that QImage::pixel returns, so painted pixels can
// be compared for exact equality.
QRgb Rgb(TColor c) { return ToQColor(c).rgb(); }

// Carries out what the engine returns the way the page will: paints the
// boards (numbers or figures, grey backs, red found cells) and records the
// steps and the answers it would report.
class FakePage {
public:
    // Starts both boards as the page shows them after a deal: yellow fill, black grid lines at
    // each cell edge and a grey back on every cell. The images take the engine's fixed left and
    // right board sizes, but the grid uses the dealt cell size and count, so each test builds the
    // page after Deal.
    explicit FakePage(const TCardFieldEngine &Engine, bool Figures = false)
        : engine(Engine), figures(Figures), left(TCardFieldEngine::LeftBoardSize, QImage::Format_RGB32),
          right(TCardFieldEngine::RightBoardSize, QImage::Format_RGB32) {
        for (QImage *img : {&left, &right}) {
            QPainter p(img);
            FillPicture(p, img->size(), cl::clYellow);
            DrawGrid(p, img->size(), engine.CellWidth(), engine.CellHeight());
            // DrawCardBack takes the cell's column and row, not a pixel origin, unlike the reveal
            // painters in Paint.
            for (int r = 0; r < engine.Rows(); ++r)
                for (int c = 0; c < engine.Columns(); ++c)
                    DrawCardBack(p, img->size(), c, r, engine.CellWidth(), engine.CellHeight(), cl::clGray);
        }
    }

    // Any value other than Left selects the right board.
    QImage &Board(TMMBoard b) { return b == TMMBoard::Left ? left : right; }

    // Logs a click result in a fixed order: clear, the paints in the order given, the report,
    // finished, then second card first. Tests compare these lists literally, so this order is part
    // of what they check. Apply has to run before the next engine call, because it checks the
    // answer's LevelAfter against the engine's current Level.
    void Apply(const TMMClickResult &r) {
        if (r.ClearMessage) events << "clear";
        for (const TMMPaint &c : r.Paints) Paint(c);
        if (r.Answer) {
            events << QString("report %1").arg(r.Answer->Right ? "right" : "wrong");
            // The answer reports the pairs found after it.
            QCOMPARE(r.Answer->LevelAfter, engine.Level());
            QVERIFY(!r.Answer->DoubleEntry);
        }
        if (r.Finished) events << "finished";
        if (r.SecondCardFirst) events << "second card first";
    }

    // Paints one step and logs it as "<kind> <board> row,col". For Reveal, LeftCell is the
    // left-board number of the card shown, which on the right board is the clicked cell's partner,
    // so the value and figure are looked up through it on either board.
    void Paint(const TMMPaint &c) {
        const char *b = c.Board == TMMBoard::Left ? "L" : "R";
        QImage &img = Board(c.Board);
        QPainter p(&img);
        const int cw = engine.CellWidth(), ch = engine.CellHeight();
        switch (c.Kind) {
        case TMMPaintKind::Reveal:
            // clickMappingAtTheEdgesAndOutside matches the prefix "reveal <board> row,col ", so
            // the wording and the row-before-column order matter.
            events << QString("reveal %1 %2,%3 card %4").arg(b).arg(c.Row).arg(c.Col).arg(c.LeftCell);
            // Figures and numbers are both drawn at the cell's pixel origin: Col times the cell
            // width, Row times the cell height.
            if (figures)
                DrawCardFigure(p, img.size(), c.Col * cw, c.Row * ch, cw, ch, engine.CardFigure(c.LeftCell));
            else
                DrawNumberText(p, img.size(), c.Col * cw, c.Row * ch, cw, ch, QString::number(engine.CardValue(c.LeftCell)));
            // Keeps each revealed card's value in reveal order, so a matched pair yields the same
            // value twice.
            shownValues << engine.CardValue(c.LeftCell);
            break;
        case TMMPaintKind::Back:
            events << QString("cover %1 %2,%3").arg(b).arg(c.Row).arg(c.Col);
            // Back and Found take column and row indices; these painters work out the pixel origin
            // themselves.
            DrawCardBack(p, img.size(), c.Col, c.Row, cw, ch, cl::clGray);
            break;
        case TMMPaintKind::Found:
            events << QString("found %1 %2,%3").arg(b).arg(c.Row).arg(c.Col);
            PaintFoundCell(p, img.size(), c.Col, c.Row, cw, ch, cl::clRed);
            break;
        }
    }

    // Held by reference: the engine must outlive the page, which reads cell size and cards from it
    // on every call.
    const TCardFieldEngine &engine;
    // Selects figures instead of numbers for revealed cards.
    bool figures;
    QImage left, right;
    // Each applied step as text, in order; tests clear it to look at a single step.
    QStringList events;
    QList<int> shownValues;
};

// A click point in the middle of a cell.
QPoint Mid(const TCardFieldEngine &e, TMMCell c) {
    // For example, on 3 x 3 with 98 x 93 cells, the cell at row 1, column 0 gives (49, 139). Both
    // boards share the cell geometry, so the point serves either board.
    return {c.Col * e.CellWidth() + e.CellWidth() / 2, c.Row * e.CellHeight() + e.CellHeight() / 2};
}

// The right cell that shows the card of the left cell.
int TwinOf(const TCardFieldEngine &e, int leftCell) {
    // Partner maps a right cell to the left cell whose card it shows, so this scans right cells
    // 1..CellCount for the one that maps back; 0 means none did.
    for (int r = 1; r <= e.CellCount(); ++r)
        if (e.Partner(r) == leftCell) return r;
    return 0;
}
// A right cell that is not the twin and not found.
int NotTwinOf(const TCardFieldEngine &e, int leftCell) {
    // Scans from cell 1, so the result is the lowest such right cell, or 0 if every other right
    // cell is found. Tests use it to force a mismatch.
    for (int r = 1; r <= e.CellCount(); ++r)
        if (e.Partner(r) != leftCell && !e.FoundRight(r)) return r;
    return 0;
}

// Cells are numbered from 1, row by row, so on 3 x 3 cell 4 is row 1, column 0. CellOf turns the
// number into that cell, and Mid gives its centre.
void ClickLeft(TCardFieldEngine &e, FakePage &v, int cell) {
    const QPoint p = Mid(e, e.CellOf(cell));
    v.Apply(e.LeftClick(p.x(), p.y()));
}
// Uses the same numbering as the left board; the right board only takes clicks while a left card
// is open.
void ClickRight(TCardFieldEngine &e, FakePage &v, int cell) {
    const QPoint p = Mid(e, e.CellOf(cell));
    v.Apply(e.RightClick(p.x(), p.y()));
}

// Finds the pair of the left cell: its card, then its twin, then a click that
// covers (on the left board, a found card).
void FindPair(TCardFieldEngine &e, FakePage &v, int leftCell) {
    // Needs WaitLeft and a left cell that is not yet found. The twin click raises Level, and the
    // last click only covers, returning to WaitLeft, or to Finished after the last pair.
    ClickLeft(e, v, leftCell);
    ClickRight(e, v, TwinOf(e, leftCell));
    QCOMPARE(e.State(), TMMState::BothOpen);
    ClickLeft(e, v, leftCell);
}

// The copy stops one pixel short of the next grid line. On 3 x 3, column 1 spans x 99..195 and row
// 1 spans y 94..185, with grid lines at x 98 and 196 and at y 93 and 186.
QImage Cell(const QImage &board, const TCardFieldEngine &e, TMMCell c) {
    // The inside of the cell that the painters draw: (x + 1, y + 1)-(x + w, y + h).
    return board.copy(c.Col * e.CellWidth() + 1, c.Row * e.CellHeight() + 1, e.CellWidth() - 1, e.CellHeight() - 1);
}

// Returns the smallest rectangle holding every pixel the predicate accepts. When none match, x2
// stays -1, so the result is a null QRect and isValid() is false; tests use this to ask whether a
// colour appears at all.
template <class Pred> QRect InkWhere(const QImage &img, Pred is) {
    int x1 = img.width(), y1 = img.height(), x2 = -1, y2 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (is(img.pixel(x, y))) {
                x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
            }
    return x2 < 0 ? QRect() : QRect(QPoint(x1, y1), QPoint(x2, y2));
}
// Exact colour match; antialiased edges in another shade are not counted.
QRect Ink(const QImage &img, QRgb ink) {
    return InkWhere(img, [ink](QRgb c) { return c == ink; });
}
// Dark pixels: the text with its antialiased edge.
QRect DarkInk(const QImage &img) {
    // All three channels must be below 160. The white cell and the magenta border each have a
    // channel at 255 and are left out, while black text and its darker grey edge are counted.
    return InkWhere(img, [](QRgb c) { return qRed(c) < 160 && qGreen(c) < 160 && qBlue(c) < 160; });
}

} // namespace

// Each name_data slot fills a table whose rows QTest runs through the slot of the same name
// without the suffix.
class TstCardField : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function. numberTextSizeOnPixelsInBothDisplayModes switches the
    // process-wide enlarged display, and resetting it here keeps later tests in normal mode.
    void cleanup() { SetEnlargedDisplay(false); }

    void boardGeometryFollowsTheTable_data();
    void boardGeometryFollowsTheTable();
    void sizeTextOutside3To6CountsAs3_data();
    void sizeTextOutside3To6CountsAs3();
    void everyLeftNumberOccursOnceOnTheRight_data();
    void everyLeftNumberOccursOnceOnTheRight();
    void sixBySixRunsFromBaseToBasePlus35();
    void pairPaintsIdenticalFiguresOnBothBoards_data();
    void pairPaintsIdenticalFiguresOnBothBoards();
    void pairPaintsIdenticalNumbers();
    void gameOverOnThreeByThreeAfterEightFound();
    void gameOverOnThreeByThreeAfterMismatchWithSevenFound();
    void mismatchStaysOpenUntilTheNextClickWhichOnlyCovers_data();
    void mismatchStaysOpenUntilTheNextClickWhichOnlyCovers();
    void foundLeftCardIgnoresClicks();
    void foundRightCardIgnoresClicksAndLeftStaysOpen();
    void foundCountNeverDecreasesAndTheGameFinishes();
    void zudeckenWithOneCardOpenOnlyAsksForTheSecond();
    void freshUntilTheFirstClick();
    void rightBoardTakesClicksOnlyWhileALeftCardIsOpen();
    void clickMappingAtTheEdgesAndOutside_data();
    void clickMappingAtTheEdgesAndOutside();
    void extraRowAndColumnOfFiguresFitTheArray();
    void randomCardFigureStaysInItsRanges_data();
    void randomCardFigureStaysInItsRanges();
    void numberFontSize_data();
    void numberFontSize();
    void painterPixels_data();
    void painterPixels();
    void numberTextSizeOnPixelsInBothDisplayModes_data();
    void numberTextSizeOnPixelsInBothDisplayModes();
};

// Cell width and height per board size. n times cw is at most 296 (3 x 98 = 294, 4 x 74 = 296),
// and n times ch is at most 280 (3 x 93 = 279, 4 x 70 = 280).
void TstCardField::boardGeometryFollowsTheTable_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("cw");
    QTest::addColumn<int>("ch");
    QTest::newRow("3") << 3 << 98 << 93;
    QTest::newRow("4") << 4 << 74 << 70;
    QTest::newRow("5") << 5 << 59 << 56;
    QTest::newRow("6") << 6 << 49 << 46;
}

// Also pins the state right after a deal: WaitLeft, no pairs found, not over and the right board
// closed. CellNumber(1, 2) = n + 3 counts row by row from 1; on 3 x 3 that is cell 6.
void TstCardField::boardGeometryFollowsTheTable() {
    QFETCH(int, n);
    QFETCH(int, cw);
    QFETCH(int, ch);
    TRandomSource r;
    TCardFieldEngine e(r);
    e.Deal(n);
    QCOMPARE(e.BoardSize(), n);
    QCOMPARE(e.CellWidth(), cw);
    QCOMPARE(e.CellHeight(), ch);
    QCOMPARE(e.Columns(), n);
    QCOMPARE(e.Rows(), n);
    QCOMPARE(e.CellCount(), n * n);
    QCOMPARE(e.CellNumber(1, 2), n + 3);
    QCOMPARE(e.CellOf(n + 3), (TMMCell{1, 2}));
    QCOMPARE(e.State(), TMMState::WaitLeft);
    QCOMPARE(e.Level(), 0);
    QVERIFY(!e.GameOver());
    QVERIFY(!e.RightBoardEnabled());
}

// Rows cover both range ends, blanks around the digit, values just outside 3..6, empty text and
// letters. Every text that is not an in-range number gives 3.
void TstCardField::sizeTextOutside3To6CountsAs3_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("6") << "6" << 6;
    QTest::newRow("5 with blanks") << " 5 " << 5;
    QTest::newRow("7") << "7" << 3;
    QTest::newRow("2") << "2" << 3;
    QTest::newRow("empty") << "" << 3;
    QTest::newRow("letters") << "vier" << 3;
}

void TstCardField::sizeTextOutside3To6CountsAs3() {
    QFETCH(QString, text);
    QFETCH(int, n);
    QCOMPARE(TCardFieldEngine::BoardSizeFromText(text), n);
}

void TstCardField::everyLeftNumberOccursOnceOnTheRight_data() {
    QTest::addColumn<int>("n");
    for (int n = 3; n <= 6; ++n) QTest::newRow(qPrintable(QString("%1 x %1").arg(n))) << n;
}

// Twenty deals on one engine check that each Deal rebuilds the board fully. Partner must be a
// permutation of 1..N (N distinct values from 1 to N), and the right board must hold the same
// values as the left. Those values must all differ, so every number has exactly one twin.
void TstCardField::everyLeftNumberOccursOnceOnTheRight() {
    QFETCH(int, n);
    TRandomSource r;
    r.SetSeed(quint32(n));
    TCardFieldEngine e(r);
    for (int deal = 0; deal < 20; ++deal) {
        e.Deal(n);
        const int N = e.CellCount();
        std::multiset<int> leftValues, rightValues;
        std::set<int> partners;
        for (int i = 1; i <= N; ++i) {
            leftValues.insert(e.CardValue(i));
            rightValues.insert(e.CardValue(e.Partner(i)));
            partners.insert(e.Partner(i));
        }
        QCOMPARE(int(partners.size()), N);
        QCOMPARE(*partners.begin(), 1);
        QCOMPARE(*partners.rbegin(), N);
        QCOMPARE(rightValues, leftValues);
        QCOMPARE(int(std::set<int>(leftValues.begin(), leftValues.end()).size()), N);
    }
}

// 400 deals with a fixed seed: Base stays in 10..29, and all 20 values of that range appear. Each
// deal's 36 values are distinct and run from Base to Base + 35, so they are exactly that run.
void TstCardField::sixBySixRunsFromBaseToBasePlus35() {
    TRandomSource r;
    r.SetSeed(66);
    TCardFieldEngine e(r);
    std::set<int> bases;
    for (int deal = 0; deal < 400; ++deal) {
        e.Deal(6);
        QVERIFY(e.Base() >= 10 && e.Base() <= 29);
        bases.insert(e.Base());
        std::set<int> values;
        for (int i = 1; i <= 36; ++i) values.insert(e.CardValue(i));
        QCOMPARE(int(values.size()), 36);
        QCOMPARE(*values.begin(), e.Base());
        QCOMPARE(*values.rbegin(), e.Base() + 35);
    }
    QCOMPARE(int(bases.size()), 20);
    // Shuffled: not in order.
    bool ordered = true;
    // Only the last deal is checked for order; with the fixed seed the outcome is repeatable.
    for (int i = 1; i <= 36; ++i) ordered = ordered && e.CardValue(i) == e.Base() + i - 1;
    QVERIFY(!ordered);
}

void TstCardField::pairPaintsIdenticalFiguresOnBothBoards_data() {
    QTest::addColumn<int>("n");
    QTest::newRow("3 x 3") << 3;
    QTest::newRow("6 x 6") << 6;
}

// Opens every left cell with its twin and compares the two cell insides pixel for pixel, so both
// boards must draw a card's CardFigure the same way. The cover click after each match marks the
// pair found, so after the last cell the game is Finished.
void TstCardField::pairPaintsIdenticalFiguresOnBothBoards() {
    QFETCH(int, n);
    TRandomSource r;
    r.SetSeed(quint32(40 + n));
    TCardFieldEngine e(r);
    e.Deal(n);
    FakePage v(e, true);
    for (int cell = 1; cell <= e.CellCount(); ++cell) {
        const int twin = TwinOf(e, cell);
        ClickLeft(e, v, cell);
        ClickRight(e, v, twin);
        const QImage l = Cell(v.left, e, e.CellOf(cell));
        const QImage rr = Cell(v.right, e, e.CellOf(twin));
        QCOMPARE(l, rr);
        // A figure: yellow, dark red and red on white.
        QVERIFY(Ink(l, Rgb(cl::clYellow)).isValid());
        QVERIFY(Ink(l, qRgb(128, 0, 0)).isValid());
        QVERIFY(Ink(l, Rgb(cl::clRed)).isValid());
        ClickLeft(e, v, cell); // covers: the pair is marked found
    }
    QCOMPARE(e.State(), TMMState::Finished);
}

// Numbers instead of figures: left cell 6 and its twin must look the same, and both reveals must
// report cell 6's value.
void TstCardField::pairPaintsIdenticalNumbers() {
    TRandomSource r;
    r.SetSeed(7);
    TCardFieldEngine e(r);
    e.Deal(4);
    FakePage v(e, false);
    const int cell = 6, twin = TwinOf(e, cell);
    ClickLeft(e, v, cell);
    ClickRight(e, v, twin);
    QCOMPARE(Cell(v.left, e, e.CellOf(cell)), Cell(v.right, e, e.CellOf(twin)));
    QCOMPARE(v.shownValues, (QList<int>{e.CardValue(cell), e.CardValue(cell)}));
}

// On 3 x 3, GameOver turns true as soon as the eighth pair matches (Level 8 of 9), yet play goes
// on. Only the ninth pair leads to Finished, which is reported exactly once.
void TstCardField::gameOverOnThreeByThreeAfterEightFound() {
    TRandomSource r;
    r.SetSeed(9);
    TCardFieldEngine e(r);
    e.Deal(3);
    FakePage v(e);
    for (int cell = 1; cell <= 7; ++cell) {
        FindPair(e, v, cell);
        QVERIFY(!e.GameOver());
    }
    QCOMPARE(e.Level(), 7);
    ClickLeft(e, v, 8);
    ClickRight(e, v, TwinOf(e, 8));
    QCOMPARE(e.Level(), 8);
    QVERIFY(e.GameOver());
    QVERIFY(!e.Fresh());
    // The last pair finishes the game.
    ClickLeft(e, v, 8); // covers
    QCOMPARE(e.State(), TMMState::WaitLeft);
    // Cell 9 is the only pair left.
    ClickLeft(e, v, 9);
    ClickRight(e, v, TwinOf(e, 9));
    // Cell 1 is already found, yet in BothOpen any left click covers, and covering the last pair
    // ends the game.
    ClickLeft(e, v, 1);
    QCOMPARE(e.State(), TMMState::Finished);
    QCOMPARE(e.Level(), 9);
    QCOMPARE(v.events.count("finished"), 1);
    // Finished: clicks do nothing.
    v.events.clear();
    // After Finished, clicks on either board produce no events and the state stays Finished.
    ClickLeft(e, v, 2);
    ClickRight(e, v, 2);
    QVERIFY(v.events.isEmpty());
    QCOMPARE(e.State(), TMMState::Finished);
}

// GameOver also turns true on a mismatch once seven of nine pairs are found. With six found, or
// right after the seventh match, it stays false.
void TstCardField::gameOverOnThreeByThreeAfterMismatchWithSevenFound() {
    TRandomSource r;
    r.SetSeed(10);
    TCardFieldEngine e(r);
    e.Deal(3);
    FakePage v(e);
    for (int cell = 1; cell <= 6; ++cell) FindPair(e, v, cell);
    // A mismatch with 6 found: not yet.
    ClickLeft(e, v, 7);
    ClickRight(e, v, NotTwinOf(e, 7));
    QVERIFY(!e.GameOver());
    // A left click in BothOpen after a mismatch only covers, so cell 7 has to be opened again by
    // FindPair.
    ClickLeft(e, v, 7); // covers
    FindPair(e, v, 7);
    QCOMPARE(e.Level(), 7);
    QVERIFY(!e.GameOver());
    ClickLeft(e, v, 8);
    ClickRight(e, v, NotTwinOf(e, 8));
    // The mismatch leaves Level at 7, yet the game counts as over.
    QCOMPARE(e.Level(), 7);
    QVERIFY(e.GameOver());
}

void TstCardField::mismatchStaysOpenUntilTheNextClickWhichOnlyCovers_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("left board") << "left";
    QTest::newRow("right board") << "right";
    QTest::newRow("Zudecken") << "zudecken";
}

// After a mismatch both cards stay face up in BothOpen. The next left click, right click or
// Zudecken, chosen by the row, only clears the message and covers both cards, right card first,
// without opening the clicked cell.
void TstCardField::mismatchStaysOpenUntilTheNextClickWhichOnlyCovers() {
    QFETCH(QString, how);
    TRandomSource r;
    r.SetSeed(12);
    TCardFieldEngine e(r);
    e.Deal(4);
    FakePage v(e);
    const int cell = 5, other = NotTwinOf(e, cell);
    const TMMCell lc = e.CellOf(cell), rc = e.CellOf(other);
    ClickLeft(e, v, cell);
    QCOMPARE(e.State(), TMMState::WaitRight);
    ClickRight(e, v, other);
    QCOMPARE(e.State(), TMMState::BothOpen);
    // The right reveal names the card it shows, which is the partner of the clicked right cell.
    // The wrong answer is reported with Level unchanged.
    QCOMPARE(v.events, (QStringList{QString("reveal L %1,%2 card %3").arg(lc.Row).arg(lc.Col).arg(cell),
                                    QString("reveal R %1,%2 card %3").arg(rc.Row).arg(rc.Col).arg(e.Partner(other)),
                                    "report wrong"}));
    QCOMPARE(e.Level(), 0);
    v.events.clear();
    // Whichever card lies at cell 1, this click must not open it.
    if (how == "left")
        ClickLeft(e, v, 1);
    else if (how == "right")
        ClickRight(e, v, 1);
    else
        v.Apply(e.Zudecken());
    // Only covering: both cards face down, no card turned.
    QCOMPARE(v.events, (QStringList{"clear", QString("cover R %1,%2").arg(rc.Row).arg(rc.Col),
                                    QString("cover L %1,%2").arg(lc.Row).arg(lc.Col)}));
    QCOMPARE(e.State(), TMMState::WaitLeft);
    QVERIFY(!e.RightBoardEnabled());
    // The covered cells show the grey back again.
    QCOMPARE(v.left.pixel(Mid(e, lc)), Rgb(cl::clGray));
    QCOMPARE(v.right.pixel(Mid(e, rc)), Rgb(cl::clGray));
}

// Cell 4 on 3 x 3 is row 1, column 0, hence "found L 1,0", and its centre turns red. A later click
// on that found card produces no events and leaves the right board closed.
void TstCardField::foundLeftCardIgnoresClicks() {
    TRandomSource r;
    r.SetSeed(13);
    TCardFieldEngine e(r);
    e.Deal(3);
    FakePage v(e);
    FindPair(e, v, 4);
    QVERIFY(v.events.contains("found L 1,0"));
    QCOMPARE(v.left.pixel(Mid(e, e.CellOf(4))), Rgb(cl::clRed));
    v.events.clear();
    ClickLeft(e, v, 4);
    QVERIFY(v.events.isEmpty());
    QCOMPARE(e.State(), TMMState::WaitLeft);
    QVERIFY(!e.RightBoardEnabled());
}

// A click on a found right cell while left card 3 is open is dropped without events. The state
// stays WaitRight with cell 3 as LeftPick, so the twin can still be chosen afterwards.
void TstCardField::foundRightCardIgnoresClicksAndLeftStaysOpen() {
    TRandomSource r;
    r.SetSeed(14);
    TCardFieldEngine e(r);
    e.Deal(3);
    FakePage v(e);
    FindPair(e, v, 2);
    const int foundRight = TwinOf(e, 2);
    ClickLeft(e, v, 3);
    v.events.clear();
    ClickRight(e, v, foundRight);
    QVERIFY(v.events.isEmpty());
    QCOMPARE(e.State(), TMMState::WaitRight);
    QCOMPARE(e.LeftPick(), e.CellOf(3));
    QCOMPARE(e.Level(), 1);
    // The open left card still takes its twin.
    ClickRight(e, v, TwinOf(e, 3));
    QCOMPARE(e.Level(), 2);
}

// Random play on every board size until Finished. After each action it checks that Level never
// falls, never exceeds CellCount, and always equals the number of found cells on each board.
// Clicks reach 5 pixels past each picture edge (x -5..304, y -5..284) to mix in ignored points.
// Zudecken is chosen one time in five, and each board two times in five.
void TstCardField::foundCountNeverDecreasesAndTheGameFinishes() {
    TRandomSource r;
    r.SetSeed(15);
    TRandomSource clicks;
    clicks.SetSeed(16);
    TCardFieldEngine e(r);
    for (int n = 3; n <= 6; ++n) {
        e.Deal(n);
        // A new page per deal, because the page reads the dealt cell size.
        FakePage v(e);
        int last = 0;
        // The 200000 steps bound the loop; the check after it fails if the game has not finished
        // by then.
        for (int step = 0; step < 200000 && e.State() != TMMState::Finished; ++step) {
            const int x = clicks.RandomInt(310) - 5, y = clicks.RandomInt(290) - 5;
            switch (clicks.RandomInt(5)) {
            case 0: v.Apply(e.Zudecken()); break;
            case 1:
            case 2: v.Apply(e.LeftClick(x, y)); break;
            default: v.Apply(e.RightClick(x, y)); break;
            }
            QVERIFY(e.Level() >= last);
            QVERIFY(e.Level() <= e.CellCount());
            last = e.Level();
            int foundLeft = 0, foundRight = 0;
            for (int i = 1; i <= e.CellCount(); ++i) {
                foundLeft += e.FoundLeft(i);
                foundRight += e.FoundRight(i);
            }
            QCOMPARE(foundLeft, e.Level());
            QCOMPARE(foundRight, e.Level());
        }
        QCOMPARE(e.State(), TMMState::Finished);
        QCOMPARE(e.Level(), e.CellCount());
        QVERIFY(e.GameOver());
        QCOMPARE(v.events.count("finished"), 1);
        // Each pair is reported right exactly once, so the count equals CellCount.
        QCOMPARE(v.events.count("report right"), e.CellCount());
    }
}

// Zudecken with nothing open does nothing. With one left card open it only asks for the second
// card and changes no state.
void TstCardField::zudeckenWithOneCardOpenOnlyAsksForTheSecond() {
    TRandomSource r;
    r.SetSeed(17);
    TCardFieldEngine e(r);
    e.Deal(3);
    FakePage v(e);
    v.Apply(e.Zudecken()); // WaitLeft: nothing to cover
    QVERIFY(v.events.isEmpty());
    ClickLeft(e, v, 1);
    v.events.clear();
    const TMMClickResult z = e.Zudecken();
    QVERIFY(z.SecondCardFirst);
    QVERIFY(z.Paints.empty() && !z.ClearMessage && !z.Answer);
    QCOMPARE(e.State(), TMMState::WaitRight);
}

// Fresh holds from Deal until the first accepted action. An ignored click outside keeps it and a
// left click clears it; Zudecken clears it even with nothing to cover.
void TstCardField::freshUntilTheFirstClick() {
    TRandomSource r;
    r.SetSeed(18);
    TCardFieldEngine e(r);
    e.Deal(3);
    FakePage v(e);
    QVERIFY(e.Fresh());
    v.Apply(e.LeftClick(-1, 5)); // outside: ignored
    QVERIFY(e.Fresh());
    ClickLeft(e, v, 1);
    QVERIFY(!e.Fresh());
    e.Deal(3);
    QVERIFY(e.Fresh());
    v.Apply(e.Zudecken());
    QVERIFY(!e.Fresh());
}

// A right click in WaitLeft is Ignored and does not end Fresh; opening a left card enables the
// right board.
void TstCardField::rightBoardTakesClicksOnlyWhileALeftCardIsOpen() {
    TRandomSource r;
    r.SetSeed(19);
    TCardFieldEngine e(r);
    e.Deal(3);
    FakePage v(e);
    QVERIFY(e.RightClick(10, 10).Ignored);
    QVERIFY(e.Fresh());
    ClickLeft(e, v, 1);
    QVERIFY(e.RightBoardEnabled());
}

// A row of -1 marks a click that must be ignored. On 3 x 3 the cells are 98 x 93, so (97, 92) is
// still cell 0,0, while (98, 93), a grid line pixel, already belongs to 1,1. Points past the last
// cell but inside the picture count as the last cell: x 295 / 98 = 3 is taken as column 2. The
// left picture ends at x 295 and y 279, the right one at x 296.
void TstCardField::clickMappingAtTheEdgesAndOutside_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("rightBoard");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<int>("row"); // -1: ignored
    QTest::addColumn<int>("col");
    QTest::newRow("3: top left pixel") << 3 << false << QPoint(0, 0) << 0 << 0;
    QTest::newRow("3: last pixel of the first cell") << 3 << false << QPoint(97, 92) << 0 << 0;
    QTest::newRow("3: first pixel of the second cell") << 3 << false << QPoint(98, 93) << 1 << 1;
    QTest::newRow("3: beyond the last cell counts as the last") << 3 << false << QPoint(295, 279) << 2 << 2;
    QTest::newRow("6: beyond the last column and row") << 6 << false << QPoint(294, 276) << 5 << 5;
    QTest::newRow("6: right board's extra column") << 6 << true << QPoint(296, 100) << 2 << 5;
    QTest::newRow("left of the picture") << 3 << false << QPoint(-1, 10) << -1 << -1;
    QTest::newRow("above the picture") << 3 << false << QPoint(10, -1) << -1 << -1;
    QTest::newRow("right of the left picture") << 3 << false << QPoint(296, 10) << -1 << -1;
    QTest::newRow("below the picture") << 3 << false << QPoint(10, 280) << -1 << -1;
    QTest::newRow("right of the right picture") << 3 << true << QPoint(297, 10) << -1 << -1;
    QTest::newRow("below the right picture") << 3 << true << QPoint(10, 280) << -1 << -1;
}

// For right-board rows a left card is opened first, because the right board ignores clicks
// otherwise. The log is then cleared, so the first event belongs to the tested click.
void TstCardField::clickMappingAtTheEdgesAndOutside() {
    QFETCH(int, n);
    QFETCH(bool, rightBoard);
    QFETCH(QPoint, click);
    QFETCH(int, row);
    QFETCH(int, col);
    TRandomSource r;
    r.SetSeed(20);
    TCardFieldEngine e(r);
    e.Deal(n);
    FakePage v(e);
    TMMClickResult result;
    if (rightBoard) {
        ClickLeft(e, v, 1);
        v.events.clear();
        result = e.RightClick(click.x(), click.y());
    } else {
        result = e.LeftClick(click.x(), click.y());
    }
    v.Apply(result);
    QCOMPARE(result.Ignored, row < 0);
    // An ignored click leaves no events and keeps the state. Fresh stays true only on left-board
    // rows, where no click was accepted before.
    if (row < 0) {
        QVERIFY(v.events.isEmpty());
        QCOMPARE(e.State(), rightBoard ? TMMState::WaitRight : TMMState::WaitLeft);
        QCOMPARE(e.Fresh(), !rightBoard);
        return;
    }
    QVERIFY(!v.events.isEmpty());
    // The first event must reveal the expected cell on the expected board; QVERIFY2 prints the
    // actual event on failure.
    QVERIFY2(v.events.first().startsWith(QString("reveal %1 %2,%3 ").arg(rightBoard ? "R" : "L").arg(row).arg(col)),
             qPrintable(v.events.first()));
}

// The engine keeps one row and one column of figures beyond the largest board, so for 6 x 6 it
// also fills index 6 in each position.
void TstCardField::extraRowAndColumnOfFiguresFitTheArray() {
    // Rule kept: the figures of rows 0..rows and columns 0..columns all fit in the array.
    static_assert(TCardFieldEngine::FigureRows >= TCardFieldEngine::MaxSize + 1);
    static_assert(TCardFieldEngine::FigureCols >= TCardFieldEngine::MaxSize + 1);
    TRandomSource r;
    r.SetSeed(21);
    TCardFieldEngine e(r);
    QVERIFY_THROWS_NO_EXCEPTION(e.Deal(6));
    // The extra figures were generated (EllipseRight is at least 10), and the
    // state beside the array is intact.
    QVERIFY(e.Figure(6, 6).EllipseRight >= 10);
    QVERIFY(e.Figure(6, 0).EllipseRight >= 10);
    QVERIFY(e.Figure(0, 6).EllipseRight >= 10);
    QCOMPARE(e.Level(), 0);
    QCOMPARE(e.State(), TMMState::WaitLeft);
}

void TstCardField::randomCardFigureStaysInItsRanges_data() {
    QTest::addColumn<int>("cw");
    QTest::addColumn<int>("ch");
    QTest::newRow("3 x 3 cells") << 98 << 93;
    QTest::newRow("6 x 6 cells") << 49 << 46;
}

// 5000 draws per cell size must stay within, and reach, exact bounds for each field, all derived
// from the cell size with integer division. For 98 x 93: PieStartX 0..48, EllipseRight 10..58,
// EllipseHeight 10..45, RectWidth 15..47, RectHeight 4..91 and TriangleTopY 1..92.
void TstCardField::randomCardFigureStaysInItsRanges() {
    QFETCH(int, cw);
    QFETCH(int, ch);
    TRandomSource r;
    r.SetSeed(22);
    // Starts at the opposite extremes, so the first draw sets both bounds. The braces list the
    // fields in the same order as the upd calls below.
    TCardFigure lo{SHRT_MAX, SHRT_MAX, SHRT_MAX, SHRT_MAX, SHRT_MAX, SHRT_MAX, SHRT_MAX};
    TCardFigure hi{SHRT_MIN, SHRT_MIN, SHRT_MIN, SHRT_MIN, SHRT_MIN, SHRT_MIN, SHRT_MIN};
    for (int i = 0; i < 5000; ++i) {
        const TCardFigure f = RandomCardFigure(cw, ch, r);
        auto upd = [](qint16 &l, qint16 &h, qint16 v) { l = std::min(l, v), h = std::max(h, v); };
        upd(lo.PieStartX, hi.PieStartX, f.PieStartX);
        upd(lo.PieEndX, hi.PieEndX, f.PieEndX);
        upd(lo.EllipseRight, hi.EllipseRight, f.EllipseRight);
        upd(lo.EllipseHeight, hi.EllipseHeight, f.EllipseHeight);
        upd(lo.RectWidth, hi.RectWidth, f.RectWidth);
        upd(lo.RectHeight, hi.RectHeight, f.RectHeight);
        upd(lo.TriangleTopY, hi.TriangleTopY, f.TriangleTopY);
    }
    QCOMPARE(lo, (TCardFigure{0, 0, 10, 10, 15, 4, 1}));
    QCOMPARE(hi, (TCardFigure{qint16(cw / 2 - 1), qint16(cw / 2 - 1), qint16(10 + cw / 2 - 1), qint16(10 + ch / 2 - 11),
                              qint16(15 + cw / 2 - 17), qint16(4 + ch - 6), qint16(1 + ch - 2)}));
}

// Rows pin NumberFontPointSize for the cell heights of several board sizes. Where both modes are
// listed, the enlarged size is three quarters of the normal one, with halves going to the even
// neighbour: 46 gives 18 normally, and 18 x 3/4 = 13.5 becomes 14.
void TstCardField::numberFontSize_data() {
    QTest::addColumn<int>("h");
    QTest::addColumn<bool>("enlarged");
    QTest::addColumn<int>("points");
    QTest::newRow("53 normal") << 53 << false << 20;
    QTest::newRow("53 enlarged") << 53 << true << 15;
    QTest::newRow("93 normal") << 93 << false << 36;
    QTest::newRow("93 enlarged: 27") << 93 << true << 27;
    QTest::newRow("56 enlarged: 16.5 to even 16") << 56 << true << 16;
    QTest::newRow("46 enlarged: 13.5 to even 14") << 46 << true << 14;
    QTest::newRow("70 enlarged: 21") << 70 << true << 21;
    QTest::newRow("46 normal") << 46 << false << 18;
}

void TstCardField::numberFontSize() {
    QFETCH(int, h);
    QFETCH(bool, enlarged);
    QFETCH(int, points);
    QCOMPARE(NumberFontPointSize(h, enlarged), points);
}

// Each row names pixels that must be black, pixels in the painter's colour, and pixels of the
// yellow fill that must stay unpainted. The back row puts black where the ellipse touches the
// cell's inner edges and grey in the corners and centre. The found row turns that whole inside
// red, centre included, while the grid lines around it stay black.
void TstCardField::painterPixels_data() {
    QTest::addColumn<QString>("painter");
    QTest::addColumn<QList<QPoint>>("black");
    QTest::addColumn<QList<QPoint>>("colour"); // the painter's colour (grey or red)
    QTest::addColumn<QList<QPoint>>("yellow"); // the board's fill, untouched
    // 3 x 3 on 296 x 280: lines at x = 98, 196, 294 and y = 93, 186, 279.
    QTest::newRow("DrawGrid lines")
        << "grid" << QList<QPoint>{{98, 0}, {98, 279}, {196, 140}, {294, 140}, {0, 93}, {295, 186}, {150, 279}}
        << QList<QPoint>{} << QList<QPoint>{{97, 50}, {99, 50}, {50, 92}, {50, 94}, {295, 50}};
    // Cell column 1, row 1: (99, 94)-(196, 186), ellipse middle (147.5, 140).
    QTest::newRow("DrawCardBack: grey cell, black ellipse")
        << "back" << QList<QPoint>{{99, 140}, {195, 140}, {147, 94}, {147, 185}, {98, 93}}
        << QList<QPoint>{{100, 95}, {195, 185}, {147, 140}, {101, 100}} << QList<QPoint>{{97, 92}, {197, 187}};
    QTest::newRow("PaintFoundCell: red inside, grid stays")
        << "found" << QList<QPoint>{{98, 140}, {147, 93}, {196, 140}}
        << QList<QPoint>{{99, 94}, {195, 185}, {147, 140}} << QList<QPoint>{};
    QTest::newRow("FillPicture: the whole picture")
        << "fill" << QList<QPoint>{} << QList<QPoint>{{0, 0}, {295, 279}, {150, 140}} << QList<QPoint>{};
}

// The image starts magenta, so a pixel no painter reached matches none of the expected colours.
// Grid and cell use the 3 x 3 geometry of 98 x 93; colourRgb is grey except in the found row.
void TstCardField::painterPixels() {
    QFETCH(QString, painter);
    QFETCH(QList<QPoint>, black);
    QFETCH(QList<QPoint>, colour);
    QFETCH(QList<QPoint>, yellow);
    const QSize size = TCardFieldEngine::LeftBoardSize;
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    QRgb colourRgb = Rgb(cl::clGray);
    {
        QPainter p(&img);
        if (painter == "fill") {
            FillPicture(p, size, cl::clGray);
        } else {
            FillPicture(p, size, cl::clYellow);
            DrawGrid(p, size, 98, 93);
            if (painter == "back") DrawCardBack(p, size, 1, 1, 98, 93, cl::clGray);
            if (painter == "found") {
                DrawCardBack(p, size, 1, 1, 98, 93, cl::clGray);
                PaintFoundCell(p, size, 1, 1, 98, 93, cl::clRed);
                colourRgb = Rgb(cl::clRed);
            }
        }
    }
    // Formats a point for the failure messages.
    auto at = [&](QPoint q) { return QString("%1,%2").arg(q.x()).arg(q.y()); };
    for (const QPoint &q : black) QVERIFY2(img.pixel(q) == Rgb(cl::clBlack), qPrintable("black " + at(q)));
    for (const QPoint &q : colour) QVERIFY2(img.pixel(q) == colourRgb, qPrintable("colour " + at(q)));
    for (const QPoint &q : yellow) QVERIFY2(img.pixel(q) == Rgb(cl::clYellow), qPrintable("untouched " + at(q)));
}

// The cell width follows from the height: 53 goes with 60, and 93 with 98.
void TstCardField::numberTextSizeOnPixelsInBothDisplayModes_data() {
    QTest::addColumn<bool>("enlarged");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("points");
    QTest::newRow("60 x 53 normal: 20 pt") << false << 53 << 20;
    QTest::newRow("60 x 53 enlarged: 15 pt") << true << 53 << 15;
    QTest::newRow("98 x 93 normal: 36 pt") << false << 93 << 36;
    QTest::newRow("98 x 93 enlarged: 27 pt") << true << 93 << 27;
}

// Draws "47" into one cell inside a magenta frame, in the display mode the row sets, and checks
// the ink against bold Arial metrics at the expected size; cleanup switches the mode back.
void TstCardField::numberTextSizeOnPixelsInBothDisplayModes() {
    QFETCH(bool, enlarged);
    QFETCH(int, h);
    QFETCH(int, points);
    const int w = h == 53 ? 60 : 98;
    SetEnlargedDisplay(enlarged);
    QCOMPARE(EnlargedDisplay(), enlarged);
    QImage img(w + 10, h + 10, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    {
        QPainter p(&img);
        DrawNumberText(p, img.size(), 5, 5, w, h, "47");
    }
    // White cell (6, 6)-(5 + w, 5 + h).
    QCOMPARE(img.pixel(6, 6), Rgb(cl::clWhite));
    QCOMPARE(img.pixel(4 + w, 4 + h), Rgb(cl::clWhite));
    // The cell's top left corner at (5, 5) and the pixel at x = 5 + w, y = 10 stay magenta, so the
    // painter leaves them alone.
    QCOMPARE(img.pixel(5, 5), qRgb(255, 0, 255));
    QCOMPARE(img.pixel(5 + w, 10), qRgb(255, 0, 255));
    // The ink of "47" is as tall as the digits of bold Arial at the size in
    // pixels (at 96 dpi), and starts at y + h div 5 and x + (w - width) div 3.
    QFont font("Arial");
    font.setPixelSize(TCanvas::PointsToPixels(points));
    font.setBold(true);
    const QFontMetrics fm(font);
    const QRect tight = fm.tightBoundingRect("47");
    const QRect ink = DarkInk(img);
    QVERIFY(ink.isValid());
    QVERIFY2(std::abs(ink.height() - tight.height()) <= 2,
             qPrintable(QString("ink %1, font %2").arg(ink.height()).arg(tight.height())));
    // The 2-pixel tolerances allow for antialiasing. The ink top is the text origin, plus the
    // ascent to reach the baseline, plus tight.top(), which is negative above the baseline. For h
    // = 93 the text origin is 5 + 93 / 5 = 23.
    const int textTop = 5 + h / 5;
    QVERIFY(ink.top() >= textTop);
    QVERIFY(std::abs(ink.top() - (textTop + fm.ascent() + tight.top())) <= 2);
    // Horizontally the text starts one third of the spare width in; for example, with w = 98 and
    // an advance of 50, 5 + 48 / 3 = 21.
    const int textLeft = 5 + (w - fm.horizontalAdvance("47")) / 3;
    QVERIFY2(std::abs(ink.left() - (textLeft + tight.left())) <= 2,
             qPrintable(QString("ink %1, want %2").arg(ink.left()).arg(textLeft + tight.left())));
}

// QTEST_MAIN supplies main(). The class is declared in this .cpp with Q_OBJECT, so its moc output
// is included at the end.
QTEST_MAIN(TstCardField)
#include "tst_card_field.moc"
