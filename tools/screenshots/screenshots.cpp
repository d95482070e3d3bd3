// Takes screenshots of the game's windows in chosen states, for looking at
// the game as a player sees it. Run it under xvfb-run (or offscreen):
//   screenshots <output folder> [scene ...]
// Scenes: main, strip, task, answered, hint, testend, stat0, faces-shown,
// faces-grid3, faces-grid35, faces-answered, faces-hard, faces-hint. Without
// scenes, all.
// Arithmetic page (German locale): arith-shown, arith-answered, arith-shopping,
// arith-long, arith-hint; only when named.
// Card field and graphic recognition: cards, graphic. With QT_SCALE_FACTOR=2
// their shots carry "@2x" in their names.
// Bubble count, intermediate test, word list: bubbles, zwtst, vokdsp, wortliste.
// Name texts and the submenu "Weitere Übungen": nametexts.
// Every page on blue, "Marineblau" and yellow: pagecolours; the overall
// statistics for each exercise number: gesstat.
// Looks of the window: looks, bigmode, pictures, idle (idle only when named).
// Options dialog: options. The help window, the about box and the splash:
// windows (only when named).
// Wrong answers and what they show, the three stories: solutions, stories.
// The big-mode scenes want a screen of 1920 x 1200 or more
// (xvfb-run -a -s "-screen 0 1920x1200x24").
// It uses a private data folder below the output folder.
#include "about_window.h"
#include "appearance.h"
#include "arithmetic_page.h"
#include "background_pictures.h"
#include "bottom_strip.h"
#include "bubble_count_page.h"
#include "card_field_page.h"
#include "client_area.h"
#include "decoration_pictures.h"
#include "desktop_scenes.h"
#include "dialog_service.h"
#include "exercise_page.h"
#include "faces_page.h"
#include "glyph_button.h"
#include "graphic_page.h"
#include "help_window.h"
#include "hint_window.h"
#include "splash.h"
#include "intermediate_test_page.h"
#include "main_window.h"
#include "memorise_text_page.h"
#include "name_texts_scenes.h"
#include "kinds.h"
#include "overall_statistics_window.h"
#include "options_scenes.h"
#include "solution_scenes.h"
#include "page_decorations.h"
#include "selection_panel.h"
#include "startup.h"
#include "test_end_dialog.h"
#include "vocabulary_processor.h"
#include "vocabulary_window.h"
#include "word_list_page.h"
#include "word_lists.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSpinBox>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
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

// ---------------------------------------------------------------- arithmetic

// The true sum of the shown column as a player types it.
QString ArithmeticSum(const TArithmeticPage *page) {
    const QString sep = QLocale().decimalPoint();
    qint64 sum = 0;
    for (QString line : page->Engine().Column()) sum += line.remove(sep).toLongLong();
    if (!page->Engine().TaskShopping()) return QString::number(sum);
    return QString::number(sum / 100) + sep + QStringLiteral("%1").arg(sum % 100, 2, 10, QLatin1Char('0'));
}

// Shows a column of Lines lines.
void ArithmeticShow(TfrmMain *w, TArithmeticPage *page, int Lines) {
    page->Engine().SetLevel(Lines);
    PressNext(w);
    Wait(200);
}

// Ends the display and answers with the true sum, or one off in the last digit.
void ArithmeticAnswer(TfrmMain *w, TArithmeticPage *page, bool Right = true) {
    w->tmrShowTimeTimer();
    QString sum = ArithmeticSum(page);
    if (!Right) {
        const QChar last = sum.back();
        sum.chop(1);
        sum += last == u'1' ? u'2' : u'1';
    }
    QTest::keyClicks(page->edtTst5Abfrage, sum);
    QTest::keyPress(page->edtTst5Abfrage, Qt::Key_Return);
    QTest::keyRelease(page->edtTst5Abfrage, Qt::Key_Return);
    Wait(300);
}

