/*
 * Takes screenshots of the options dialog and of the main window behind it. A callback set on
 * TfrmOptionen::OnShown does the work while the dialog is open. It is set before the menu action
 * opens the dialog and cleared once that action returns. The callback saves one shot per tab,
 * picks new colours, shoots the main window with the dialog over it, and cancels. A last shot then
 * shows the window after the cancel.
 */
#include "options_scenes.h"

#include "color_box.h"
#include "main_window.h"
#include "options_window.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

using namespace kog;

namespace {

void Save(const QPixmap &pm, const QString &outDir, const QString &name) {
    const QString file = outDir + QLatin1Char('/') + name + QStringLiteral(".png");
    pm.save(file);
    std::printf("%s\n", qPrintable(file));
}

// The screen around a window (windows on top of it included), or the window itself.
QPixmap Grab(QWidget *w) {
    // The offscreen platform, or no primary screen, falls back to grabbing the widget alone,
    // without windows on top.
    if (QGuiApplication::platformName() == QStringLiteral("offscreen") || !QGuiApplication::primaryScreen())
        return w->grab();
    const QRect r = w->frameGeometry().adjusted(-2, -2, 2, 2);
    return QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
}

// Selects the row that RowOf reports for the colour.
void Pick(TVELColorBox *box, TColor color) { box->setCurrentIndex(box->RowOf(color)); }

} // namespace

void OptionsScenes(TfrmMain *w, const QString &outDir) {
    TfrmOptionen::OnShown = [w, outDir](TfrmOptionen *d) {
        // Names follow tab order: tab i is saved as "options-" plus pages[i].
        static const char *const pages[] = {"allgem", "zeit", "farben", "sound", "verhalten", "daten"};
        for (int i = 0; i < d->pgCtrlOptionen->count(); ++i) {
            d->pgCtrlOptionen->setCurrentIndex(i);
            QTest::qWait(150);
            Save(d->grab(), outDir, QStringLiteral("options-%1").arg(QLatin1String(pages[i])));
        }
        // A changed look, previewed on the main window behind the dialog.
        d->pgCtrlOptionen->setCurrentIndex(2);
        Pick(d->clrBxOptnFarbeTstHintergrund, cl::clYellow);
        Pick(d->clrBxOptnFarbeBereichTrenner, cl::clNavy);
        Pick(d->clrBxFarbVerlfEnfF, cl::clFuchsia);
        Pick(d->clrBxDeco, cl::clAqua);
        QTest::qWait(300);
        Save(Grab(w), outDir, QStringLiteral("options-preview"));
        // Cancelling the dialog makes "options-cancelled" show the window after the changed
        // colours are dropped.
        d->btnAbbrechen->click();
    };
    w->Menu().mnuOptionen->trigger();
    TfrmOptionen::OnShown = nullptr;
    QTest::qWait(300);
    Save(Grab(w), outDir, QStringLiteral("options-cancelled"));
}
