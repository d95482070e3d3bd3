#pragma once
// A push button that acts on release only: a key released while it has the
// focus, or the mouse released over it. The press alone does nothing.
#include <QPushButton>

namespace kog {

// TVELReleaseButton: a button that acts when the key or mouse button is released.
class TVELReleaseButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    void Released();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace kog
