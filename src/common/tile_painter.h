#pragma once
// TeCoverPaintBox: a paint box that covers its whole area with its source
// picture, tiled from the top left corner or stretched.
#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdint>

namespace kog {

// The raster operation used to draw the tiles, named after the block
// transfer operation it performs. Only tmdSrcCopy, a plain copy, is used by the game.
enum TVELImgTileMode : std::uint8_t {
    tmdBlackness, tmdDstInvert, tmdMergeCopy, tmdMergePaint, tmdNotSrcCopy,
    tmdNotSrcErase, tmdPatCopy, tmdPatInvert, tmdPatPaint, tmdSrcAnd,
    tmdSrcCopy, tmdSrcErase, tmdSrcInvert, tmdSrcPaint, tmdWhiteness
};

// Styles of the covering animation; the animation itself is never started in
// the game, its settings are only carried.
enum TeCoverStyle : std::uint8_t { cvsPoint, cvsLineTopDown, cvsLineBottomUp, cvsLineLeftRight, cvsLineRightLeft };

class TeCoverPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TeCoverPaintBox(QWidget *owner = nullptr);
    ~TeCoverPaintBox() override;

    // Tile the source picture (true) or stretch it over the whole area
    // (false). A new value repaints the control.
    bool TileIt() const { return FbTile; }
    void SetTileIt(bool value);

    // The source picture; a null or empty picture paints nothing. With a
    // size in device pixels, a picture larger than that is scaled to it once
    // here, and stretching starts from that copy (PreparedSource): a paint
    // at a new size then scales far fewer pixels.
    const QImage &ImageSource() const { return FImageSource; }
    void SetImageSource(const QImage &picture, const QSize &prepareFor = QSize());
    const QImage &PreparedSource() const { return FPrepared; }

    TVELImgTileMode CopyMode() const { return FCopyMode; }
    void SetCopyMode(TVELImgTileMode value);

    // Settings of the covering animation, carried only.
    std::uint32_t PointCount() const { return FCardPointCount; }
    void SetPointCount(std::uint32_t value) { FCardPointCount = value; }
    QColor CoverColor() const { return FCoverColor; }
    void SetCoverColor(const QColor &value) { FCoverColor = value; }
    int CoverPenWidth() const { return FCoverPenWidth; }
    void SetCoverPenWidth(int value) { FCoverPenWidth = value; }
    TeCoverStyle CoverStyle() const { return FCoverStyle; }
    void SetCoverStyle(TeCoverStyle value) { FCoverStyle = value; }
    bool CoverStop() const { return FCoverStop; }
    void SetCoverStop(bool value) { FCoverStop = value; }

    // Paints the control's content into an area of the given size: the tiles
    // (or the stretched picture), then the layer of the covering animation.
    void Paint(QPainter &painter, const QSize &size);
    // Covers the area with copies of the source picture: columns from the
    // left, each from the top; the tiles at the right and bottom edges are cut.
    void Tile(QPainter &painter, const QSize &size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Stretch(QPainter &painter, const QSize &size);

    TVELImgTileMode FCopyMode = tmdSrcCopy;
    bool FbTile = false;
    bool FbTileOn = true;
    QImage FImageSource;
    QImage FPrepared;
    std::uint32_t FCardPointCount = 1500;
    QColor FCoverColor{Qt::black};
    bool FPaintOn = false;
    int FCoverPenWidth = 5;
    TeCoverStyle FCoverStyle = cvsLineTopDown;
    bool FCoverStop = false;
    QImage FSaveBmp;

    // The source scaled to the last two stretched areas (in device pixels),
    // the latest first: a repaint at the same size copies it without scaling
    // again, and the window going from its small size to big mode and back
    // finds both sizes ready.
    QImage FScaled[2];
};

} // namespace kog
