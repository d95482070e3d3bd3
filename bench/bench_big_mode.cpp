// The main window entering big mode as a 2560 x 1440 window and being resized
// in it, for each kind of background: the park picture, the stone field, the
// plain colour and an own picture of 4000 x 3000. Each figure runs from the
// request until the window has its new size and has painted it (through
// its own backing store, as on screen):
//   enter    the window is maximised: big mode comes on, the background is
//            scaled for the new size and everything is painted
//   resize   the maximised window goes to 160 x 90 pixels less, or back to
//            full size (only without a window manager: a manager keeps a
//            maximised window at its own size)
//   repaint  the whole window painted again at the same size
// Wall-clock time decides; the processor time of the process (all threads)
// is shown beside it, as the machine may be shared. Target: every median
// under 50 ms.
//
// It runs on an X server of that size. Under a window manager it measures the
// size the manager gives the maximised window (the screen less its panels and
// the window's frame); without one it does the manager's part itself (gives
// the maximised window the screen's size):
//   cmake --build build/release --target bench_big_mode
//   xvfb-run -a -s "-screen 0 2560x1440x24" build/release/bench/bench_big_mode [rounds]
#include "appearance.h"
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
// The size of the maximised window, learnt once; whether the benchmark has to
// give it that size itself (no window manager).
QSize Maximised;
bool MaximiseOurselves = false;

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

// Lets events run until the window's size has not changed for a while.
QSize SettledSize(TfrmMain *w) {
    QElapsedTimer t, still;
    t.start();
    still.start();
    QSize last = w->size();
    while (t.elapsed() < 3000 && still.elapsed() < 300) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (w->size() != last) {
            last = w->size();
            still.restart();
        }
    }
    return last;
}

// Finds the size a maximised window gets here.
void LearnMaximisedSize(TfrmMain *w) {
    w->showNormal();
    const QSize normal = SettledSize(w);
    w->showMaximized();
    Maximised = SettledSize(w);
    MaximiseOurselves = Maximised == normal;
    if (MaximiseOurselves) Maximised = Screen;
    std::printf("the maximised window is %d x %d (%s)\n", Maximised.width(), Maximised.height(),
                MaximiseOurselves ? "no window manager: set by this benchmark" : "given by the window manager");
    w->showNormal();
    SettledSize(w);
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
    const QSize smaller = Maximised - QSize(160, 90);
    for (int i = 0; i < rounds; ++i) {
        w->showNormal();
        WaitForSize(w, w->minimumSize());
        QCoreApplication::processEvents();
        Time(f.enter, [&] {
            w->showMaximized();
            QCoreApplication::processEvents();
            if (MaximiseOurselves) w->windowHandle()->setGeometry(QRect(QPoint(0, 0), Maximised));
            if (!WaitForSize(w, Maximised) || !w->Appearance().IsGroMoEin()) {
                std::fprintf(stderr, "the window did not reach big mode at %d x %d (%d x %d)\n", Maximised.width(),
                             Maximised.height(), w->width(), w->height());
                std::exit(2);
            }
        });
        if (MaximiseOurselves)
            for (const QSize &size : {smaller, Maximised})
                Time(f.resize, [&] {
                w->windowHandle()->setGeometry(QRect(w->windowHandle()->geometry().topLeft(), size));
                if (!WaitForSize(w, size)) {
                    std::fprintf(stderr, "the window did not take the size %d x %d (%d x %d)\n", size.width(),
                                 size.height(), w->width(), w->height());
                    std::exit(2);
                }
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
        if (row.s.wall.empty()) continue;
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
    LearnMaximisedSize(w);
    std::printf("Main window in big mode at %d x %d, %d rounds\n", Maximised.width(), Maximised.height(), rounds);
    // The very first big paint of the process also starts Qt's drawing threads: not counted.
    Measure(w, 1);
    bool ok = true;
    const struct {
        const char *name;
        TVELKOGHiGruBildMode mode;
    } kinds[] = {{"park", hgbaDfltBild}, {"stone field", hgbaSteinfeld}, {"plain colour", hgbaEinfarbig},
                 {"own 4000x3000", hgbaEigenBild}};
    for (const auto &kind : kinds) {
        w->Appearance().SetHiGruBld(kind.mode, ownFile);
        ok = Report(kind.name, Measure(w, rounds)) && ok;
    }
    std::printf("%s (target: the median of every paint under %.0f ms)\n", ok ? "PASS" : "FAIL", TargetMs);
    w->close();
    DestroyProgramWindows(pw);
    return ok ? 0 : 1;
}
