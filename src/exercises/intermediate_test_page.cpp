#include "intermediate_test_page.h"

#include "dialog_service.h"
#include "kog_error.h"
#include "page_decorations.h"
#include "release_button.h"
#include "ui_helpers.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace kog {

namespace {
const char *const TxtUeberschrift = "Zwischenaufgabe";
const char *const TxtBitteAusrechnen = "Bitte ausrechnen!";
const char *const TxtErstNachLoesung = "! Erst nach korrekter Lösung der Aufgaben Fortsetzung des Tests ! ";
const char *const TxtTestFortsetzung = "Test-Fortsetzung";
const char *const TxtFehlerInZeile = "Fehler in Zeile:";
const char *const MsgNamingError = "F1 in ZwTxt";
const char *const ErrInvalidTstNo = "Ungültige Test-Nr!";
// AnswerEditEnter gets the line back from an edit's name: this stem plus one digit, so the five
// names end in 1 to 5. Renaming the edits breaks that lookup.
const char *const EditNameStem = "edtZwTst0";

// Layout of the five lines.
constexpr int LineTop = 104;
constexpr int LineStep = 44;
constexpr int LineHeight = 40;
} // namespace

TIntermediatePage::TIntermediatePage(QWidget *parent) : TExercisePage(ttZwTst1, parent), FEngine(Random::Source()) {
    const int w = 623;
    lblZwTst0UberschrGr = Named(new QLabel(QString::fromUtf8(TxtUeberschrift), this), "lblZwTst0UberschrGr");
    lblZwTst0UberschrGr->setFont(MakeFont("Times New Roman", 27, true));
    lblZwTst0UberschrGr->setAlignment(Qt::AlignCenter);
    lblZwTst0UberschrGr->setGeometry(0, 2, w, 42);
    lblZwTstBitteAusrech = Named(new QLabel(QString::fromUtf8(TxtBitteAusrechnen), this), "lblZwTstBitteAusrech");
    lblZwTstBitteAusrech->setFont(MakeFont("Arial", 19, true));
    lblZwTstBitteAusrech->setAlignment(Qt::AlignCenter);
    lblZwTstBitteAusrech->setGeometry(0, 44, w, 30);
    lblZwTst0ZwUeberschr = Named(new QLabel(QString::fromUtf8(TxtErstNachLoesung), this), "lblZwTst0ZwUeberschr");
    lblZwTst0ZwUeberschr->setFont(MakeFont("Arial", 16, true));
    lblZwTst0ZwUeberschr->setAlignment(Qt::AlignCenter);
    lblZwTst0ZwUeberschr->setGeometry(4, 74, w - 8, 26);
    FitLabelFont(lblZwTst0ZwUeberschr, lblZwTst0ZwUeberschr->text());

    // Addresses of the named member pointers, one array per column, so the loop can create each
    // row's widgets and store them straight into the named members.
    QLabel **nrBez[] = {&lblZwTst0NrBez1, &lblZwTst0NrBez2, &lblZwTst0NrBez3, &lblZwTst0NrBez4, &lblZwTst0NrBez5};
    QLabel **al[] = {&lblZwTst0AL1, &lblZwTst0AL2, &lblZwTst0AL3, &lblZwTst0AL4, &lblZwTst0AL5};
    QLabel **plus[] = {&lblZwTst0Plus1, &lblZwTst0Plus2, &lblZwTst0Plus3, &lblZwTst0Plus4, &lblZwTst0Plus5};
    QLabel **ar[] = {&lblZwTst0AR1, &lblZwTst0AR2, &lblZwTst0AR3, &lblZwTst0AR4, &lblZwTst0AR5};
    QLabel **gleich[] = {&lblZwTst0Gleich1, &lblZwTst0Gleich2, &lblZwTst0Gleich3, &lblZwTst0Gleich4, &lblZwTst0Gleich5};
    QLineEdit **edt[] = {&edtZwTst01, &edtZwTst02, &edtZwTst03, &edtZwTst04, &edtZwTst05};
    const QFont digitFont = MakeFont("Arial", 20, true);
    for (int i = 0; i < TIntermediateTestEngine::LineCount; ++i) {
        const QString n = QString::number(i + 1);
        const int y = LineTop + i * LineStep;
        auto label = [this, &n, y](const char *stem, const QString &text, int x, int width) {
            auto *l = new QLabel(text, this);
            l->setObjectName(QString::fromLatin1(stem) + n);
            l->setAlignment(Qt::AlignCenter);
            l->setGeometry(x, y, width, LineHeight);
            // The rows take the text colour of the look.
            MarkLook(l, lrText);
            return l;
        };
        *nrBez[i] = label("lblZwTst0NrBez", QStringLiteral("Zeile Nr.") + n + QStringLiteral(":"), 40, 120);
        (*nrBez[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *al[i] = label("lblZwTst0AL", QString(), 172, 30);
        *plus[i] = label("lblZwTst0Plus", QStringLiteral("+"), 204, 24);
        *ar[i] = label("lblZwTst0AR", QString(), 230, 30);
        *gleich[i] = label("lblZwTst0Gleich", QStringLiteral("="), 262, 24);
        for (QLabel *l : {*al[i], *plus[i], *ar[i], *gleich[i]}) l->setFont(digitFont);
        *edt[i] = new QLineEdit(this);
        QLineEdit *e = *edt[i];
        e->setObjectName(QString::fromLatin1(EditNameStem) + n);
        e->setFont(digitFont);
        SetTextColor(e, Qt::red);
        e->setGeometry(292, y + 2, 80, LineHeight - 4);
        // The page's eventFilter sees the edit's key presses before the edit does, which is how
        // Enter moves to the next line.
        e->installEventFilter(this);
        // FLeftLabels, FRightLabels and FEdits give indexed access (line - 1) to the same widgets
        // the named members hold.
        FLeftLabels.at(std::size_t(i)) = *al[i];
        FRightLabels.at(std::size_t(i)) = *ar[i];
        e->setAccessibleName(QStringLiteral("Ergebnis Aufgabe %1").arg(n));
        FEdits.at(std::size_t(i)) = e;
    }

    // Any key released on the button continues, as the continue button of a
    // test sheet; the Enter that finished line 5 is handed to it.
    btnZwTst0Ende = Named(new TVELReleaseButton(QString::fromUtf8(TxtTestFortsetzung), this), "btnZwTst0Ende");
    btnZwTst0Ende->SetKeys(TVELReleaseButton::TKeys::AnyKey);
    btnZwTst0Ende->setGeometry(400, 118, 206, 56);
    btnZwTst0Ende->setFont(FittedFont(MakeFont("Arial", 20, true), btnZwTst0Ende->text(), QSize(190, 50)));
    QPalette pal = btnZwTst0Ende->palette();
    pal.setColor(QPalette::ButtonText, Qt::red);
    btnZwTst0Ende->setPalette(pal);
    // The release checks the sums; the page is left only when all of them are right.
    connect(btnZwTst0Ende, &TVELReleaseButton::Released, this, [this] { FinishZwTst(true); });

    pnlFehlerInZwTst = Named(new QFrame(this), "pnlFehlerInZwTst");
    pnlFehlerInZwTst->setGeometry(400, 196, 206, 100);
    SetBackground(pnlFehlerInZwTst, Qt::black);
    lblZwTst0TxtFalseZeil = Named(new QLabel(QString::fromUtf8(TxtFehlerInZeile), pnlFehlerInZwTst), "lblZwTst0TxtFalseZeil");
    lblZwTst0AnzFalseZeil = Named(new QLabel(pnlFehlerInZwTst), "lblZwTst0AnzFalseZeil");
    lblZwTst0TxtFalseZeil->setGeometry(6, 8, 194, 38);
    lblZwTst0AnzFalseZeil->setGeometry(6, 52, 194, 40);
    for (QLabel *l : {lblZwTst0TxtFalseZeil, lblZwTst0AnzFalseZeil}) {
        l->setFont(MakeFont("Arial", 20, true));
        l->setAlignment(Qt::AlignCenter);
        SetTextColor(l, Qt::red);
    }
    FitLabelFont(lblZwTst0TxtFalseZeil, lblZwTst0TxtFalseZeil->text());
    // The panel stays hidden until CheckZwTst finds a wrong line.
    pnlFehlerInZwTst->setVisible(false);
    // The part its headings play in the main window's look.
    MarkLook(this, {{"lblZwTst0UberschrGr", lrText}, {"lblZwTst0ZwUeberschr", lrText}, {"lblZwTstBitteAusrech", lrText}});
}

QLineEdit *TIntermediatePage::AnswerEdit(int Line) const { return FEdits.at(static_cast<std::size_t>(Line - 1)); }

void TIntermediatePage::StartZwTst(int TabNo) {
    // The menu is disabled here and enabled again only at the end of FinishZwTst, so every way out
    // of the test must pass through it.
    Shell().DisableMnuNtryOO(true);
    // A fresh test shows no error of an earlier one.
    HideError();
    Shell().SetTabPanelVisible(false);
    // New operands come from the engine first; the loop then copies Left and Right of each line
    // into the labels.
    FEngine.NewTest();
    for (int line = 1; line <= TIntermediateTestEngine::LineCount; ++line) {
        AnswerEdit(line)->clear();
        FLeftLabels.at(std::size_t(line - 1))->setText(QString::number(FEngine.Left(line)));
        FRightLabels.at(std::size_t(line - 1))->setText(QString::number(FEngine.Right(line)));
        // The field says its sum, for a player who cannot see the line.
        SetSpokenDescription(AnswerEdit(line), SpokenSum(line));
    }
    // Kept for FinishZwTst and LeaveWithoutCheck, which both map it back to the exercise kind.
    ZwTstRueckTabNo = TabNo;
    // Stays true until FinishZwTst gets past its check and its lookup. LeaveWithoutCheck does
    // nothing while it is false.
    FActive = true;
    Shell().g0NtBkPageChange(ttZwTst1, false, wr2ZwTst);
    // The page change would give the next-button the focus: the first sum takes it.
    Shell().CancelNextButtonFocus();
    edtZwTst01->setFocus();
    Shell().EnableNextButton(false, false);
}

void TIntermediatePage::FinishZwTst(bool Check) {
    // With Check set, a wrong line keeps the test shown and FActive true; CheckZwTst has already
    // shown the error for that line.
    if (Check && !CheckZwTst()) return;
    TVELTstArt kind = ttWO;
    // An unknown tab throws before FActive is cleared or the page changes, so the test stays
    // shown.
    if (!TVELKOGZuordnngsStrg::FindTstArt4TabSetIdx(ZwTstRueckTabNo, kind))
        throw EKogError(QString::fromUtf8(ErrInvalidTstNo));
    FActive = false;
    Shell().g0NtBkPageChange(kind, false, wrVonZwTst);
    Shell().SetTabPanelVisible(true);
    Shell().DisableMnuNtryOO(false);
}

bool TIntermediatePage::CheckZwTst() {
    QStringList sums;
    for (int line = 1; line <= TIntermediateTestEngine::LineCount; ++line) sums << AnswerEdit(line)->text();
    const int wrong = FEngine.FirstWrongLine(sums);
    if (wrong == 0) {
        HideError();
        return true;
    }
    ShowError(wrong);
    return false;
}

// No sum is checked on this path; the test is left as soon as it is active.
void TIntermediatePage::LeaveWithoutCheck() {
    if (!FActive) return;
    FinishZwTst(false);
    // The run ended while the test was shown (the count-down ran out): the
    // exercise it returns to begins a fresh run, so nothing of the ended run
    // flows into the next one.
    if (!Shell().IsRunRunning()) {
        TVELTstArt kind = ttWO;
        // This repeats the lookup of FinishZwTst. If no page is registered for the kind, no run is
        // started.
        if (TVELKOGZuordnngsStrg::FindTstArt4TabSetIdx(ZwTstRueckTabNo, kind))
            if (TExercisePage *page = Shell().ExercisePage(kind)) page->StartRun();
    }
}

// The panel gets the line number, and that edit's spoken description gains a leading notice. The
// edit takes the focus only when it can accept it.
void TIntermediatePage::ShowError(int Line) {
    lblZwTst0AnzFalseZeil->setText(QString::number(Line));
    lblZwTst0TxtFalseZeil->setVisible(true);
    lblZwTst0AnzFalseZeil->setVisible(true);
    pnlFehlerInZwTst->setVisible(true);
    QLineEdit *e = AnswerEdit(Line);
    SetSpokenDescription(e, QStringLiteral("Leider falsch. ") + SpokenSum(Line));
    if (e->isVisible() && e->isEnabled()) e->setFocus();
}

// Clears the panel and resets every edit's description to its plain sum, which undoes the notice
// added by ShowError.
void TIntermediatePage::HideError() {
    lblZwTst0AnzFalseZeil->clear();
    lblZwTst0TxtFalseZeil->setVisible(false);
    lblZwTst0AnzFalseZeil->setVisible(false);
    pnlFehlerInZwTst->setVisible(false);
    for (int line = 1; line <= TIntermediateTestEngine::LineCount; ++line)
        SetSpokenDescription(AnswerEdit(line), SpokenSum(line));
}

// Built from the label texts rather than the engine, so the numbers exist only after StartZwTst
// has filled the labels; e.g. labels 3 and 4 give "3 + 4 =".
QString TIntermediatePage::SpokenSum(int Line) const {
    return FLeftLabels.at(std::size_t(Line - 1))->text() + QStringLiteral(" + ") +
           FRightLabels.at(std::size_t(Line - 1))->text() + QStringLiteral(" =");
}

void TIntermediatePage::AnswerEditEnter(QLineEdit *Edit) {
    // The line is the last character of the edit's name.
    const QString name = Edit->objectName();
    // Only the last character counts, so edtZwTst03 gives 3. A name without the stem, or one
    // ending in a non-digit (toInt then gives 0), gives 0 and leads to the message.
    const int n = name.startsWith(QString::fromLatin1(EditNameStem)) ? name.right(1).toInt() : 0;
    if (n < 1 || n > TIntermediateTestEngine::LineCount) {
        ShowMessage(QString::fromUtf8(MsgNamingError));
        return;
    }
    // Only the panel is hidden; the line number and the spoken notice stay until HideError runs.
    pnlFehlerInZwTst->setVisible(false);
    // The focus moves on the key press, so the release of this Enter reaches
    // the next control: after line 5 the button, which checks at once.
    if (n == TIntermediateTestEngine::LineCount)
        btnZwTst0Ende->setFocus();
    else
        AnswerEdit(n + 1)->setFocus();
}

bool TIntermediatePage::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        auto *edit = qobject_cast<QLineEdit *>(watched);
        auto *ke = static_cast<QKeyEvent *>(event);
        // Only Enter presses on a line edit are handled here; every other key and event goes to
        // the base class.
        if (edit && IsEnterKey(ke->key())) {
            // Auto-repeated presses are swallowed too but do nothing, so holding Enter down does
            // not run through several lines.
            if (!ke->isAutoRepeat()) {
                AnswerEditEnter(edit);
                // The focus moved on the press: after line 5 the release of
                // this Enter belongs to the button and checks at once.
                if (btnZwTst0Ende->hasFocus()) btnZwTst0Ende->TakeKeyPress(ke->key());
            }
            // The Enter press never reaches the edit itself.
            return true;
        }
    }
    return TExercisePage::eventFilter(watched, event);
}

} // namespace kog
