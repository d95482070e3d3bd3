/*
 * Runs one card-field memory game on two boards that share one cell layout. Deal sets the geometry
 * from the left board and draws the figures, the shuffled card values and a shuffled partner
 * table, then waits for a left click. Clicks move the state from WaitLeft to WaitRight, where the
 * answer is judged, and then to BothOpen. The next click or Zudecken covers the pair through
 * Cover, which returns to WaitLeft or ends in Finished. Cell numbers start at 1, so slot 0 of
 * every per-cell array stays unused, and FLevel counts the pairs found.
 */
#include "card_field_engine.h"

#include "kog_error.h"

#include <algorithm>

namespace kog {

int TCardFieldEngine::BoardSizeFromText(const QString &Text) {
    bool ok = false;
    const int n = Text.trimmed().toInt(&ok);
    return ok && n >= MinSize && n <= MaxSize ? n : MinSize;
}

void TCardFieldEngine::ShuffleSlots(int *Slots, int Count) {
    // 201 swaps, each of two distinct uniformly drawn positions (drawn again
    // while equal).
    if (Count < 2) return;
    // Without the early return above, a single slot would keep j equal to i for ever.
    for (int k = 0; k < Swaps; ++k) {
        const int i = FRandom.RandomInt(Count);
        int j = FRandom.RandomInt(Count);
        while (j == i) j = FRandom.RandomInt(Count);
        std::swap(Slots[i], Slots[j]);
    }
}

void TCardFieldEngine::Deal(int n) {
    // No pair found, all 64 found flags cleared.
    FLevel = 0;
    FFoundLeft.fill(false);
    FFoundRight.fill(false);
    // The geometry from the left board; the right one uses the same cells.
    FN = n >= MinSize && n <= MaxSize ? n : MinSize;
    // For n = 6 the cells are 296/6 = 49 by 280/6 = 46 pixels, which gives 296/49 = 6 columns and
    // 280/46 = 6 rows.
    FCellW = LeftBoardSize.width() / FN;
    FCellH = LeftBoardSize.height() / FN;
    FColumns = LeftBoardSize.width() / FCellW;
    FRows = LeftBoardSize.height() / FCellH;
    // Each per-cell array holds MaxCells + 1 entries, so a larger layout is refused before any of
    // them is written.
    if (CellCount() > MaxCells) throw EKogError(QStringLiteral("Inval. Kartenfeld"));
    FGameOver = false;
    // The right board takes clicks only once a left card is open.
    FRightEnabled = false;
    // Figures for rows 0..rows and columns 0..columns (the extra ones stay
    // unshown). at() keeps a too small array from being written past its end.
    for (int r = 0; r <= FRows; ++r)
        for (int c = 0; c <= FColumns; ++c)
            FFigures.at(static_cast<std::size_t>(r)).at(static_cast<std::size_t>(c)) =
                RandomCardFigure(FCellW, FCellH, FRandom);
    // Card values: N consecutive numbers from the base, shuffled.
    const int N = CellCount();
    FBase = MinBase + FRandom.RandomInt(BaseCount);
    FValue.fill(0);
    for (int i = 1; i <= N; ++i) FValue[static_cast<std::size_t>(i)] = FBase + i - 1;
    // Shuffling from data() + 1 keeps slot 0 out of the draw.
    ShuffleSlots(FValue.data() + 1, N);
    // Partners: the identity, shuffled.
    FPartner.fill(0);
    for (int i = 1; i <= N; ++i) FPartner[static_cast<std::size_t>(i)] = i;
    // FPartner[r] is the left cell whose card right cell r shows. Swapping entries of the identity
    // keeps it a permutation, so each left card appears once on the right.
    ShuffleSlots(FPartner.data() + 1, N);
    FState = TMMState::WaitLeft;
    FFresh = true;
    FLeftPick = FRightPick = TMMCell{};
}

bool TCardFieldEngine::Inside(QSize Board, int X, int Y) const {
    return X >= 0 && Y >= 0 && X < Board.width() && Y < Board.height();
}

TMMCell TCardFieldEngine::CellAt(int X, int Y) const {
    // Cell sizes come from the 296-pixel left board, but the right board is 297 wide. For n = 6 a
    // click at x = 296 gives column 6, and the min folds it into column 5.
    return {std::min(Y / FCellH, FN - 1), std::min(X / FCellW, FN - 1)};
}

TMMPaint TCardFieldEngine::RevealCell(TMMBoard Board, TMMCell Cell) const {
    // The right board shows the card of the left cell that is its partner.
    const int number = CellNumber(Cell.Row, Cell.Col);
    const int shown = Board == TMMBoard::Left ? number : Partner(number);
    return {TMMPaintKind::Reveal, Board, Cell.Row, Cell.Col, shown};
}

TMMClickResult TCardFieldEngine::LeftClick(int X, int Y) {
    TMMClickResult result;
    if (!Inside(LeftBoardSize, X, Y)) {
        result.Ignored = true;
        return result;
    }
    FFresh = false;
    // In WaitRight, Cover does nothing, so a left click only clears the fresh flag. In BothOpen it
    // covers the pair and turns no new card.
    if (FState != TMMState::WaitLeft) {
        Cover(result);
        return result;
    }
    const TMMCell cell = CellAt(X, Y);
    // A found cell gives an empty result that is not marked ignored, and the state stays WaitLeft.
    if (FFoundLeft[static_cast<std::size_t>(CellNumber(cell.Row, cell.Col))]) return result;
    result.Paints.push_back(RevealCell(TMMBoard::Left, cell));
    FLeftPick = cell;
    FRightEnabled = true;
    FState = TMMState::WaitRight;
    return result;
}

TMMClickResult TCardFieldEngine::RightClick(int X, int Y) {
    TMMClickResult result;
    if (!FRightEnabled || !Inside(RightBoardSize, X, Y)) {
        result.Ignored = true;
        return result;
    }
    FFresh = false;
    bool mismatch = false;
    if (FState == TMMState::WaitRight) {
        const TMMCell cell = CellAt(X, Y);
        const int number = CellNumber(cell.Row, cell.Col);
        // An already found right cell leaves the state in WaitRight with no answer, so another
        // right cell can still be picked.
        if (!FFoundRight[static_cast<std::size_t>(number)]) {
            FRightPick = cell;
            const TMMPaint card = RevealCell(TMMBoard::Right, cell);
            result.Paints.push_back(card);
            const int leftNumber = CellNumber(FLeftPick.Row, FLeftPick.Col);
            // The answer is right when the partner table maps this right cell to the left pick.
            const bool right = card.LeftCell == leftNumber;
            const int before = FLevel;
            FLevel = StepLevel(FLevel, right, false, 0, CellCount());
            result.Answer = TAnswerOutcome{right, false, before, FLevel};
            if (right) {
                FFoundRight[static_cast<std::size_t>(number)] = true;
                FFoundLeft[static_cast<std::size_t>(leftNumber)] = true;
            } else {
                mismatch = true;
            }
            FState = TMMState::BothOpen;
        }
    } else {
        Cover(result);
    }
    // An accepted click that turned no card also lands here, with no mismatch.
    UpdateGameOver(mismatch);
    return result;
}

TMMClickResult TCardFieldEngine::Zudecken() {
    if (FState == TMMState::WaitRight) {
        TMMClickResult result;
        result.SecondCardFirst = true;
        return result;
    }
    // As a right click, which in any other state only covers.
    TMMClickResult result;
    FFresh = false;
    Cover(result);
    UpdateGameOver(false);
    return result;
}

void TCardFieldEngine::UpdateGameOver(bool Mismatch) {
    // Almost all pairs found: the next deal needs no question.
    const int N = CellCount();
    // With N = 9 the game is over at 8 or 9 pairs found, or at 7 pairs right after a wrong pair.
    FGameOver = FLevel > N - 2 || (Mismatch && FLevel >= N - 2);
}

void TCardFieldEngine::Cover(TMMClickResult &Result) {
    if (FState != TMMState::BothOpen) return;
    Result.ClearMessage = true;
    const int leftNumber = CellNumber(FLeftPick.Row, FLeftPick.Col);
    const int rightNumber = CellNumber(FRightPick.Row, FRightPick.Col);
    // This checks the partner table, not the found flags, so a pair found by the last click is
    // painted red.
    if (Partner(rightNumber) == leftNumber) {
        Result.Paints.push_back({TMMPaintKind::Found, TMMBoard::Left, FLeftPick.Row, FLeftPick.Col, 0});
        Result.Paints.push_back({TMMPaintKind::Found, TMMBoard::Right, FRightPick.Row, FRightPick.Col, 0});
    } else {
        if (!FFoundRight[static_cast<std::size_t>(rightNumber)])
            Result.Paints.push_back({TMMPaintKind::Back, TMMBoard::Right, FRightPick.Row, FRightPick.Col, 0});
        if (!FFoundLeft[static_cast<std::size_t>(leftNumber)])
            Result.Paints.push_back({TMMPaintKind::Back, TMMBoard::Left, FLeftPick.Row, FLeftPick.Col, 0});
    }
    // At CellCount pairs the state becomes Finished. Every later click then reaches Cover in a
    // state it ignores.
    if (FLevel < CellCount()) {
        FState = TMMState::WaitLeft;
        FRightEnabled = false;
    } else {
        FState = TMMState::Finished;
        Result.Finished = true;
    }
}

int TCardFieldEngine::CardValue(int LeftCell) const {
    if (LeftCell < 1 || LeftCell > CellCount()) throw EKogError(QStringLiteral("Inval. Karte"));
    return FValue[static_cast<std::size_t>(LeftCell)];
}

int TCardFieldEngine::Partner(int RightCell) const {
    if (RightCell < 1 || RightCell > CellCount()) throw EKogError(QStringLiteral("Inval. Karte"));
    return FPartner[static_cast<std::size_t>(RightCell)];
}

const TCardFigure &TCardFieldEngine::CardFigure(int LeftCell) const {
    if (LeftCell < 1 || LeftCell > CellCount()) throw EKogError(QStringLiteral("Inval. Karte"));
    const TMMCell cell = CellOf(LeftCell);
    return Figure(cell.Row, cell.Col);
}

const TCardFigure &TCardFieldEngine::Figure(int Row, int Col) const {
    return FFigures.at(static_cast<std::size_t>(Row)).at(static_cast<std::size_t>(Col));
}

bool TCardFieldEngine::FoundLeft(int Cell) const { return FFoundLeft.at(static_cast<std::size_t>(Cell)); }
bool TCardFieldEngine::FoundRight(int Cell) const { return FFoundRight.at(static_cast<std::size_t>(Cell)); }

} // namespace kog