// The arithmetic page under a German locale: a column on screen, its right
// answer, nine lines answered (ten with the heading, no scroll bar), a wrong
// answer in shopping mode, and the hint window of the page.
void ArithmeticScenes(TfrmMain *w, const QStringList &scenes) {
    auto *page = dynamic_cast<TArithmeticPage *>(w->Page(5));
    const auto wanted = [&scenes](const char *name) { return scenes.contains(QString::fromLatin1(name)); };
    if (!page || !(wanted("arith-shown") || wanted("arith-answered") || wanted("arith-shopping") ||
                   wanted("arith-long") || wanted("arith-hint")))
        return;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    GlobalParams.bChkHinwAnzEin = false;
    w->Go2HptTst4TstStart(ttRe, false, false);
    Wait(300);
    if (wanted("arith-hint")) {
        GlobalParams.bChkHinwAnzEin = true;
        w->Go2HptTst4TstStart(ttMT, false, false);
        w->Go2HptTst4TstStart(ttRe, false, false);
        Wait(600);
        if (TfrmHinweis1::Instance()) {
            Shot(TfrmHinweis1::Instance(), QStringLiteral("arith-hint"));
            TfrmHinweis1::Instance()->close();
        }
        GlobalParams.bChkHinwAnzEin = false;
        Wait(300);
    }
    // Two digits, a column of six.
    QTest::keyClick(page->edtTst5AnzStelln, Qt::Key_Up);
    Wait(300);
    ArithmeticShow(w, page, 6);
    if (wanted("arith-shown")) Shot(w, QStringLiteral("arith-shown"));
    ArithmeticAnswer(w, page);
    if (wanted("arith-answered")) Shot(w, QStringLiteral("arith-answered"));
    if (wanted("arith-long")) {
        ArithmeticShow(w, page, 9);
        ArithmeticAnswer(w, page);
        Shot(w, QStringLiteral("arith-long"));
    }
    if (wanted("arith-shopping")) {
        page->cbkT5ADEinkauf->click();
        Wait(300);
        ArithmeticShow(w, page, 5);
        ArithmeticAnswer(w, page, false);
        Shot(w, QStringLiteral("arith-shopping"));
    }
}

// The card field in play: two pairs found, one mismatch left open.
void CardScenes(TfrmMain *w, const QString &suffix) {
    auto *page = dynamic_cast<TCardFieldPage *>(w->Page(4));
    if (!page) return;
    w->Go2HptTst4TstStart(ttMM, false, true);
    Wait(300);
    const TCardFieldEngine &e = page->Engine();
    const auto mid = [&e](int cell) {
        const TMMCell c = e.CellOf(cell);
        return QPoint(c.Col * e.CellWidth() + e.CellWidth() / 2, c.Row * e.CellHeight() + e.CellHeight() / 2);
    };
    const auto twin = [&e](int cell, bool right) {
        for (int r = 1; r <= e.CellCount(); ++r)
            if ((e.Partner(r) == cell) == right && !e.FoundRight(r)) return r;
        return 1;
    };
    for (const int n : {3, 6})
        for (const bool graphik : {false, true}) {
            page->edtMMryGroesse->setValue(n);
            page->chkMMryAbstrakt->setChecked(graphik);
            page->StartRun();
            for (const int cell : {2, n + 1}) {
                QTest::mouseClick(page->ImgMmry1, Qt::LeftButton, {}, mid(cell));
                QTest::mouseClick(page->ImgMmry2, Qt::LeftButton, {}, mid(twin(cell, true)));
                QTest::mouseClick(page->ImgMmry1, Qt::LeftButton, {}, mid(cell));
            }
            QTest::mouseClick(page->ImgMmry1, Qt::LeftButton, {}, mid(n * n));
            QTest::mouseClick(page->ImgMmry2, Qt::LeftButton, {}, mid(twin(n * n, false)));
            Wait(300);
            Shot(w, QStringLiteral("cards%1%2%3").arg(n).arg(graphik ? "-graphik" : "").arg(suffix));
        }
}

