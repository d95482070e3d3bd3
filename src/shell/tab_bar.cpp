#include "tab_bar.h"

#include "grid_keyboard.h"
#include "release_button.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionTab>

namespace kog {

TVELTabSet::TVELTabSet(QWidget *parent) : QTabBar(parent) {
    // Reached with Tab; a click selects a tab without taking the focus.
    setFocusPolicy(Qt::TabFocus);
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
    // The keyboard's mark is drawn over the tabs, not the style's frame.
    option->state &= ~QStyle::State_HasFocus;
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

int TVELTabSet::MarkedTab() const {
    if (count() == 0) return -1;
    return qBound(0, FMarkedTab < 0 ? qMax(0, TabIndex()) : FMarkedTab, count() - 1);
}

void TVELTabSet::keyPressEvent(QKeyEvent *event) {
    int to = -1;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: to = MarkedTab() - 1; break;
    case Qt::Key_Right:
    case Qt::Key_Down: to = MarkedTab() + 1; break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = count() - 1; break;
    default:
        if (TVELReleaseButton::IsPushKey(event->key()) &&
            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            if (!event->isAutoRepeat()) FPressedKey = event->key();
            return;
        }
        // Every other key goes on to the window (shortcuts, the menu).
        event->ignore();
        return;
    }
    if (count() > 0) FMarkedTab = qBound(0, to, count() - 1);
    update();
}

void TVELTabSet::keyReleaseEvent(QKeyEvent *event) {
    // Only the release of a key pressed here selects: an Enter that was
    // pressed in a dialog and released after the focus came back does not.
    if (event->isAutoRepeat() || event->key() != FPressedKey) {
        event->ignore();
        return;
    }
    FPressedKey = 0;
    SetTabIndex(MarkedTab());
}

void TVELTabSet::focusInEvent(QFocusEvent *event) {
    QTabBar::focusInEvent(event);
    // The mark starts on the selected tab.
    FMarkedTab = TabIndex();
    FPressedKey = 0;
    update();
}

void TVELTabSet::focusOutEvent(QFocusEvent *event) {
    QTabBar::focusOutEvent(event);
    FPressedKey = 0;
    update();
}

void TVELTabSet::paintEvent(QPaintEvent *event) {
    QTabBar::paintEvent(event);
    if (!hasFocus() || count() == 0) return;
    QPainter p(this);
    PaintFocusMark(p, tabRect(MarkedTab()), 2);
}

} // namespace kog
