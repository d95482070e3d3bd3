#include "scripted_dialogs.h"

#include <QtTest>

namespace kog::test {

TScriptedDialogs::TScriptedDialogs() {
    SetDialogHandler([this](const TDialogRequest &r) { return Answer(r); });
}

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

void TScriptedDialogs::Clear() {
    FExpected.clear();
    FAsked.clear();
    FRequests.clear();
}

TModalResult TScriptedDialogs::Answer(const TDialogRequest &Request) {
    FAsked << Request.text;
    FRequests << Request;
    if (OnAsked) OnAsked(Request);
    const auto matches = [&Request](const TEntry &e) {
        return e.Prefix ? Request.text.startsWith(e.Text) : Request.text == e.Text;
    };
    if (!FExpected.isEmpty() && matches(FExpected.first())) return FExpected.takeFirst().Answer;
    for (const TEntry &e : FAllowed)
        if (matches(e)) return e.Answer;
    const QString expected = FExpected.isEmpty() ? QStringLiteral("no question") : FExpected.first().Text;
    QTest::qFail(qPrintable(QStringLiteral("unexpected dialog \"%1\" (expected: %2)").arg(Request.text, expected)),
                 __FILE__, __LINE__);
    // A refusal is the safest answer to a question nobody expected.
    return Request.buttons == TMsgDlgButtons::mbYesNo         ? TModalResult::mrNo
           : Request.buttons == TMsgDlgButtons::mbOKAbort     ? TModalResult::mrAbort
           : Request.buttons == TMsgDlgButtons::mbYesNoCancel ? TModalResult::mrCancel
                                                              : TModalResult::mrOK;
}

} // namespace kog::test
