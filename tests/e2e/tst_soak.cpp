// A long random session on the real main window: a seeded random player
// presses keys, clicks every page, switches exercises by tab, menu and panel,
// opens and closes every window, stores and resets runs and lets short
// count-downs run out. Afterwards every stored result is in the results file,
// the file reads back, and the heap did not grow from the first to the last
// thousand actions. The seed is printed (and read from KOG_SOAK_SEED), so a
// failure can be replayed; KOG_SOAK_ACTIONS sets the number of actions.
#include "dialog_service.h"
#include "exercise_registry.h"
#include "glyph_button.h"
#include "ini_file.h"
#include "main_window.h"
#include "overall_statistics_window.h"
#include "program_folder.h"
#include "random.h"
#include "result_store.h"
#include "run_stats.h"
#include "bottom_strip.h"
#include "selection_panel.h"
#include "startup.h"
#include "statistics_windows.h"
#include "tab_bar.h"
#include "test_end_dialog.h"

#include <QAction>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <random>

// Live heap bytes under AddressSanitizer (quarantined blocks not counted);
// null in a build without it.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

using namespace kog;

namespace {

quint32 EnvNumber(const char *name, quint32 def) {
    bool ok = false;
    const quint32 v = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? v : def;
}

qint64 HeapBytes() {
    if (__sanitizer_get_current_allocated_bytes) return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
    return 0;
}

} // namespace

class TstSoak : public QObject {
    Q_OBJECT

    std::mt19937 rng;
    int FModals = 0, FTestEnds = 0, FAnswered = 0;
    int Draw(int n) { return static_cast<int>(rng() % static_cast<quint32>(n)); }

