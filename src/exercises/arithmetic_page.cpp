#include "arithmetic_page.h"

#include "decoration_pictures.h"
#include "page_decorations.h"
#include "release_button.h"
#include "ui_helpers.h"
#include "string_utils.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace kog {

namespace {
const char *const TxtSummands = " Zu Addieren: ";
const char *const TxtWasToAdd = "Zu addieren war:";
const char *const TxtSumSeen = "Summe  gesehen:";
const char *const TxtSumTrue = "Summe tatsächlich:";
const char *const TxtDigits = "Stellen(1..5):";
const char *const TxtShopping = "Einkaufsmodus";
const char *const TxtShoppingHint = "Mit Kommazahlen";
const char *const TxtConfirm = "Bestätigen";
const char *const TxtDesignDashes = "-------";

QString U(const char *s) { return QString::fromUtf8(s); }

// The font of the column, the answer and the true sum.
QFont NumberFont() { return MakeFont("Arial", 19, true); }
} // namespace

// ---------------------------------------------------------------- helpers

void TVELSpinEdit::stepBy(int steps) {
    const int before = value();
    QSpinBox::stepBy(steps);
    if (value() != before) emit Stepped();
}

QValidator::State TArithmeticAnswerValidator::validate(QString &input, int &) const {
    return FEngine.AcceptsText(input) ? Acceptable : Invalid;
}

// ---------------------------------------------------------------- page

