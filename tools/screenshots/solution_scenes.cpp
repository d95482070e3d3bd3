/*
 * Drives the main window through its test pages with Qt test input to save PNG screenshots of
 * wrong-answer feedback and of each name-text story. SolutionScenes is the entry point; each scene
 * starts a test with Enter, moves on with PressNext, calls tmrShowTimeTimer to end the showing
 * phase, gives an answer and saves the result with Shoot. WrongAnswers runs once per background
 * colour and only visits pages whose dynamic_cast succeeds. Every saved path is printed to stdout,
 * one per line.
 */
#include "solution_scenes.h"

#include "appearance.h"
#include "bottom_strip.h"
#include "bubble_count_page.h"
#include "colors.h"
#include "glyph_button.h"
#include "faces_page.h"
#include "graphic_page.h"
#include "main_window.h"
#include "memorise_text_page.h"
#include "name_texts_page.h"
#include "page_decorations.h"
#include "random.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>

#include <cstdio>

namespace kog {

namespace {

// Saves the image as OutDir/name.png. Outside the offscreen platform, a top-level window is
// grabbed from the screen with a 2-pixel margin, so a frame at 100,50 sized 800x600 gives a
// 804x604 grab at 98,48.
void Shoot(QWidget *w, const QString &OutDir, const QString &name) {
    QPixmap pm;
    // A window from the screen (what lies on top included); a control on its own.
    if (w->isWindow() && QGuiApplication::platformName() != QStringLiteral("offscreen") && QGuiApplication::primaryScreen()) {
        const QRect r = w->frameGeometry().adjusted(-2, -2, 2, 2);
        pm = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    } else {
        pm = w->grab();
    }
    const QString file = OutDir + QLatin1Char('/') + name + QStringLiteral(".png");
    pm.save(file);
    std::printf("%s\n", qPrintable(file));
}

// Each wait lets queued events run before the next step.
void Enter(TfrmMain *w, TVELTstArt kind) {
    w->Go2HptTst4TstStart(kind, false, true);
    QTest::qWait(300);
    w->SlideSelectionOut(false);
    QTest::qWait(200);
}

// Only a release is sent to the next button, with no press before it.
void PressNext(TfrmMain *w) { QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton); }

void TypeAndEnter(QLineEdit *edit, const QString &text) {
    QTest::keyClicks(edit, text);
    QTest::keyPress(edit, Qt::Key_Return);
    QTest::keyRelease(edit, Qt::Key_Return);
}

// One wrong answer on each page, shot under the name "<kind>-wrong<suffix>".
void WrongAnswers(TfrmMain *w, const QString &OutDir, const QString &suffix) {
    if (auto *fp = dynamic_cast<TFacesPage *>(w->Page(1))) {
        Enter(w, ttGE);
        fp->Engine().SetLevel(12);
        PressNext(w);
        w->tmrShowTimeTimer();
        const int target = fp->Engine().TargetIndex();
        // Clicks a different image from the target: target 5 clicks 4, while target 2 clicks 9.
        QTest::mouseClick(fp->Image(target == 2 ? 9 : target - 1), Qt::LeftButton);
        QTest::qWait(300);
        Shoot(w, OutDir, QStringLiteral("faces-wrong") + suffix);
    }
    if (auto *gp = dynamic_cast<TGraphicPage *>(w->Page(6))) {
        for (const bool stufe2 : {false, true}) {
            Enter(w, ttWE);
            gp->ChkLvlTst6->setChecked(stufe2);
            gp->StartRun();
            // Nine tasks are answered correctly before the next button.
            for (int i = 0; i < 9; ++i) {
                gp->NewTask();
                gp->DisplayTimerTick();
                QTest::mouseClick(gp->Image(gp->Engine().TargetIndex()), Qt::LeftButton);
            }
            PressNext(w);
            w->tmrShowTimeTimer();
            const int target = gp->Engine().TargetIndex();
            // The wrong pick follows the same rule as faces: target 37 clicks 46, otherwise the
            // one below.
            QTest::mouseClick(gp->Image(target == 37 ? 46 : target - 1), Qt::LeftButton);
            QTest::qWait(300);
            // Names the shots "graphic-wrong" and "graphic-stufe2-wrong".
            Shoot(w, OutDir, QStringLiteral("graphic%1-wrong").arg(stufe2 ? "-stufe2" : "") + suffix);
        }
        // Unchecks the level box so later passes start from the default level.
        gp->ChkLvlTst6->setChecked(false);
    }
    if (auto *sf = dynamic_cast<TBubblePage *>(w->Page(2))) {
        Enter(w, ttSF);
        PressNext(w);
        w->tmrShowTimeTimer();
        // Count plus two always differs from the count, so 14 bubbles are answered as "16".
        TypeAndEnter(sf->EdtKzzt2GesehnAbfr, QString::number(sf->Engine().Count() + 2));
        QTest::qWait(300);
        Shoot(w, OutDir, QStringLiteral("bubbles-wrong") + suffix);
    }
    if (auto *mt = dynamic_cast<TMemoriseTextPage *>(w->Page(0))) {
        Enter(w, ttMT);
        mt->Engine().SetLevel(7);
        PressNext(w);
        // The expected text is read before the timer handler runs, and it must have at least four
        // characters.
        const QString shown = mt->Engine().ExpectedText();
        w->tmrShowTimeTimer();
        QString typed = shown;
        // Swaps the fourth character: an 'A' becomes 'E', and anything else becomes 'A'.
        typed[3] = typed.at(3) == u'A' ? u'E' : u'A';
        TypeAndEnter(mt->edtKurzzeit, typed);
        QTest::qWait(300);
        Shoot(w, OutDir, QStringLiteral("memorise-wrong") + suffix);
    }
    if (auto *nt = dynamic_cast<TNameTextsPage *>(w->Page(3))) {
        Enter(w, ttNT);
        nt->EdtTxtNrTst3->setText(QStringLiteral("1"));
        PressNext(w);
        w->tmrShowTimeTimer();
        // Through to the sisters (two names), one of them ticked only.
        while (TNameTextsEngine::NameCount(nt->Engine().Current()) < 2) {
            nt->btnTst3AntwBestaet->click();
            nt->btnTst3NaechstFrage->click();
        }
        const auto &correct = nt->Engine().CorrectBox();
        // Ticks only the first correct box; if no box is correct, none is ticked.
        for (int b = 0; b < TNameTextsEngine::BoxCount; ++b)
            if (correct.at(std::size_t(b))) {
                nt->ChkBxFrage.at(std::size_t(b))->setChecked(true);
                break;
            }
        nt->btnTst3AntwBestaet->click();
        QTest::qWait(300);
        Shoot(w, OutDir, QStringLiteral("nametexts-wrong") + suffix);
    }
}

} // namespace

