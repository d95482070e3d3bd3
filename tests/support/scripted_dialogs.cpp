/*
 * Replaces the dialog handler with an object that answers from a script. Expect and
 * ExpectStartingWith queue ordered entries, and Allow adds reusable ones. Answer logs each request
 * and takes the head of the queue when it matches. Otherwise it tries the allowed entries, and
 * failing that it fails the running test. ShowInRealMessageBox uses the real message box instead
 * and inspects it from a timer.
 */
#include "scripted_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace kog::test {

TScriptedDialogs::TScriptedDialogs() {
    SetDialogHandler([this](const TDialogRequest &r) { return Answer(r); });
}

// Clearing the handler means the lambda capturing this is never called after destruction.
TScriptedDialogs::~TScriptedDialogs() { SetDialogHandler({}); }

TScriptedDialogs &TScriptedDialogs::Expect(const QString &Text, TModalResult Answer) {
    FExpected.append({Text, false, Answer});
    return *this;
}

TScriptedDialogs &TScriptedDialogs::ExpectStartingWith(const QString &Prefix, TModalResult Answer) {
    FExpected.append({Prefix, true, Answer});
    return *this;
}

TScriptedDialogs &TScriptedDialogs::Allow(const QString &Prefix, TModalResult Answer) {
    FAllowed.append({Prefix, true, Answer});
    return *this;
}

QStringList TScriptedDialogs::Pending() const {
    QStringList texts;
    for (const TEntry &e : FExpected) texts << e.Text;
    return texts;
}

// Allowed prefixes and OnAsked survive a Clear.
void TScriptedDialogs::Clear() {
    FExpected.clear();
    FAsked.clear();
    FRequests.clear();
}

TModalResult TScriptedDialogs::Answer(const TDialogRequest &Request) {
    FAsked << Request.text;
    FRequests << Request;
    // OnAsked runs before matching, so it sees the program with the question still unanswered.
    if (OnAsked) OnAsked(Request);
    const auto matches = [&Request](const TEntry &e) {
        return e.Prefix ? Request.text.startsWith(e.Text) : Request.text == e.Text;
    };
    // Only the head of the queue is checked: an expected question that arrives early fails, even
    // though it is further down the list. An expected entry wins over an allowed one with the same
    // text.
    if (!FExpected.isEmpty() && matches(FExpected.first())) return FExpected.takeFirst().Answer;
    for (const TEntry &e : FAllowed)
        if (matches(e)) return e.Answer;
    const QString expected = FExpected.isEmpty() ? QStringLiteral("no question") : FExpected.first().Text;
    // qFail records the failure but returns here, so an answer must still be given.
    QTest::qFail(qPrintable(QStringLiteral("unexpected dialog \"%1\" (expected: %2)").arg(Request.text, expected)),
                 __FILE__, __LINE__);
    // A refusal is the safest answer to a question nobody expected.
    return Request.buttons == TMsgDlgButtons::mbYesNo         ? TModalResult::mrNo
           : Request.buttons == TMsgDlgButtons::mbOKAbort     ? TModalResult::mrAbort
           : Request.buttons == TMsgDlgButtons::mbYesNoCancel ? TModalResult::mrCancel
                                                              : TModalResult::mrOK;
}

// The zero-delay timer fires once the event loop turns while the modal box is shown; if no
// QMessageBox is active then, Shown stays false.
TShownMessageBox ShowInRealMessageBox(const QString &text) {
    TShownMessageBox seen;
    QTimer::singleShot(0, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) return;
        seen.Shown = true;
        const QRect screen = box->screen()->geometry();
        seen.BoxOnScreen = screen.contains(box->frameGeometry());
        // value(0) yields null for a box without buttons, which leaves OkOnScreen false.
        const QAbstractButton *ok = box->buttons().value(0);
        seen.OkOnScreen = ok && screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()));
        seen.Text = box->text();
        box->done(0);
    });
    MessageDlg(text, TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK);
    return seen;
}

} // namespace kog::test
