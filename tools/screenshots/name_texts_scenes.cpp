/*
 * Walks the main window through the exercise menu and the name-texts exercise, saving a PNG of
 * each step into OutDir and printing its path. NameTextsScenes opens menus, triggers actions and
 * clicks the page's buttons, waiting briefly after each step so the widgets repaint before
 * ShotArea captures them. At the end the window goes back to the start of the ttMT test.
 */
#include "name_texts_scenes.h"

#include "bottom_strip.h"
#include "glyph_button.h"
#include "hint_window.h"
#include "main_window.h"
#include "name_texts_page.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace kog {

namespace {

// The screen around the window (menus that pop up included), or the window.
void ShotArea(QWidget *w, const QString &OutDir, const QString &name, const QRect &extra = {}) {
    QPixmap pm;
    // Grabbing from the screen also catches popup menus, which are separate windows outside the
    // main window's own grab; the offscreen platform has no real screen, so it falls back to the
    // widget grab.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen") && QGuiApplication::primaryScreen()) {
        // The frame is united with the extra rectangle, such as an open submenu, and widened by 2
        // pixels on each side.
        const QRect r = w->frameGeometry().united(extra).adjusted(-2, -2, 2, 2);
        pm = QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
    } else {
        pm = w->grab();
    }
    const QString file = OutDir + QLatin1Char('/') + name + QStringLiteral(".png");
    pm.save(file);
    std::printf("%s\n", qPrintable(file));
}

} // namespace

void NameTextsScenes(TfrmMain *w, const QString &OutDir) {
    // The menu "&Übungen" with its submenu open.
    auto *mnuUebungen = w->menuBar()->findChild<QMenu *>(QStringLiteral("mnuUebungen"));
    auto *more = w->menuBar()->findChild<QMenu *>(QStringLiteral("mnuWeitereUebungen"));
    if (mnuUebungen && more) {
        const QRect item = w->menuBar()->actionGeometry(mnuUebungen->menuAction());
        mnuUebungen->popup(w->menuBar()->mapToGlobal(item.bottomLeft()));
        QTest::qWait(300);
        const QRect moreItem = mnuUebungen->actionGeometry(more->menuAction());
        // Making the submenu entry active keeps it highlighted while the submenu opens beside it
        // at its top right.
        mnuUebungen->setActiveAction(more->menuAction());
        more->popup(mnuUebungen->mapToGlobal(moreItem.topRight()));
        QTest::qWait(400);
        ShotArea(w, OutDir, QStringLiteral("nametexts-menu"), more->geometry());
        more->hide();
        mnuUebungen->hide();
        QTest::qWait(200);
    }

    auto *page = dynamic_cast<TNameTextsPage *>(w->Page(3));
    QAction *entry = w->findChild<QAction *>(QStringLiteral("mnuUT7NamTxt"));
    // Without page 3 as a name-texts page or without the menu action, every remaining scene is
    // skipped.
    if (!page || !entry) return;
    entry->trigger();
    QTest::qWait(300);
    // The hint window of the page, then the page itself.
    ShotArea(w, OutDir, QStringLiteral("nametexts-hint"));
    if (TfrmHinweis1 *hint = TfrmHinweis1::Instance()) hint->close();
    QTest::qWait(300);
    ShotArea(w, OutDir, QStringLiteral("nametexts-ready"));
    QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
    QTest::qWait(300);
    ShotArea(w, OutDir, QStringLiteral("nametexts-story"));
    w->tmrShowTimeTimer();
    QTest::qWait(300);
    ShotArea(w, OutDir, QStringLiteral("nametexts-question"));
    const auto &correct = page->Engine().CorrectBox();
    // Ticks exactly the boxes the engine marks correct, so the answered shot shows a right answer.
    for (int b = 0; b < TNameTextsEngine::BoxCount; ++b)
        page->ChkBxFrage.at(std::size_t(b))->setChecked(correct.at(std::size_t(b)));
    page->btnTst3AntwBestaet->click();
    QTest::qWait(300);
    ShotArea(w, OutDir, QStringLiteral("nametexts-answered"));
    page->btnTst3NaechstFrage->click();
    // A question with several names.
    while (page->Engine().QuestionIndex() < 10) {
        page->btnTst3AntwBestaet->click();
        page->btnTst3NaechstFrage->click();
    }
    QTest::qWait(300);
    ShotArea(w, OutDir, QStringLiteral("nametexts-question3"));

    if (QAction *we = w->findChild<QAction *>(QStringLiteral("mnuUT8WiedErk"))) {
        we->trigger();
        QTest::qWait(300);
        if (TfrmHinweis1 *hint = TfrmHinweis1::Instance()) hint->close();
        QTest::qWait(300);
        ShotArea(w, OutDir, QStringLiteral("nametexts-graphic"));
    }
    w->Go2HptTst4TstStart(ttMT, false, true);
}

} // namespace kog
