// The dialog service's own message boxes: their buttons, which one Enter
// presses and which one Escape presses.
#include "dialog_service.h"
#include "scripted_dialogs.h"
#include "string_utils.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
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

    // Keeps the rule: a message box never outgrows the screen, whatever the
    // length of a path in it; its OK button can always be reached.
    void longPathsFitTheScreen_data() {
        QTest::addColumn<QString>("text");
        QString path;
        while (path.size() < 3850) path += QStringLiteral("/ordner") + QString::number(path.size());
        QString spaced = path;
        for (qsizetype i = 60; i < spaced.size(); i += 60) spaced[i] = QLatin1Char(' ');
        const QString line = QStringLiteral("Die Ergebnisdaten konnten nicht im Ordner \"%1\" gespeichert werden:\r\n%2");
        QTest::newRow("the path shortened for the message")
            << line.arg(PathForMessage(path), QStringLiteral("Tabellendatei %1: Datei fehlt").arg(PathForMessage(path + "/c1sys.dat")));
        QTest::newRow("a path with blanks shortened for the message") << line.arg(PathForMessage(spaced), QString());
        QTest::newRow("a path as it stands") << line.arg(path, path);
        QTest::newRow("markup in a file name") << line.arg(QStringLiteral("<h1>") + path, QStringLiteral("</h1>"));
    }
    void longPathsFitTheScreen() {
        QFETCH(QString, text);
        const test::TShownMessageBox seen = test::ShowInRealMessageBox(text);
        QVERIFY(seen.Shown);
        QVERIFY(seen.BoxOnScreen);
        QVERIFY(seen.OkOnScreen);
        const QString &label = seen.Text;
        QVERIFY(label.startsWith(QStringLiteral("Die Ergebnisdaten konnten nicht im Ordner \"")));
    }

    // Words too wide for the box are shortened in the middle; the rest of
    // the text stays as it is.
    void wideWordsShortenedInTheMiddle() {
        const QFontMetrics fm(QApplication::font());
        const QString wide = QStringLiteral("/anfang") + QString(400, QLatin1Char('x')) + QStringLiteral("/ende.dat");
        const QString fitted = FitWordsToWidth(QStringLiteral("Datei \"%1\" fehlt.\n  Zweite Zeile").arg(wide), fm, 300);
        QVERIFY(fitted.startsWith(QStringLiteral("Datei \"/anfang")));
        QVERIFY(fitted.endsWith(QStringLiteral("ende.dat\" fehlt.\n  Zweite Zeile")));
        QVERIFY(fitted.contains(QChar(0x2026)));
        for (const QString &w : fitted.split(QRegularExpression(QStringLiteral("\\s+"))))
            QVERIFY(fm.horizontalAdvance(w) <= 300);
        QCOMPARE(FitWordsToWidth(QStringLiteral("kurz und gut"), fm, 300), QStringLiteral("kurz und gut"));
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
