#pragma once
// A scripted answerer for the dialog service: a test lists the questions it
// expects, in order, with the answers to give. A question that is not the
// next expected one fails the running test; questions that may come at any
// time (such as the message about missing sound files) can be allowed.
#include "dialog_service.h"

#include <QList>
#include <functional>
#include <QStringList>

namespace kog::test {

class TScriptedDialogs {
public:
    // Installs itself as the dialog service.
    TScriptedDialogs();
    // Takes the real message boxes back.
    ~TScriptedDialogs();
    TScriptedDialogs(const TScriptedDialogs &) = delete;
    TScriptedDialogs &operator=(const TScriptedDialogs &) = delete;

    // The next question has exactly this text; it is answered with Answer.
    TScriptedDialogs &Expect(const QString &Text, TModalResult Answer = TModalResult::mrOK);
    // The next question starts with this text.
    TScriptedDialogs &ExpectStartingWith(const QString &Prefix, TModalResult Answer = TModalResult::mrOK);
    // Questions starting with Prefix may come at any time, any number of times.
    TScriptedDialogs &Allow(const QString &Prefix, TModalResult Answer = TModalResult::mrOK);

    // The texts of every question asked so far, expected or allowed.
    const QStringList &Asked() const { return FAsked; }
    // The full requests (type, caption, buttons) in the same order.
    const QList<TDialogRequest> &Requests() const { return FRequests; }
    // Every expected question was asked.
    bool AllAsked() const { return FExpected.isEmpty(); }
    // The expected questions still to come.
    QStringList Pending() const;
    // Called with every question before it is answered (a test may note
    // the state of the program at that moment).
    std::function<void(const TDialogRequest &)> OnAsked;
    // Forgets what was asked and what is expected (allowed questions stay).
    void Clear();

private:
    struct TEntry {
        QString Text;
        bool Prefix = false;
        TModalResult Answer = TModalResult::mrOK;
    };
    TModalResult Answer(const TDialogRequest &Request);

    QList<TEntry> FExpected;
    QList<TEntry> FAllowed;
    QStringList FAsked;
    QList<TDialogRequest> FRequests;
};

// Shows `text` in a real message box of the dialog service (no scripted
// answerer may be installed) and notes where it stood before closing it.
struct TShownMessageBox {
    bool Shown = false;
    bool BoxOnScreen = false; // the whole box inside its screen
    bool OkOnScreen = false;  // its first button inside its screen
    QString Text;
};
TShownMessageBox ShowInRealMessageBox(const QString &text);

} // namespace kog::test
