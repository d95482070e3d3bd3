// Takes screenshots of the game's windows in chosen states, for looking at
// the game as a player sees it. Run it under xvfb-run (or offscreen):
//   screenshots <output folder> [scene ...]
// Scenes: main, strip, task, answered, hint, testend, stat0, bubbles, zwtst,
// vokdsp, wortliste. Without scenes, all.
// It uses a private data folder below the output folder.
#include "bottom_strip.h"
#include "bubble_count_page.h"
#include "dialog_service.h"
#include "exercise_page.h"
#include "glyph_button.h"
#include "hint_window.h"
#include "intermediate_test_page.h"
#include "main_window.h"
#include "memorise_text_page.h"
#include "page_decorations.h"
#include "selection_panel.h"
#include "startup.h"
#include "test_end_dialog.h"
#include "vocabulary_processor.h"
#include "vocabulary_window.h"
#include "word_list_page.h"
#include "word_lists.h"

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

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
        scenes = {"main", "strip", "task", "answered", "hint", "testend", "stat0", "bubbles", "zwtst", "vokdsp",
                  "wortliste"};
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
            sf->Engine().LevelRef() = 60;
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
            wo->Engine().LevelRef() = 5;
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
            wo->Engine().LevelRef() = 6;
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
    w->close();
    DestroyProgramWindows(pw);
    return 0;
}