TArithmeticPage::TArithmeticPage(QWidget *parent) : TExercisePage(ttRe, parent), FEngine(Random::Source()) {
    grdT6L = Named(new TVELGradientPanel(this), "grdT6L");
    grdT6L->setGeometry(0, 0, 12, 329);
    grdT6R = Named(new TVELGradientPanel(this), "grdT6R");
    grdT6R->setGeometry(611, 0, 12, 329);
    grdT6R->SetColors(Qt::blue, Qt::yellow);
    ShpT6Dco1 = Named(new TVELShape(this), "ShpT6Dco1");
    ShpT6Dco1->setGeometry(520, 226, 150, 150);

    // The column: on squared paper, framed by the group box.
    grpBxTst5ADTstAbfrAnzg = Named(new QGroupBox(U(TxtSummands), this), "grpBxTst5ADTstAbfrAnzg");
    grpBxTst5ADTstAbfrAnzg->setGeometry(22, 2, 262, 325);
    const QRect inner(8, 24, 246, 294);
    imgReAbfrAnzgHiGru = Named(new TVELPaintedPicture(grpBxTst5ADTstAbfrAnzg,
                                                      [](QPainter &p, const QSize &s) { PaintSummandsPicture(p, QSizeF(s)); }),
                               "imgReAbfrAnzgHiGru");
    imgReAbfrAnzgHiGru->setGeometry(inner);
    mmoTst5Anzeige = Named(new QPlainTextEdit(grpBxTst5ADTstAbfrAnzg), "mmoTst5Anzeige");
    // Named by its group's caption, without the caption's padding.
    NameByCaption(mmoTst5Anzeige, QString::fromUtf8(TxtSummands));
    mmoTst5Anzeige->setGeometry(inner);
    mmoTst5Anzeige->setFont(NumberFont());
    mmoTst5Anzeige->setReadOnly(true);
    mmoTst5Anzeige->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    mmoTst5Anzeige->setLineWrapMode(QPlainTextEdit::NoWrap);
    mmoTst5Anzeige->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mmoTst5Anzeige->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mmoTst5Anzeige->document()->setDocumentMargin(2);
    mmoTst5Anzeige->document()->setDefaultTextOption(QTextOption(Qt::AlignRight));
    // The paper shows through between the numbers.
    mmoTst5Anzeige->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: transparent; border: none; color: #000080; }"));
    mmoTst5Anzeige->viewport()->setAutoFillBackground(false);
    mmoTst5Anzeige->installEventFilter(this);
    mmoTst5Anzeige->setVisible(false);

    // The player's sum and the true one.
    Label12 = Named(new QLabel(U(TxtSumSeen), this), "Label12");
    Label12->setGeometry(300, 14, 220, 28);
    edtTst5Abfrage = Named(new QLineEdit(U(TxtDesignDashes), this), "edtTst5Abfrage");
    Label12->setBuddy(edtTst5Abfrage);
    edtTst5Abfrage->setFont(NumberFont());
    edtTst5Abfrage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtTst5Abfrage->setStyleSheet(QStringLiteral("QLineEdit { color: #00FFFF; background: #202040; }"
                                                 "QLineEdit:disabled { color: #408080; background: #303048; }"));
    edtTst5Abfrage->setGeometry(300, 44, 176, 44);
    FValidator = new TArithmeticAnswerValidator(FEngine, edtTst5Abfrage);
    edtTst5Abfrage->setValidator(FValidator);
    edtTst5Abfrage->installEventFilter(this);
    btnBestaetTst5 = Named(new TVELReleaseButton(QIcon(CheckMarkGlyph(18)), U(TxtConfirm), this), "btnBestaetTst5");
    btnBestaetTst5->setGeometry(484, 46, 124, 40);
    btnBestaetTst5->setFocusPolicy(Qt::NoFocus);
    connect(btnBestaetTst5, &TVELReleaseButton::Released, this, &TArithmeticPage::btnBestaetTst5Click);

    Label13 = Named(new QLabel(U(TxtSumTrue), this), "Label13");
    Label13->setGeometry(300, 104, 220, 28);
    lblTst5Anzeige = Named(new QLabel(U(TxtDesignDashes), this), "lblTst5Anzeige");
    lblTst5Anzeige->setFont(NumberFont());
    lblTst5Anzeige->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTst5Anzeige->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblTst5Anzeige->setStyleSheet(QStringLiteral("QLabel { color: #000080; background: white; padding-right: 4px; }"));
    lblTst5Anzeige->setGeometry(300, 134, 176, 44);

    // The options.
    lblTst5ADStellenAnzhlAushlAnzg = Named(new QLabel(U(TxtDigits), this), "lblTst5ADStellenAnzhlAushlAnzg");
    lblTst5ADStellenAnzhlAushlAnzg->setGeometry(300, 230, 150, 28);
    edtTst5AnzStelln = Named(new TVELSpinEdit(this), "edtTst5AnzStelln");
    lblTst5ADStellenAnzhlAushlAnzg->setBuddy(edtTst5AnzStelln);
    edtTst5AnzStelln->setRange(TArithmeticEngine::MinDigits, TArithmeticEngine::MaxDigits);
    edtTst5AnzStelln->setValue(1);
    edtTst5AnzStelln->setGeometry(450, 228, 56, 32);
    edtTst5AnzStelln->installEventFilter(this);
    connect(edtTst5AnzStelln, &TVELSpinEdit::Stepped, this, [this] { OptionControlChanged(); });
    cbkT5ADEinkauf = Named(new QCheckBox(U(TxtShopping), this), "cbkT5ADEinkauf");
    cbkT5ADEinkauf->setToolTip(U(TxtShoppingHint));
    cbkT5ADEinkauf->setGeometry(300, 270, 200, 28);
    connect(cbkT5ADEinkauf, &QCheckBox::clicked, this, &TArithmeticPage::cbkT5ADEinkaufClick);
    // The part its controls play in the main window's look.
    MarkLook(this, {{"pnlTst5ADRaumOrdngLinks", lrBackground},
                    {"pnlTst5ADRaumOrdngLiSpacr", lrBackground},
                    {"pnl1Tst5", lrBackground},
                    {"grpBxTst5ADTstAbfrAnzg", lrBackground | lrText},
                    {"lblTst5ADStellenAnzhlAushlAnzg", lrText},
                    {"cbkT5ADEinkauf", lrText},
                    {"grdT6L", lrGradientLeft},
                    {"grdT6R", lrGradientRight},
                    {"ShpT6Dco1", lrDecoShape},
                    {"imgReAbfrAnzgHiGru", lrDecoPicture}});
}

// ---------------------------------------------------------------- options

void TArithmeticPage::ApplyDigitsRange() {
    // Lowering the maximum brings a 6 or 7 down to 5 at once.
    edtTst5AnzStelln->setMaximum(TArithmeticEngine::MaxDigitsFor(cbkT5ADEinkauf->isChecked()));
}

int TArithmeticPage::RunDigits() const { return RunEinstellDta().Stellen() + 1; }

