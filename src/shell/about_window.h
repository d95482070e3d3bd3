#pragma once
// The about window: program picture, title, version and two lines on the game.
#include <QDialog>

class QLabel;
class QPushButton;

namespace kog {

// TAboutBoxKOG: the modal "Info" window of the help menu.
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
