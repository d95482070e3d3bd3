// Opening the overall statistics window on 10,000 of 100,000 stored results
// (the tables are open, as they are from start-up on): set-up, selection,
// chart filled and the window painted once. Then zoom and pan steps on the
// window's chart. Targets: opening under 300 ms, a step under 16 ms.
#include "bar_chart.h"
#include "declarations.h"
#include "dialog_service.h"
#include "overall_statistics_window.h"
#include "program_folder.h"
#include "result_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace kog;

namespace {

// Rows / Selected is 10, so Fill makes rows 0, 10, 20 … bubble-count runs, which is exactly
// Selected of them; each opening then checks that the chart shows that many bars.
constexpr int Rows = 100000;
constexpr int Selected = 10000;

// nsecsElapsed counts nanoseconds, so dividing by 1e6 gives milliseconds with fractions rather
// than whole ones.
double Ms(const QElapsedTimer &t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// Every tenth result is a bubble-count run of 4 minutes, the others are
// arithmetic runs of several settings, all in date order.
void Fill(TLDM1 &dm) {
    auto *t = dm.cdsErgeb;
    t->DisableControls();
    const QDateTime base(QDate(2019, 1, 1), QTime(8, 0));
    for (int i = 0; i < Rows; ++i) {
        // The test is i % 10 == 0: rows 0 and 10 are bubble runs, rows 1 to 9 are arithmetic runs.
        const bool bubbles = i % (Rows / Selected) == 0;
        t->Append();
        t->FieldByName(QStringLiteral("FID")).SetAsInteger(i);
        // Each row is i * 1800 seconds after the first, so row 48 falls one day later.
        t->FieldByName(QStringLiteral("FDtm")).SetAsDateTime(base.addSecs(static_cast<qint64>(i) * 1800));
        t->FieldByName(QStringLiteral("FTstNr")).SetAsInteger(bubbles ? ttSF : ttRe);
        // (i * 7919) % 1000 lies in 0..999, so the score runs from 0 to 9.99; for example, i = 1
        // gives 919 / 100 = 9.19.
        t->FieldByName(QStringLiteral("FKZWert")).SetAsFloat(((i * 7919) % 1000) / 100.0);
        // Bubble rows carry -1, -1, 240 and two false switches, the same values the selection
        // record below asks for.
        t->FieldByName(QStringLiteral("FTP1")).SetAsInteger(bubbles ? -1 : i % 7);
        t->FieldByName(QStringLiteral("FTP2")).SetAsInteger(-1);
        t->FieldByName(QStringLiteral("FTPSchalt1")).SetAsBoolean(!bubbles && i % 2 == 0);
        t->FieldByName(QStringLiteral("FTPSchalt2")).SetAsBoolean(false);
        t->FieldByName(QStringLiteral("FTZt")).SetAsInteger(240);
        t->Post();
    }
    t->EnableControls();
}

} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QTemporaryDir home;
    // Any folder taken from the standard data location now lands in a temporary directory, which
    // is removed when home goes out of scope at the end of main.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QLocale::setDefault(QLocale(QLocale::German));
    // Every message is printed to stderr and answered with OK, so the run never waits for a click.
    SetDialogHandler([](const TDialogRequest &r) {
        std::fprintf(stderr, "message: %s\n", qPrintable(r.text));
        return TModalResult::mrOK;
    });
    InitKindUnit();
    InitDeclarationsUnit();
    InitProgramUserFolder();

    TLDM1 dm;
    dm.Open();
    Fill(dm);
    TfrmGesStatKOGMED frm;
    frm.SetLDM1(&dm);
    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, ttSF);
    SetEinstellWerte(rec, -1, -1, 240, false, false);

    // best starts high so that the first run always replaces it.
    double best = 1e9, worst = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer t;
        t.start();
        // Init and FormShow do the set-up, the selection and the chart; show and grab force a
        // first paint into an image, which is timed with them.
        frm.Init(rec);
        frm.FormShow();
        frm.show();
        const QImage shot = frm.grab().toImage();
        const double ms = Ms(t);
        best = std::min(best, ms);
        worst = std::max(worst, ms);
        // The window is hidden so that the next run's show paints it again.
        frm.hide();
        if (frm.Chart1->BarCount() != Selected) std::printf("unexpected: %d bars\n", frm.Chart1->BarCount());
        if (shot.isNull()) std::printf("unexpected: no picture\n");
    }
    // Rows is printed only when the filtered count is exactly Selected; otherwise it prints -1.
    std::printf("results stored %d, selected %d\n", dm.cdsErgeb->FilterRecordCount() == Selected ? Rows : -1, Selected);
    std::printf("open window (set-up, selection, chart, first paint)  best %7.1f ms   worst %7.1f ms   (target < 300 ms)\n",
                best, worst);

    // Zoom and pan steps on the window's chart at its size in the window.
    frm.Init(rec);
    frm.FormShow();
    frm.show();
    // The window is opened once more so that the chart has its laid-out size; the steps below time
    // the chart alone, painting into an offscreen image of that size.
    TVELBarChart &chart = *frm.Chart1;
    QImage target(chart.size(), QImage::Format_ARGB32_Premultiplied);
    const QRect plot = chart.PlotRect();
    double zoomWorst = 0, panWorst = 0, zoomSum = 0, panSum = 0;
    for (int s = 0; s < 20; ++s) {
        QElapsedTimer t;
        t.start();
        // The zoom rectangle starts 5 px inside the plot's top left, is half the plot wide and 10
        // px shorter: a 600 x 300 plot gives 300 x 290.
        chart.ZoomToRect(QRect(plot.left() + 5, plot.top() + 5, plot.width() / 2, plot.height() - 10));
        {
            // The painter lives in its own block so that it ends, and painting finishes, before
            // the timer is read.
            QPainter p(&target);
            chart.PaintChart(p, chart.size());
        }
        zoomWorst = std::max(zoomWorst, Ms(t));
        zoomSum += Ms(t);
        t.restart();
        // Each pan step moves by -20 px horizontally and is timed apart from the zoom after
        // restart.
        chart.PanBy(QPoint(-20, 0));
        {
            QPainter p(&target);
            chart.PaintChart(p, chart.size());
        }
        panWorst = std::max(panWorst, Ms(t));
        panSum += Ms(t);
    }
    // Sums are divided by the 20 rounds to give the mean step.
    std::printf("chart %dx%d in the window: zoom step %.2f ms (worst %.2f), pan step %.2f ms (worst %.2f)   "
                "(target < 16 ms)\n",
                chart.width(), chart.height(), zoomSum / 20, zoomWorst, panSum / 20, panWorst);
    return 0;
}
