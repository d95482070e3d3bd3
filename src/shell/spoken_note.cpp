#include "spoken_note.h"

#include "ui_helpers.h"

#include <QApplication>
#include <QWidget>

namespace kog {

TSpokenNote::TSpokenNote(QWidget *window) : QObject(window), FWindow(window) {
    setObjectName(QStringLiteral("SpokenNote"));
    connect(qApp, &QApplication::focusChanged, this, &TSpokenNote::FocusChanged);
}

TSpokenNote::~TSpokenNote() { Detach(); }

void TSpokenNote::Say(const QString &Text, TKind Kind) {
    Detach();
    FText = Text;
    FKind = Text.isEmpty() ? snNone : Kind;
    if (!FText.isEmpty()) Attach(QApplication::focusWidget());
}

void TSpokenNote::Attach(QWidget *w) {
    if (!w || !FWindow || w->window() != FWindow) return;
    FCarrier = w;
    FOwn = w->accessibleDescription();
    // A control that describes itself keeps its words after the note.
    FGiven = FOwn.isEmpty() ? FText : FText + QLatin1Char(' ') + FOwn;
    SetSpokenDescription(w, FGiven);
}

void TSpokenNote::Detach() {
    if (FCarrier && FCarrier->accessibleDescription() == FGiven) SetSpokenDescription(FCarrier, FOwn);
    // A description the control got meanwhile (a page marking the right
    // picture) stays as it is.
    FCarrier = nullptr;
    FOwn.clear();
    FGiven.clear();
}

void TSpokenNote::FocusChanged(QWidget *Old, QWidget *Now) {
    Q_UNUSED(Old);
    if (FText.isEmpty() || Now == FCarrier) return;
    Detach();
    Attach(Now);
}

} // namespace kog
