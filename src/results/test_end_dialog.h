#pragma once
// The dialog at the end of a timed run: tells the player that the time is up,
// shows the score and asks whether to store the result. For the first second
// neither its buttons nor the Enter key close it, so a key press still meant
// for the exercise cannot decide the question.
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace kog {

// TfmTstEnde: the dialog at the end of a timed run: the score and the choice to store it.
class TfmTstEnde : public QDialog {
    Q_OBJECT
public:
    explicit TfmTstEnde(QWidget *parent = nullptr);

    // Fills the score and the run length texts; called once before showing.
    void SetAnzeigeWerte(double KZ, int CntDwnSec);
    bool ShallStore() const { return FShallStore; }
    double KZ() const { return FKZ; }
    int CntDwnSec() const { return FCntDwnSec; }
    int HelpContext() const { return FHelpContext; }

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblKZBeschrbg = nullptr;
    QLabel *lblKZ = nullptr;
    QLabel *lblKZOld = nullptr;
    QLabel *Label2 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QTimer *tmrZumachErlaub = nullptr;
    bool FZumachErlaub = false;

public slots:
    void tmrZumachErlaubTimer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void BitBtn1Click();
    void BitBtn2Click();

    double FKZ = 0;
    int FCntDwnSec = 0;
    bool FShallStore = false;
    int FHelpContext = 1006;
};

// Opens the dialog modally with these values and returns ShallStore.
bool RunTestEndDialog(double KZ, int CntDwnSec);
// Replaces the dialog (tests); an empty opener brings the real dialog back.
void SetTestEndDialogOpener(std::function<bool(double KZ, int CntDwnSec)> Opener);

} // namespace kog
