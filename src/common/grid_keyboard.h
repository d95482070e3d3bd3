#pragma once
// TGridKeyboard: keyboard play for a grid of pictures or a board of cells.
// The arrow keys move a visible mark over the cells (skipping cells that are
// not in play), Space or Enter picks the marked cell: the page does what a
// click on it does. The pick happens on the key's release, and only for a
// key pressed on the grid, so the release of an Enter pressed elsewhere (the
// next-button, a dialog) never answers.
//
// Two layouts:
// - pictures that are widgets of their own, row by row in a number of
//   columns; each takes the focus itself, a hidden or disabled one is not in
//   play; only the marked picture is in the Tab chain;
// - cells painted inside one board widget, which takes the focus; the mark
//   is drawn over the marked cell while the board has the focus.
#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

class QPainter;

namespace kog {

// The two-tone frame of the keyboard's focus: a black frame with light
// dashes on it, drawn inside Box. One of the two tones stands out from any
// colour below it (black from light ones by at least 3:1, the light dashes
// from dark ones), so the mark shows on every picture and page colour.
void PaintFocusMark(QPainter &Painter, const QRect &Box, int Width = 3);
// The darker tone of the mark, against which its contrast is measured.
QColor FocusMarkDarkColor();
QColor FocusMarkLightColor();

// The visible mark over a cell: the two-tone frame above; it lets every
// mouse event through.
class TFocusMark : public QWidget {
    Q_OBJECT
public:
    explicit TFocusMark(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Gives a control (a radio button, a check box) the two-tone mark around it
// while it has the keyboard's focus: the style's own focus frame hardly shows
// on the colours a player may choose for the page.
void ShowFocusMarkOn(QWidget *Control);

class TGridKeyboard : public QObject {
    Q_OBJECT
public:
    // Pictures that take the focus themselves.
    TGridKeyboard(const QList<QWidget *> &pictures, int columns, QObject *parent = nullptr);
    // A board whose cells are painted inside it; the layout comes with SetCells.
    explicit TGridKeyboard(QWidget *board, QObject *parent = nullptr);

    // The board's cells: rows x columns, each at cellRect(row, col) in the
    // board's widget coordinates. The mark goes back to the first cell.
    void SetCells(int rows, int columns, std::function<QRect(int row, int col)> cellRect);
    // Cells of a board that are not in play (by default every cell is).
    void SetCellInPlay(std::function<bool(int index)> inPlay);

    int Rows() const;
    int Columns() const { return FColumns; }
    int Count() const;
    // The marked cell, row * Columns() + column.
    int Current() const { return FCurrent; }
    void SetCurrent(int index);
    // Marks the first cell in play and gives it the focus ("ready for an answer").
    void FocusFirst();
    // Gives the marked cell (or the board) the focus.
    void FocusCurrent();
    // The mark over the marked cell (tests look at it).
    const TFocusMark *Mark() const { return FMark; }

signals:
    // Space or Enter picked the marked cell.
    void Picked(int index);
    void CurrentChanged(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool InPlay(int index) const;
    int IndexOf(QObject *watched) const;
    // The next cell in play from `index` in direction (dRow, dCol); -1 when none.
    int Step(int index, int dRow, int dCol) const;
    void MoveTo(int index);
    void PlaceMark();
    void UpdateTabChain();
    bool KeyEvent(QObject *watched, QEvent *event);

    QList<QWidget *> FPictures;
    QPointer<QWidget> FBoard;
    int FRows = 0;
    int FColumns = 1;
    std::function<QRect(int, int)> FCellRect;
    std::function<bool(int)> FCellInPlay;
    int FCurrent = 0;
    int FPressedKey = 0;
    QPointer<TFocusMark> FMark;
};

} // namespace kog