// Graphic recognition (a page without a tab): the picture to remember, then
// the grid at level 20, answered.
void GraphicScenes(TfrmMain *w, const QString &suffix) {
    auto *page = dynamic_cast<TGraphicPage *>(w->Page(6));
    if (!page) return;
    // Shown as the shell shows a page it changes to.
    w->Notebook()->setCurrentIndex(6);
    w->BottomStrip()->btnNaechster->setText(GetNxtBtnCaption4Page(6));
    for (const bool stufe2 : {false, true}) {
        page->ChkLvlTst6->setChecked(stufe2);
        page->StartRun();
        w->StartRunClock(); // as the next-button does
        for (int i = 0; i < 17; ++i) {
            page->NewTask();
            page->DisplayTimerTick();
            QTest::mouseClick(page->Image(page->Engine().TargetIndex()), Qt::LeftButton);
        }
        const QString name = QStringLiteral("graphic%1").arg(stufe2 ? "-stufe2" : "");
        page->NewTask();
        Wait(300);
        Shot(w, name + QStringLiteral("-shown") + suffix);
        page->DisplayTimerTick();
        QTest::mouseClick(page->Image(page->Engine().TargetIndex()), Qt::LeftButton);
        Wait(300);
        Shot(w, name + QStringLiteral("-answered") + suffix);
    }
    w->Go2HptTst4TstStart(ttMT, false, true);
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
    w->Appearance().SetFarbVerlaufEA(false);
    w->Appearance().SetDecoEA(false);
    Wait(100);
    Shot(w, QStringLiteral("look-deco-off"));
    w->Appearance().SetDecoEA(true);
    Wait(100);
    Shot(w, QStringLiteral("look-deco-only"));
    w->Appearance().SetFarbVerlaufEA(true);
    // A bright and a dark page colour, each with a tab strip to match.
    w->Appearance().SetFarbeTestHintergrund(cl::clYellow);
    w->Appearance().BereichtrennerFarbesetzn(RGB2Color(255, 200, 120));
    w->Appearance().SetFarbVerlaufFarbe(cl::clOlive);
    w->Appearance().SetDecoFarbe(cl::clAqua);
    Wait(100);
    Shot(w, QStringLiteral("look-bright"));
    w->Appearance().SetFarbeTestHintergrund(cl::clNavy);
    w->Appearance().BereichtrennerFarbesetzn(cl::clTeal);
    w->Appearance().SetFarbVerlaufFarbe(RGB2Color(120, 160, 255));
    w->Appearance().SetDecoFarbe(cl::clYellow);
    Wait(100);
    Shot(w, QStringLiteral("look-dark"));
    w->Appearance().SetFarbeTestHintergrund(cl::clBlue);
    w->Appearance().BereichtrennerFarbesetzn(cl::clBlue);
    w->Appearance().SetFarbVerlaufFarbe(cl::clBlue);
    w->Appearance().SetDecoFarbe(cl::clYellow);
}

// Every exercise page on the default blue, on "Marineblau" and on yellow,
// with a string to memorise shown on the first page.
void PageColourScenes(TfrmMain *w) {
    GlobalParams.bChkHinwAnzEin = false;
    w->SlideSelectionOut(false);
    const std::pair<TColor, const char *> colours[] = {
        {cl::clBlue, "blau"}, {cl::clNavy, "marineblau"}, {cl::clYellow, "gelb"}};
    for (const auto &[colour, name] : colours) {
        w->Appearance().SetFarbeTestHintergrund(colour);
        for (const TKindRow &row : KindTable) {
            w->Notebook()->setCurrentIndex(row.Page);
            Wait(150);
            Shot(w, QStringLiteral("page-%1-%2").arg(QString::fromLatin1(name)).arg(row.Page));
        }
    }
    w->Appearance().SetFarbeTestHintergrund(cl::clBlue);
}

// The overall statistics window for each exercise number.
void OverallStatisticsScenes(TfrmMain *w) {
    TfrmGesStatKOGMED::OnShown = [](TfrmGesStatKOGMED *dlg) {
        for (int no = 1; no <= ExerciseNoCount(); ++no) {
            dlg->sEdtTstNo->setValue(no);
            Wait(150);
            Shot(dlg, QStringLiteral("gesstat-%1").arg(no));
        }
        dlg->close();
    };
    w->Menu().mnuGesamtstatistik->trigger();
    TfrmGesStatKOGMED::OnShown = nullptr;
}

