#include "arithmetic_page.h"
#include "dialog_service.h"
#include "glyph_button.h"
#include "main_window_fixture.h"
#include "message_panel.h"
#include "result_dataset.h"
#include "result_store.h"
#include "run_stats.h"
#include "scripted_dialogs.h"
#include "tab_bar.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

using namespace kog;
using TWay = test::TMainWindowFixture::TWay;

// The arithmetic page in the real main window, played the way a player does:
// the exercise picked, columns summed in both modes, runs stored.
class TstArithmeticInShell : public QObject {
    Q_OBJECT

    test::TMainWindowFixture fx;
    TfrmMain *w = nullptr;
    TArithmeticPage *page = nullptr;
    std::unique_ptr<test::TScriptedDialogs> dialogs;

    struct TRow {
        int TstNr = -1, TP1 = -2;
        bool TPSchalt1 = false;
        double KZWert = 0;
    };
    // The stored rows as a fresh data module reads them.
    static QList<TRow> StoredRows() {
        TLDM1 reader;
        reader.Open();
        QList<TRow> rows;
        TVELClientDataSet &t = *reader.cdsErgeb;
        for (t.First(); !t.Eof(); t.Next())
            rows.append({t.FieldByName(QStringLiteral("FTstNr")).AsInteger(), t.FieldByName(QStringLiteral("FTP1")).AsInteger(),
                         t.FieldByName(QStringLiteral("FTPSchalt1")).AsBoolean(),
                         t.FieldByName(QStringLiteral("FKZWert")).AsFloat()});
        return rows;
    }

    // The true sum of the column: a whole number, or a price with the comma.
    QString TrueSum() const {
        const QString sep = QLocale().decimalPoint();
        qint64 sum = 0;
        for (QString line : page->Engine().Column()) sum += line.remove(sep).toLongLong();
        if (!page->Engine().TaskShopping()) return QString::number(sum);
        return QString::number(sum / 100) + sep + QStringLiteral("%1").arg(sum % 100, 2, 10, QLatin1Char('0'));
    }

