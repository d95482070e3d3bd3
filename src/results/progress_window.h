#pragma once
// The progress overview "Fortschritt": a calendar of the last twelve months
// with the stored runs of each day, the streaks of days with a run, and one
// row per exercise with its last scores, its best score, its last day and its
// trend. A row opens the overall statistics on its exercise.
#include "progress.h"

#include <QDialog>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kog {

class TLDM1;
class TfrmGesStatKOGMED;

// The calendar: a column per week (Monday at the top), a square per day
// coloured by its step of runs, the month names above and the legend below.
// It paints on a light card of its own, so it reads the same on any page colour.
class TVELProgressCalendar : public QWidget {
    Q_OBJECT
public:
    explicit TVELProgressCalendar(QWidget *parent = nullptr);
    void SetProgress(const TProgress *Progress);
    // The colour of a step: lightness falls from step to step, so the steps
    // differ without telling colours apart.
    static QColor StepColor(TActivityStep Step);
    // The day under a point of the widget; invalid outside the squares.
    QDate DayAt(const QPoint &Pos) const;
    // The square of a day; empty outside the calendar.
    QRect DayRect(const QDate &Day) const;
    QSize sizeHint() const override;

    static constexpr int Cell = 11;
    static constexpr int Gap = 2;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    int Weeks() const;
    const TProgress *FProgress = nullptr;
};

class TfrmFortschritt : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFortschritt(QWidget *parent = nullptr);

    void SetLDM1(TLDM1 *Ldm) { FLDM1 = Ldm; }
    // The overall statistics a row opens; without one a row opens nothing.
    void SetOverallStatistics(TfrmGesStatKOGMED *Window) { FGesStat = Window; }
    // Reads the stored results (the tables must be open) and fills the window for the day Today.
    void Fill(const QDate &Today);
    const TProgress &Progress() const { return FProgress; }
    int HelpContext() const { return FHelpContext; }

    // Opens the overall statistics on the exercise of a row (on the setting
    // of its newest run) and fills the window afresh when they close.
    void OpenRow(int Row);
    // The window's content (without its buttons) as a picture, at the given pixel density.
    QImage ExportPicture(double DevicePixelRatio);
    // Writes the picture as PNG; false (after telling the player) when the file cannot be written.
    bool ExportPng(const QString &FileName);
    void btnExportClick();

    // The texts of a row's cells as the player reads them.
    QString CellText(int Row, int Column) const;

    static std::function<void(TfrmFortschritt *)> OnShown;

    QWidget *pnlInhalt = nullptr;
    QLabel *lblUeberschrift = nullptr;
    QLabel *lblSerieAktuell = nullptr;
    QLabel *lblSerieLaengste = nullptr;
    TVELProgressCalendar *pbKalender = nullptr;
    QTableWidget *grdUebungen = nullptr;
    QLabel *lblHinweis = nullptr;
    QPushButton *btnExport = nullptr;
    QPushButton *btnSchliessen = nullptr;

    enum TColumn { colUebung, colVerlauf, colBestwert, colZuletzt, colTrend, colCount };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void FillRows();
    TLDM1 *FLDM1 = nullptr;
    TfrmGesStatKOGMED *FGesStat = nullptr;
    TProgress FProgress;
    int FHelpContext = 1007;
};

// Builds the overview of the stored results for today, shows it modally and
// frees it when it closes.
void ShowFortschritt(TLDM1 *Ldm, TfrmGesStatKOGMED *GesStat, QWidget *Parent);

} // namespace kog
