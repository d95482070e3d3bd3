#pragma once
// The one way the program asks or tells the player something in a message box.
// Tests replace the service with a scripted answerer.
#include <QString>
#include <functional>

class QFontMetrics;
class QWidget;

namespace kog {

enum class TMsgDlgType { mtInformation, mtWarning, mtError, mtConfirmation };
// mbYesNoCancel: "Ja", "Nein" and "Abbrechen" (which keeps things as they are).
enum class TMsgDlgButtons { mbOK, mbYesNo, mbOKAbort, mbYesNoCancel };
enum class TModalResult { mrNone, mrOK, mrYes, mrNo, mrAbort, mrCancel };

// A question or notice as the dialog service gets it.
struct TDialogRequest {
    TMsgDlgType type = TMsgDlgType::mtInformation;
    QString caption; // empty: the application title
    QString text;
    TMsgDlgButtons buttons = TMsgDlgButtons::mbOK;
    // The answer Enter gives: mrNone for the first button; a question that
    // destroys data names its cancelling button (mrAbort or mrNo).
    TModalResult defaultButton = TModalResult::mrNone;
};

using TDialogHandler = std::function<TModalResult(const TDialogRequest &)>;

// Shows a modal message box (or hands the request to the installed handler).
TModalResult MessageDlg(const QString &text, TMsgDlgType type, TMsgDlgButtons buttons,
                        const QString &caption = QString());
// The same for a request filled in by the caller (for example with its own
// default button).
TModalResult MessageDlg(const TDialogRequest &request);
// Shows a plain information box with an OK button.
void ShowMessage(const QString &text);

// The title of message boxes that have no caption of their own.
void SetApplicationTitle(const QString &title);
QString ApplicationTitle();

// The text with every word (a run without blanks) wider than Width pixels in
// Metrics shortened in the middle; the message boxes show their text so, and
// stay within the screen.
QString FitWordsToWidth(const QString &Text, const QFontMetrics &Metrics, int Width);

// Replaces the message boxes; an empty handler brings the real ones back.
void SetDialogHandler(TDialogHandler handler);

} // namespace kog
