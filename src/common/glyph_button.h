#pragma once
// A push button with a glyph on the left and a word-wrapped caption.
#include "release_button.h"

#include <QPixmap>

namespace kog {

// TVELGlyphButton: a release button with a picture left of its word-wrapped caption.
class TVELGlyphButton : public TVELReleaseButton {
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
