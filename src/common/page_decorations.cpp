/*
 * Provides small page controls: a horizontal gradient copied from a cached pixmap of plain bands,
 * an ellipse, a painted picture, and a radio-button group inside a group box. Look roles are
 * stored as a bitmask in a dynamic property. The gradient renders its cache again only when size,
 * pixel ratio or colours change. The picture hands its painter function the widget's size both in
 * paintEvent and in Render. MarkLook ORs new roles into those a control already has, so marks add
 * up.
 */
#include "page_decorations.h"

#include "ui_helpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kog {

// ---------------------------------------------------------------- gradient

TVELGradientPanel::TVELGradientPanel(QWidget *parent) : QWidget(parent) {
    // The bands cover the whole panel: what lies beneath is never painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TVELGradientPanel::SetColors(const QColor &start, const QColor &end) {
    FStart = start;
    FEnd = end;
    // Dropping the cache makes the next paintEvent render the bands in the new colours.
    FCache = QPixmap();
    update();
}

// The same count Render uses: one band per pixel up to MaxBands, and at least 1 even at zero
// width.
int TVELGradientPanel::BandCount() const { return std::clamp(width(), 1, MaxBands); }

QPixmap TVELGradientPanel::Render(const QSize &size, qreal devicePixelRatio) const {
    QPixmap pm((QSizeF(size) * devicePixelRatio).toSize());
    pm.setDevicePixelRatio(devicePixelRatio);
    QPainter p(&pm);
    const int w = size.width();
    const int bands = std::clamp(w, 1, MaxBands);
    for (int i = 0; i < bands; ++i) {
        // Band i runs from its share of the width to the next one; the
        // colour steps evenly from the start to the end colour.
        const int x0 = i * w / bands;
        // Integer division spreads the remainder: width 250 in 100 bands gives band 0 over 0..2
        // and band 1 over 2..5, and the last band always ends exactly at w.
        const int x1 = (i + 1) * w / bands;
        // t runs from 0 at the first band to 1 at the last, so both end colours appear exactly; a
        // single band gets the start colour.
        const double t = bands > 1 ? double(i) / (bands - 1) : 0.0;
        // Only red, green and blue are interpolated; the bands are opaque, as WA_OpaquePaintEvent
        // requires.
        const QColor c(qRound(FStart.red() + t * (FEnd.red() - FStart.red())),
                       qRound(FStart.green() + t * (FEnd.green() - FStart.green())),
                       qRound(FStart.blue() + t * (FEnd.blue() - FStart.blue())));
        p.fillRect(QRect(x0, 0, x1 - x0, size.height()), c);
    }
    return pm;
}

void TVELGradientPanel::paintEvent(QPaintEvent *event) {
    const qreal dpr = devicePixelRatioF();
    // Rendered again when missing, after a resize, or on a screen with another pixel ratio.
    if (FCache.isNull() || FCache.deviceIndependentSize() != QSizeF(size()) || FCache.devicePixelRatio() != dpr)
        FCache = Render(size(), dpr);
    QPainter p(this);
    const QRect r = event->rect();
    // Only the exposed rectangle is copied; the source is in device pixels, so at ratio 2.0 an
    // exposed 10x10 area at 5, 5 reads 20x20 pixels from 10, 10.
    p.drawPixmap(r, FCache, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
}

// ---------------------------------------------------------------- ellipse

TVELShape::TVELShape(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void TVELShape::SetBrushColor(const QColor &c) {
    FBrush = c;
    update();
}

void TVELShape::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(FBrush.darker(130), 2));
    p.setBrush(FBrush);
    // Inset by 1 so the 2-pixel pen, centred on the path, stays inside the widget.
    p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
}

// ---------------------------------------------------------------- radio group

TVELRadioGroup::TVELRadioGroup(const QString &caption, const QStringList &items, int columns, QWidget *parent)
    : QWidget(parent) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FBox = new QGroupBox(caption, this);
    outer->addWidget(FBox);
    auto *grid = new QGridLayout(FBox);
    grid->setContentsMargins(4, 2, 4, 2);
    // Items fill row by row: 5 items in 2 columns take rows 0 to 2, the fifth alone in row 2,
    // column 0.
    const int cols = std::max(1, columns);
    for (int i = 0; i < items.size(); ++i) {
        auto *rb = new QRadioButton(items.at(i), FBox);
        // The items may be padded for the layout; the name is not.
        NameByCaption(rb, items.at(i));
        rb->setObjectName(QStringLiteral("item%1").arg(i));
        grid->addWidget(rb, i / cols, i % cols);
        FButtons << rb;
        // clicked is not emitted by setChecked, so SetItemIndex never raises Clicked.
        connect(rb, &QRadioButton::clicked, this, &TVELRadioGroup::Clicked);
    }
}

int TVELRadioGroup::ItemIndex() const {
    for (int i = 0; i < FButtons.size(); ++i)
        if (FButtons.at(i)->isChecked()) return i;
    return -1;
}

void TVELRadioGroup::SetItemIndex(int index) {
    // An out-of-range index is ignored; this never unchecks every button.
    if (index >= 0 && index < FButtons.size()) FButtons.at(index)->setChecked(true);
}

int TVELRadioGroup::Count() const { return static_cast<int>(FButtons.size()); }

// QList::value gives nullptr for an index out of range.
QRadioButton *TVELRadioGroup::Button(int index) const { return FButtons.value(index); }

// ---------------------------------------------------------------- painted picture

TVELPaintedPicture::TVELPaintedPicture(QWidget *parent, TPainterFn painter)
    : QWidget(parent), FPainter(std::move(painter)) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TVELPaintedPicture::SetPainter(TPainterFn painter) {
    FPainter = std::move(painter);
    update();
}

void TVELPaintedPicture::SetClickable(bool clickable) {
    // Making it not clickable again also brings back the arrow cursor.
    setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QImage TVELPaintedPicture::Render(qreal devicePixelRatio) const {
    // Paints into a transparent image through the same painter function as paintEvent, with the
    // size scaled by the pixel ratio.
    QImage img(size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(devicePixelRatio);
    img.fill(Qt::transparent);
    if (FPainter) {
        QPainter p(&img);
        FPainter(p, size());
    }
    return img;
}

void TVELPaintedPicture::paintEvent(QPaintEvent *) {
    if (!FPainter) return;
    // Painting through the widget's own painter draws at the screen's pixel
    // density: a picture stays crisp on a HiDPI screen.
    QPainter p(this);
    FPainter(p, size());
}

void TVELPaintedPicture::mouseReleaseEvent(QMouseEvent *event) {
    QWidget::mouseReleaseEvent(event);
    // Only a left-button release inside the picture counts, so a press dragged out and released
    // elsewhere gives no Clicked.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

namespace {
const char *const LookProperty = "kogLook";
} // namespace

void MarkLook(QWidget *Page, std::initializer_list<std::pair<const char *, int>> Roles) {
    // Names with no matching child below Page are skipped without notice.
    for (const auto &[Name, Role] : Roles)
        if (QWidget *w = Page->findChild<QWidget *>(QString::fromLatin1(Name))) MarkLook(w, Role);
}

// Roles are ORed into the existing ones: lrBackground then lrText leaves 3.
void MarkLook(QWidget *Control, int Roles) { Control->setProperty(LookProperty, LookRoles(Control) | Roles); }

int LookRoles(const QWidget *Control) { return Control->property(LookProperty).toInt(); }

} // namespace kog
