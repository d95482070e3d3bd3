#pragma once
// The overall statistics window: the stored scores of one exercise and one
// setting of it as bars over time, with the selection controls, the data grid
// of the results (kept hidden) and the export of what is shown.
#include "data_grid.h"
#include "declarations.h"
#include "run_stats.h"

#include <QDialog>
#include <QLabel>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QSplitter;

namespace kog {

class TLDM1;
class TVELBarChart;

namespace txt {
inline const char *const ErrNoInit = "NoInit!";
inline const char *const ErrInvalidTstNo = "Ungültige Test-Nr!";
} // namespace txt

// A label in a rounded frame whose text casts a one-pixel shadow to the lower left.
class TVELRoundShadowLabel : public QLabel {
    Q_OBJECT
public:
    explicit TVELRoundShadowLabel(QWidget *parent = nullptr);
    QColor ShadowColor = QColor(0, 128, 128); // teal
    int CornerRadius = 3;
    // The font the text is written in where it fits; a name with a word
    // longer than the label is wide is written smaller, never cut.
    void SetFullFont(const QFont &Font);
    void SetCaption(const QString &Text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FitFont();
    QFont FFullFont;
};

// Chooses the file an export is written to; an empty result cancels.
using TSaveFileChooser =
    std::function<QString(QWidget *Parent, const QString &Caption, const QString &Suggested, const QString &Filter)>;

// The export path the statistics windows share: the file the player picks
// (through TfrmGesStatKOGMED::ChooseSaveFile when set; empty: cancelled), and
// a picture written there as PNG, the player told when it cannot be.
QString ChooseExportFile(QWidget *Parent, const QString &Caption, const QString &SuggestedName, const QString &Filter);
bool WritePngFile(const QImage &Picture, const QString &FileName);

// The overall statistics window "Statistik   Eigen-Erfolg". Created once at
// start-up and reused: Init hands it the settings of the current exercise,
// ShowModal selects the comparable results and shows them until it is closed.
class TfrmGesStatKOGMED : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGesStatKOGMED(QWidget *parent = nullptr);

    // --- what the shell calls ---
    // The settings of the exercise to open on.
    void Init(const TVELPTstEinstellDta &TstEinstellDta);
    // Sets the window up for this showing (see FormShow) and shows it
    // modally; returns when the player closes it. Throws "NoInit!" without
    // Init, and the store's errors of the set-up.
    int ShowModal();
    // Called with the window once ShowModal has it on screen (tests drive
    // and close it from here).
    static std::function<void(TfrmGesStatKOGMED *)> OnShown;
    // The file chooser of the export; empty: the system's save dialog.
    static TSaveFileChooser ChooseSaveFile;

    // The result data module the window shows.
    void SetLDM1(TLDM1 *Ldm) { FLDM1 = Ldm; }
    TLDM1 *LDM1() const;
    int HelpContext() const { return FHelpContext; }

    // --- the window's own operations ---
    // The set-up at every showing: opens the store, shows the handed-over
    // exercise with its settings and selects its results.
    void FormShow();
    // Selects the results for the exercise with tab number TstNo from the
    // controls (reconfiguring them first when asked) and draws them.
    void ApplySelection(int TstNo, bool Reconfigure);
    // Shows the parameter controls of the record's exercise; takes the
    // record's values, or selects the first entries and keeps the boxes.
    void ConfigureControls(const TVELPTstEinstellDta &Rec, bool TakeValues);
    // The settings record the controls stand for, of the given kind.
    TVELPTstEinstellDta SelectionFromControls(TVELTstArt Kind) const;
    void DrawChart();

    // The current selection as CSV text: one line per result in date order.
    QString CsvText();
    // Writes the selection as CSV or the chart as PNG; false (after telling
    // the player) when the file cannot be written.
    bool ExportCsv(const QString &FileName);
    bool ExportPng(const QString &FileName);
    // The lines of the title above the exported chart: the exercise, its
    // setting with the count-down length, and the days of the results shown.
    QStringList ExportTitleLines();
    // The exported picture: the title over the chart, at the given pixel density.
    QImage ExportPicture(double DevicePixelRatio);

