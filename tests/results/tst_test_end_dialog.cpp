/*
 * Tests the end-of-test dialog: its fixed texts, sizes and help context; how a score and a run
 * length in seconds become label texts; and a lock during the first second after creation. While
 * locked, neither keys nor buttons answer. The lock is lifted by the timer or, in most tests, by
 * calling its slot tmrZumachErlaubTimer directly instead of waiting. RunTestEndDialog returns the
 * decision: the real dialog's answer, or the result of an opener set by SetTestEndDialogOpener,
 * which receives the score and the seconds.
 */
#include "test_end_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace kog;

class TstTestEndDialog : public QObject {
    Q_OBJECT

private slots:
    // German number format, so scores are shown with a decimal comma.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German)); }

    void fixedTextsAndLayout() {
        TfmTstEnde dlg;
        // The title begins with 43 blanks.
        QCOMPARE(dlg.windowTitle(), QString(43, QLatin1Char(' ')) + QStringLiteral("!  Zeit abgelaufen !"));
        QCOMPARE(dlg.size(), QSize(385, 284));
        QCOMPARE(dlg.HelpContext(), 1006);
        QCOMPARE(dlg.Label1->text(), QStringLiteral("! Testzeit abgelaufen !"));
        QCOMPARE(dlg.lblKZOld->text(), QStringLiteral("Speichern für eigene Statistik?"));
        QCOMPARE(dlg.Label2->text(), QStringLiteral("[ F1 Hilfe ]"));
        QCOMPARE(dlg.BitBtn1->text(), QStringLiteral("&OK"));
        QVERIFY(dlg.BitBtn1->isDefault());
        QCOMPARE(dlg.BitBtn2->text(), QStringLiteral("&Nicht speichern"));
        QVERIFY(dlg.BitBtn3->isHidden());
        QCOMPARE(dlg.findChild<QLabel *>(QStringLiteral("Image1"))->size(), QSize(112, 157));
        QVERIFY(!dlg.FZumachErlaub);
        QVERIFY(!dlg.ShallStore());
        // The unlock timer already runs after construction, firing after 1000 ms.
        QVERIFY(dlg.tmrZumachErlaub->isActive());
        QCOMPARE(dlg.tmrZumachErlaub->interval(), 1000);
    }

    void scoreAndRunLengthTexts_data() {
        QTest::addColumn<double>("kz");
        QTest::addColumn<int>("cntDwnSec");
        QTest::addColumn<QString>("beschrbg");
        QTest::addColumn<QString>("kzText");
        // 2.746 shows as "  2,75": two decimals with a comma and two blanks on each side, while
        // 3.0 shows no decimals. 240 s gives 4 minutes.
        QTest::newRow("240 s, 2.746") << 2.746 << 240 << "Kennzahl 4-Min. Test:" << "  2,75  ";
        QTest::newRow("90 s, 3") << 3.0 << 90 << "Kennzahl 1-Min. Test:" << "  3  ";
        // Minutes are cut, not rounded: 30 s gives 0 and 90 s gives 1.
        QTest::newRow("30 s, 1.33846") << 1.33846 << 30 << "Kennzahl 0-Min. Test:" << "  1,34  ";
        QTest::newRow("600 s, 10") << 10.0 << 600 << "Kennzahl 10-Min. Test:" << "  10  ";
    }
    void scoreAndRunLengthTexts() {
        QFETCH(double, kz);
        QFETCH(int, cntDwnSec);
        QFETCH(QString, beschrbg);
        QFETCH(QString, kzText);
        TfmTstEnde dlg;
        dlg.SetAnzeigeWerte(kz, cntDwnSec);
        QCOMPARE(dlg.lblKZBeschrbg->text(), beschrbg);
        QCOMPARE(dlg.lblKZ->text(), kzText);
        // The raw values are kept unchanged beside their texts.
        QCOMPARE(dlg.KZ(), kz);
        QCOMPARE(dlg.CntDwnSec(), cntDwnSec);
    }

