/*
 * Drives keyboard navigation over a grid in one of two modes: a list of picture widgets that each
 * take the focus, or one board widget whose cells are rectangles given by a callback. One event
 * filter is installed on every picture or on the board. It routes arrow presses into Step and
 * MoveTo, focus arrivals into SetCurrent, and geometry changes into PlaceMark, which keeps a
 * single TFocusMark over the current cell. A pick is emitted on the release of Space or Enter only
 * when the press of that same key went through this filter; FPressedKey tracks it and a focus loss
 * clears it. The two-tone frame is painted here too, and ShowFocusMarkOn puts it on any control.
 */
#include "grid_keyboard.h"

#include "ui_helpers.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace kog {

namespace {

constexpr int MarkWidth = 3;

// The same test decides both the press and the release handling: Space and whatever IsEnterKey
// accepts.
bool IsPickKey(int key) { return key == Qt::Key_Space || IsEnterKey(key); }

} // namespace

// ---------------------------------------------------------------- mark

TFocusMark::TFocusMark(QWidget *parent) : QWidget(parent) {
    // The mark lies on top of the cell, so clicks must reach the cell beneath it; it never takes
    // the focus and stays hidden until placed.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

QColor FocusMarkDarkColor() { return Qt::black; }

QColor FocusMarkLightColor() { return {255, 220, 0}; }

void PaintFocusMark(QPainter &Painter, const QRect &Box, int Width) {
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setBrush(Qt::NoBrush);
    // A pen of width W is centred on the path, so insetting the rectangle by W/2 keeps the whole
    // stroke inside Box: with Width 3 and a 40x40 box the path starts at 1.5, 1.5 and is 37 wide.
    const qreal half = Width / 2.0;
    const QRectF r = QRectF(Box).adjusted(half, half, -half, -half);
    Painter.setPen(QPen(FocusMarkDarkColor(), Width));
    Painter.drawRect(r);
    // The dashes lie on the solid frame one pixel narrower, never below 1, so the dark tone shows
    // between and around them; Width 1 gives two 1-pixel strokes.
    Painter.setPen(QPen(FocusMarkLightColor(), std::max(1, Width - 1), Qt::DashLine));
    Painter.drawRect(r);
    Painter.restore();
}

void TFocusMark::paintEvent(QPaintEvent *) {
    QPainter p(this);
    PaintFocusMark(p, rect(), MarkWidth);
}

namespace {

// Shows and hides a control's mark with its focus, at the control's size.
class TFocusMarkFollower : public QObject {
public:
    // Parented to the control, so the follower is deleted with it.
    TFocusMarkFollower(QWidget *control, TFocusMark *mark) : QObject(control), FMark(mark) {}

protected:
    // Returns false for every event, so the control still handles its own focus and resize events.
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *control = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::Resize:
            // Resize also arrives while the control is unfocused, hence setVisible(hasFocus())
            // rather than show().
            FMark->setGeometry(control->rect());
            FMark->setVisible(control->hasFocus());
            FMark->raise();
            break;
        case QEvent::FocusOut: FMark->hide(); break;
        default: break;
        }
        return false;
    }

private:
    TFocusMark *FMark;
};

} // namespace

// The mark and its follower are both children of Control; calling this twice on one control makes
// two marks.
void ShowFocusMarkOn(QWidget *Control) {
    auto *mark = new TFocusMark(Control);
    Control->installEventFilter(new TFocusMarkFollower(Control, mark));
}

// ---------------------------------------------------------------- keyboard

TGridKeyboard::TGridKeyboard(const QList<QWidget *> &pictures, int columns, QObject *parent)
    : QObject(parent), FPictures(pictures), FColumns(qMax(1, columns)) {
    // Every picture starts with click focus only; UpdateTabChain then gives StrongFocus to the
    // current one, index 0.
    for (QWidget *w : FPictures) {
        w->installEventFilter(this);
        w->setFocusPolicy(Qt::ClickFocus);
    }
    UpdateTabChain();
}

