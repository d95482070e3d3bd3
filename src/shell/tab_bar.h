#pragma once
// A tab bar that first reports a change of the selected tab and then a click,
// whether the player picks the tab or the program selects it.
//
// With the keyboard: Tab (or the accelerator of its caption) gives it the
// focus, the arrow keys, Home and End move a two-tone mark from tab to tab,
// and Enter or Space (on the key's release, as every button of the game)
// selects the marked tab. Moving the mark alone changes no exercise, so the
// player can pass over tabs without leaving the run. A click takes no focus.
#include <QTabBar>

#include <functional>

namespace kog {

// TVELTabSet: the tab bar of the exercises.
class TVELTabSet : public QTabBar {
    Q_OBJECT
public:
    explicit TVELTabSet(QWidget *parent = nullptr);

    // The selected tab; -1 while none is (an exercise without a tab is shown).
    int TabIndex() const { return FNoSelection ? -1 : currentIndex(); }
    // Selects a tab as the program does: change, then click; selecting the
    // selected tab does nothing.
    void SetTabIndex(int index);
    // No tab is selected from now until the next SetTabIndex; nothing is reported.
    void ClearSelection();
    void ClearTabs();
    // The tab the keyboard's mark is on (the selected one when the bar gets
    // the focus); -1 without tabs.
    int MarkedTab() const;

    // Called before the selection changes (old index); the change is never refused.
    std::function<void(int)> OnChange;
    // Called after the selection changed.
    std::function<void()> OnClick;

protected:
    // While no tab is selected, every tab is drawn unselected.
    void initStyleOption(QStyleOptionTab *option, int tabIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool FNoSelection = false;
    int FMarkedTab = -1;
    // Enter or Space pressed on the bar, whose release selects the marked tab.
    int FPressedKey = 0;
};

} // namespace kog
