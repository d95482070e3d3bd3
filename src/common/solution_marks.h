#pragma once
// What a page shows after a wrong answer, so the player learns from it: a
// frame around a picture (the right one, and the one chosen instead) and a
// small note with the solution. Both carry their own colours, so they stay
// readable on any page colour the player picks.
#include <QLabel>

#include <cstdint>

class QPainter;
class QRectF;
class QSize;

namespace kog {

enum TSolutionMark : std::uint8_t {
    slmNone,   // no mark
    slmRight,  // the right picture: a solid green frame
    slmChosen, // the picture chosen instead: a dashed red frame
};

// What a mark says to a screen reader ("" for none).
QString SolutionMarkDescription(TSolutionMark Mark);
// Frames a picture of the given size (drawn over what the picture shows).
void PaintSolutionMark(QPainter &Painter, const QSize &Size, TSolutionMark Mark);
// Frames one character cell of a text: red, with a white outline that keeps
// it visible on dark and on red grounds alike.
void PaintCharacterMark(QPainter &Painter, const QRectF &Cell);

// A note with the solution: dark text on a pale yellow ground with a frame,
// hidden until it has something to say.
class TVELSolutionNote : public QLabel {
    Q_OBJECT
public:
    explicit TVELSolutionNote(QWidget *parent = nullptr);
    // Shows the text (and tells a screen reader); an empty text hides the note.
    void ShowSolution(const QString &Text);
    void Clear() { ShowSolution(QString()); }
};

} // namespace kog