    void enterStoresOnlyAfterFirstSecond_data() {
        QTest::addColumn<bool>("toButton");
        QTest::newRow("key to the form") << false;
        QTest::newRow("key to the OK button") << true;
    }
    // Return and Enter are ignored while locked. After unlocking, Return closes the dialog as
    // accepted and stores, whether the key goes to the form or to the OK button.
    void enterStoresOnlyAfterFirstSecond() {
        QFETCH(bool, toButton);
        TfmTstEnde dlg;
        dlg.SetAnzeigeWerte(2.0, 240);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QWidget *target = toButton ? static_cast<QWidget *>(dlg.BitBtn1) : &dlg;
        QTest::keyClick(target, Qt::Key_Return);
        QTest::keyClick(target, Qt::Key_Enter);
        QVERIFY(dlg.isVisible());
        QVERIFY(!dlg.ShallStore());
        dlg.tmrZumachErlaubTimer();
        QTest::keyClick(target, Qt::Key_Return);
        QVERIFY(!dlg.isVisible());
        QVERIFY(dlg.ShallStore());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void buttonsDoNothingWhileLocked_data() {
        QTest::addColumn<bool>("okButton");
        QTest::addColumn<bool>("stores");
        QTest::newRow("OK") << true << true;
        QTest::newRow("Nicht speichern") << false << false;
    }
    // While locked, a click on either button does nothing. Afterwards OK closes and stores, and
    // "Nicht speichern" closes without storing.
    void buttonsDoNothingWhileLocked() {
        QFETCH(bool, okButton);
        QFETCH(bool, stores);
        TfmTstEnde dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QPushButton *btn = okButton ? dlg.BitBtn1 : dlg.BitBtn2;
        QTest::mouseClick(btn, Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QVERIFY(!dlg.ShallStore());
        dlg.tmrZumachErlaubTimer();
        QTest::mouseClick(btn, Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.ShallStore(), stores);
    }

    void closeThroughFrameDoesNotStore_data() {
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("within the first second") << false;
        QTest::newRow("after the first second") << true;
    }
    // Escape never answers, locked or not. Closing through the window frame is allowed even within
    // the first second, but never stores.
    void closeThroughFrameDoesNotStore() {
        QFETCH(bool, unlocked);
        TfmTstEnde dlg;
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        if (unlocked) dlg.tmrZumachErlaubTimer();
        QTest::keyClick(&dlg, Qt::Key_Escape); // no answer by Escape
        QVERIFY(dlg.isVisible());
        QVERIFY(dlg.close());
        QVERIFY(!dlg.isVisible());
        QVERIFY(!dlg.ShallStore());
    }

    void closingIsAllowedOneSecondAfterOpening() {
        TfmTstEnde dlg;
        QVERIFY(!dlg.FZumachErlaub);
        // Here the real timer must lift the lock within 3 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(dlg.FZumachErlaub, 3000);
    }

    void runTestEndDialogReturnsTheDecision() {
        // The real dialog, driven once it is on screen.
        QString shownKZ;
        // A zero-delay timer runs only once RunTestEndDialog's modal loop is going, so the active
        // modal widget is the dialog.
        QTimer::singleShot(0, this, [&shownKZ] {
            auto *dlg = qobject_cast<TfmTstEnde *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            shownKZ = dlg->lblKZ->text();
            dlg->tmrZumachErlaubTimer();
            QTest::mouseClick(dlg->BitBtn1, Qt::LeftButton);
        });
        QVERIFY(RunTestEndDialog(4.0744, 120));
        // 4.0744 is shown rounded to two decimals.
        QCOMPARE(shownKZ, QStringLiteral("  4,07  "));

        double gotKZ = 0;
        int gotSec = 0;
        // The opener replaces the dialog and receives the score and seconds unchanged; its result
        // is what RunTestEndDialog returns.
        SetTestEndDialogOpener([&](double KZ, int CntDwnSec) {
            gotKZ = KZ;
            gotSec = CntDwnSec;
            return false;
        });
        QVERIFY(!RunTestEndDialog(1.5, 240));
        QCOMPARE(gotKZ, 1.5);
        QCOMPARE(gotSec, 240);
        // An empty opener brings the real dialog back.
        SetTestEndDialogOpener({});
    }
};

QTEST_MAIN(TstTestEndDialog)
#include "tst_test_end_dialog.moc"