void TArithmeticPage::GetEinstellDta(TVELPTstEinstellDta &rec) const {
    // Stored: the number of digits minus 1, within the range of the mode
    // (the check box may be ahead of the field's maximum for a moment).
    const bool shopping = cbkT5ADEinkauf->isChecked();
    const int digits = std::min(edtTst5AnzStelln->value(), TArithmeticEngine::MaxDigitsFor(shopping));
    SetEinstellTstArt(rec, ttRe);
    rec.SetStellen(digits - 1);
    rec.SetEinkaufsModus(shopping);
    SetEinstellWerte(rec, rec.Stellen(), -1, -1, rec.EinkaufsModus(), false);
}

void TArithmeticPage::OptionControlChanged() {
    // A question of the save offer can take the focus from the digits field;
    // that must not start a second change inside the first.
    if (FInOptionChange) return;
    const QScopedValueRollback<bool> guard(FInOptionChange, true);
    OptionsChanged();
}

void TArithmeticPage::cbkT5ADEinkaufClick() {
    FEngine.SetAktCharZiffernMitDecSep(cbkT5ADEinkauf->isChecked());
    OptionControlChanged();
}

void TArithmeticPage::edtTst5AnzStellnKeyDown(int Key) {
    if (!IsEnterKey(Key)) return;
    // Every value of the field's range stands; anything else becomes 2.
    bool ok = false;
    const int typed = edtTst5AnzStelln->cleanText().trimmed().toInt(&ok);
    const bool inRange = ok && typed >= edtTst5AnzStelln->minimum() && typed <= edtTst5AnzStelln->maximum();
    // Setting the value writes its text too: nothing half-typed stays.
    edtTst5AnzStelln->setValue(inRange ? typed : TArithmeticEngine::FallbackDigits);
    OptionControlChanged();
}

// ---------------------------------------------------------------- engine operations

void TArithmeticPage::StartRunSteps() {
    FEngine.StartRun();
    // Prices and sums in the one number format the game shows.
    FEngine.SetLocale(NumberLocale());
    Shell().DisplayTimer()->stop();
    Shell().ClearMessagePanel();
    Shell().AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    edtTst5Abfrage->clear();
    lblTst5Anzeige->clear();
    mmoTst5Anzeige->clear();
    mmoTst5Anzeige->setVisible(false);
    ApplyDigitsRange();
    // The run statistics get the digits themselves (their score weighting
    // multiplies by them); the stored record has digits minus 1.
    const int digits = edtTst5AnzStelln->value();
    const bool shopping = cbkT5ADEinkauf->isChecked();
    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, ttRe);
    rec.SetStellen(digits);
    rec.SetEinkaufsModus(shopping);
    SetEinstellWerte(rec, digits - 1, -1, -1, shopping, false);
    FEngine.SetAktCharZiffernMitDecSep(shopping);
    StartRunStatistics(TArithmeticEngine::StartLevelSum, 0, rec);
    btnBestaetTst5->setEnabled(false);
    edtTst5Abfrage->setEnabled(false);
}

void TArithmeticPage::ReStartRun() { StartRunSteps(); }

void TArithmeticPage::ReChangeOptions() {
    StartRunSteps();
    Shell().g0SetOnNaechster();
}

void TArithmeticPage::ReNewTask() {
    Shell().DisplayTimer()->stop();
    lblTst5Anzeige->clear();
    mmoTst5Anzeige->setVisible(true);
    mmoTst5Anzeige->clear();
    const int digits = TArithmeticEngine::DigitsFromText(edtTst5AnzStelln->cleanText(), edtTst5AnzStelln->minimum(),
                                                         edtTst5AnzStelln->maximum());
    const QStringList &column = FEngine.NewTask(digits, cbkT5ADEinkauf->isChecked());
    mmoTst5Anzeige->setPlainText(column.join(QLatin1Char('\n')));
    mmoTst5Anzeige->setVerticalScrollBarPolicy(FEngine.ShowsScrollBar() ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAlwaysOff);
    edtTst5Abfrage->clear();
    Shell().ClearMessagePanel();
    // The column is on screen before its time starts.
    mmoTst5Anzeige->viewport()->repaint();
    const std::int64_t ms =
        FEngine.DisplayTimeMs(PageParams.at(std::size_t(PageIndex())).iZeitMult, GlobalParams.iTimeMult);
    QTimer *t = Shell().DisplayTimer();
    t->setInterval(static_cast<int>(std::clamp<std::int64_t>(ms, 0, std::numeric_limits<int>::max())));
    t->start();
    Shell().EnableNextButton(false, false);
    btnBestaetTst5->setEnabled(false);
    edtTst5Abfrage->setEnabled(false);
    FEngine.SetAnswered(false);
}