TGridKeyboard::TGridKeyboard(QWidget *board, QObject *parent) : QObject(parent), FBoard(board) {
    // A non-null FBoard selects board mode in Rows, Count, InPlay, IndexOf and PlaceMark; here the
    // mark is made once, while picture mode makes it lazily in PlaceMark.
    board->setFocusPolicy(Qt::StrongFocus);
    board->installEventFilter(this);
    FMark = new TFocusMark(board);
}

void TGridKeyboard::SetCells(int rows, int columns, std::function<QRect(int, int)> cellRect) {
    // Negative rows become 0, so Count is 0 and nothing is in play; at least one column keeps the
    // divisions in Step and PlaceMark away from zero. FCurrent is reset without CurrentChanged.
    FRows = qMax(0, rows);
    FColumns = qMax(1, columns);
    FCellRect = std::move(cellRect);
    FCurrent = 0;
    PlaceMark();
}

void TGridKeyboard::SetCellInPlay(std::function<bool(int)> inPlay) { FCellInPlay = std::move(inPlay); }

// Picture mode rounds up: 7 pictures in 3 columns give 3 rows, the last holding one picture.
int TGridKeyboard::Rows() const { return FBoard ? FRows : (int(FPictures.size()) + FColumns - 1) / FColumns; }

int TGridKeyboard::Count() const { return FBoard ? FRows * FColumns : int(FPictures.size()); }

// Order of checks: range, then the optional in-play callback (in both modes), then, for pictures
// only, visibility within the window and the enabled state.
bool TGridKeyboard::InPlay(int index) const {
    if (index < 0 || index >= Count()) return false;
    if (FCellInPlay && !FCellInPlay(index)) return false;
    if (FBoard) return true;
    const QWidget *w = FPictures.at(index);
    return w->isVisibleTo(w->window()) && w->isEnabled();
}

int TGridKeyboard::IndexOf(QObject *watched) const {
    // The board stands for its current cell, so key events on it act on FCurrent.
    if (FBoard) return watched == FBoard ? FCurrent : -1;
    for (int i = 0; i < FPictures.size(); ++i)
        if (FPictures.at(i) == watched) return i;
    return -1;
}

// Walks cell by cell, skipping cells out of play, and stops at the edge without wrapping: from
// index 4 in 3 columns (row 1, col 1), Right gives 5; if 5 is out of play, col 3 is off the grid
// and the result is -1. Cells past Count in a short last row fail InPlay and are skipped the same
// way.
int TGridKeyboard::Step(int index, int dRow, int dCol) const {
    int row = index / FColumns;
    int col = index % FColumns;
    for (;;) {
        row += dRow;
        col += dCol;
        if (row < 0 || col < 0 || col >= FColumns || row >= Rows()) return -1;
        const int next = row * FColumns + col;
        if (InPlay(next)) return next;
    }
}

void TGridKeyboard::SetCurrent(int index) {
    // Out-of-range indices and the current one are ignored, so CurrentChanged fires only on a real
    // change.
    if (index < 0 || index >= Count() || index == FCurrent) return;
    FCurrent = index;
    UpdateTabChain();
    PlaceMark();
    emit CurrentChanged(FCurrent);
}

// The focus then moves to the new picture; its FocusIn finds the index already current and only
// places the mark.
void TGridKeyboard::MoveTo(int index) {
    SetCurrent(index);
    FocusCurrent();
}

void TGridKeyboard::FocusFirst() {
    for (int i = 0; i < Count(); ++i)
        if (InPlay(i)) {
            SetCurrent(i);
            FocusCurrent();
            return;
        }
}

void TGridKeyboard::FocusCurrent() {
    // In board mode the board takes the focus; in picture mode only a picture in play does. The
    // mark is placed either way and hides when no picture has the focus.
    QWidget *w = FBoard ? FBoard.data() : (InPlay(FCurrent) ? FPictures.at(FCurrent) : nullptr);
    if (w && w->isEnabled() && w->isVisibleTo(w->window())) w->setFocus(Qt::OtherFocusReason);
    PlaceMark();
}

