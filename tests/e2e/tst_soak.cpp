// A long random session on the real main window: a seeded random player
// presses keys, clicks every page, switches exercises by tab, menu and panel,
// opens and closes every window, stores and resets runs and lets short
// count-downs run out. Afterwards every stored result is in the results file,
// the file reads back, and the heap did not grow from the first to the last
// thousand actions. Then two short sessions, one after the other as a player
// quits and starts again, on the same data folder: every row stored in either
// is in the file at the end. The seed is printed (and read from
// KOG_SOAK_SEED), so a failure can be replayed; KOG_SOAK_ACTIONS sets the
// number of actions of the long session, KOG_SOAK_SHORT_ACTIONS that of each
// short one.
#include "data_folder_lock.h"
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

QList<int> RecordNumbers(TClientDataSet &t) {
    QList<int> numbers;
    for (t.First(); !t.Eof(); t.Next()) numbers << t.FieldByName(QStringLiteral("FID")).AsInteger();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The rows of the results file as a fresh start reads them: every stored
// column of each row, sorted.
QStringList RowsInFile() {
    TLDM1 reader;
    reader.Open();
    TClientDataSet &t = *reader.cdsErgeb;
    QStringList rows;
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList columns;
        for (int i = 0; i < t.FieldCount(); ++i)
            if (t.Field(i).FieldKind() == fkData) columns << t.Field(i).AsString();
        rows << columns.join(QLatin1Char('|'));
    }
    rows.sort();
    return rows;
}

// What a session leaves: the record numbers of the results it holds in
// memory at its end, the number of results it stored, and its heap.
struct TSessionEnd {
    QList<int> Kept;
    int Stored = 0;
    qint64 HeapAfterFirst = 0;
    qint64 HeapAfterLast = 0;
};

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

    // One session of the game as a player starts and quits it, on the data
    // folder as it is (a fresh one when `fresh`): `actions` random actions,
    // and `stores` results stored in between as the run cycle stores a run.
    // Afterwards every result held in memory is in the file.
    void PlaySession(quint32 seed, int actions, int stores, bool fresh, TSessionEnd &end) {
        // Every question is answered "OK"; a damaged-file message would
        // show up in the check of the data folder below.
        SetDialogHandler([](const TDialogRequest &) { return TModalResult::mrOK; });
        TDataFolderLock folderLock; // the game's own: a session ends before the next one starts
        QVERIFY(InitUnits(&folderLock));
        QCOMPARE(folderLock.State(), TDataFolderLock::TState::Locked);
        rng.seed(seed);
        Random::SetSeed(seed);
        if (fresh) {
            QDir(ProgramDataFolder()).removeRecursively();
            QFile::remove(SettingsFileName());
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

        const int third = actions / 3;
        for (int i = 0; i < actions; ++i) {
            if (!w->isVisible()) w->show();
            if (!w->isActiveWindow()) w->activateWindow();
            Act(w);
            CloseModal();
            if (stores > 0 && (i + 1) % std::max(1, actions / (stores + 1)) == 0 && end.Stored < stores) {
                // A result of the exercise shown, with its options.
                TVELPTstEinstellDta rec;
                w->GetAktTstEinstellDta(rec);
                TStatParam stat;
                stat.iAnzVers = 1 + Draw(20);
                stat.iAnzVersOK = Draw(stat.iAnzVers + 1);
                stat.rKennzahl = Draw(1001) / 100.0;
                pw.LDM1->SaveErgStatParm(rec, stat);
                ++end.Stored;
            }
            if (i + 1 == third) {
                QTest::qWait(50);
                end.HeapAfterFirst = HeapBytes();
            }
        }
        closer.stop();
        while (QApplication::activeModalWidget()) CloseModal();
        QTest::qWait(50);
        end.HeapAfterLast = HeapBytes();
        TfrmGesStatKOGMED::OnShown = nullptr;
        TfrmStat0::OnShown = nullptr;

        // Every stored result is in the file, and the file reads back as it is.
        TVELClientDataSet &results = *pw.LDM1->cdsErgeb;
        results.SetFiltered(false);
        end.Kept = RecordNumbers(results);
        {
            TLDM1 reader;
            reader.Open();
            QCOMPARE(RecordNumbers(*reader.cdsErgeb), end.Kept);
        }
        QVERIFY(QDir(ProgramDataFolder()).entryList({QStringLiteral("*.defekt-*")}, QDir::Files).isEmpty());

        w->close();
        DestroyProgramWindows(pw);
        ReleaseSharedIni();
        SetDialogHandler(nullptr);
    }

private slots:
    void longRandomSession() {
        const quint32 seed = EnvNumber("KOG_SOAK_SEED", static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
        const int actions = static_cast<int>(EnvNumber("KOG_SOAK_ACTIONS", 3000));
        qInfo("soak seed %u (replay with KOG_SOAK_SEED=%u), %d actions", seed, seed, actions);

        QElapsedTimer clock;
        clock.start();
        TSessionEnd end;
        PlaySession(seed, actions, 0, true, end);
        if (QTest::currentTestFailed()) return;
        qInfo("soak: %d actions in %lld ms, heap %lld kB after the first third, %lld kB at the end", actions,
              static_cast<long long>(clock.elapsed()), static_cast<long long>(end.HeapAfterFirst / 1024),
              static_cast<long long>(end.HeapAfterLast / 1024));
        qInfo("soak: %lld results stored, %d windows closed, %d test ends (%d with answers)",
              static_cast<long long>(end.Kept.size()), FModals, FTestEnds, FAnswered);

        // The heap of the last two thirds stays within a small margin of the first.
        if (end.HeapAfterFirst > 0)
            QVERIFY2(end.HeapAfterLast < end.HeapAfterFirst + end.HeapAfterFirst / 10 + 8 * 1024 * 1024,
                     qPrintable(QStringLiteral("heap grew from %1 kB to %2 kB")
                                    .arg(end.HeapAfterFirst / 1024)
                                    .arg(end.HeapAfterLast / 1024)));
    }

    // Two sessions one after the other on one folder: the second keeps every
    // row the first stored, and its quit takes none of them away.
    void twoShortSessionsKeepEveryStoredRow() {
        const quint32 seed = EnvNumber("KOG_SOAK_SEED", static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
        const int actions = static_cast<int>(EnvNumber("KOG_SOAK_SHORT_ACTIONS", 300));
        constexpr int Stores = 3;

        TSessionEnd first;
        PlaySession(seed + 1, actions, Stores, true, first);
        if (QTest::currentTestFailed()) return;
        const QStringList afterFirst = RowsInFile();
        QCOMPARE(afterFirst.size(), first.Kept.size());
        QVERIFY(first.Kept.size() >= Stores);

        TSessionEnd second;
        PlaySession(seed + 2, actions, Stores, false, second);
        if (QTest::currentTestFailed()) return;
        const QStringList afterSecond = RowsInFile();
        // Nothing in a session deletes results (the overall statistics, where
        // they are deleted, are closed at once), so each row of the first
        // session is still there, unchanged, next to those of the second.
        for (const QString &row : afterFirst)
            QVERIFY2(afterSecond.contains(row), qPrintable(QStringLiteral("row of the first session lost: ") + row));
        QCOMPARE(afterSecond.size(), second.Kept.size());
        QCOMPARE(afterSecond.size(), afterFirst.size() + second.Stored);
        qInfo("soak: two sessions stored %lld and %d results", static_cast<long long>(first.Kept.size()),
              second.Stored);
    }
};

int main(int argc, char **argv) {
    TKogApplication app(argc, argv);
    TstSoak tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_soak.moc"