void BigModeScenes(TfrmMain *w) {
    w->Appearance().SetFarbeGrossMode(cl::clBlue);
    w->Appearance().GrossModeEin();
    GrowLikeAWindowManager(w);
    w->Appearance().SetHiGruBld(hgbaDfltBild, QString());
    Wait(200);
    Shot(w, QStringLiteral("bigmode-park"));
    w->Appearance().SetHiGruBld(hgbaSteinfeld, QString());
    Wait(200);
    Shot(w, QStringLiteral("bigmode-stone"));
    w->Appearance().SetFarbeGrossMode(RGB2Color(60, 110, 90));
    w->Appearance().SetHiGruBld(hgbaEinfarbig, QString());
    Wait(200);
    Shot(w, QStringLiteral("bigmode-plain"));
    w->Appearance().SetHiGruBld(hgbaEigenBild, WriteOwnPicture());
    Wait(200);
    Shot(w, QStringLiteral("bigmode-own"));
    // The colour changer, a few ticks on.
    w->Appearance().PnlBigMsg1DblClick();
    for (int i = 0; i < 3; ++i) w->Appearance().tmrFarbWechlerTimer();
    Wait(200);
    Shot(w, QStringLiteral("bigmode-changer"));
    w->Appearance().PnlBigMsg1DblClick();
    // With the selection panel up, the window back to normal.
    w->SlideSelectionIn(false);
    Wait(200);
    Shot(w, QStringLiteral("bigmode-selection"));
    w->Appearance().GrossModeAus();
    Wait(300);
    Shot(w, QStringLiteral("bigmode-left"));
}

