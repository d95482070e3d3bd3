/*
 * Paints a widget's area from one source picture, either repeated as tiles under a raster
 * operation chosen by the copy mode, or stretched over the area from a possibly down-scaled copy.
 * Paint clips to the area and picks tiling or stretching, then lays the held overlay image, if
 * any, on top as a plain copy. Stretching keeps its last two scaled results, which a new source
 * picture empties.
 */
#include "tile_painter.h"

#include <QPainter>

#include <utility>

namespace kog {

namespace {

// How one tile is put down for a copy mode. The pattern operations use the
// paint box's brush, a solid white as on a fresh canvas.
struct TTileOp {
    // Fill paints each tile's rectangle with FillColor; DrawSource draws the source picture into
    // it; Mode is set on the painter for either.
    enum TKind { DrawSource, Fill } Kind;
    QPainter::CompositionMode Mode;
    QColor FillColor;
};

// With the brush fixed to white, the pattern modes reduce to fills: white | anything is white,
// white ^ dst is the inverted destination, and src & white is the source itself, so tmdMergeCopy
// is a plain source copy.
TTileOp TileOpOf(TVELImgTileMode mode, QPainter::CompositionMode current) {
    using M = QPainter::CompositionMode;
    switch (mode) {
    case tmdBlackness: return {TTileOp::Fill, M::CompositionMode_Source, Qt::black};
    case tmdWhiteness: return {TTileOp::Fill, M::CompositionMode_Source, Qt::white};
    case tmdPatCopy: return {TTileOp::Fill, M::CompositionMode_Source, Qt::white};    // brush
    case tmdPatPaint: return {TTileOp::Fill, M::CompositionMode_Source, Qt::white};   // brush | ~src | dst
    case tmdPatInvert: return {TTileOp::Fill, M::RasterOp_NotDestination, Qt::white}; // brush ^ dst
    case tmdDstInvert: return {TTileOp::Fill, M::RasterOp_NotDestination, Qt::white};
    case tmdMergeCopy: return {TTileOp::DrawSource, M::CompositionMode_Source, {}};   // src & brush
    case tmdSrcCopy: return {TTileOp::DrawSource, M::CompositionMode_Source, {}};
    case tmdNotSrcCopy: return {TTileOp::DrawSource, M::RasterOp_NotSource, {}};
    case tmdSrcAnd: return {TTileOp::DrawSource, M::RasterOp_SourceAndDestination, {}};
    case tmdSrcPaint: return {TTileOp::DrawSource, M::RasterOp_SourceOrDestination, {}};
    case tmdSrcInvert: return {TTileOp::DrawSource, M::RasterOp_SourceXorDestination, {}};
    case tmdSrcErase: return {TTileOp::DrawSource, M::RasterOp_SourceAndNotDestination, {}};
    case tmdNotSrcErase: return {TTileOp::DrawSource, M::RasterOp_NotSourceAndNotDestination, {}};
    case tmdMergePaint: return {TTileOp::DrawSource, M::RasterOp_NotSourceOrDestination, {}};
    }
    return {TTileOp::DrawSource, current, {}}; // an undefined value keeps the painter's operation
}

} // namespace

TeCoverPaintBox::TeCoverPaintBox(QWidget *owner) : QWidget(owner) {}

TeCoverPaintBox::~TeCoverPaintBox() = default;

void TeCoverPaintBox::SetTileIt(bool value) {
    if (FbTile == value) return;
    FbTile = value;
    update();
}

void TeCoverPaintBox::SetImageSource(const QImage &picture, const QSize &prepareFor) {
    FImageSource = picture;
    // A default or empty prepareFor keeps the picture; otherwise only a larger picture is scaled,
    // ignoring its aspect ratio: 4000 × 3000 for 1920 × 1080 becomes exactly 1920 × 1080, while
    // 1000 × 800 is kept.
    const bool larger = prepareFor.isValid() && !prepareFor.isEmpty() &&
                        (picture.width() > prepareFor.width() || picture.height() > prepareFor.height());
    FPrepared = larger ? picture.scaled(prepareFor, Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : picture;
    // The cached scalings came from the old picture and would otherwise still be drawn.
    for (QImage &scaled : FScaled) scaled = QImage();
    update();
}

void TeCoverPaintBox::SetCopyMode(TVELImgTileMode value) {
    if (FCopyMode == value) return;
    FCopyMode = value;
    update();
}

void TeCoverPaintBox::Paint(QPainter &painter, const QSize &size) {
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), size), Qt::IntersectClip);
    if (FbTile) Tile(painter, size);
    else Stretch(painter, size);
    FbTileOn = false;
    if (!FSaveBmp.isNull()) {
        // The overlay replaces the pixels under it instead of blending with them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), FSaveBmp);
    }
    FbTileOn = true;
    painter.restore();
}

void TeCoverPaintBox::Tile(QPainter &painter, const QSize &size) {
    if (FImageSource.isNull()) return;
    // The step between tiles is the picture's size; a picture of no width or
    // height would never move the loop on, so it paints nothing.
    const QSize step = (QSizeF(FImageSource.size()) / FImageSource.devicePixelRatio()).toSize();
    if (step.width() <= 0 || step.height() <= 0) return;
    const TTileOp op = TileOpOf(FCopyMode, painter.compositionMode());
    painter.save();
    painter.setCompositionMode(op.Mode);
    // A 200 × 100 source at device pixel ratio 2 steps by 100 × 50; with a width of 250, columns
    // start at 0, 100 and 200, and the last is cut at 250 by the clip Paint sets.
    for (int x = 0; x <= size.width(); x += step.width()) {
        for (int y = 0; y <= size.height(); y += step.height()) {
            const QRect target(QPoint(x, y), step);
            if (op.Kind == TTileOp::Fill) painter.fillRect(target, op.FillColor);
            else painter.drawImage(target, FImageSource);
        }
    }
    painter.restore();
}

void TeCoverPaintBox::Stretch(QPainter &painter, const QSize &size) {
    if (FPrepared.isNull() || size.isEmpty()) return;
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // The cache is keyed by device pixels and ratio: a 400 × 300 area at ratio 2 needs an 800 ×
    // 600 image marked with ratio 2, which then draws at 400 × 300.
    const QSize pixels = (QSizeF(size) * dpr).toSize();
    const auto fits = [&](const QImage &scaled) {
        return !scaled.isNull() && scaled.size() == pixels && scaled.devicePixelRatio() == dpr;
    };
    // A hit in the second slot only swaps the slots; a miss moves the latest scaling to the second
    // slot and scales anew into the first. Painting at 800 × 600, then 1600 × 1200, then 800 × 600
    // scales twice and swaps on the third paint.
    if (!fits(FScaled[0])) {
        if (fits(FScaled[1])) {
            std::swap(FScaled[0], FScaled[1]);
        } else {
            FScaled[1] = std::move(FScaled[0]);
            FScaled[0] = FPrepared.size() == pixels
                             ? FPrepared
                             : FPrepared.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            if (FScaled[0].devicePixelRatio() != dpr) FScaled[0].setDevicePixelRatio(dpr);
        }
    }
    painter.drawImage(QPointF(0, 0), FScaled[0]);
}

void TeCoverPaintBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    Paint(painter, size());
}

} // namespace kog
