#include "tab_bar.h"

#include <QMouseEvent>
#include <QSignalBlocker>

namespace kog {

TVELTabSet::TVELTabSet(QWidget *parent) : QTabBar(parent) {
    setFocusPolicy(Qt::NoFocus);
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
}

void TVELTabSet::SetTabIndex(int index) {
    if (index == currentIndex() || index < 0 || index >= count()) return;
    if (OnChange) OnChange(currentIndex());
    {
        const QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    update();
    if (OnClick) OnClick();
}

void TVELTabSet::ClearTabs() {
    const QSignalBlocker block(this);
    while (count() > 0) removeTab(0);
}

void TVELTabSet::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return;
    const int index = tabAt(event->position().toPoint());
    if (index >= 0) SetTabIndex(index);
}

void TVELTabSet::wheelEvent(QWheelEvent *event) { event->ignore(); }

void TVELTabSet::keyPressEvent(QKeyEvent *event) { event->ignore(); }

} // namespace kog