// The window in big mode with the colour changer on, left alone for a number
// of seconds (the environment variable KOG_IDLE_SECONDS, 30 by default), so
// the processor time of an idle game can be read from outside.
void IdleScene(TfrmMain *w) {
    w->Appearance().GrossModeEin();
    GrowLikeAWindowManager(w);
    w->SlideSelectionOut(false);
    w->Appearance().PnlBigMsg1DblClick();
    const int seconds = qEnvironmentVariableIsSet("KOG_IDLE_SECONDS") ? qEnvironmentVariableIntValue("KOG_IDLE_SECONDS") : 30;
    std::printf("idle in big mode with the colour changer for %d s, pid %lld\n", seconds,
                static_cast<long long>(QCoreApplication::applicationPid()));
    std::fflush(stdout);
    // The program's own event loop, as the game runs it.
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    w->Appearance().PnlBigMsg1DblClick();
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
        scenes = {"main",         "strip",       "task",         "answered",       "hint",       "testend", "stat0",
                  "faces-shown", "faces-grid3", "faces-grid35", "faces-answered", "faces-hard", "faces-hint",
                  "cards",       "graphic",
                  "bubbles", "zwtst", "vokdsp", "wortliste", "nametexts",
                  "looks", "bigmode", "pictures", "options", "solutions", "stories"};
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
    // The faces page: the face alone, the grid at 3 and at 35 faces, an
    // answer, "Stufe 2", and its hint picture.
    const QStringList facesScenes = {"faces-shown", "faces-grid3",  "faces-grid35",
                                     "faces-answered", "faces-hard", "faces-hint"};
    if (std::any_of(facesScenes.begin(), facesScenes.end(), [&](const QString &s) { return scenes.contains(s); })) {
        GlobalParams.bChkHinwAnzEin = false;
        w->Go2HptTst4TstStart(ttGE, false, true);
        Wait(300);
        auto *fp = dynamic_cast<TFacesPage *>(w->Page(1));
        auto task = [&](int level, const char *shownName, const char *gridName) {
            fp->Engine().SetLevel(level);
            PressNext(w);
            Wait(200);
            if (shownName && scenes.contains(QLatin1String(shownName))) Shot(w, QLatin1String(shownName));
            w->tmrShowTimeTimer();
            Wait(200);
            if (gridName && scenes.contains(QLatin1String(gridName))) Shot(w, QLatin1String(gridName));
        };
        task(3, "faces-shown", "faces-grid3");
        QTest::mouseClick(fp->Image(fp->Engine().TargetIndex()), Qt::LeftButton);
        Wait(300);
        if (scenes.contains(QStringLiteral("faces-answered"))) Shot(w, QStringLiteral("faces-answered"));
        task(35, nullptr, "faces-grid35");
        QTest::mouseClick(fp->Image(fp->Engine().TargetIndex() == 2 ? 3 : 2), Qt::LeftButton);
        fp->chkLevelTst1->click();
        task(12, nullptr, "faces-hard");
        if (scenes.contains(QStringLiteral("faces-hint"))) {
            GlobalParams.bChkHinwAnzEin = true;
            w->Menu().mnuTestbedienHinweis->trigger();
            Wait(600);
            if (TfrmHinweis1::Instance()) {
                Shot(TfrmHinweis1::Instance(), QStringLiteral("faces-hint"));
                TfrmHinweis1::Instance()->close();
            }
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
    ArithmeticScenes(w, scenes);
    // The card field and graphic recognition, in a block of their own.
    {
        w->SlideSelectionOut(false);
        const QString suffix = w->devicePixelRatio() > 1 ? QStringLiteral("@2x") : QString();
        if (scenes.contains(QStringLiteral("cards"))) CardScenes(w, suffix);
        if (scenes.contains(QStringLiteral("graphic"))) GraphicScenes(w, suffix);
    }

    // ---- bubble count, intermediate test and the solution window
    if (scenes.contains(QStringLiteral("bubbles"))) {
        auto *sf = dynamic_cast<TBubblePage *>(w->Page(2));
        GlobalParams.bChkHinwAnzEin = true;
        w->Go2HptTst4TstStart(ttSF, false, false);
        Wait(600);
        if (TfrmHinweis1::Instance()) {
            Shot(TfrmHinweis1::Instance(), QStringLiteral("bubbles-hint"));
            TfrmHinweis1::Instance()->close();
        }
        GlobalParams.bChkHinwAnzEin = false;
        Wait(300);
        PressNext(w);
        Wait(200);
        Shot(w, QStringLiteral("bubbles-pond"));
        w->tmrShowTimeTimer();
        if (sf) {
            QTest::keyClicks(sf->EdtKzzt2GesehnAbfr, QString::number(sf->Engine().Count() + 1));
            QTest::keyPress(sf->EdtKzzt2GesehnAbfr, Qt::Key_Return);
            QTest::keyRelease(sf->EdtKzzt2GesehnAbfr, Qt::Key_Return);
        }
        Wait(300);
        Shot(w, QStringLiteral("bubbles-wrong"));
        // A crowded pond, with another bubble character.
        if (sf) {
            sf->edtKzzt2Zeichn->setText(QStringLiteral("*"));
            sf->Engine().SetLevel(60);
            PressNext(w);
            Wait(200);
            Shot(w, QStringLiteral("bubbles-crowded"));
            w->tmrShowTimeTimer();
            sf->edtKzzt2Zeichn->setText(QStringLiteral("o"));
        }
    }
    if (scenes.contains(QStringLiteral("zwtst"))) {
        auto *zw = dynamic_cast<TIntermediatePage *>(w->Page(11));
        w->Go2HptTst4TstStart(ttWO, false, true);
        Wait(300);
        if (zw) {
            zw->StartZwTst(6);
            Wait(300);
            Shot(w, QStringLiteral("zwtst"));
            for (int line = 1; line <= 5; ++line)
                zw->AnswerEdit(line)->setText(QString::number(zw->Engine().Left(line) + zw->Engine().Right(line)));
            zw->AnswerEdit(2)->setText(QStringLiteral("99"));
            zw->CheckZwTst();
            Wait(300);
            Shot(w, QStringLiteral("zwtst-error"));
            zw->FinishZwTst(false);
        }
    }
    if (scenes.contains(QStringLiteral("vokdsp"))) {
        TVELVProc proc;
        TVELStringList entries;
        for (int i = 0; i < 24; ++i) entries.Add(GetWortAusListe(waVok, i % 4, (i * 7) % 40));
        entries.Add(QStringLiteral("crack=Krach;*Riß"));
        entries.Add(QStringLiteral("lock=*(zu)schliessen;*Schloß;Sperre"));
        proc.Init();
        proc.AddNtrys(entries);
        proc.SetWortArt(waVok);
        TVELStringList answers, questions;
        proc.GetAntwrtAuswahlListe(answers);
        proc.GetFragListe(questions, 10);
        TfmVokDsp dlg(w);
        dlg.SetVProc(&proc);
        QTimer::singleShot(500, [&dlg] {
            Shot(&dlg, QStringLiteral("vokdsp"));
            dlg.accept();
        });
        dlg.exec();
    }

    // ---- word list
    if (scenes.contains(QStringLiteral("wortliste"))) {
        auto *wo = dynamic_cast<TWordListPage *>(w->Page(7));
        GlobalParams.bChkHinwAnzEin = true;
        w->Go2HptTst4TstStart(ttWO, false, false);
        Wait(600);
        if (TfrmHinweis1::Instance()) {
            Shot(TfrmHinweis1::Instance(), QStringLiteral("wortliste-hint"));
            TfrmHinweis1::Instance()->close();
        }
        GlobalParams.bChkHinwAnzEin = false;
        Wait(300);
        if (wo) {
            // The words shown, then a right answer.
            wo->Engine().SetLevel(5);
            PressNext(w);
            Wait(200);
            Shot(w, QStringLiteral("wortliste-words"));
            w->tmrShowTimeTimer();
            Wait(100);
            for (int i = 0; i < wo->ListBxTst7->count(); ++i)
                if (w->VProcssr().IsAntwortIdxInFrageSet(i)) wo->ListBxTst7->item(i)->setSelected(true);
            wo->ListBxTst7MouseUp();
            Wait(100);
            Shot(w, QStringLiteral("wortliste-choosing"));
            wo->WOCheckAnswer();
            Wait(300);
            Shot(w, QStringLiteral("wortliste-right"));
            // "schwer" with vocabulary: 96 entries, a wrong answer with two missed and one extra.
            wo->RGrpTst7->Button(2)->click();
            wo->cmbBxT7AbfragListnLaengLvl->setCurrentIndex(2);
            emit wo->cmbBxT7AbfragListnLaengLvl->activated(2);
            Wait(300);
            wo->Engine().SetLevel(6);
            PressNext(w);
            Wait(200);
            Shot(w, QStringLiteral("wortliste-vok-words"));
            w->tmrShowTimeTimer();
            int skipped = 0;
            bool extra = false;
            for (int i = 0; i < wo->ListBxTst7->count(); ++i) {
                if (w->VProcssr().IsAntwortIdxInFrageSet(i)) {
                    if (skipped < 2) ++skipped;
                    else wo->ListBxTst7->item(i)->setSelected(true);
                } else if (!extra) {
                    wo->ListBxTst7->item(i)->setSelected(true);
                    extra = true;
                }
            }
            wo->ListBxTst7MouseUp();
            wo->WOCheckAnswer();
            Wait(300);
            Shot(w, QStringLiteral("wortliste-vok-wrong"));
            QTimer::singleShot(500, [] {
                if (QWidget *dlg = QApplication::activeModalWidget()) {
                    Shot(dlg, QStringLiteral("wortliste-vokdsp"));
                    dlg->close();
                }
            });
            wo->btnTWoZeigAufloesg->click();
        }
    }
    if (scenes.contains(QStringLiteral("nametexts"))) NameTextsScenes(w, OutDir);
    if (scenes.contains(QStringLiteral("looks"))) LookScenes(w);
    if (scenes.contains(QStringLiteral("pagecolours"))) PageColourScenes(w);
    if (scenes.contains(QStringLiteral("gesstat"))) OverallStatisticsScenes(w);
    if (scenes.contains(QStringLiteral("bigmode"))) BigModeScenes(w);
    if (scenes.contains(QStringLiteral("pictures"))) PictureSheets();
    if (scenes.contains(QStringLiteral("options"))) OptionsScenes(w, OutDir);
    SolutionScenes(w, OutDir, scenes);
    if (scenes.contains(QStringLiteral("idle"))) IdleScene(w);
    if (scenes.contains(QStringLiteral("windows"))) {
        ShowHelp(1001);
        Wait(500);
        if (TfrmHilfe *help = TfrmHilfe::Instance()) {
            Shot(help, QStringLiteral("help"));
            help->close();
        }
        QTimer::singleShot(500, [] {
            if (QWidget *dlg = QApplication::activeModalWidget()) {
                Shot(dlg, QStringLiteral("about"));
                dlg->close();
            }
        });
        pw.AboutBoxKOG->exec();
        TfrmSplashScreen splash;
        splash.show();
        Wait(500);
        Shot(&splash, QStringLiteral("splash"));
        splash.tmrHide->stop();
        splash.hide();
    }
    DesktopScenes(w, scenes, Shot);
    w->close();
    DestroyProgramWindows(pw);
    return 0;
}
