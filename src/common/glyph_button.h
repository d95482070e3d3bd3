#pragma once
// A push button with a glyph on the left and a word-wrapped caption.
#include <QPixmap>
#include <QPushButton>

namespace kog {

// TVELGlyphButton: a push button with a picture left of its word-wrapped caption.
class TVELGlyphButton : public QPushButton {
    Q_OBJECT
public:
    explicit TVELGlyphButton(const QString &caption, QWidget *parent = nullptr);
    void SetGlyph(const QPixmap &glyph);
    // Gap in pixels between glyph and caption.
    void SetSpacing(int spacing);
    int Spacing() const { return FSpacing; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap FGlyph;
    int FSpacing = 4;
};

// The arrow glyph of the next-button.
QPixmap NextButtonGlyph();

} // namespace kog