    void PressNext() {
        [&] { QTRY_VERIFY(w->BottomStrip()->btnNaechster->isEnabled()); }();
        QTest::mouseRelease(w->BottomStrip()->btnNaechster, Qt::LeftButton);
    }
    // One task: the next-button, the end of the display, the true sum and Enter.
    QStringList PlayTask() {
        PressNext();
        const QStringList column = page->Engine().Column();
        w->tmrShowTimeTimer();
        QTest::keyClicks(page->edtTst5Abfrage, TrueSum());
        QTest::keyPress(page->edtTst5Abfrage, Qt::Key_Return);
        QTest::keyRelease(page->edtTst5Abfrage, Qt::Key_Return);
        return column;
    }

private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        dialogs = std::make_unique<test::TScriptedDialogs>();
        QVERIFY(fx.Start());
        w = fx.Window();
        page = fx.PageOf<TArithmeticPage>(ttRe);
        QVERIFY(page);
        dialogs->Clear();
    }
    void cleanup() {
        fx.Destroy();
        dialogs.reset();
    }

    // Tab 5 and "&5.) Rechnen" both lead to the page; its first column has
    // two one-digit lines for 1220 ms.
    void pickTheExercise_data() {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("tab") << false;
        QTest::newRow("menu") << true;
    }
    void pickTheExercise() {
        QFETCH(bool, byMenu);
        QCOMPARE(fx.Enter(ttRe, byMenu ? TWay::Menu : TWay::Tab), page);
        QCOMPARE(w->Notebook()->currentIndex(), 5);
        QCOMPARE(w->Notebook()->currentWidget(), page);
        PressNext();
        QVERIFY(page->mmoTst5Anzeige->isVisible());
        QCOMPARE(page->Engine().Column().size(), 2);
        QVERIFY(w->Timers().tmrShowTime->isActive());
        QCOMPARE(w->Timers().tmrShowTime->interval(), 1220);
        QVERIFY(!w->BottomStrip()->btnNaechster->isEnabled());
        w->tmrShowTimeTimer();
        QVERIFY(!page->mmoTst5Anzeige->isVisible());
        QVERIFY(page->edtTst5Abfrage->hasFocus());
    }

    // A one-digit run, then shopping mode with three digits: each run is
    // stored with the options it was played with (digits minus 1), and the
    // one-digit run scores above 0.
    void playAndStoreInBothModes() {
        QVERIFY(fx.Enter(ttRe));
        const QStringList column = PlayTask();
        QCOMPARE(page->mmoTst5Anzeige->toPlainText().split(QLatin1Char('\n')),
                 QStringList{QStringLiteral("Zu addieren war:")} + column);
        QCOMPARE(page->lblTst5Anzeige->text(), TrueSum());
        QCOMPARE(w->BottomStrip()->PnlBigMsg1->Caption(), QStringLiteral("** ! RICHTIG ! **"));
        QVERIFY(w->BottomStrip()->btnNaechster->hasFocus());
        PlayTask();
        for (int i = 0; i < 4; ++i) w->tmrStatistZeitTimer();
        QCOMPARE(RunStats.FTstEinstellDta.Stellen(), 1);
        QVERIFY(CalcStatParam().rKennzahl > 0);

        // Shopping mode: the run played so far is offered and stored first.
        dialogs->Expect(QStringLiteral("Testergebnis speichern?"), TModalResult::mrYes);
        page->cbkT5ADEinkauf->click();
        QCOMPARE(dialogs->Asked(), QStringList{QStringLiteral("Testergebnis speichern?")});
        QList<TRow> rows = StoredRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).TstNr, 5);
        QCOMPARE(rows.at(0).TP1, 0);
        QVERIFY(!rows.at(0).TPSchalt1);
        QVERIFY(rows.at(0).KZWert > 0);

        // Three digits by the spin buttons: no answers yet, so no question.
        QTest::keyClick(page->edtTst5AnzStelln, Qt::Key_Up);
        QTest::keyClick(page->edtTst5AnzStelln, Qt::Key_Up);
        QCOMPARE(page->edtTst5AnzStelln->value(), 3);
        QCOMPARE(dialogs->Asked().size(), 1);
        PlayTask();
        for (const QString &line : page->Engine().Column())
            QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]{3},[0-9]{2}$")).match(line).hasMatch(), qPrintable(line));
        QCOMPARE(page->lblTst5Anzeige->text(), TrueSum() + QStringLiteral("\u00a0€"));
        QCOMPARE(w->BottomStrip()->PnlBigMsg1->Caption(), QStringLiteral("** ! RICHTIG ! **"));
        for (int i = 0; i < 4; ++i) w->tmrStatistZeitTimer();
        w->Menu().mnuSpeichernURuecksetzen->trigger();
        rows = StoredRows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1).TstNr, 5);
        QCOMPARE(rows.at(1).TP1, 2);
        QVERIFY(rows.at(1).TPSchalt1);
        QVERIFY(rows.at(1).KZWert > rows.at(0).KZWert);
    }

    // The hint window's picture shows the page as the player finds it on
    // entering it: never the column, the answer or the message of a task
    // played meanwhile ("NÄCHSTES SPIEL" and the like).
    void hintPictureShowsThePageFresh() {
        QVERIFY(fx.Enter(ttRe));
        const QPixmap pm = w->InstructionPicture(5);
        QVERIFY(!pm.isNull());
        QCOMPARE(pm.deviceIndependentSize().toSize(),
                 QSize(w->Notebook()->width(), w->Notebook()->height() + w->BottomStrip()->height()));
        const QImage fresh = pm.toImage();
        PressNext();
        QVERIFY(page->mmoTst5Anzeige->isVisible());
        QCOMPARE(w->InstructionPicture(5).toImage(), fresh);
        w->tmrShowTimeTimer();
        QTest::keyClicks(page->edtTst5Abfrage, TrueSum());
        QTest::keyPress(page->edtTst5Abfrage, Qt::Key_Return);
        QTest::keyRelease(page->edtTst5Abfrage, Qt::Key_Return);
        w->BottomStrip()->PnlBigMsg1->SetCaption(QStringLiteral("NÄCHSTES SPIEL"));
        QCOMPARE(w->InstructionPicture(5).toImage(), fresh);
    }
};

QTEST_MAIN(TstArithmeticInShell)
#include "tst_arithmetic_in_shell.moc"
