#include "bar_chart.h"
#include "glyph_button.h"
#include "hint_window.h"
#include "graphic_page.h"
#include "main_window_fixture.h"
#include "name_texts_page.h"
#include "overall_statistics_window.h"
#include "page_decorations.h"
#include "result_dataset.h"
#include "result_store.h"
#include "run_stats.h"
#include "scripted_dialogs.h"
#include "statistics_windows.h"
#include "tab_bar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

using namespace kog;

// The two exercises without a tab, reached from "&Weitere Übungen": played,
// stored with their numbers and found in both statistics windows.
class TstHiddenExercisesInShell : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    TfrmMain *w = nullptr;
    std::unique_ptr<TfrmGesStatKOGMED> gesStat;
    std::unique_ptr<test::TScriptedDialogs> dialogs;

    void PressNext() {
        [&] { QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled()); }();
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
    }
    QAction *Entry(const char *name) const { return w->findChild<QAction *>(QString::fromLatin1(name)); }
    // The stored rows as (FTstNr, FTP1, FTPSchalt1).
    static QList<QList<int>> StoredRows() {
        TLDM1 reader;
        reader.Open();
        QList<QList<int>> rows;
        reader.cdsErgeb->First();
        for (int i = 0; i < reader.cdsErgeb->RecordCount(); ++i) {
            auto f = [&](const char *n) { return reader.cdsErgeb->FieldByName(QString::fromLatin1(n)).AsInteger(); };
            rows << QList<int>{f("FTstNr"), f("FTP1"), f("FTPSchalt1")};
            reader.cdsErgeb->Next();
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }

private slots:
    void init() {
        dialogs = std::make_unique<test::TScriptedDialogs>();
        dialogs->Allow(QStringLiteral("Sound-Fehler"));
        fx.Create();
        w = fx.Window();
        gesStat = std::make_unique<TfrmGesStatKOGMED>();
        gesStat->SetLDM1(fx.Data());
        w->SetOverallStatistics(gesStat.get());
        GlobalParams.bChkHinwAnzEin = false;
        QVERIFY(fx.Show());
        dialogs->Clear();
    }
    void cleanup() {
        fx.Destroy();
        gesStat.reset();
        dialogs.reset();
    }

    // The submenu ends "&Übungen" and holds the two; its entries are
    // locked with the others.
    void submenuAtTheEndOfUebungen() {
        auto *mnuUebungen = w->menuBar()->findChild<QMenu *>(QStringLiteral("mnuUebungen"));
        QVERIFY(mnuUebungen);
        QMenu *more = mnuUebungen->actions().last()->menu();
        QVERIFY(more);
        QCOMPARE(more->objectName(), QStringLiteral("mnuWeitereUebungen"));
        QCOMPARE(more->title(), QStringLiteral("&Weitere Übungen"));
        QStringList captions;
        for (QAction *a : more->actions()) captions << a->text();
        QCOMPARE(captions, (QStringList{"&Namenstexte", "&Wiedererkennung Graph"}));
        // The tab entries keep their captions and order.
        QCOMPARE(w->ExerciseAction(ttWO)->text(), QStringLiteral("&6.) Wortliste"));
        QCOMPARE(w->TabBar()->count(), 6);
        w->DisableMnuNtryOO(true);
        QVERIFY(!Entry("mnuUT7NamTxt")->isEnabled());
        w->DisableMnuNtryOO(false);
        QVERIFY(Entry("mnuUT8WiedErk")->isEnabled());
    }

    // Name texts from the submenu: no tab selected, a reading and an answer,
    // stored as exercise 3 with its text number; then graphic recognition,
    // stored as 6; both found under 7 and 8 in the overall statistics.
    void bothPlayedStoredAndFound() {
        QVERIFY(fx.Choose(ttRe));
        auto *nt = fx.Enter<TNameTextsPage>(ttNT);
        QVERIFY(nt);
        QCOMPARE(w->Notebook()->currentIndex(), 3);
        QCOMPARE(w->TabBar()->TabIndex(), -1);
        QCOMPARE(int(AktTstArt), int(ttNT));
        QCOMPARE(w->HelpContext(), 200);
        nt->EdtTxtNrTst3->setText(QStringLiteral("2"));
        PressNext();
        QVERIFY(w->IsRunRunning());
        QVERIFY(nt->mmoTxt->toPlainText().contains(QStringLiteral("Der Wandertag")));
        QCOMPARE(w->Timers().tmrShowTime->interval(), 15600);
        w->tmrShowTimeTimer();
        const auto &correct = nt->Engine().CorrectBox();
        for (int b = 0; b < 5; ++b) nt->ChkBxFrage.at(std::size_t(b))->setChecked(correct.at(std::size_t(b)));
        QTest::mouseClick(nt->btnTst3AntwBestaet, Qt::LeftButton);
        QCOMPARE(CalcStatParam().iAnzVersOK, 1);

        // Ctrl+K knows the exercise by its number.
        QString statNo;
        TfrmStat0::OnShown = [&statNo](TfrmStat0 *dlg) {
            statNo = dlg->lblTstNrAzg->text();
            dlg->close();
        };
        w->Menu().mnuKurzstatistik->trigger();
        QCOMPARE(statNo, QStringLiteral("7"));

        // Leaving for the other one offers the run for saving.
        dialogs->Expect(QStringLiteral("Testergebnis speichern?"), TModalResult::mrYes);
        auto *we = fx.Enter<TGraphicPage>(ttWE);
        QVERIFY(dialogs->AllAsked());
        QVERIFY(we);
        QCOMPARE(w->Notebook()->currentIndex(), 6);
        QCOMPARE(w->TabBar()->TabIndex(), -1);
        we->ChkLvlTst6->click();
        PressNext();
        w->tmrShowTimeTimer();
        QTest::mouseClick(we->Image(we->Engine().TargetIndex()), Qt::LeftButton);
        w->Menu().mnuSpeichernURuecksetzen->trigger();
        QCOMPARE(StoredRows(), (QList<QList<int>>{{3, 2, 0}, {6, -1, 1}}));

        // The overall statistics open on graphic recognition as number 8 and
        // offer name texts as 7 with its text number.
        QList<QVariant> seen;
        TfrmGesStatKOGMED::OnShown = [&seen](TfrmGesStatKOGMED *dlg) {
            seen << dlg->sEdtTstNo->maximum() << dlg->sEdtTstNo->value() << dlg->lblTstArtCap->text()
                 << dlg->chkBxFlt1->text() << dlg->Chart1->BarCount();
            dlg->sEdtTstNo->setValue(7);
            dlg->cmbbxFlt1->setCurrentIndex(1);
            seen << dlg->lblTstArtCap->text() << dlg->lblFlt1->text() << dlg->cmbbxFlt1->count()
                 << dlg->Chart1->BarCount();
            dlg->close();
        };
        w->Menu().mnuGesamtstatistik->trigger();
        QCOMPARE(seen, (QList<QVariant>{8, 8, QStringLiteral("WiedererkennungGraph"), QStringLiteral("Stufe 2"), 1,
                                        QStringLiteral("Namenstexte"), QStringLiteral("Text No:"), 3, 1}));

        // A tab brings its exercise back and selects it.
        QTest::mouseClick(w->TabBar(), Qt::LeftButton, {}, w->TabBar()->tabRect(0).center());
        QCOMPARE(w->TabBar()->TabIndex(), 0);
        QCOMPARE(w->Notebook()->currentIndex(), 0);
        QCOMPARE(int(AktTstArt), int(ttMT));
    }

    // Entering name texts offers its hint page with a picture of the page,
    // as for every exercise (no empty purple area beside the steps).
    void nameTextsHintPageShowsThePage() {
        GlobalParams.bChkHinwAnzEin = true;
        QVERIFY(fx.Choose(ttNT));
        TfrmHinweis1 *hint = TfrmHinweis1::Instance();
        QVERIFY(hint && hint->isVisible());
        QCOMPARE(hint->ntbkHinw->currentIndex(), 3);
        QVERIFY(hint->imgH[3]);
        QCOMPARE(hint->imgH[3]->pixmap().toImage(), w->InstructionPicture(3).toImage());
        hint->close();
        // Closing it starts the run, as for every exercise.
        QVERIFY(w->IsRunRunning());
    }
};

QTEST_MAIN(TstHiddenExercisesInShell)
#include "tst_hidden_exercises_in_shell.moc"