    // --- data (the fields of the window) ---
    TVELPTstEinstellDta FIniTstEinstellDta;
    int FFirstShowTstNo = 0;
    bool FInitialized = false;
    bool FFirstShow = true;
    double FFirstChartBottomAxisEndPos = 0;

    // --- controls ---
    // Left column.
    QGroupBox *grpBxUebgAuswahl = nullptr;
    QLabel *Label1 = nullptr;
    QSpinBox *sEdtTstNo = nullptr;
    QFrame *pnlTstArtCap = nullptr;
    TVELRoundShadowLabel *lblTstArtCap = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    QLabel *lblFlt1 = nullptr;
    QComboBox *cmbbxFlt1 = nullptr;
    QLabel *lblFlt2 = nullptr;
    QComboBox *cmbbxFlt2 = nullptr;
    QFrame *pnlFltSchalt = nullptr;
    QCheckBox *chkBxFlt1 = nullptr;
    QCheckBox *chkBxFlt2 = nullptr;
    QCheckBox *ckBxFltZeit = nullptr;
    QLabel *lblZeit = nullptr;
    QSpinBox *sEdtZeit = nullptr;
    QCheckBox *chkBxNoModFltr = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label2 = nullptr;
    QSpinBox *sEdtSprzg = nullptr;
    QCheckBox *chkBxMarks4ChartX = nullptr;
    QCheckBox *chkBxDatum4ChartX = nullptr;
    QCheckBox *chkBxTrend = nullptr;
    // Middle.
    QLabel *lblKennzahlen = nullptr;
    QSplitter *Splitter1 = nullptr;
    TVELJVDBUltimGridEx *VELJVDBUltimGridEx1 = nullptr;
    TVELBarChart *Chart1 = nullptr;
    // Right column.
    QPushButton *btnSchliessen = nullptr;
    QLabel *lblGraphPositioningErklrg = nullptr;
    QPushButton *btnExport = nullptr;
    QMenu *mnuExport = nullptr;
    QAction *actnExportCsv = nullptr;
    QAction *actnExportPng = nullptr;
    // Created hidden and never shown.
    QPushButton *btnRefresh = nullptr;
    QPushButton *btnTst = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QGroupBox *grpBxEintrLoeschen = nullptr;
    QPushButton *btnDelNeuesten = nullptr;
    QPushButton *btnDelAelteste10 = nullptr;
    // Deleting the results selected in the grid: the button under the grid,
    // the same action in the grid's context menu and on its Delete key.
    QPushButton *btnDelAuswahl = nullptr;
    QAction *actnDelAuswahl = nullptr;

    static QColor BarColor() { return QColor(11, 243, 14); }
    // The height at every showing: room for the grid of the results above the chart.
    static constexpr int ShowHeight = 560;

    // --- event handlers ---
    void sEdtTstNoChange();
    void FilterChange();
    void sEdtZeitChange();
    void ckBxFltZeitClick();
    void ChartOptionClick();
    void sEdtSprzgChange();
    void btnDelNeuestenClick();
    void btnDelAelteste10Click();
    // The positions (bookmarks) of the results selected in the grid, in the table's order.
    QList<TBookmark> SelectedResults() const;
    // Asks how many results to delete and deletes them from the table and its file.
    void actnDelAuswahlExecute();
    void actnExportCsvExecute();
    void actnExportPngExecute();

private:
    void BuildControls();
    // Runs an event's work; an error of the store reaches the player and the window stays open.
    void Guarded(const std::function<void()> &Work);
    void DeleteResults(TVELKOGErgRcdDelMethode Methode, const char *Question);
    void UpdateDelAuswahl();
    TLDM1 *FLDM1 = nullptr;
    bool FUpdating = false;
    // The handed-over count-down in seconds, selected on while the minutes
    // box still shows it (a count-down of 150 s shows as 2 minutes); -1: none.
    int FTmSecHandedOver = -1;
    int FHelpContext = 1005;
};

} // namespace kog
