#pragma once
// TSpokenNote: a short text that the control with the focus carries as its
// accessible description, so that a screen reader reads it out with the
// control: what is to be memorised while the task is shown, and the
// feedback after an answer. The note follows the focus inside its window
// until it is replaced or cleared; a control it leaves gets its own
// description back.
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace kog {

class TSpokenNote : public QObject {
    Q_OBJECT
public:
    enum TKind : quint8 { snNone, snTask, snFeedback };

    // The note stays inside `window` (the main window).
    explicit TSpokenNote(QWidget *window);
    ~TSpokenNote() override;

    // The focused control carries Text from now on, told with a change
    // event (also when the same feedback comes twice in a row); an empty
    // text takes the note away.
    void Say(const QString &Text, TKind Kind);
    void Clear() { Say(QString(), snNone); }

    const QString &Text() const { return FText; }
    TKind Kind() const { return FKind; }
    // The control that carries the note now; nullptr when none does.
    QWidget *Carrier() const { return FCarrier; }

private:
    void Attach(QWidget *w);
    void Detach();
    void FocusChanged(QWidget *Old, QWidget *Now);

    QPointer<QWidget> FWindow;
    QPointer<QWidget> FCarrier;
    QString FText;
    TKind FKind = snNone;
    // The carrier's own description, and the one the note gave it.
    QString FOwn;
    QString FGiven;
};

} // namespace kog