void TArithmeticPage::ReEndDisplay() {
    Shell().DisplayTimer()->stop();
    mmoTst5Anzeige->setVisible(false);
    btnBestaetTst5->setEnabled(true);
    edtTst5Abfrage->setEnabled(true);
    edtTst5Abfrage->setFocus();
}

void TArithmeticPage::ReCheckAnswer(int Key) {
    // A task is answered once; any key brings the notice.
    if (FEngine.Answered()) {
        Shell().NoDoubleEntryNotice();
        return;
    }
    if (!IsEnterKey(Key) || !FEngine.TaskOpen()) return;
    // An empty answer is not counted: the prompt asks for a character.
    if (edtTst5Abfrage->text().isEmpty()) {
        Shell().AnzeigeAnforderungMindEinZeichenEigeb();
        if (edtTst5Abfrage->isEnabled()) edtTst5Abfrage->setFocus();
        return;
    }
    const TArithmeticEngine::TAnswer result = FEngine.CheckAnswer(edtTst5Abfrage->text());
    Shell().AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    Shell().DisplayTimer()->stop();
    Shell().g0SetOnNaechster();
    // The true sum, and the column again under its heading.
    lblTst5Anzeige->setFont(FittedFont(NumberFont(), result.SumText, lblTst5Anzeige->contentsRect().size()));
    lblTst5Anzeige->setText(result.SumText);
    mmoTst5Anzeige->setPlainText(U(TxtWasToAdd) + QLatin1Char('\n') + FEngine.Column().join(QLatin1Char('\n')));
    mmoTst5Anzeige->setVisible(true);
    if (!ReportAnswerOfCurrentTask(result)) return;
    btnBestaetTst5->setEnabled(false);
}

// ---------------------------------------------------------------- handlers

void TArithmeticPage::btnBestaetTst5Click() { ReCheckAnswer(Qt::Key_Return); }

void TArithmeticPage::mmoTst5AnzeigeEnter() {
    // The column is only looked at: the focus goes on to where the player
    // acts next. While a task is open that is the answer field (the
    // next-button must stay locked until the task is answered).
    if (FEngine.TaskOpen()) {
        if (edtTst5Abfrage->isEnabled())
            edtTst5Abfrage->setFocus();
        else
            mmoTst5Anzeige->clearFocus();
        return;
    }
    Shell().g0SetOnNaechster();
}

bool TArithmeticPage::edtTst5AbfrageKeyPress(const QKeyEvent &Key) const {
    // Enter is swallowed; the answer is checked on its release.
    if (IsEnterKey(Key.key())) return false;
    if (Key.key() == Qt::Key_Backspace) return true;
    // Keys that type nothing (cursor keys, Delete, Tab, Ctrl+V …) are the
    // field's own; pasted text is held to the same rule by the validator.
    const QString typed = Key.text();
    if (typed.isEmpty() || !typed.front().isPrint() || (Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return true;
    return FEngine.AcceptsChar(typed, edtTst5Abfrage->text());
}

bool TArithmeticPage::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (watched == edtTst5Abfrage) {
        if (type == QEvent::KeyPress) {
            auto *ke = static_cast<QKeyEvent *>(event);
            if (!ke->isAutoRepeat()) FAnswerKeyPressed = ke->key();
            if (!edtTst5AbfrageKeyPress(*ke)) return true;
        } else if (type == QEvent::KeyRelease) {
            // Only a key pressed in the field answers (or is a second
            // answer); the release of a key pressed elsewhere is none.
            auto *ke = static_cast<QKeyEvent *>(event);
            if (!ke->isAutoRepeat() && FAnswerKeyPressed == ke->key()) {
                FAnswerKeyPressed = 0;
                ReCheckAnswer(ke->key());
            }
        } else if (type == QEvent::FocusOut) {
            FAnswerKeyPressed = 0;
        }
    } else if (watched == edtTst5AnzStelln) {
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            // Enter is swallowed on press and acts on release, so its release
            // does not reach the next-button that takes the focus meanwhile.
            auto *ke = static_cast<QKeyEvent *>(event);
            if (IsEnterKey(ke->key())) {
                if (type == QEvent::KeyRelease && !ke->isAutoRepeat()) edtTst5AnzStellnKeyDown(ke->key());
                return true;
            }
        } else if (type == QEvent::FocusOut) {
            // Leaving the field with other digits than the run's restarts
            // the run; a question or a menu taking the focus is no leaving.
            // The check waits until the focus has moved: when the page is
            // being left for another exercise, there is nothing to restart.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QTimer::singleShot(0, this, [this] {
                    if (isVisible() && edtTst5AnzStelln->value() != RunDigits()) OptionControlChanged();
                });
        }
    } else if (watched == mmoTst5Anzeige && type == QEvent::FocusIn) {
        mmoTst5AnzeigeEnter();
    }
    return TExercisePage::eventFilter(watched, event);
}

