/*
 * Checks the modal notice dialog: its fixed size, its stay-on-top window without a close button,
 * its wrapped bold label and default OK button, and the rule that it closes on a release, never on
 * a press. Key tests send a press that leaves the dialog open, then a release on the OK button
 * that accepts it; auto-repeated events do not count. Mouse tests close it only on a release over
 * the button, and ShowDialg1 is driven through the static OnShown hook while it runs modally.
 */
#include "notice_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace kog;

class TstNoticeDialog : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void keyPressAloneKeepsItOpenReleaseCloses_data();
    void keyPressAloneKeepsItOpenReleaseCloses();
    void autoRepeatKeepsItOpen();
    void mouseReleaseOverButtonCloses();
    void mouseReleaseOutsideButtonKeepsItOpen();
    void showDialg1ShowsTextAndReturnsAfterRelease();
};

void TstNoticeDialog::layout() {
    TfrmDialg1 dlg;
    QCOMPARE(dlg.size(), QSize(297, 170));
    QVERIFY(dlg.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!dlg.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(dlg.isModal());
    QCOMPARE(dlg.lblAnzg->objectName(), QStringLiteral("lblAnzg"));
    QCOMPARE(dlg.lblAnzg->size(), QSize(267, 97));
    QVERIFY(dlg.lblAnzg->wordWrap());
    QVERIFY(dlg.lblAnzg->font().bold());
    QCOMPARE(dlg.btnBitOK->objectName(), QStringLiteral("btnBitOK"));
    QCOMPARE(dlg.btnBitOK->text(), QStringLiteral("OK"));
    QVERIFY(dlg.btnBitOK->isDefault());
}

void TstNoticeDialog::keyPressAloneKeepsItOpenReleaseCloses_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("escape") << int(Qt::Key_Escape);
    // Even a letter key closes the dialog on its release with Accepted, as Enter, Space and Escape
    // do.
    QTest::newRow("letter") << int(Qt::Key_A);
}

void TstNoticeDialog::keyPressAloneKeepsItOpenReleaseCloses() {
    QFETCH(int, key);
    TfrmDialg1 dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTest::keyPress(dlg.btnBitOK, Qt::Key(key));
    QTest::keyPress(&dlg, Qt::Key(key)); // also when the dialog itself gets the press
    QVERIFY(dlg.isVisible());
    QTest::keyRelease(dlg.btnBitOK, Qt::Key(key));
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void TstNoticeDialog::autoRepeatKeepsItOpen() {
    TfrmDialg1 dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // A held key: its first press, then press/release pairs marked as auto-repeat.
    QTest::keyPress(dlg.btnBitOK, Qt::Key_Return);
    for (int i = 0; i < 3; ++i) {
        // The last constructor argument marks the event as auto-repeat; such presses and releases
        // must neither close the dialog nor count as the real release.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(dlg.btnBitOK, &press);
        QApplication::sendEvent(dlg.btnBitOK, &release);
    }
    QVERIFY(dlg.isVisible());
    QTest::keyRelease(dlg.btnBitOK, Qt::Key_Return);
    QVERIFY(!dlg.isVisible());
}

void TstNoticeDialog::mouseReleaseOverButtonCloses() {
    TfrmDialg1 dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTest::mousePress(dlg.btnBitOK, Qt::LeftButton);
    QVERIFY(dlg.isVisible());
    QTest::mouseRelease(dlg.btnBitOK, Qt::LeftButton);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void TstNoticeDialog::mouseReleaseOutsideButtonKeepsItOpen() {
    TfrmDialg1 dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTest::mousePress(dlg.btnBitOK, Qt::LeftButton);
    // The release point lies 20 pixels up and to the left of the button's origin, outside the
    // button, so no click completes.
    QTest::mouseRelease(dlg.btnBitOK, Qt::LeftButton, {}, QPoint(-20, -20));
    QVERIFY(dlg.isVisible());
}

void TstNoticeDialog::showDialg1ShowsTextAndReturnsAfterRelease() {
    QString caption;
    QString text;
    bool openAfterPress = false;
    // OnShown is static and runs with the dialog once it is showing, which lets the test press and
    // release keys inside the modal ShowDialg1 call that would otherwise not return.
    TfrmDialg1::OnShown = [&](TfrmDialg1 *dlg) {
        caption = dlg->windowTitle();
        text = dlg->lblAnzg->text();
        QTest::keyPress(dlg->btnBitOK, Qt::Key_Return);
        openAfterPress = dlg->isVisible();
        QTest::keyRelease(dlg->btnBitOK, Qt::Key_Return);
    };
    ShowDialg1(QStringLiteral("Hinweis:"), QStringLiteral("Zeile 1\r\n\r\nZeile 2"));
    // The hook is reset so that later tests showing a dialog do not run this handler.
    TfrmDialg1::OnShown = nullptr;
    QCOMPARE(caption, QStringLiteral("Hinweis:"));
    // The CR LF pairs in the text reach the label as plain line feeds.
    QCOMPARE(text, QStringLiteral("Zeile 1\n\nZeile 2"));
    QVERIFY(openAfterPress);
}

QTEST_MAIN(TstNoticeDialog)
#include "tst_notice_dialog.moc"
