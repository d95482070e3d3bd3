#pragma once
// The small warning dialog "Achtung:" with a centred bold message and an OK
// button that closes it on release.
#include <QDialog>

class QLabel;

namespace kog {

class TVELReleaseButton;

// TfrmWarnung: a modal warning box of the program's own.
class TfrmWarnung : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWarnung(QWidget *parent = nullptr);
    QLabel *lblMsg = nullptr;
    TVELReleaseButton *bitbtnOK = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace kog
