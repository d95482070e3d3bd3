#pragma once
// The short statistics and the overall statistics windows.
#include "overall_statistics_window.h"

#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;

namespace kog {

// Shows the result record of the run in progress.
class TfrmStat0 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStat0(QWidget *parent = nullptr);

    // Computes the result record of the run in progress and fills the labels.
    void FillStatistik(int TstNr);
    int HelpContext() const { return FHelpContext; }

    QLabel *Image1 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QGroupBox *grpBxZeit = nullptr;
    QLabel *lblGesZeit = nullptr, *lblGesZeitAzg = nullptr;
    QLabel *lblAvergTime = nullptr, *lblAvergTimeAzg = nullptr;
    QGroupBox *grpBxAnzVers = nullptr;
    QLabel *lblTstNr = nullptr, *lblTstNrAzg = nullptr;
    QLabel *lblAnzVers = nullptr, *lblAnzVersAzg = nullptr;
    QLabel *lblAnzVersOK = nullptr, *lblAnzVersOKAzg = nullptr;
    QLabel *lblProzAntlVersOK = nullptr, *lblProzAntlVersOKAzg = nullptr;
    QGroupBox *grpBxParam1 = nullptr;
    QLabel *lblAvergLen = nullptr, *lblAvergLenAzg = nullptr;
    QLabel *lblMaxLen = nullptr, *lblMaxLenAzg = nullptr;
    QGroupBox *grpBxKennZahl = nullptr;
    QLabel *lblKennzahl = nullptr, *lblKennzahlAnz = nullptr;

    // Called with the window once ShowStatistikKurz has it on screen (tests read and close it from here).
    static std::function<void(TfrmStat0 *)> OnShown;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    int FHelpContext = 1004;
};

// Builds the short statistics for the tab number TstNr, shows them modally
// and frees the window when it closes.
void ShowStatistikKurz(int TstNr);

} // namespace kog