void SolutionScenes(TfrmMain *w, const QString &OutDir, const QStringList &Scenes) {
    // The hint flag is turned off before any scene runs.
    GlobalParams.bChkHinwAnzEin = false;
    if (Scenes.contains(QStringLiteral("solutions"))) {
        WrongAnswers(w, OutDir, QString());
        w->Appearance().SetFarbeTestHintergrund(cl::clNavy);
        WrongAnswers(w, OutDir, QStringLiteral("-navy"));
        w->Appearance().SetFarbeTestHintergrund(cl::clYellow);
        WrongAnswers(w, OutDir, QStringLiteral("-yellow"));
        // Sets the background back to blue after the yellow pass.
        w->Appearance().SetFarbeTestHintergrund(cl::clBlue);
    }
    if (Scenes.contains(QStringLiteral("stories"))) {
        auto *nt = dynamic_cast<TNameTextsPage *>(w->Page(3));
        // Without the name-text page this returns early and skips the final reset.
        if (!nt) return;
        for (int no = 1; no <= TNameTextsEngine::TextCount; ++no) {
            Enter(w, ttNT);
            nt->EdtTxtNrTst3->setText(QString::number(no));
            PressNext(w);
            QTest::qWait(300);
            Shoot(w, OutDir, QStringLiteral("story%1").arg(no));
            // The text memo is not a window, so Shoot grabs only that widget.
            Shoot(nt->mmoTxt, OutDir, QStringLiteral("story%1-memo").arg(no));
            w->tmrShowTimeTimer();
        }
    }
    // Leaves the window at the start of the memorise-text test.
    w->Go2HptTst4TstStart(ttMT, false, true);
}

} // namespace kog
