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

    int TabIndex() const { return currentIndex(); }
    // Selects a tab as the program does: change, then click; selecting the
    // selected tab does nothing.
    void SetTabIndex(int index);
    void ClearTabs();

    // Called before the selection changes (old index); the change is never refused.
    std::function<void(int)> OnChange;
    // Called after the selection changed.
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace kog
