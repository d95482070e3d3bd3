/*
 * Draws the marks that follow a wrong answer, a frame around a picture or around one character
 * cell, and shows the solution note; each painter is saved and restored around its drawing, so the
 * caller's pen, brush and hints stay as they were.
 */
#include "solution_marks.h"

#include <QAccessible>
#include <QPainter>
#include <QPen>
#include <QString>

namespace kog {

namespace {
const QColor RightColour(0, 160, 0);
const QColor ChosenColour(220, 0, 0);
constexpr qreal MarkWidth = 4.0;
} // namespace

// slmNone falls out of the switch to the empty string, so an unmarked picture adds nothing for a
// screen reader to say.
QString SolutionMarkDescription(TSolutionMark Mark) {
    switch (Mark) {
    case slmRight: return QStringLiteral("Das war das richtige Bild.");
    case slmChosen: return QStringLiteral("Dieses Bild wurde gewählt.");
    case slmNone: break;
    }
    return {};
}

void PaintSolutionMark(QPainter &Painter, const QSize &Size, TSolutionMark Mark) {
    if (Mark == slmNone) return;
    Painter.save();
    // Without antialiasing the frame lies on whole pixels: on a 100 × 80 picture the 4-pixel pen
    // runs along the rectangle from (2, 2) to (98, 78) and fills the outer 4 pixels of each edge.
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setBrush(Qt::NoBrush);
    // The frame lies inside the picture: neighbouring pictures stand only a
    // few pixels apart.
    const QRectF box = QRectF(0, 0, Size.width(), Size.height()).adjusted(MarkWidth / 2, MarkWidth / 2, -MarkWidth / 2, -MarkWidth / 2);
    if (Mark == slmRight) {
        Painter.setPen(QPen(RightColour, MarkWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        Painter.drawRect(box);
    } else {
        // Dashes on white: told apart from the right frame without colour too.
        Painter.setPen(QPen(Qt::white, MarkWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        Painter.drawRect(box);
        QPen dashes(ChosenColour, MarkWidth, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        // Dash lengths count in pen widths: 8 pixels of red, then 4 pixels where the white frame
        // drawn just before shows through.
        dashes.setDashPattern({2.0, 1.0});
        Painter.setPen(dashes);
        Painter.drawRect(box);
    }
    Painter.restore();
}

void PaintCharacterMark(QPainter &Painter, const QRectF &Cell) {
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(QPen(Qt::white, 5.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    Painter.drawRect(Cell);
    // Both pens run centred on the same rectangle, so the 3-pixel red leaves a 1-pixel white rim
    // on each side.
    Painter.setPen(QPen(ChosenColour, 3.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    Painter.drawRect(Cell);
    Painter.restore();
}

TVELSolutionNote::TVELSolutionNote(QWidget *parent) : QLabel(parent) {
    // The note's own style sheet wins over whatever colours the page gives
    // its texts.
    setStyleSheet(QStringLiteral("QLabel { background: #FFFFE1; color: #202020; border: 1px solid #404040; padding: 1px 4px; }"));
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    hide();
}

void TVELSolutionNote::ShowSolution(const QString &Text) {
    setText(Text);
    setAccessibleName(Text);
    // The change event goes out only for a shown text and only while an assistive-technology
    // client is active.
    setVisible(!Text.isEmpty());
    if (!Text.isEmpty() && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace kog
