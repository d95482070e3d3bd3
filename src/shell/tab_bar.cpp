#include "tab_bar.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyleOptionTab>

namespace kog {

TVELTabSet::TVELTabSet(QWidget *parent) : QTabBar(parent) {
    setFocusPolicy(Qt::NoFocus);
    setDrawBase(false);
    setExpanding(false);
    setUsesScrollButtons(false);
}

void TVELTabSet::SetTabIndex(int index) {
    if (index == TabIndex() || index < 0 || index >= count()) return;
    if (OnChange) OnChange(TabIndex());
    FNoSelection = false;
    {
        const QSignalBlocker block(this);
        setCurrentIndex(index);
    }
    update();
    if (OnClick) OnClick();
}

void TVELTabSet::ClearSelection() {
    FNoSelection = true;
    update();
}

void TVELTabSet::initStyleOption(QStyleOptionTab *option, int tabIndex) const {
    QTabBar::initStyleOption(option, tabIndex);
    if (!FNoSelection) return;
    option->state &= ~QStyle::State_Selected;
    option->selectedPosition = QStyleOptionTab::NotAdjacent;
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
