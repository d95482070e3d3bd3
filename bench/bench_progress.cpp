// Opening the progress overview on 100,000 stored results (the tables are
// open, as they are from start-up on, and carry the selection the overall
// statistics left): the one pass over the results table, the rows of the
// exercises, the calendar and the window painted once. In the time zone of
// Berlin, so the local days cost what they cost for a player with summer time.
// Target: under 200 ms.
#include "declarations.h"
#include "dialog_service.h"
#include "program_folder.h"
#include "progress.h"
#include "progress_window.h"
#include "result_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

using namespace kog;

namespace {

constexpr int Rows = 100000;

double Ms(const QElapsedTimer &t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// Results of the eight exercises, one every 40 minutes up to this morning
// (about seven and a half years), in date order.
void Fill(TLDM1 &dm, const QDateTime &newest) {
    auto *t = dm.cdsErgeb;
    t->DisableControls();
    constexpr qint64 step = 40 * 60 * 1000;
    const QDateTime base = newest.addMSecs(-step * (Rows - 1));
    const TVELTstArt kinds[] = {ttMT, ttGE, ttSF, ttNT, ttMM, ttRe, ttWE, ttWO};
    for (int i = 0; i < Rows; ++i) {
        const TVELTstArt kind = kinds[(i * 7) % 8];
        t->Append();
        t->FieldByName(QStringLiteral("FID")).SetAsInteger(i);
        t->FieldByName(QStringLiteral("FDtm")).SetAsDateTime(base.addMSecs(step * i));
        t->FieldByName(QStringLiteral("FTstNr")).SetAsInteger(kind);
        t->FieldByName(QStringLiteral("FKZWert")).SetAsFloat(((i * 7919) % 1000) / 100.0);
        t->FieldByName(QStringLiteral("FTP1")).SetAsInteger(i % 3);
        t->FieldByName(QStringLiteral("FTP2")).SetAsInteger(i % 2);
        t->FieldByName(QStringLiteral("FTPSchalt1")).SetAsBoolean(i % 2 == 0);
        t->FieldByName(QStringLiteral("FTPSchalt2")).SetAsBoolean(false);
        t->FieldByName(QStringLiteral("FTZt")).SetAsInteger(240);
        t->Post();
    }
    t->EnableControls();
}

} // namespace

int main(int argc, char **argv) {
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QLocale::setDefault(QLocale(QLocale::German));
    SetDialogHandler([](const TDialogRequest &r) {
        std::fprintf(stderr, "message: %s\n", qPrintable(r.text));
        return TModalResult::mrOK;
    });
    InitKindUnit();
    InitDeclarationsUnit();
    InitProgramUserFolder();

    TLDM1 dm;
    dm.Open();
    const QDate today = QDate::currentDate();
    Fill(dm, QDateTime(today, QTime(9, 0)));
    // The selection the overall statistics leave on the table.
    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, ttSF);
    dm.SetTstAuswahl(rec, true);

    double passBest = 1e9, passWorst = 0, best = 1e9, worst = 0;
    int runs = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer t;
        t.start();
        const TProgress p = ProgressOf(dm, today);
        const double pass = Ms(t);
        passBest = std::min(passBest, pass);
        passWorst = std::max(passWorst, pass);
        runs = p.TotalRuns;

        t.restart();
        TfrmFortschritt frm;
        frm.SetLDM1(&dm);
        frm.Fill(today);
        frm.adjustSize();
        frm.show();
        const QImage shot = frm.grab().toImage();
        const double ms = Ms(t);
        best = std::min(best, ms);
        worst = std::max(worst, ms);
        if (shot.isNull()) std::printf("unexpected: no picture\n");
    }
    std::printf("results stored %d, summed up %d\n", dm.cdsErgeb->FilterRecordCount() > 0 ? Rows : -1, runs);
    std::printf("one pass over the results (ProgressOf)           best %7.1f ms   worst %7.1f ms\n", passBest, passWorst);
    std::printf("open window (pass, rows, calendar, first paint)   best %7.1f ms   worst %7.1f ms   (target < 200 ms)\n",
                best, worst);
    return runs == Rows ? 0 : 1;
}
