/*
 * Paints the whole area in its colour on every paint event, and on every resize stretches each
 * added filling control to cover the area.
 */
#include "client_area.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace kog {

TClientArea::TClientArea(QWidget *parent) : QWidget(parent) {
    // The area paints every pixel itself: nothing beneath it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TClientArea::SetColor(const QColor &color) {
    if (color == FColor) return;
    FColor = color;
    QRegion free(rect());
    // A visible exercise area is cut out of the repaint region, so a colour change repaints only
    // what lies around it.
    if (FExerciseArea && FExerciseArea->isVisible()) free -= QRegion(FExerciseArea->geometry());
    update(free);
}

void TClientArea::AddFilling(QWidget *control) {
    FFillings.append(control);
    control->setGeometry(rect());
}

void TClientArea::paintEvent(QPaintEvent *event) {
    QPainter p(this);
    p.fillRect(event->rect(), FColor);
}

void TClientArea::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    for (QWidget *w : FFillings) w->setGeometry(rect());
}

} // namespace kog
