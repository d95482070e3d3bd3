#pragma once
// TfmVokDsp: the solution window of a vocabulary run. It lists the asked
// vocabulary entries, each split into the English word and its meanings.
#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace kog {

class TVELVProc;

class TfmVokDsp : public QDialog {
    Q_OBJECT
public:
    explicit TfmVokDsp(QWidget *parent = nullptr);

    // The processor whose last query the window shows.
    void SetVProc(TVELVProc *aVProc) { FVProc = aVProc; }

    QLabel *lblAktuelleAbfrage = nullptr;
    QTableWidget *vleVokabeln = nullptr;
    QWidget *pnlRechts = nullptr;
    QPushButton *btnOK = nullptr;

protected:
    // Every showing refills the table from the processor.
    void showEvent(QShowEvent *event) override;

private:
    void FillFromVProc();
    TVELVProc *FVProc = nullptr;
};

} // namespace kog
