/*
 * Helpers that size fonts in pixels and to boxes, colour controls, place windows on the primary
 * screen, make HiDPI pixmaps and give controls spoken names. Every accessibility change event
 * passes TellAssistiveTechnology, which hands it to Qt and then to the single registered observer,
 * if any.
 */
#include "ui_helpers.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace kog {

// 12 points give 16 pixels and 9 points give 12; 10 points (13.33) round to 13.
int PointsToPixels(double pointSize) { return qRound(pointSize * 96.0 / 72.0); }

QFont MakeFont(const char *family, int pointSize, bool bold, bool italic) {
    return MakeFontPx(family, PointsToPixels(pointSize), bold, italic);
}

QFont MakeFontPx(const char *family, int pixelSize, bool bold, bool italic) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont FittedFont(const QFont &font, const QString &text, const QSize &box) {
    QFont f = font;
    // A font sized in points is converted at the same 96 dots per inch; '&' accelerator marks are
    // not drawn, so they are not measured.
    int px = f.pixelSize() > 0 ? f.pixelSize() : PointsToPixels(f.pointSizeF());
    const QString plain = QString(text).remove(QLatin1Char('&'));
    // Shrinks one pixel at a time and stops at the first size that fits; when none fits down to 7
    // pixels, the font comes back at 7. A font starting at 6 pixels or less is returned unchanged.
    while (px > 6) {
        f.setPixelSize(px);
        const QFontMetrics fm(f);
        const QRect r = fm.boundingRect(QRect(QPoint(0, 0), box), Qt::AlignCenter | Qt::TextWordWrap, plain);
        // A word wider than the box is cut, not wrapped: each word must fit.
        int widest = 0;
        for (const QString &word : plain.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            widest = std::max(widest, fm.horizontalAdvance(word));
        // The height may exceed the box by up to 2 pixels, both for one line and for the wrapped
        // block.
        if (r.width() <= box.width() && widest <= box.width() && fm.height() <= box.height() + 2 &&
            r.height() <= box.height() + 2)
            break;
        --px;
    }
    return f;
}

void FitLabelFont(QWidget *label, const QString &text) {
    label->setFont(FittedFont(label->font(), text, label->contentsRect().size()));
}

void SetBackground(QWidget *w, const QColor &c) {
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
}

void SetTextColor(QWidget *w, const QColor &c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    w->setPalette(pal);
}

void CenterOnScreen(QWidget *w) {
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        w->move(screen->availableGeometry().center() - QPoint(w->width() / 2, w->height() / 2));
}

void ShrinkToScreen(QWidget *w) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // The window manager's title bar and borders, in the game's pixels.
    const QSize frame = (QSizeF(16, 40) / screen->devicePixelRatio()).toSize();
    const QSize room = screen->availableGeometry().size() - frame;
    if (!room.isValid() || room.isEmpty()) return;
    // The minimum size wins over the room left, so a window can still exceed the screen area; an
    // unchanged size neither resizes nor moves the window.
    const QSize fitted = w->size().boundedTo(room).expandedTo(w->minimumSize());
    if (fitted == w->size()) return;
    w->resize(fitted);
    // A window as high as the screen opens in its middle, its title bar on
    // the screen (left to itself it may open with the title bar above it).
    CenterOnScreen(w);
}

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

QPixmap HiDpiPixmap(const QSize &size) {
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    // A zero size is raised to 1 × 1, as a pixmap with no pixels is null; at ratio 1.5 a 20 × 20
    // request gives 30 × 30 device pixels that paint as 20 × 20.
    QPixmap pm((QSizeF(size.expandedTo(QSize(1, 1))) * dpr).toSize());
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    return pm;
}

QPixmap CheckMarkGlyph(int size) {
    QPixmap pm = HiDpiPixmap(QSize(size, size));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // The stroke is at least 2 pixels, s / 6.5 above 13: a 26-pixel glyph gets a 4-pixel tick.
    p.setPen(QPen(QColor(20, 140, 20), qMax(2.0, s / 6.5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{QPointF(s * 0.15, s * 0.55), QPointF(s * 0.4, s * 0.8), QPointF(s * 0.85, s * 0.2)});
    return pm;
}

QString SpokenCaption(const QString &caption) {
    QString s = caption;
    // "&&" is a real ampersand, a single "&" marks the accelerator.
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    s = s.simplified();
    static const QRegularExpression leader(QStringLiteral("(\\s*\\.){2,}$|\\s*…$"));
    s.remove(leader);
    return s;
}

void NameByCaption(QWidget *w, const QString &caption) {
    if (w) w->setAccessibleName(SpokenCaption(caption));
}

namespace {
// Null until set; SetAccessibleObserver replaces it, so only one observer sees the events.
TAccessibleObserver AccessibleObserver = nullptr;
} // namespace

void SetAccessibleObserver(TAccessibleObserver observer) { AccessibleObserver = observer; }

void TellAssistiveTechnology(QAccessibleEvent *event) {
    QAccessible::updateAccessibility(event);
    if (AccessibleObserver) AccessibleObserver(event);
}

void SetSpokenName(QWidget *w, const QString &name) {
    // An unchanged name sends no event, so repeated calls do not make a screen reader say it
    // again.
    if (!w || w->accessibleName() == name) return;
    w->setAccessibleName(name);
    QAccessibleEvent event(w, QAccessible::NameChanged);
    TellAssistiveTechnology(&event);
}

void SetSpokenDescription(QWidget *w, const QString &description) {
    if (!w || w->accessibleDescription() == description) return;
    w->setAccessibleDescription(description);
    QAccessibleEvent event(w, QAccessible::DescriptionChanged);
    TellAssistiveTechnology(&event);
}

} // namespace kog
