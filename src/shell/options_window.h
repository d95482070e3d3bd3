#pragma once
// TfrmOptionen: the options dialog. The player changes the preferences of the
// settings file and sees every change at once on the main window; "OK" keeps
// them in the global parameters and the settings file, "Abbrechen" (and
// Escape) puts the main window back into the stored state. The page "Daten"
// deletes all stored results (after a backup of them) and puts a backup back.
#include "declarations.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace kog {

class TfrmMain;
class TLDM1;
class TVELColorBox;

class TfrmOptionen : public QDialog {
    Q_OBJECT
public:
    // The dialog previews on `Main`; `Data` is the result store whose files
    // "Alle Ergebnisdaten löschen..." deletes (none: the button says so).
    TfrmOptionen(TfrmMain &Main, TLDM1 *Data, QWidget *parent = nullptr);

    // Creates the dialog, shows it modally and frees it.
    static void Execute(TfrmMain &Main, TLDM1 *Data);
    // Called once the modal dialog shows (tests drive it from here).
    static std::function<void(TfrmOptionen *)> OnShown;
    // Asks the player for a picture file; an empty text when cancelled.
    using TPictureChooser = std::function<QString(QWidget *parent, const QStringList &nameFilters)>;
    static TPictureChooser ChoosePictureFile;

    // The selected background kind: 3 own picture, 2 plain, 1 stone field, else 0.
    TVELKOGHiGruBildMode ReadHiGruBildMode() const;
    // Selects the radio button of a kind 0..3; "Err: Wrong Hintergrund" otherwise.
    void ShowHiGruBildMode(int Mode);

    // ---- controls, page by page
    QTabWidget *pgCtrlOptionen = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnAbbrechen = nullptr;
    // "Allgem."
    QCheckBox *chkBxGrossModeErlauben = nullptr; // hidden, carried through
    QCheckBox *chkBxGrossModeDrktEin = nullptr;
    QLabel *lblGrossModeBeiStart = nullptr;
    QRadioButton *rbOptAllgemHigrParkFoto = nullptr;
    QRadioButton *rbOptAllgemHigrSteinfld = nullptr;
    QRadioButton *rbOptAllgemHigrEinfrbg = nullptr;
    QRadioButton *rbOptAllgemHigrEigen = nullptr;
    QLineEdit *edtHiGrundBldEigen = nullptr;
    QPushButton *btnOptAllgemHigruGroMoeigBld = nullptr;
    // The display size, in force from the next start (a note says so).
    QComboBox *cmbBxAnzeigeGroesse = nullptr;
    QLabel *lblAnzeigeGroesseHinweis = nullptr;
    // "Zeit"
    QCheckBox *chkBxOptnTstZt = nullptr;
    QSpinBox *edtOptnTstZtMin = nullptr;
    QLabel *lblOptnTstZtMin = nullptr;
    // "Farben/Deco"
    TVELColorBox *clrBxOptnFarbeBereichTrenner = nullptr;
    TVELColorBox *clrBxOptnFarbeTstHintergrund = nullptr;
    TVELColorBox *clrBxOptnFarbeGrossMode = nullptr;
    QLabel *lblRandfarbeGrossMode = nullptr;
    QCheckBox *chkBxFarbVerlfAn = nullptr;
    TVELColorBox *clrBxFarbVerlfEnfF = nullptr;
    QCheckBox *chkBxDeco = nullptr;
    TVELColorBox *clrBxDeco = nullptr;
    // "Sound"
    QCheckBox *chkBxOptSndOK = nullptr;
    QCheckBox *chkBxOptSndFehler = nullptr;
    QCheckBox *chkBxOptSndEnde = nullptr;
    // "Verhalten"
    QCheckBox *ChkBxShowHints = nullptr;
    QCheckBox *ChkBxSaveResult = nullptr;
    QRadioButton *rbAnzeiGesichtOK = nullptr;
    QRadioButton *rbAnzeiGesichtOKNie = nullptr;
    QWidget *pnlGesichtsanzeigeOptionen = nullptr;
    QRadioButton *rbAnzeiGesichtOKImmerwoFalsch = nullptr;
    QRadioButton *rbAnzeiGesichtOKNurBeiOK = nullptr;
    QLabel *imgGesichtOK = nullptr;
    // "Daten"
    QPushButton *btnAlleErgebnisdatenLoeschen = nullptr;
    // Opens the list of backups to put one back.
    QPushButton *btnSicherungWiederherstellen = nullptr;
    QLabel *lblSicherungHinweis = nullptr;

public slots:
    void btnOKClick();
    void btnAbbrechenClick();
    void btnOptAllgemHigruGroMoeigBldClick();
    void btnAlleErgebnisdatenLoeschenClick();
    void btnSicherungWiederherstellenClick();

public:
    // Escape and closing the window act as "Abbrechen".
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildUi();
    QWidget *BuildPageAllgemein();
    QWidget *BuildPageZeit();
    QWidget *BuildPageFarben();
    QWidget *BuildPageSound();
    QWidget *BuildPageVerhalten();
    QWidget *BuildPageDaten();
    void ConnectHandlers();
    // Fills the controls from the global parameters, once per opening.
    void LoadControls();
    void UpdateGrossModeControls();
    void UpdateGesichtControls();
    void UpdateCountDownControls();
    // The preferences the controls show, into the preference fields of `gp`.
    void ReadControls(TGlobalParam &gp) const;
    // Puts the stored state back onto the main window.
    void ReApplyStoredState();

    void rbHiGruStandardClick(bool checked);
    void rbOptAllgemHigrEigenClick(bool checked);
    void chkBxGrossModeClick();
    void chkBxOptnTstZtClick();
    void SoundClick();
    int MinutesSeconds() const;

    TfrmMain &FMain;
    TLDM1 *FData;
    // While the controls are filled, their handlers do nothing.
    bool FLoading = false;
    // The dialog was left through "OK" or "Abbrechen" already.
    bool FClosing = false;

    bool FHiGruEigBldLadenClickEnable = true;
    bool FHIGruBldAbbrchLoadEigen = false;
    bool FGroMoAktEin = false;
    bool FFirstShow = true;
    TVELKOGHiGruBildMode FHiGruBildOldMode = hgbaDfltBild;
};

} // namespace kog
