#pragma once
// A tab bar that first reports a change of the selected tab and then a click,
// whether the player picks the tab or the program selects it.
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

private:
    bool FNoSelection = false;
};

} // namespace kog
