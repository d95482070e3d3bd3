// The daily training in the main window: the dialog worked with the keyboard,
// a training played through (stored without a question, the notice between
// the exercises, the summary), ending it at any time, quitting during it,
// and the summary's averages and arrows from a small history.
#include "countdown.h"
#include "daily_training.h"
#include "daily_training_dialog.h"
#include "daily_training_next.h"
#include "daily_training_summary.h"
#include "dialog_service.h"
#include "glyph_button.h"
#include "ini_file.h"
#include "main_window_fixture.h"
#include "options_window.h"
#include "program_folder.h"
#include "result_dataset.h"
#include "result_store.h"
#include "scripted_dialogs.h"
#include "settings_file.h"
#include "start_params.h"
#include "startup.h"
#include "string_utils.h"
#include "tab_bar.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QScopeGuard>
#include <QtTest>

using namespace kog;

Q_DECLARE_METATYPE(TTrainingTrend)

namespace {

// The day the tests train on, and a history of earlier trainings.
const QDateTime Today(QDate(2026, 12, 17), QTime(18, 30));

// What the summary window showed.
struct TShownSummary {
    bool Shown = false;
    QList<QStringList> Rows;
    QString Serie;
};

QString Score2(double v) { return NumberLocale().toString(v, 'f', 2); }

} // namespace

class TstDailyTraining : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    TfrmMain *w = nullptr;
    test::TStandInPage *merktext = nullptr;
    test::TStandInPage *gesichter = nullptr;
    std::unique_ptr<test::TScriptedDialogs> dialogs;
    QStringList notices;
    TShownSummary summary;

    TDailyTraining &Training() const { return *w->DailyTraining(); }

    // The player's own count-down is off (180 s when on); the history holds
    // one training yesterday.
    void StartWindow() {
        InitProgramUserFolder();
        QDir(ProgramDataFolder()).removeRecursively();
        test::WriteSettings([](TGlobalParam &gp) {
            gp.ZeitOpt.ZtCountDownAn = false;
            gp.ZeitOpt.ZtCountDownSec = 180;
            gp.bChkHinwAnzEin = false;
        });
        AppendTrainingHistory(SharedIni(), {Today.addDays(-1), {{ttMT, 10.0}, {ttGE, 0.0}}});
        fx.Create(4711, false);
        w = fx.Window();
        merktext = new test::TStandInPage(ttMT);
        gesichter = new test::TStandInPage(ttGE);
        w->ReplacePage(GetPageIdx4TstArt(ttMT), merktext);
        w->ReplacePage(GetPageIdx4TstArt(ttGE), gesichter);
        QVERIFY(fx.Show());
        QVERIFY(fx.Settle());
    }

    // The exercise on screen with its next-button; Answers right answers,
    // then the clock ticks until the time has run out (one minute).
    void Play(test::TStandInPage *page, int Answers, bool ToTheEnd = true) {
        QVERIFY(fx.Settle());
        QCOMPARE(w->Notebook()->currentWidget(), page);
        QVERIFY(w->CountDown()->CntDwnBenutzt());
        QCOMPARE(w->CountDown()->CntDwnZtSec(), 60);
        for (int i = 0; i < Answers; ++i) {
            w->NextStep();
            page->Answer(true);
            w->tmrStatistZeitTimer();
        }
        if (!ToTheEnd) return;
        while (w->IsRunRunning()) w->tmrStatistZeitTimer();
    }

    // The player's own count-down is back, and the settings file still has it.
    void CheckOwnCountDown() {
        QVERIFY(!w->CountDown()->CntDwnBenutzt());
        QCOMPARE(w->CountDown()->CntDwnZtSec(), 180);
        const TGlobalParam stored = test::StoredSettings();
        QVERIFY(!stored.ZeitOpt.ZtCountDownAn);
        QCOMPARE(stored.ZeitOpt.ZtCountDownSec, 180);
        QVERIFY(w->TabBar()->isEnabled());
        QVERIFY(w->ExerciseAction(ttGE)->isEnabled());
        QVERIFY(w->Menu().mnuTagestraining->isEnabled());
    }

    static QList<double> StoredScores() {
        TLDM1 reader;
        reader.Open();
        QList<double> scores;
        for (reader.cdsErgeb->First(); !reader.cdsErgeb->Eof(); reader.cdsErgeb->Next())
            scores << reader.cdsErgeb->FieldByName(QStringLiteral("FKZWert")).AsFloat();
        return scores;
    }

