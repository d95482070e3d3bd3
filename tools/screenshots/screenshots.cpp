// Takes screenshots of the game's windows in chosen states, for looking at
// the game as a player sees it. Run it under xvfb-run (or offscreen):
//   screenshots <output folder> [scene ...]
// Scenes: main, strip, task, answered, hint, testend, stat0, looks, bigmode,
// pictures, idle. Without scenes, all but idle. It uses a private data folder below the
// output folder. The big-mode scenes want a screen of 1920 x 1200 or more
// (xvfb-run -a -s "-screen 0 1920x1200x24").
#include "background_pictures.h"
#include "bottom_strip.h"
#include "client_area.h"
#include "decoration_pictures.h"
#include "dialog_service.h"
#include "exercise_page.h"
#include "glyph_button.h"
#include "hint_window.h"
#include "main_window.h"
#include "memorise_text_page.h"
#include "selection_panel.h"
#include "startup.h"
#include "test_end_dialog.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <cstdio>

using namespace kog;

namespace {

QString OutDir;

void Wait(int ms) { QTest::qWait(ms); }

// The whole screen when there is one (windows on top included), else the window.
void Shot(QWidget *w, const QString &name) {
    QPixmap pm;
    if (QGuiApplication::platformName() != QStringLiteral("offscreen") && QGuiApplication::primaryScreen()) {
        const QRect r = w->frameGeometry().adjusted(-2, -2, 2, 2);
        pm = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    } else {
        pm = w->grab();
    }
    const QString file = OutDir + QLatin1Char('/') + name + QStringLiteral(".png");
    pm.save(file);
    std::printf("%s\n", qPrintable(file));
}

void PressNext(TfrmMain *w) {
    QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
}

// ---- the looks of the window: colours, gradients, decoration, big mode

// A picture of the player's own for the big mode: an evening sky over hills.
QString WriteOwnPicture() {
    QImage img(1600, 1000, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 1000);
    sky.setColorAt(0, QColor(40, 50, 110));
    sky.setColorAt(0.6, QColor(230, 140, 90));
    sky.setColorAt(1, QColor(250, 210, 140));
    p.fillRect(img.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 170));
    p.drawEllipse(QPointF(1100, 620), 70, 70);
    const QColor hills[] = {QColor(90, 70, 90), QColor(60, 50, 70), QColor(35, 30, 45)};
    for (int i = 0; i < 3; ++i) {
        QPainterPath path;
        path.moveTo(0, 1000);
        for (int x = 0; x <= 1600; x += 40)
            path.lineTo(x, 700 + i * 90 + 60 * std::sin(x / (180.0 + 70 * i) + i * 1.7));
        path.lineTo(1600, 1000);
        p.setBrush(hills[i]);
        p.drawPath(path);
    }
    p.end();
    const QString file = OutDir + QStringLiteral("/eigenes_bild.jpg");
    img.save(file, "JPEG", 90);
    return file;
}

// Without a window manager nobody grows a maximised window: do it as one
// would, through the native window (the widget keeps its maximised state).
void GrowLikeAWindowManager(TfrmMain *w) {
    const QRect avail = w->screen()->availableGeometry();
    if (w->size() != avail.size() && w->windowHandle()) w->windowHandle()->setGeometry(avail);
    Wait(300);
}

void LookScenes(TfrmMain *w) {
    GlobalParams.bChkHinwAnzEin = false;
    w->SlideSelectionOut(false);
    Wait(100);
    // Gradients and decoration on, off, and decoration alone, on the default blue.
    Shot(w, QStringLiteral("look-deco-on"));
    w->SetFarbVerlaufEA(false);
    w->SetDecoEA(false);
    Wait(100);
    Shot(w, QStringLiteral("look-deco-off"));
    w->SetDecoEA(true);
    Wait(100);
    Shot(w, QStringLiteral("look-deco-only"));
    w->SetFarbVerlaufEA(true);
    // A bright and a dark page colour, each with a tab strip to match.
    w->SetFarbeTestHintergrund(cl::clYellow);
    w->BereichtrennerFarbesetzn(RGB2Color(255, 200, 120));
    w->SetFarbVerlaufFarbe(cl::clOlive);
    w->SetDecoFarbe(cl::clAqua);
    Wait(100);
    Shot(w, QStringLiteral("look-bright"));
    w->SetFarbeTestHintergrund(cl::clNavy);
    w->BereichtrennerFarbesetzn(cl::clTeal);
    w->SetFarbVerlaufFarbe(RGB2Color(120, 160, 255));
    w->SetDecoFarbe(cl::clYellow);
    Wait(100);
    Shot(w, QStringLiteral("look-dark"));
    w->SetFarbeTestHintergrund(cl::clBlue);
    w->BereichtrennerFarbesetzn(cl::clBlue);
    w->SetFarbVerlaufFarbe(cl::clBlue);
    w->SetDecoFarbe(cl::clYellow);
}

