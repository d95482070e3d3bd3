#pragma once
// The small notice dialog: a centred bold text and an OK button. It closes on
// the release of a key or mouse button, never on the press, so a key still
// held from the previous screen cannot dismiss it unseen. The button follows
// the release policy of every button (TVELReleaseButton) and takes any key.
#include "release_button.h"

#include <QDialog>
#include <functional>

class QLabel;

namespace kog {

// TfrmDialg1: the small notice window with a caption, a text and an OK button.
class TfrmDialg1 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDialg1(QWidget *parent = nullptr);

    QLabel *lblAnzg = nullptr;
    TVELReleaseButton *btnBitOK = nullptr;

    // Called with the dialog once ShowDialg1 has it on screen (tests drive it from here).
    static std::function<void(TfrmDialg1 *)> OnShown;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// Creates the dialog, shows Text under the window caption Caption modally and
// destroys it again.
void ShowDialg1(const QString &Caption, const QString &Text);

} // namespace kog