    // Closes whatever popup or modal window is open, the way a player would: the
    // test-end dialog stores the result or is dismissed, others are closed.
    void CloseModal() {
        // A drop-down menu (a button's menu opened by Space) runs a loop of
        // its own: it is closed first, as a player would press Escape.
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) return;
        ++FModals;
        if (auto *end = qobject_cast<TfmTstEnde *>(modal)) {
            ++FTestEnds;
            if (CalcStatParam().iAnzVers > 0) ++FAnswered;
            end->tmrZumachErlaubTimer();
            QPushButton *buttons[] = {end->BitBtn1, end->BitBtn1, end->BitBtn2, end->BitBtn3};
            QPushButton *b = buttons[Draw(4)];
            if (b && b->isVisible() && b->isEnabled()) QTest::mouseClick(b, Qt::LeftButton);
            if (end->isVisible()) end->reject();
            return;
        }
        if (auto *dlg = qobject_cast<QDialog *>(modal)) {
            if (Draw(2)) QTest::keyClick(dlg, Qt::Key_Escape);
            if (dlg->isVisible()) dlg->reject();
        } else {
            modal->close();
        }
    }

    // A visible widget of the window, drawn at random (pages, panel, strip).
    QWidget *AnyWidget(QWidget *root) {
        const QList<QWidget *> all = root->findChildren<QWidget *>();
        for (int tries = 0; tries < 8 && !all.isEmpty(); ++tries) {
            QWidget *w = all.at(Draw(static_cast<int>(all.size())));
            if (w->isVisible() && w->width() > 0 && w->height() > 0) return w;
        }
        return root;
    }

    void Act(TfrmMain *w) {
        static const Qt::Key keys[] = {Qt::Key_A, Qt::Key_E, Qt::Key_Q, Qt::Key_0, Qt::Key_1, Qt::Key_5, Qt::Key_9,
                                       Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backspace,
                                       Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                       Qt::Key_F1, Qt::Key_Minus, Qt::Key_Plus};
        QAction *menu[] = {w->Menu().mnuSpeichernURuecksetzen, w->Menu().mnuRuecksetzen, w->Menu().mnuKurzstatistik,
                           w->Menu().mnuGesamtstatistik,       w->Menu().mnuHilfeInhalt, w->Menu().mnuHilfeVerwenden,
                           w->Menu().mnuInfo,                  w->Menu().mnuTestbedienHinweis};
        // While a run goes on, answers are typed and time passes often
        // enough for count-downs to end.
        if (w->IsRunRunning()) {
            const int r = Draw(8);
            if (r == 0) {
                w->tmrStatistZeitTimer();
                return;
            }
            if (r == 1 || r == 2) { // an answer typed into an input field of the page
                QList<QLineEdit *> edits;
                for (QLineEdit *e : w->findChildren<QLineEdit *>())
                    if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) edits << e;
                if (edits.isEmpty()) {
                    QTest::qWait(20); // a display time runs out
                    return;
                }
                QLineEdit *edit = edits.at(Draw(static_cast<int>(edits.size())));
                edit->setFocus();
                static const char chars[] = "ABCDEFGHKLMNPQRSTUVWXYZ0123456789";
                QString text;
                for (int n = Draw(5); n >= 0; --n) text += QLatin1Char(chars[Draw(static_cast<int>(sizeof chars) - 1)]);
                QTest::keyClicks(edit, text);
                QTest::keyPress(edit, Qt::Key_Return);
                if (edit->isVisible()) QTest::keyRelease(edit, Qt::Key_Return);
                return;
            }
        }
        switch (Draw(12)) {
        case 0: { // a tab
            TVELTabSet *tabs = w->TabBar();
            const int i = Draw(tabs->count());
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            break;
        }
        case 1: { // an exercise from the menu
            const auto &rows = ExerciseRegistry();
            const TVELTstArt kind = rows[static_cast<size_t>(Draw(static_cast<int>(rows.size())))].Kind;
            if (QAction *a = w->ExerciseAction(kind); a && a->isEnabled()) a->trigger();
            break;
        }
        case 2: { // the selection panel: open it and click an entry
            TSelectionPanel *panel = w->SelectionPanel();
            panel->SlideSelectionIn(false);
            QTest::mouseClick(AnyWidget(panel), Qt::LeftButton);
            break;
        }
        case 3:
        case 4: { // the next-button
            QPushButton *next = w->BottomStrip()->btnNaechster;
            if (next->isEnabled()) {
                QTest::mousePress(next, Qt::LeftButton);
                QTest::mouseRelease(next, Qt::LeftButton);
            }
            break;
        }
        case 5:
        case 6: { // keys on whatever has the focus
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
            const Qt::Key key = keys[Draw(static_cast<int>(std::size(keys)))];
            QTest::keyPress(target, key);
            if (QApplication::focusWidget()) QTest::keyRelease(QApplication::focusWidget(), key);
            break;
        }
        case 7:
        case 8: { // a click somewhere on the window
            QWidget *target = AnyWidget(w);
            const QPoint at(Draw(std::max(1, target->width())), Draw(std::max(1, target->height())));
            QTest::mousePress(target, Qt::LeftButton, {}, at);
            if (!target->isVisible()) break;
            QTest::mouseRelease(target, Qt::LeftButton, {}, at);
            break;
        }
        case 9: { // time passes: the count-down runs out sooner or later
            for (int i = Draw(4); i >= 0; --i) w->tmrStatistZeitTimer();
            break;
        }
        case 10: { // a menu command (windows open and are closed by the modal closer)
            QAction *a = menu[Draw(static_cast<int>(std::size(menu)))];
            if (a && a->isEnabled()) a->trigger();
            break;
        }
        default: // the event loop runs a little: display times, slides, sounds
            QTest::qWait(Draw(15));
            break;
        }
    }