void TGridKeyboard::UpdateTabChain() {
    // Only the marked picture is reached with Tab; the arrow keys do the rest.
    for (int i = 0; i < FPictures.size(); ++i)
        FPictures.at(i)->setFocusPolicy(i == FCurrent ? Qt::StrongFocus : Qt::ClickFocus);
}

void TGridKeyboard::PlaceMark() {
    if (FBoard) {
        if (!FMark) return;
        // Shown only with focus, a cell-rectangle callback and a current cell in play; the
        // geometry is set before showing so the mark never appears at a stale place.
        const bool show = FBoard->hasFocus() && FCellRect && InPlay(FCurrent);
        if (show) FMark->setGeometry(FCellRect(FCurrent / FColumns, FCurrent % FColumns));
        FMark->setVisible(show);
        if (show) FMark->raise();
        return;
    }
    QWidget *focused = nullptr;
    // The mark follows the picture that actually holds the focus, which need not be FCurrent.
    for (QWidget *w : FPictures)
        if (w->hasFocus()) focused = w;
    if (!focused) {
        if (FMark) FMark->hide();
        return;
    }
    // The mark lies over the picture, in the picture's parent.
    if (!FMark || FMark->parentWidget() != focused->parentWidget()) {
        // Pictures may sit in different parents; the mark is remade in the focused picture's
        // parent so that its geometry(), in parent coordinates, places it right. Deleting a null
        // QPointer does nothing.
        delete FMark;
        FMark = new TFocusMark(focused->parentWidget());
    }
    FMark->setGeometry(focused->geometry());
    FMark->show();
    FMark->raise();
}

bool TGridKeyboard::KeyEvent(QObject *watched, QEvent *event) {
    auto *ke = static_cast<QKeyEvent *>(event);
    const int key = ke->key();
    // Ctrl, Alt and Meta combinations pass on untouched, for both press and release.
    if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const int index = IndexOf(watched);
    if (event->type() == QEvent::KeyPress) {
        if (IsPickKey(key)) {
            // Only a first press arms the pick; an auto-repeat, such as a key held since it was
            // pressed elsewhere, is swallowed without arming.
            if (!ke->isAutoRepeat()) FPressedKey = key;
            return true;
        }
        int dRow = 0, dCol = 0;
        switch (key) {
        case Qt::Key_Left: dCol = -1; break;
        case Qt::Key_Right: dCol = 1; break;
        case Qt::Key_Up: dRow = -1; break;
        case Qt::Key_Down: dRow = 1; break;
        default: return false;
        }
        // Arrow keys are consumed even at an edge where Step gives -1, so they never move the
        // focus out of the grid.
        const int next = Step(index, dRow, dCol);
        if (next >= 0) MoveTo(next);
        return true;
    }
    // Key release.
    if (!IsPickKey(key)) return false;
    // Auto-repeat releases are swallowed without a pick; a real release clears FPressedKey whether
    // or not it picks.
    if (ke->isAutoRepeat()) return true;
    const bool pressedHere = FPressedKey == key;
    FPressedKey = 0;
    // InPlay is checked again, since the cell may have been hidden or taken out of play between
    // press and release.
    if (pressedHere && InPlay(index)) emit Picked(index);
    return true;
}

bool TGridKeyboard::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Key events of an unknown object fall through to the base filter.
        if (IndexOf(watched) >= 0) return KeyEvent(watched, event);
        break;
    case QEvent::FocusIn:
        if (!FBoard) {
            const int index = IndexOf(watched);
            // A click or Tab that focuses another picture makes it the current one.
            if (index >= 0 && index != FCurrent) SetCurrent(index);
        }
        PlaceMark();
        break;
    case QEvent::FocusOut:
        // Losing the focus between press and release cancels the pick.
        FPressedKey = 0;
        if (FMark) FMark->hide();
        break;
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::Hide:
        PlaceMark();
        break;
    default: break;
    }
    // Every other event, and every key event KeyEvent does not take, goes on to the watched
    // object.
    return QObject::eventFilter(watched, event);
}

} // namespace kog
