#pragma once
// The about window and the warning dialog.
#include <QDialog>
#include <QPushButton>

class QLabel;

namespace kog {

// A button that acts on release only: a key released while it has the focus,
// or the mouse released over it. The press alone does nothing.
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

class TfrmWarnung : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWarnung(QWidget *parent = nullptr);
    QLabel *lblMsg = nullptr;
    TVELReleaseButton *bitbtnOK = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

class TAboutBoxKOG : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBoxKOG(QWidget *parent = nullptr);
    QLabel *ProgramIcon = nullptr;
    QLabel *ProductName = nullptr;
    QLabel *Version = nullptr;
    QLabel *Comments = nullptr;
    QPushButton *OKButton = nullptr;
};

} // namespace kog