void BigModeScenes(TfrmMain *w) {
    w->SetFarbeGrossMode(cl::clBlue);
    w->GrossModeEin();
    GrowLikeAWindowManager(w);
    w->SetHiGruBld(hgbaDfltBild, QString());
    Wait(200);
    Shot(w, QStringLiteral("bigmode-park"));
    w->SetHiGruBld(hgbaSteinfeld, QString());
    Wait(200);
    Shot(w, QStringLiteral("bigmode-stone"));
    w->SetFarbeGrossMode(RGB2Color(60, 110, 90));
    w->SetHiGruBld(hgbaEinfarbig, QString());
    Wait(200);
    Shot(w, QStringLiteral("bigmode-plain"));
    w->SetHiGruBld(hgbaEigenBild, WriteOwnPicture());
    Wait(200);
    Shot(w, QStringLiteral("bigmode-own"));
    // The colour changer, a few ticks on.
    w->PnlBigMsg1DblClick();
    for (int i = 0; i < 3; ++i) w->tmrFarbWechlerTimer();
    Wait(200);
    Shot(w, QStringLiteral("bigmode-changer"));
    w->PnlBigMsg1DblClick();
    // With the selection panel up, the window back to normal.
    w->SlideSelectionIn(false);
    Wait(200);
    Shot(w, QStringLiteral("bigmode-selection"));
    w->GrossModeAus();
    Wait(300);
    Shot(w, QStringLiteral("bigmode-left"));
}

// The window in big mode with the colour changer on, left alone for a number
// of seconds (the environment variable KOG_IDLE_SECONDS, 30 by default), so
// the processor time of an idle game can be read from outside.
void IdleScene(TfrmMain *w) {
    w->GrossModeEin();
    GrowLikeAWindowManager(w);
    w->SlideSelectionOut(false);
    w->PnlBigMsg1DblClick();
    const int seconds = qEnvironmentVariableIsSet("KOG_IDLE_SECONDS") ? qEnvironmentVariableIntValue("KOG_IDLE_SECONDS") : 30;
    std::printf("idle in big mode with the colour changer for %d s, pid %lld\n", seconds,
                static_cast<long long>(QCoreApplication::applicationPid()));
    std::fflush(stdout);
    // The program's own event loop, as the game runs it.
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    w->PnlBigMsg1DblClick();
}