// ---------------------------------------------------------------- shell hooks

void TArithmeticPage::DoStartRun() { ReStartRun(); }

void TArithmeticPage::ChangeOptions() { ReChangeOptions(); }

void TArithmeticPage::NewTask() { ReNewTask(); }

void TArithmeticPage::DisplayTimerTick() { ReEndDisplay(); }

QList<TInstructionMarker> TArithmeticPage::InstructionMarkers() const {
    return {{1, nullptr}, {2, imgReAbfrAnzgHiGru}, {3, edtTst5Abfrage}, {4, btnBestaetTst5}};
}

QStringList TArithmeticPage::HintSteps() const {
    return {QStringLiteral("(1)´Nächste Runde`-"), QStringLiteral(" klicken!"),
            QStringLiteral("(2)´Zahlen`merken und"), QStringLiteral("im Kopf addieren"),
            QStringLiteral("(3) Ergebnis hier "), QStringLiteral(" eingeben"),
            QStringLiteral("(4)´Bestätigen` klicken")};
}

// ---------------------------------------------------------------- options kept in the settings file

QList<TOwnOption> TArithmeticPage::OwnOptions() const {
    return {{QStringLiteral("RechnenStellen"), QString::number(edtTst5AnzStelln->value())},
            {QStringLiteral("RechnenEinkauf"), QString::number(int(cbkT5ADEinkauf->isChecked()))}};
}

void TArithmeticPage::RestoreOwnOptions(const QHash<QString, QString> &Values) {
    bool shopping = cbkT5ADEinkauf->isChecked();
    if (OptionBool(Values, QStringLiteral("RechnenEinkauf"), shopping)) cbkT5ADEinkauf->setChecked(shopping);
    ApplyDigitsRange();
    // Digits beyond what the mode allows keep the design value.
    int digits = 0;
    if (OptionInt(Values, QStringLiteral("RechnenStellen"), edtTst5AnzStelln->minimum(), edtTst5AnzStelln->maximum(),
                  digits))
        edtTst5AnzStelln->setValue(digits);
}

QList<QWidget *> TArithmeticPage::OptionControls() const { return {edtTst5AnzStelln, cbkT5ADEinkauf}; }

void TArithmeticPage::FocusAnswerPlace() {
    if (edtTst5Abfrage->isEnabled() && edtTst5Abfrage->isVisible())
        edtTst5Abfrage->setFocus(Qt::OtherFocusReason);
    else
        TExercisePage::FocusAnswerPlace();
}

// While the column is shown and the answer field still locked, its numbers
// are the task.
QString TArithmeticPage::SpokenTask() const {
    if (!FEngine.TaskOpen() || mmoTst5Anzeige->isHidden() || edtTst5Abfrage->isEnabled()) return {};
    return QStringLiteral("Zum Addieren: ") + FEngine.Column().join(QStringLiteral(", "));
}

QString TArithmeticPage::SpokenSolution() const { return lblTst5Anzeige->text(); }

} // namespace kog