private slots:
    void longRandomSession() {
        const quint32 seed = EnvNumber("KOG_SOAK_SEED", static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
        const int actions = static_cast<int>(EnvNumber("KOG_SOAK_ACTIONS", 3000));
        qInfo("soak seed %u (replay with KOG_SOAK_SEED=%u), %d actions", seed, seed, actions);
        rng.seed(seed);

        // Every question is answered "OK"; a damaged-file message would
        // show up in the check of the data folder below.
        SetDialogHandler([](const TDialogRequest &) { return TModalResult::mrOK; });
        InitUnits();
        Random::SetSeed(seed);
        QDir(ProgramDataFolder()).removeRecursively();
        QFile::remove(SettingsFileName());
        {
            TVELIniEx ini; // short count-downs
            ini.WriteBool(QStringLiteral("STARTPARAM"), QStringLiteral("ZtCntDwnAn"), true);
            ini.WriteInteger(QStringLiteral("STARTPARAM"), QStringLiteral("ZtCnDwnSec"), 3);
        }
        TProgramWindows pw = CreateProgramWindows();
        TfrmMain *w = pw.frmMain;
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->Timers().tmrStatistZeit->setInterval(24 * 3600 * 1000); // the test lets time pass

        TfrmGesStatKOGMED::OnShown = [](TfrmGesStatKOGMED *dlg) { dlg->reject(); };
        TfrmStat0::OnShown = [](TfrmStat0 *dlg) { dlg->close(); };
        QTimer closer;
        closer.setInterval(5);
        connect(&closer, &QTimer::timeout, this, &TstSoak::CloseModal);
        closer.start();

        QElapsedTimer clock;
        clock.start();
        const int third = actions / 3;
        qint64 heapAfterFirst = 0, heapAfterLast = 0;
        for (int i = 0; i < actions; ++i) {
            if (!w->isVisible()) w->show();
            if (!w->isActiveWindow()) w->activateWindow();
            Act(w);
            CloseModal();
            if (i + 1 == third) {
                QTest::qWait(50);
                heapAfterFirst = HeapBytes();
            }
        }
        closer.stop();
        while (QApplication::activeModalWidget()) CloseModal();
        QTest::qWait(50);
        heapAfterLast = HeapBytes();
        TfrmGesStatKOGMED::OnShown = nullptr;
        TfrmStat0::OnShown = nullptr;
        qInfo("soak: %d actions in %lld ms, heap %lld kB after the first third, %lld kB at the end", actions,
              static_cast<long long>(clock.elapsed()), static_cast<long long>(heapAfterFirst / 1024),
              static_cast<long long>(heapAfterLast / 1024));

        // Every stored result is in the file, and the file reads back as it is.
        TVELClientDataSet &results = *pw.LDM1->cdsErgeb;
        results.SetFiltered(false);
        QList<int> kept;
        for (results.First(); !results.Eof(); results.Next()) kept << results.FieldByName(QStringLiteral("FID")).AsInteger();
        {
            TLDM1 reader;
            reader.Open();
            QList<int> inFile;
            for (reader.cdsErgeb->First(); !reader.cdsErgeb->Eof(); reader.cdsErgeb->Next())
                inFile << reader.cdsErgeb->FieldByName(QStringLiteral("FID")).AsInteger();
            std::sort(kept.begin(), kept.end());
            std::sort(inFile.begin(), inFile.end());
            QCOMPARE(inFile, kept);
        }
        QVERIFY(QDir(ProgramDataFolder()).entryList({QStringLiteral("*.defekt-*")}, QDir::Files).isEmpty());
        qInfo("soak: %lld results stored, %d windows closed, %d test ends (%d with answers)",
              static_cast<long long>(kept.size()), FModals, FTestEnds, FAnswered);

        // The heap of the last two thirds stays within a small margin of the first.
        if (heapAfterFirst > 0)
            QVERIFY2(heapAfterLast < heapAfterFirst + heapAfterFirst / 10 + 8 * 1024 * 1024,
                     qPrintable(QStringLiteral("heap grew from %1 kB to %2 kB").arg(heapAfterFirst / 1024).arg(heapAfterLast / 1024)));

        w->close();
        DestroyProgramWindows(pw);
        ReleaseSharedIni();
        SetDialogHandler(nullptr);
    }
};

int main(int argc, char **argv) {
    TKogApplication app(argc, argv);
    TstSoak tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_soak.moc"