// The pictures themselves: park and stone field at a glance, the decoration
// pictures at twice their size on a mid grey.
void PictureSheets() {
    ParkPicture().scaled(1280, 960, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(OutDir + QStringLiteral("/pic-park.png"));
    QImage stones(640, 400, QImage::Format_RGB32);
    QPainter sp(&stones);
    sp.fillRect(stones.rect(), QBrush(QPixmap::fromImage(StoneTile())));
    sp.end();
    stones.save(OutDir + QStringLiteral("/pic-stone-field.png"));
    StoneTile().scaled(320, 320).save(OutDir + QStringLiteral("/pic-stone-tile-x4.png"));
    struct { TDecorationPainter paint; QSize size; const char *name; } pics[] = {
        {&PaintBustPicture, {110, 140}, "bust"}, {&PaintPondPicture, {305, 200}, "pond"},
        {&PaintFrogPicture, {90, 72}, "frog"}, {&PaintSummandsPicture, {160, 220}, "summands"}};
    QImage sheet(2 * (110 + 305 + 90 + 160) + 100, 2 * 220 + 40, QImage::Format_RGB32);
    sheet.fill(QColor(128, 128, 128));
    QPainter p(&sheet);
    int x = 20;
    for (const auto &pic : pics) {
        p.drawPixmap(x, 20, DecorationPixmap(pic.paint, pic.size, 2.0));
        x += 2 * pic.size.width() + 20;
    }
    p.end();
    sheet.save(OutDir + QStringLiteral("/pic-decorations.png"));
    std::printf("%s/pic-*.png\n", qPrintable(OutDir));
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots <output folder> [scene ...]\n");
        return 2;
    }
    OutDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(OutDir);
    qputenv("XDG_DATA_HOME", (OutDir + QStringLiteral("/data")).toLocal8Bit());
    TKogApplication app(argc, argv);
    QStringList scenes;
    for (int i = 2; i < argc; ++i) scenes << QString::fromLocal8Bit(argv[i]);
    if (scenes.isEmpty())
        scenes = {"main", "strip", "task", "answered", "hint", "testend", "stat0", "looks", "bigmode", "pictures"};
    // Questions are answered "no"; messages are printed.
    SetDialogHandler([](const TDialogRequest &r) {
        std::fprintf(stderr, "dialog: %s\n", qPrintable(r.text));
        return TModalResult::mrNo;
    });
    InitUnits();
    QDir(QStringLiteral("%1/data").arg(OutDir)).removeRecursively();
    InitUnits();
    TProgramWindows pw = CreateProgramWindows();
    TfrmMain *w = pw.frmMain;
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) return 1;
    Wait(1200); // the selection panel slides in
    if (scenes.contains(QStringLiteral("main"))) Shot(w, QStringLiteral("main"));
    if (scenes.contains(QStringLiteral("strip"))) {
        // The bottom strip twice as large, for a close look.
        const QPixmap pm = w->BottomStrip()->grab();
        pm.scaled(pm.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(OutDir + QStringLiteral("/strip.png"));
    }
    auto *mt = dynamic_cast<TMemoriseTextPage *>(w->Page(0));
    if (scenes.contains(QStringLiteral("task"))) {
        PressNext(w);
        Wait(300);
        Shot(w, QStringLiteral("task"));
        w->tmrShowTimeTimer();
    }
    if (scenes.contains(QStringLiteral("answered")) && mt) {
        if (!mt->edtKurzzeit->isEnabled()) {
            PressNext(w);
            w->tmrShowTimeTimer();
        }
        QTest::keyClicks(mt->edtKurzzeit, QStringLiteral("ABC"));
        QTest::keyPress(mt->edtKurzzeit, Qt::Key_Return);
        QTest::keyRelease(mt->edtKurzzeit, Qt::Key_Return);
        Wait(300);
        Shot(w, QStringLiteral("answered"));
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
        w->tmrShowTimeTimer();
        QTest::keyClicks(mt->edtKurzzeit, mt->Engine().ExpectedText());
        QTest::keyPress(mt->edtKurzzeit, Qt::Key_Return);
        QTest::keyRelease(mt->edtKurzzeit, Qt::Key_Return);
        Wait(300);
        Shot(w, QStringLiteral("answered-right"));
    }
    if (scenes.contains(QStringLiteral("hint"))) {
        GlobalParams.bChkHinwAnzEin = true;
        w->Go2HptTst4TstStart(ttGE, false, false);
        w->Go2HptTst4TstStart(ttMT, false, false);
        Wait(600);
        if (TfrmHinweis1::Instance()) {
            Shot(TfrmHinweis1::Instance(), QStringLiteral("hint"));
            TfrmHinweis1::Instance()->close();
        }
    }
    if (scenes.contains(QStringLiteral("testend"))) {
        QTimer::singleShot(500, [] {
            if (QWidget *dlg = QApplication::activeModalWidget()) {
                Shot(dlg, QStringLiteral("testend"));
                dlg->close();
            }
        });
        RunTestEndDialog(4.07, 240);
    }
    if (scenes.contains(QStringLiteral("stat0"))) {
        QTimer::singleShot(500, [] {
            if (QWidget *dlg = QApplication::activeModalWidget()) {
                Shot(dlg, QStringLiteral("stat0"));
                dlg->close();
            }
        });
        QTest::keyClick(w, Qt::Key_K, Qt::ControlModifier);
    }
    if (scenes.contains(QStringLiteral("looks"))) LookScenes(w);
    if (scenes.contains(QStringLiteral("bigmode"))) BigModeScenes(w);
    if (scenes.contains(QStringLiteral("pictures"))) PictureSheets();
    if (scenes.contains(QStringLiteral("idle"))) IdleScene(w);
    w->close();
    DestroyProgramWindows(pw);
    return 0;
}