private slots:
    void init() {
        dialogs = std::make_unique<test::TScriptedDialogs>();
        dialogs->Allow(QStringLiteral("Sound-Fehler"));
        TDailyTraining::Now = [] { return Today; };
        notices.clear();
        summary = {};
        // The notice between two exercises: the player goes on at once.
        TfrmTagestrainingWeiter::OnShown = [this](TfrmTagestrainingWeiter *dlg) {
            const auto closing = qScopeGuard([dlg] {
                if (dlg->isVisible()) dlg->reject();
            });
            notices << dlg->lblNaechste->text();
            QTest::keyClick(dlg->btnWeiter, Qt::Key_Space);
        };
        TfrmTagestrainingErgebnis::OnShown = [this](TfrmTagestrainingErgebnis *dlg) {
            const auto closing = qScopeGuard([dlg] {
                if (dlg->isVisible()) dlg->reject();
            });
            summary.Shown = true;
            for (int r = 0; r < dlg->grdErgebnis->rowCount(); ++r) {
                QStringList row;
                for (int c = 0; c < dlg->grdErgebnis->columnCount(); ++c) row << dlg->grdErgebnis->item(r, c)->text();
                summary.Rows << row;
            }
            summary.Serie = dlg->lblSerie->text();
            QTest::keyClick(dlg, Qt::Key_Escape);
        };
    }
    void cleanup() {
        fx.Destroy();
        TfrmTagestraining::OnShown = nullptr;
        TfrmTagestrainingWeiter::OnShown = nullptr;
        TfrmTagestrainingErgebnis::OnShown = nullptr;
        TDailyTraining::Now = [] { return QDateTime::currentDateTime(); };
        dialogs.reset();
    }

    // The dialog works with the keyboard alone: Space ticks, "Nach oben"
    // moves, the minutes are typed, Enter starts.
    void dialogMakesThePlanWithTheKeyboard() {
        TTrainingPlan chosen;
        bool startable = true;
        TfrmTagestraining::OnShown = [&](TfrmTagestraining *dlg) {
            // A failed check leaves the lambda early: the dialog closes all the same.
            const auto closing = qScopeGuard([dlg] {
                if (dlg->isVisible()) dlg->reject();
            });
            QVERIFY(QTest::qWaitForWindowActive(dlg));
            QVERIFY(dlg->lstUebungen->hasFocus());
            QCOMPARE(dlg->lstUebungen->count(), 6);
            QCOMPARE(dlg->Plan(), DefaultTrainingPlan());
            QCOMPARE(dlg->spnMinuten->minimum(), 1);
            QCOMPARE(dlg->spnMinuten->maximum(), 30);
            QTest::keyClick(dlg->lstUebungen, Qt::Key_Space); // Merktext off
            QTest::keyClick(dlg->lstUebungen, Qt::Key_Down);
            QTest::keyClick(dlg, Qt::Key_O, Qt::AltModifier); // Gesichter first (the button clicks after its animation)
            QTRY_COMPARE(dlg->lstUebungen->item(0)->text(), QStringLiteral("Gesichter"));
            QCOMPARE(dlg->lstUebungen->currentRow(), 0);
            QVERIFY(!dlg->btnHoch->isEnabled());
            QTest::keyClick(dlg, Qt::Key_M, Qt::AltModifier);
            QVERIFY(dlg->spnMinuten->hasFocus());
            dlg->spnMinuten->selectAll();
            QTest::keyClicks(dlg->spnMinuten, QStringLiteral("7"));
            chosen = dlg->Plan();
            // Nothing ticked: nothing to start.
            for (int i = 0; i < dlg->lstUebungen->count(); ++i) dlg->lstUebungen->item(i)->setCheckState(Qt::Unchecked);
            startable = dlg->btnStarten->isEnabled();
            dlg->lstUebungen->item(1)->setCheckState(Qt::Checked);
            QTest::keyClick(dlg->spnMinuten, Qt::Key_Return);
        };
        const std::optional<TTrainingPlan> plan = ExecuteTagestrainingDialog(DefaultTrainingPlan());
        QCOMPARE(chosen, (TTrainingPlan{{ttGE, ttSF, ttMM, ttRe, ttWO}, 7}));
        QVERIFY(!startable);
        QVERIFY(plan);
        QCOMPARE(*plan, (TTrainingPlan{{ttMT}, 7}));
        // Escape cancels.
        TfrmTagestraining::OnShown = [](TfrmTagestraining *dlg) { QTest::keyClick(dlg, Qt::Key_Escape); };
        QVERIFY(!ExecuteTagestrainingDialog(DefaultTrainingPlan()));
    }

    // A training of two exercises from the menu: each run is stored at its
    // end without a question, the notice names the next exercise, the
    // summary shows the scores beside yesterday's, and the streak.
    void trainingOfTwoExercisesStoresTwoRowsWithoutAQuestion() {
        StartWindow();
        TfrmTagestraining::OnShown = [](TfrmTagestraining *dlg) {
            const auto closing = qScopeGuard([dlg] {
                if (dlg->isVisible()) dlg->reject();
            });
            for (int i = 2; i < dlg->lstUebungen->count(); ++i) dlg->lstUebungen->item(i)->setCheckState(Qt::Unchecked);
            dlg->spnMinuten->setValue(1);
            QTest::keyClick(dlg->btnStarten, Qt::Key_Space);
        };
        w->Menu().mnuTagestraining->trigger();
        QVERIFY(Training().Running());
        QCOMPARE(ReadTrainingPlan(TVELIniEx()), (TTrainingPlan{{ttMT, ttGE}, 1}));
        QVERIFY(!w->TabBar()->isEnabled());
        QVERIFY(!w->Menu().mnuTagestraining->isEnabled());

        Play(merktext, 3);
        QCOMPARE(test::TMainWindowFixture::StoredRows(), 1);
        QVERIFY(Training().tmrTagestrainingWeiter->isActive());
        Training().tmrTagestrainingWeiterTimer();
        QCOMPARE(notices, QStringList{QStringLiteral("Als Nächstes: Gesichter")});

        Play(gesichter, 2);
        QCOMPARE(test::TMainWindowFixture::StoredRows(), 2);
        Training().tmrTagestrainingWeiterTimer();

        QVERIFY(dialogs->Asked().isEmpty());
        QVERIFY(!Training().Running());
        const QList<double> stored = StoredScores();
        QCOMPARE(stored.size(), 2);
        QVERIFY(stored.at(0) < 10.0 && stored.at(1) > 0.0);
        QVERIFY(summary.Shown);
        QCOMPARE(summary.Rows, (QList<QStringList>{
                                   {"Merktext", Score2(stored.at(0)), "10,00", "↓ schlechter"},
                                   {"Gesichter", Score2(stored.at(1)), "0,00", "↑ besser"},
                               }));
        QCOMPARE(summary.Serie, QStringLiteral("Trainiert: 2 Tage in Folge"));
        // The training is in the history with the stored scores.
        const QList<TCompletedTraining> history = ReadTrainingHistory(SharedIni());
        QCOMPARE(history.size(), 2);
        QCOMPARE(history.last(), (TCompletedTraining{Today, {{ttMT, stored.at(0)}, {ttGE, stored.at(1)}}}));
        CheckOwnCountDown();
    }

    // Ending the training at any time keeps what is stored; a run in play is
    // offered for saving as on leaving the exercise, and never stored twice.
    void endingTheTrainingKeepsWhatIsStored_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("reply");
        QTest::addColumn<int>("rows");
        QTest::newRow("Escape, run in play stored") << "Escape" << int(TModalResult::mrYes) << 2;
        QTest::newRow("Escape, run in play not stored") << "Escape" << int(TModalResult::mrNo) << 1;
        QTest::newRow("menu entry") << "Menu" << int(TModalResult::mrNo) << 1;
        QTest::newRow("at the notice") << "Notice" << 0 << 1;
        QTest::newRow("Escape before the first task") << "Unplayed" << 0 << 1;
    }
    void endingTheTrainingKeepsWhatIsStored() {
        QFETCH(QString, how);
        QFETCH(int, reply);
        QFETCH(int, rows);
        StartWindow();
        Training().Start({{ttMT, ttGE, ttMT}, 1});
        Play(merktext, 2);
        if (how == QLatin1String("Notice")) {
            TfrmTagestrainingWeiter::OnShown = [](TfrmTagestrainingWeiter *dlg) { QTest::keyClick(dlg, Qt::Key_Escape); };
            Training().tmrTagestrainingWeiterTimer();
        } else {
            Training().tmrTagestrainingWeiterTimer();
            Play(gesichter, how == QLatin1String("Unplayed") ? 0 : 1, false);
            if (reply) dialogs->Expect(QStringLiteral("Testergebnis speichern?"), TModalResult(reply));
            if (how == QLatin1String("Menu")) {
                QVERIFY(w->Menu().mnuTagestrainingBeenden->isVisible());
                w->Menu().mnuTagestrainingBeenden->trigger();
            } else {
                // Escape in the window, where the focus is.
                w->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(w));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }
        }
        QVERIFY(!Training().Running());
        QVERIFY(dialogs->AllAsked());
        QCOMPARE(test::TMainWindowFixture::StoredRows(), rows);
        QVERIFY(!w->IsRunRunning());
        QVERIFY(!Training().tmrTagestrainingWeiter->isActive());
        QVERIFY(!summary.Shown);
        QCOMPARE(ReadTrainingHistory(SharedIni()).size(), 1); // an ended training is no completed one
        CheckOwnCountDown();
        // Leaving the exercise now asks nothing more: the run is not stored twice.
        dialogs->Clear();
        fx.Choose(ttMT);
        QVERIFY(dialogs->Asked().isEmpty());
        QCOMPARE(test::TMainWindowFixture::StoredRows(), rows);
    }

    // The options opened in the middle of a training set the player's own
    // count-down; the training's own minutes stay in force until it ends.
    void optionsDuringATrainingKeepTheTrainingsCountDown() {
        StartWindow();
        Training().Start({{ttMT, ttGE}, 1});
        Play(merktext, 1, false);
        dialogs->Expect(QStringLiteral("Test abbrechen zum Optionen ändern?"), TModalResult::mrOK);
        dialogs->Expect(QStringLiteral("Testergebnis speichern?"), TModalResult::mrNo);
        TfrmOptionen::OnShown = [](TfrmOptionen *dlg) { dlg->btnOK->click(); };
        const auto reset = qScopeGuard([] { TfrmOptionen::OnShown = nullptr; });
        w->Menu().mnuOptionen->trigger();
        QVERIFY(dialogs->AllAsked());
        QVERIFY(Training().Running());
        Play(merktext, 2);
        QCOMPARE(test::TMainWindowFixture::StoredRows(), 1);
        Training().Abort();
        CheckOwnCountDown();
    }

    // Quitting the game during a training asks as quitting always does.
    void quittingDuringATrainingAsksAsAlways() {
        StartWindow();
        Training().Start({{ttMT}, 1});
        Play(merktext, 1, false);
        dialogs->Expect(QStringLiteral("Testergebnis speichern?"), TModalResult::mrCancel);
        w->close();
        QVERIFY(dialogs->AllAsked());
        QVERIFY(w->isVisible());
        QVERIFY(Training().Running());
        dialogs->Expect(QStringLiteral("Testergebnis speichern?"), TModalResult::mrYes);
        w->close();
        QVERIFY(!w->isVisible());
        QCOMPARE(test::TMainWindowFixture::StoredRows(), 1);
    }

    // The summary sets today's score against the average of the last seven
    // earlier trainings with the exercise; equal at two decimals is level.
    void summaryRowsFromAHistory_data() {
        QTest::addColumn<double>("today");
        QTest::addColumn<QList<double>>("earlier"); // oldest first; -1: a training without the exercise
        QTest::addColumn<double>("average");        // -1: none
        QTest::addColumn<TTrainingTrend>("trend");
        QTest::newRow("first training") << 5.0 << QList<double>{} << -1.0 << TTrainingTrend::Keiner;
        QTest::newRow("better") << 6.0 << QList<double>{4, 5} << 4.5 << TTrainingTrend::Steigend;
        QTest::newRow("worse") << 3.0 << QList<double>{4, 5} << 4.5 << TTrainingTrend::Fallend;
        QTest::newRow("level") << 4.5 << QList<double>{4, 5} << 4.5 << TTrainingTrend::Gleich;
        QTest::newRow("level at two decimals") << 4.33 << QList<double>{4.33, 4.33, 4.34} << (4.33 * 2 + 4.34) / 3
                                               << TTrainingTrend::Gleich;
        QTest::newRow("only the last seven count")
            << 5.0 << QList<double>{10, 10, 10, 4, 4, 4, 4, 4, 4, 4} << 4.0 << TTrainingTrend::Steigend;
        QTest::newRow("trainings without it are skipped")
            << 5.0 << QList<double>{6, 6, 6, 6, 6, 6, 6, -1, -1, -1, -1, -1, -1, -1} << 6.0 << TTrainingTrend::Fallend;
    }
    void summaryRowsFromAHistory() {
        QFETCH(double, today);
        QFETCH(QList<double>, earlier);
        QFETCH(double, average);
        QFETCH(TTrainingTrend, trend);
        QList<TCompletedTraining> history;
        for (int i = 0; i < earlier.size(); ++i) {
            TCompletedTraining t{Today.addDays(i - earlier.size()), {{ttRe, 1.0}}};
            if (earlier.at(i) >= 0) t.Scores.append({ttMT, earlier.at(i)});
            history.append(t);
        }
        const QList<TTrainingSummaryRow> rows = TrainingSummaryRows({ttMT, ttSF}, {{ttMT, today}}, history);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).Kind, ttMT);
        QCOMPARE(*rows.at(0).Heute, today);
        QCOMPARE(rows.at(0).Schnitt.has_value(), average >= 0);
        if (average >= 0) QVERIFY(qAbs(*rows.at(0).Schnitt - average) < 1e-9);
        QCOMPARE(rows.at(0).Trend, trend);
        // An exercise without a stored run today has neither score nor arrow.
        QCOMPARE(rows.at(1).Kind, ttSF);
        QVERIFY(!rows.at(1).Heute);
        QCOMPARE(rows.at(1).Trend, TTrainingTrend::Keiner);
    }

    void summaryWindowShowsDashesAndTheStreak() {
        TfrmTagestrainingErgebnis dlg({{ttWO, 3.456, std::nullopt, TTrainingTrend::Keiner},
                                       {ttRe, std::nullopt, 2.0, TTrainingTrend::Keiner}},
                                      1);
        QCOMPARE(dlg.grdErgebnis->item(0, 0)->text(), QStringLiteral("Wortliste"));
        QCOMPARE(dlg.grdErgebnis->item(0, 1)->text(), QStringLiteral("3,46"));
        QCOMPARE(dlg.grdErgebnis->item(0, 2)->text(), QStringLiteral("–"));
        QCOMPARE(dlg.grdErgebnis->item(1, 1)->text(), QStringLiteral("–"));
        QCOMPARE(dlg.grdErgebnis->item(1, 2)->text(), QStringLiteral("2,00"));
        QCOMPARE(dlg.lblSerie->text(), QStringLiteral("Trainiert: 1 Tag in Folge"));
        QCOMPARE(dlg.property("helpContext").toInt(), HelpCtxTagestraining);
    }
};

int main(int argc, char **argv) {
    TKogApplication app(argc, argv);
    TstDailyTraining tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_daily_training.moc"
