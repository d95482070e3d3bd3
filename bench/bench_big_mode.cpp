// The main window entering big mode as a 2560 x 1440 window and being resized
// in it, for each kind of background: the park picture, the stone field, the
// plain colour and an own picture of 4000 x 3000. Each figure runs from the
// request until the window has its new size and has painted it (through
// its own backing store, as on screen):
//   enter    the window is maximised: big mode comes on, the background is
//            scaled for the new size and everything is painted
//   resize   the maximised window goes to 2400 x 1350, or back to full size
//   repaint  the whole window painted again at the same size
// Wall-clock time decides; the processor time of the process (all threads)
// is shown beside it, as the machine may be shared. Target: every median
// under 50 ms.
//
// It runs on an X server of that size; without a window manager it does
// the manager's part itself (gives the maximised window the screen's size):
//   cmake --build build/release --target bench_big_mode
//   xvfb-run -a -s "-screen 0 2560x1440x24" build/release/bench/bench_big_mode [rounds]
#include "bottom_strip.h"
#include "dialog_service.h"
#include "main_window.h"
#include "program_folder.h"
#include "startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

using namespace kog;

namespace {

constexpr double TargetMs = 50.0;
QSize Screen(2560, 1440);

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Worst(const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); }

// Lets events run until the window has the size (the platform resizes it
// later); a maximised window keeps room for its frame, so a few pixels less do.
bool WaitForSize(TfrmMain *w, const QSize &size) {
    const auto reached = [&] { return std::abs(w->width() - size.width()) <= 8 && std::abs(w->height() - size.height()) <= 8; };
    QElapsedTimer t;
    t.start();
    while (!reached() && t.elapsed() < 2000) QCoreApplication::processEvents();
    return reached();
}

double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct TSample {
    std::vector<double> wall, cpu;
};

// Times a step and the paints it leaves pending.
template <class Step> void Time(TSample &sample, Step &&step) {
    QElapsedTimer t;
    const double cpu0 = CpuMs();
    t.start();
    step();
    QCoreApplication::processEvents();
    sample.wall.push_back(t.nsecsElapsed() / 1e6);
    sample.cpu.push_back(CpuMs() - cpu0);
}

struct Figures {
    TSample enter, resize, repaint;
};

Figures Measure(TfrmMain *w, int rounds) {
    Figures f;
    const QSize smaller(2400, 1350);
    for (int i = 0; i < rounds; ++i) {
        w->showNormal();
        WaitForSize(w, w->minimumSize());
        QCoreApplication::processEvents();
        Time(f.enter, [&] {
            w->showMaximized();
            QCoreApplication::processEvents();
            if (w->size() != Screen) w->windowHandle()->setGeometry(QRect(QPoint(0, 0), Screen));
            if (!WaitForSize(w, Screen) || !w->IsGroMoEin()) {
                std::fprintf(stderr, "the window did not reach big mode at %d x %d (%d x %d)\n", Screen.width(),
                             Screen.height(), w->width(), w->height());
                std::exit(2);
            }
        });
        for (const QSize &size : {smaller, Screen})
            Time(f.resize, [&] {
                w->windowHandle()->setGeometry(QRect(QPoint(0, 0), size));
                WaitForSize(w, size);
            });
        Time(f.repaint, [&] { w->repaint(); });
    }
    return f;
}

bool Report(const char *name, const Figures &f) {
    bool ok = true;
    const struct {
        const char *what;
        const TSample &s;
    } rows[] = {{"enter", f.enter}, {"resize", f.resize}, {"repaint", f.repaint}};
    for (const auto &row : rows) {
        const double median = Median(row.s.wall);
        ok = ok && median < TargetMs;
        std::printf("  %-14s %-8s median %7.2f ms (processor %7.2f ms)   worst %7.2f ms   %s\n", name, row.what,
                    median, Median(row.s.cpu), Worst(row.s.wall), median < TargetMs ? "ok" : "TOO SLOW");
    }
    return ok;
}

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    TKogApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    SetDialogHandler([](const TDialogRequest &) { return TModalResult::mrOK; });
    InitUnits();
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || !QGuiApplication::primaryScreen()) {
        std::fprintf(stderr, "run it on an X server of 2560 x 1440 (see the head of this file)\n");
        return 2;
    }
    Screen = QGuiApplication::primaryScreen()->geometry().size();
    if (Screen != QSize(2560, 1440))
        std::printf("note: the screen is %d x %d, not 2560 x 1440\n", Screen.width(), Screen.height());

    // An own picture larger than the screen.
    QImage own(4000, 3000, QImage::Format_RGB32);
    {
        QPainter p(&own);
        QLinearGradient g(0, 0, 4000, 3000);
        g.setColorAt(0, QColor(40, 90, 160));
        g.setColorAt(1, QColor(240, 200, 120));
        p.fillRect(own.rect(), g);
    }
    const QString ownFile = dir.filePath(QStringLiteral("eigen.jpg"));
    own.save(ownFile, "JPEG", 90);

    TProgramWindows pw = CreateProgramWindows();
    TfrmMain *w = pw.frmMain;
    w->show();
    QCoreApplication::processEvents();
    std::printf("Main window in big mode at %d x %d, %d rounds\n", Screen.width(), Screen.height(), rounds);
    // The very first big paint of the process also starts Qt's drawing threads: not counted.
    Measure(w, 1);
    bool ok = true;
    const struct {
        const char *name;
        TVELKOGHiGruBildMode mode;
    } kinds[] = {{"park", hgbaDfltBild}, {"stone field", hgbaSteinfeld}, {"plain colour", hgbaEinfarbig},
                 {"own 4000x3000", hgbaEigenBild}};
    for (const auto &kind : kinds) {
        w->SetHiGruBld(kind.mode, ownFile);
        ok = Report(kind.name, Measure(w, rounds)) && ok;
    }
    std::printf("%s (target: the median of every paint under %.0f ms)\n", ok ? "PASS" : "FAIL", TargetMs);
    w->close();
    DestroyProgramWindows(pw);
    return ok ? 0 : 1;
}
