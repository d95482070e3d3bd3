#include "glyph_button.h"

#include "ui_helpers.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kog {

TVELGlyphButton::TVELGlyphButton(const QString &caption, QWidget *parent) : TVELReleaseButton(caption, parent) {}

void TVELGlyphButton::SetGlyph(const QPixmap &glyph) {
    FGlyph = glyph;
    update();
}

void TVELGlyphButton::SetSpacing(int spacing) {
    FSpacing = spacing;
    update();
}

void TVELGlyphButton::paintEvent(QPaintEvent *) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButton, opt);
    const QRect r = rect().adjusted(6, 4, -6, -4);
    int x = r.left();
    if (!FGlyph.isNull()) {
        // The glyph's size on screen: a picture drawn for a scaled screen has
        // more pixels than it covers.
        const QSize glyph = FGlyph.deviceIndependentSize().toSize();
        p.drawPixmap(QRect(QPoint(x, r.top() + (r.height() - glyph.height()) / 2), glyph), FGlyph);
        x += glyph.width() + FSpacing;
    }
    // The caption keeps its font unless a word would be cut at the edges
    // (the font's width differs with the screen's scale).
    const QRect textRect(x, r.top(), r.right() - x, r.height());
    p.setFont(FittedFont(font(), text(), textRect.size()));
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                         : palette().color(QPalette::Disabled, QPalette::ButtonText));
    p.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, text());
}

QPixmap NextButtonGlyph() {
    QPixmap pm = HiDpiPixmap(QSize(22, 22));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 90, 0), 1));
    p.setBrush(QColor(40, 180, 40));
    QPolygonF arrow;
    arrow << QPointF(2, 7) << QPointF(11, 7) << QPointF(11, 2) << QPointF(20, 11) << QPointF(11, 20)
          << QPointF(11, 15) << QPointF(2, 15);
    p.drawPolygon(arrow);
    return pm;
}

} // namespace kog
