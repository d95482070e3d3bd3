#pragma once
// The card-field memory game without widgets: the board state of one game,
// the deal, the clicks on the two boards, covering and turning cards. Each
// operation returns what happened (cards to turn, cover or mark found, an
// answer to report, the end of the game); the page paints it with
// card_painters.h, reading "Graphik" each time it turns a card, reports the
// answer to the shell and builds the settings record and the run statistics.
#include "card_painters.h"
#include "level_step.h"
#include "random.h"

#include <QSize>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace kog {

enum class TMMState : quint8 { WaitLeft, WaitRight, BothOpen, Finished };
enum class TMMBoard : quint8 { Left, Right };

struct TMMCell {
    int Row = 0;
    int Col = 0;
    bool operator==(const TMMCell &) const = default;
};

// One cell to paint: turn the card (it shows the card of the left cell
// LeftCell, numbered from 1), draw a grey card back, or paint it red as found.
enum class TMMPaintKind : quint8 { Reveal, Back, Found };
struct TMMPaint {
    TMMPaintKind Kind = TMMPaintKind::Back;
    TMMBoard Board = TMMBoard::Left;
    int Row = 0;
    int Col = 0;
    int LeftCell = 0; // Reveal only
    bool operator==(const TMMPaint &) const = default;
};

// What a click did, for the page to carry out in this order: clear the
// message panel, paint the cells, report the answer, end the game.
struct TMMClickResult {
    // Outside the picture, or on the right board while it takes no clicks.
    bool Ignored = false;
    // An open pair was covered: the message panel is cleared first.
    bool ClearMessage = false;
    std::vector<TMMPaint> Paints;
    // The answer to report when the click turned the second card of a pair:
    // it counts with the pairs found before it; a right one finds one more
    // pair, a wrong one leaves the count (the level never steps down).
    std::optional<TAnswerOutcome> Answer;
    // All pairs are found: the next-button takes the focus.
    bool Finished = false;
    // "Zudecken" with only the left card open: the page shows
    // "Erst auf beiden Seiten Feld aufdecken!".
    bool SecondCardFirst = false;
};

// One card-field game: two boards of n x n cards, the pairs found so far.
class TCardFieldEngine {
public:
    explicit TCardFieldEngine(TRandomSource &Random) : FRandom(Random) {}

    static constexpr int MinSize = 3;
    static constexpr int MaxSize = 6;
    static constexpr int MaxCells = 64; // the found flags cover 64 cells
    // Figures are generated for rows 0..rows and columns 0..columns, one more
    // than the board in each direction: the array holds them all.
    static constexpr int FigureRows = MaxSize + 1;
    static constexpr int FigureCols = 8;
    static constexpr QSize LeftBoardSize{296, 280};
    static constexpr QSize RightBoardSize{297, 280};
    static constexpr int Swaps = 201;
    static constexpr int MinBase = 10;
    static constexpr int BaseCount = 20; // base 10..29

    // The spin edit's text as a board size: a whole number 3..6, else 3.
    static int BoardSizeFromText(const QString &Text);

    // MMDeal: a new game of n x n cards (n outside 3..6 counts as 3). Clears
    // the found flags and the level, draws the figures, the numbers and the
    // partners; state WaitLeft, fresh, not game over, right board disabled.
    // The page paints both boards afresh (FillPicture, DrawGrid, card backs).
    void Deal(int n);
    // MMStartRun: a deal.
    void StartRun(int n) { Deal(n); }

    // MMLeftClick and MMRightClick, at (X, Y) in the board's picture. A click
    // outside the picture is ignored; one beyond the last cell counts as the
    // last row or column. A click on the right board while it takes no clicks
    // (no left card open) is ignored.
    TMMClickResult LeftClick(int X, int Y);
    TMMClickResult RightClick(int X, int Y);
    // "Zudecken": with only the left card open it asks for the second card;
    // otherwise it acts as a right click (which covers an open pair).
    TMMClickResult Zudecken();

    // Board geometry of the deal.
    int BoardSize() const { return FN; }
    int CellWidth() const { return FCellW; }
    int CellHeight() const { return FCellH; }
    int Columns() const { return FColumns; }
    int Rows() const { return FRows; }
    int CellCount() const { return FColumns * FRows; }
    // Cell numbers run from 1, row by row.
    int CellNumber(int Row, int Col) const { return Row * FColumns + Col + 1; }
    TMMCell CellOf(int Number) const { return {(Number - 1) / FColumns, (Number - 1) % FColumns}; }
    // The cell hit by a click at (X, Y) (inside the picture).
    TMMCell CellAt(int X, int Y) const;

    // Game state.
    TMMState State() const { return FState; }
    bool Fresh() const { return FFresh; }
    bool GameOver() const { return FGameOver; }
    // Pairs found in this game ("Gefunden:"); never decreases within a game.
    int Level() const { return FLevel; }
    bool RightBoardEnabled() const { return FRightEnabled; }
    int Base() const { return FBase; }
    // The number on the left card with that cell number.
    int CardValue(int LeftCell) const;
    // The left cell whose card the right cell shows.
    int Partner(int RightCell) const;
    // The figure on the left card with that cell number.
    const TCardFigure &CardFigure(int LeftCell) const;
    // The generated figure at [Row][Col] (0..rows, 0..columns).
    const TCardFigure &Figure(int Row, int Col) const;
    bool FoundLeft(int Cell) const;
    bool FoundRight(int Cell) const;
    TMMCell LeftPick() const { return FLeftPick; }
    TMMCell RightPick() const { return FRightPick; }

private:
    bool Inside(QSize Board, int X, int Y) const;
    void ShuffleSlots(int *Slots, int Count);
    // MMRevealCell: the card to turn in a cell of a board.
    TMMPaint RevealCell(TMMBoard Board, TMMCell Cell) const;
    // MMCover: in BothOpen, covers the open pair or marks it found.
    void Cover(TMMClickResult &Result);
    void UpdateGameOver(bool Mismatch);

    TRandomSource &FRandom;
    int FN = MinSize;
    int FCellW = 0, FCellH = 0, FColumns = 1, FRows = 1;
    std::array<int, MaxCells + 1> FValue{};   // by cell number
    std::array<int, MaxCells + 1> FPartner{}; // by right-board cell number
    std::array<bool, MaxCells + 1> FFoundLeft{};
    std::array<bool, MaxCells + 1> FFoundRight{};
    std::array<std::array<TCardFigure, FigureCols>, FigureRows> FFigures{};
    int FBase = MinBase;
    int FLevel = 0;
    TMMState FState = TMMState::WaitLeft;
    bool FFresh = true;
    bool FGameOver = false;
    bool FRightEnabled = false;
    TMMCell FLeftPick, FRightPick;
};

} // namespace kog
