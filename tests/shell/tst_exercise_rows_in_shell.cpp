#include "exercise_page.h"
#include "exercise_registry.h"
#include "help_window.h"
#include "hint_window.h"
#include "main_window_fixture.h"
#include "overall_statistics_window.h"
#include "scripted_dialogs.h"
#include "statistics_windows.h"
#include "tab_bar.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

using namespace kog;
using TWay = test::TMainWindowFixture::TWay;

// Every row of the exercise registry walked through what the shell builds
// from it: the menu entry, the selection panel, the page, the hint window,
// the help and both statistics windows. The shell knows the exercises only
// through these rows and the kind table, so a new exercise passes here
// without a change to a file of the shell.
class TstExerciseRowsInShell : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    TfrmMain *w = nullptr;
    std::unique_ptr<TfrmGesStatKOGMED> gesStat;
    std::unique_ptr<test::TScriptedDialogs> dialogs;

    QMenu *Menu(const char *name) const { return w->menuBar()->findChild<QMenu *>(QString::fromLatin1(name)); }

private slots:
    void init() {
        dialogs = std::make_unique<test::TScriptedDialogs>();
        dialogs->Allow(QStringLiteral("Sound-Fehler"));
        fx.Create();
        w = fx.Window();
        gesStat = std::make_unique<TfrmGesStatKOGMED>();
        gesStat->SetLDM1(fx.Data());
        w->SetOverallStatistics(gesStat.get());
        QVERIFY(fx.Show());
        QTRY_VERIFY(!w->SelectionPanel()->SlideRunning() && w->SelectionPanel()->IsUp());
        dialogs->Clear();
    }
    void cleanup() {
        fx.Destroy();
        gesStat.reset();
        w = nullptr;
        dialogs.reset();
    }

    void everyRow_data() {
        QTest::addColumn<int>("kind");
        for (const TExerciseRow &row : ExerciseRegistry())
            QTest::newRow(row.HelpPage) << int(row.Kind);
    }
    void everyRow() {
        QFETCH(int, kind);
        const auto k = static_cast<TVELTstArt>(kind);
        const TExerciseRow &row = ExerciseRow(k);
        const TKindRow &kindRow = KindRow(k);
        const int page = GetPageIdx4TstArt(k);

        // The page of the notebook is the row's.
        TExercisePage *p = w->Page(page);
        QVERIFY(p->HasExercise());
        QCOMPARE(p->Kind(), k);
        QCOMPARE(p->accessibleName(), NtbkPageCaption(page));

        // The menu: the entry of an exercise with a tab under "&Übungen" with
        // its number, the others in "&Weitere Übungen"; the intermediate test
        // has none.
        QAction *action = w->ExerciseAction(k);
        QCOMPARE(action != nullptr, row.Reach() == erTab || row.Reach() == erMoreMenu);
        QAction *item = row.MenuItemName ? w->findChild<QAction *>(QString::fromLatin1(row.MenuItemName)) : nullptr;
        if (row.Reach() == erTab) {
            QCOMPARE(action->objectName(), QString::fromLatin1(row.ActionName));
            QCOMPARE(action->text(), TVELKOGZuordnngsStrg::GetMnuCapNtry(k));
            QVERIFY(Menu("mnuUebungen")->actions().contains(item));
            QCOMPARE(w->TabBar()->tabText(kindRow.TabNo - 1), TVELKOGZuordnngsStrg::GetTabBezeichngShort(k));
        } else if (row.Reach() == erMoreMenu) {
            QCOMPARE(action->text(), QString::fromUtf8(row.MoreMenuCaption));
            QVERIFY(Menu("mnuWeitereUebungen")->actions().contains(item));
        }
        // The selection panel holds the exercises with a tab.
        QLabel *label = w->SelectionPanel()->Label(k);
        QCOMPARE(label != nullptr, row.Reach() == erTab);
        if (label) QCOMPARE(label->objectName(), QString::fromLatin1(row.SelLabelName));

        // Entering the exercise offers its hint page: the steps of its page,
        // beside the picture of the live page where it has markers.
        GlobalParams.bChkHinwAnzEin = true;
        if (row.Reach() == erIntermediate)
            w->g0NtBkPageChange(k, true, wr2ZwTst); // as the word list enters its intermediate test
        else
            QCOMPARE(fx.Choose(k, label ? TWay::SelectionPanel : TWay::Menu), p);
        QCOMPARE(w->Notebook()->currentIndex(), page);
        QCOMPARE(w->HelpContext(), kindRow.Help);
        const QStringList steps = p->HintSteps();
        TfrmHinweis1 *hint = TfrmHinweis1::Instance();
        if (row.Reach() == erIntermediate) {
            // The hint window shows the page shown before (here the first).
            QVERIFY(steps.isEmpty());
            QVERIFY(hint && hint->isVisible());
            QCOMPARE(hint->ntbkHinw->currentWidget()->objectName(), QStringLiteral("H0"));
        } else {
            QCOMPARE(int(AktTstArt), kind);
            QCOMPARE(w->TabBar()->TabIndex(), TVELKOGZuordnngsStrg::GetTabSetTabNo(k) - (row.Reach() == erTab ? 1 : 0));
            QVERIFY(!steps.isEmpty());
            QVERIFY(hint && hint->isVisible());
            QCOMPARE(hint->ntbkHinw->currentWidget()->objectName(), QStringLiteral("H%1").arg(page));
            QCOMPARE(hint->mmoH.at(std::size_t(page))->toPlainText(), steps.join(QLatin1Char('\n')));
            const bool picture = p->HintLayout() == hlBesidePicture;
            QCOMPARE(!p->InstructionMarkers().isEmpty(), picture);
            QLabel *img = hint->imgH.at(std::size_t(page));
            QCOMPARE(img != nullptr, picture);
            // The picture is the page itself, not the neutral frame.
            if (img) QVERIFY(img->pixmap().deviceIndependentSize() != QSizeF(350, 241));
        }
        QTest::keyClick(hint, Qt::Key_Escape);
        QVERIFY(w->IsRunRunning());

        // The help: the exercise's page is in the contents, and the help key
        // opens it (the exercises of "Weitere Übungen" share their overview).
        QVERIFY(TfrmHilfe::Instance()->PageTitles().contains(QString::fromUtf8(row.HelpTitle)));
        w->Menu().mnuHilfeInhalt->trigger();
        QCOMPARE(TfrmHilfe::Instance()->CurrentPageName(),
                 row.Reach() == erMoreMenu ? QStringLiteral("weitere") : QString::fromLatin1(row.HelpPage));
        TfrmHilfe::Instance()->close();

        // Both statistics know the exercise by its one number.
        if (row.Reach() == erIntermediate) {
            QCOMPARE(ExerciseNo(k), -1);
            return;
        }
        QString shortNo;
        TfrmStat0::OnShown = [&shortNo](TfrmStat0 *dlg) {
            shortNo = dlg->lblTstNrAzg->text();
            dlg->close();
        };
        w->Menu().mnuKurzstatistik->trigger();
        QCOMPARE(shortNo, QString::number(ExerciseNo(k)));
        QList<QVariant> overall;
        TfrmGesStatKOGMED::OnShown = [&overall](TfrmGesStatKOGMED *dlg) {
            overall << dlg->sEdtTstNo->value() << dlg->sEdtTstNo->maximum() << dlg->lblTstArtCap->text();
            dlg->close();
        };
        w->Menu().mnuGesamtstatistik->trigger();
        QCOMPARE(overall, (QList<QVariant>{ExerciseNo(k), ExerciseNoCount(), QString::fromUtf8(kindRow.LongName)}));
        // Building the settings record for the statistics left the exercise on screen.
        QCOMPARE(int(AktTstArt), kind);
        QCOMPARE(w->Notebook()->currentIndex(), page);
        QVERIFY(dialogs->AllAsked());
    }
};

QTEST_MAIN(TstExerciseRowsInShell)
#include "tst_exercise_rows_in_shell.moc"
