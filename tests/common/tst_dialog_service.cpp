// The dialog service's own message boxes: their buttons, which one Enter
// presses and which one Escape presses.
#include "dialog_service.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace kog;

Q_DECLARE_METATYPE(kog::TMsgDlgButtons)
Q_DECLARE_METATYPE(kog::TModalResult)

class TstDialogService : public QObject {
    Q_OBJECT

    // Shows the request in a real box, notes its buttons and its default
    // button, closes it with Key and answers what the box answered.
    TModalResult Show(const TDialogRequest &Request, Qt::Key Key, QStringList &Buttons, QString &Default) {
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            for (QAbstractButton *b : box->buttons()) Buttons << b->text();
            Default = box->defaultButton() ? box->defaultButton()->text() : QString();
            QTest::keyClick(box, Key);
            // A box that ignored the key is closed here, so the test ends.
            if (box->isVisible()) box->done(-1);
        });
        return MessageDlg(Request);
    }

private slots:
    void init() { SetDialogHandler({}); }

    // Keeps the rule: a question that destroys data answers Enter with
    // "Abbrechen"; other questions keep their first button as default.
    void enterPressesTheDefaultButton_data() {
        QTest::addColumn<TMsgDlgButtons>("buttons");
        QTest::addColumn<TModalResult>("defaultButton");
        QTest::addColumn<QString>("expectedDefault");
        QTest::addColumn<TModalResult>("answer");
        QTest::newRow("OK/Abbrechen, destructive")
            << TMsgDlgButtons::mbOKAbort << TModalResult::mrAbort << "Abbrechen" << TModalResult::mrAbort;
        QTest::newRow("OK/Abbrechen, plain")
            << TMsgDlgButtons::mbOKAbort << TModalResult::mrNone << "OK" << TModalResult::mrOK;
        QTest::newRow("Ja/Nein, destructive")
            << TMsgDlgButtons::mbYesNo << TModalResult::mrNo << "&Nein" << TModalResult::mrNo;
        QTest::newRow("Ja/Nein, plain") << TMsgDlgButtons::mbYesNo << TModalResult::mrNone << "&Ja" << TModalResult::mrYes;
        QTest::newRow("OK alone") << TMsgDlgButtons::mbOK << TModalResult::mrAbort << "OK" << TModalResult::mrOK;
    }
    void enterPressesTheDefaultButton() {
        QFETCH(TMsgDlgButtons, buttons);
        QFETCH(TModalResult, defaultButton);
        QFETCH(QString, expectedDefault);
        QFETCH(TModalResult, answer);
        TDialogRequest req;
        req.type = TMsgDlgType::mtWarning;
        req.text = QStringLiteral("Wirklich?");
        req.buttons = buttons;
        req.defaultButton = defaultButton;
        QStringList shown;
        QString def;
        QCOMPARE(Show(req, Qt::Key_Return, shown, def), answer);
        QCOMPARE(def, expectedDefault);
        QVERIFY(shown.contains(expectedDefault));
    }

    // Escape answers with the cancelling button, whichever is the default.
    void escapeCancels() {
        TDialogRequest req;
        req.type = TMsgDlgType::mtWarning;
        req.text = QStringLiteral("Wirklich?");
        req.buttons = TMsgDlgButtons::mbOKAbort;
        for (TModalResult def : {TModalResult::mrNone, TModalResult::mrAbort}) {
            req.defaultButton = def;
            QStringList shown;
            QString d;
            QCOMPARE(Show(req, Qt::Key_Escape, shown, d), TModalResult::mrAbort);
        }
    }

    // An installed handler gets the request as the caller filled it in.
    void handlerGetsTheDefaultButton() {
        TDialogRequest seen;
        SetDialogHandler([&seen](const TDialogRequest &r) {
            seen = r;
            return TModalResult::mrAbort;
        });
        TDialogRequest req;
        req.text = QStringLiteral("Löschen?");
        req.buttons = TMsgDlgButtons::mbOKAbort;
        req.defaultButton = TModalResult::mrAbort;
        QCOMPARE(MessageDlg(req), TModalResult::mrAbort);
        QCOMPARE(seen.text, req.text);
        QCOMPARE(seen.defaultButton, TModalResult::mrAbort);
        QCOMPARE(MessageDlg(QStringLiteral("Frage"), TMsgDlgType::mtConfirmation, TMsgDlgButtons::mbYesNo),
                 TModalResult::mrAbort);
        QCOMPARE(seen.defaultButton, TModalResult::mrNone);
        SetDialogHandler({});
    }
};

QTEST_MAIN(TstDialogService)
#include "tst_dialog_service.moc"
