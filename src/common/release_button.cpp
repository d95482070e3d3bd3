#include "release_button.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace kog {

void TVELReleaseButton::keyPressEvent(QKeyEvent *event) {
    // Swallow the press: Enter, Space and the like act on release only.
    event->accept();
}

void TVELReleaseButton::keyReleaseEvent(QKeyEvent *event) {
    event->accept();
    if (!event->isAutoRepeat()) emit Released();
}

void TVELReleaseButton::mouseReleaseEvent(QMouseEvent *event) {
    QPushButton::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Released();
}

} // namespace kog
