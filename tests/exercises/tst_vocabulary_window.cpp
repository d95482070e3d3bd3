/*
 * Tests the vocabulary dialog TfmVokDsp: its fixed layout, and the table of words and meanings it
 * fills from the processor passed to SetVProc each time it is shown. Each filling test loads
 * entries into a TVELVProc through AskAll, attaches the processor, shows the dialog and reads the
 * table back through Rows as word/meaning pairs. The expected rows show duplicate words kept as
 * separate rows, "*" removed from meanings while ";" stays, and lines without "=" put whole into
 * the word column with an empty meaning.
 */
#include "vocabulary_processor.h"
#include "vocabulary_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace kog;

class TstVocabularyWindow : public QObject {
    Q_OBJECT

    TRandomSource rnd;

    // Asks every entry, the way a word-list task sets the processor up.
    void AskAll(TVELVProc &proc, const QStringList &entries, TVELKOGWortArt art) {
        TStringList ntrys;
        ntrys.Assign(entries);
        proc.Init();
        proc.AddNtrys(ntrys);
        proc.SetWortArt(art);
        // Both lists are thrown away; only the state they leave in the processor matters to the
        // dialog.
        TStringList answers, questions;
        proc.GetAntwrtAuswahlListe(answers);
        proc.GetFragListe(questions, entries.size());
    }
    // Reads both columns of every row, so each cell must hold an item or item() yields null.
    static QList<QStringList> Rows(const TfmVokDsp &w) {
        QList<QStringList> rows;
        for (int r = 0; r < w.vleVokabeln->rowCount(); ++r)
            rows << QStringList{w.vleVokabeln->item(r, 0)->text(), w.vleVokabeln->item(r, 1)->text()};
        return rows;
    }

private slots:
    void layout() {
        TfmVokDsp w;
        QCOMPARE(w.size(), QSize(506, 321));
        QCOMPARE(w.windowTitle(), QStringLiteral("Vokabeln"));
        QVERIFY(w.isModal());
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QCOMPARE(w.lblAktuelleAbfrage->text(), QStringLiteral(" Aktuelle Abfrage:"));
        QCOMPARE(w.vleVokabeln->horizontalHeaderItem(0)->text(), QStringLiteral("Vokabel"));
        QCOMPARE(w.vleVokabeln->horizontalHeaderItem(1)->text(), QStringLiteral("Übersetzung"));
        QCOMPARE(w.vleVokabeln->columnWidth(0), 208);
        QCOMPARE(w.vleVokabeln->columnWidth(1), 212);
        QCOMPARE(w.vleVokabeln->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(w.btnOK->text(), QStringLiteral("OK"));
        // The table lies left of the button panel.
        QVERIFY(w.vleVokabeln->geometry().right() < w.pnlRechts->geometry().left());
    }

    void showsAskedWordsWithTheirMeanings() {
        TVELVProc proc(rnd);
        AskAll(proc, {"crack=Krach;*Riß", "among=zwischen", "able=fähig", "among=unter"}, waVok);
        TfmVokDsp w;
        w.SetVProc(&proc);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // "crack=Krach;*Riß" appears as "Krach;Riß", and the two "among" lines stay two rows,
        // "unter" before "zwischen".
        const QList<QStringList> expected{{"able", "fähig"}, {"among", "unter"}, {"among", "zwischen"},
                                          {"crack", "Krach;Riß"}};
        QCOMPARE(Rows(w), expected);
        QTest::mouseClick(w.btnOK, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    // Mended: after a run of objects or names, the lines have no "=" and are shown whole.
    void lineWithoutEqualsShownWhole() {
        TVELVProc proc(rnd);
        AskAll(proc, {"Kabel", "Baader"}, waObj);
        TfmVokDsp w;
        w.SetVProc(&proc);
        w.show();
        const QList<QStringList> expected{{"Baader", ""}, {"Kabel", ""}};
        QCOMPARE(Rows(w), expected);
    }

    // Each showing shows the latest query, not the one before.
    void everyShowingRefills() {
        TVELVProc proc(rnd);
        AskAll(proc, {"able=fähig", "air=Luft"}, waVok);
        TfmVokDsp w;
        w.SetVProc(&proc);
        w.show();
        QCOMPARE(w.vleVokabeln->rowCount(), 2);
        w.hide();
        // AskAll calls Init first, so only "day" is left; the dialog still holds the same pointer
        // and must reread it when shown again.
        AskAll(proc, {"day=Tag"}, waVok);
        w.show();
        QCOMPARE(Rows(w), QList<QStringList>{QStringList({"day", "Tag"})});
    }

    void withoutProcessorOrQueryTheTableIsEmpty() {
        TfmVokDsp w;
        w.show();
        QCOMPARE(w.vleVokabeln->rowCount(), 0);
        w.hide();
        // A processor that was never initialised or asked also leaves the table with zero rows.
        TVELVProc proc(rnd);
        w.SetVProc(&proc);
        w.show();
        QCOMPARE(w.vleVokabeln->rowCount(), 0);
    }
};

QTEST_MAIN(TstVocabularyWindow)
#include "tst_vocabulary_window.moc"
