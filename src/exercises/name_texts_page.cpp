/*
 * Builds and drives the name-texts page: a stacked widget holding the story page p0 and the
 * question page p1, with a right column of switch buttons and the story-number field. The shell's
 * hooks DoStartRun, ChangeOptions, NewTask and DisplayTimerTick forward to the NT methods. FEngine
 * holds the story, the current question, the box captions and which boxes are correct; the page
 * copies these into widgets and reads the ticks back. A task runs in order: TaskCanStart loads the
 * chosen story, NTNewTask shows it and starts the shell's display timer, the tick turns to the
 * questions, and each confirm goes through NTCheckAnswer until the engine reports the last
 * question.
 */
#include "name_texts_page.h"

#include "colors.h"
#include "dialog_service.h"
#include "page_decorations.h"
#include "program_folder.h"
#include "random.h"
#include "release_button.h"
#include "solution_marks.h"
#include "ui_helpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace kog {

namespace {

const char *const TxtFragenZumText = "Fragen zum Text:";
const char *const TxtFrage = "Frage";
const char *const TxtBestaetigen = "Bestätigen";
const char *const TxtNaechsteFrage = "Nächste Frage";
const char *const TxtTxt = "Txt";
const char *const TxtLabel22 = "---------";
const char *const TxtTextNrStart = "Text Nr( 1..";
const char *const TxtTextNrEnd = "):";
const char *const NameMemo = "Text";
const char *const NameNotebook = "Text und Fragen";
const char *const NameTextNo = "Text Nr";
const char *const NameOption = "Namensauswahl %1";
const char *const TxtQuestionNo = "Frage %1 von %2";
const char *const TxtSolutionOne = "Im Text stand: %1";
const char *const TxtSolutionMore = "Im Text standen: %1";
const char *const TxtAnd = " und ";

// The captions contain umlauts, as in "Bestätigen", so they are decoded as UTF-8 and not as
// Latin-1.
QString U(const char *s) { return QString::fromUtf8(s); }

// A control's text and its accessible name go together.
template <class W> void SetCaption(W *w, const QString &text) {
    w->setText(text);
    // The accessible name drops '&' mnemonic markers and outer spaces, so a caption "&Txt " is
    // announced as "Txt".
    w->setAccessibleName(QString(text).remove(QLatin1Char('&')).trimmed());
}

} // namespace

TNameTextsPage::TNameTextsPage(QWidget *parent) : TExercisePage(ttNT, parent), FEngine(Random::Source()) {
    // Every widget has a fixed geometry and no layout, so a change in size or position must be
    // made by hand and kept clear of the neighbouring widgets.
    NtbkTxt = Named(new QStackedWidget(this), "NtbkTxt");
    NtbkTxt->setGeometry(8, 6, 500, 316);
    NtbkTxt->setAccessibleName(U(NameNotebook));

    // p0: the story.
    p0 = Named(new QWidget(NtbkTxt), "p0");
    mmoTxt = Named(new QPlainTextEdit(p0), "mmoTxt");
    mmoTxt->setGeometry(0, 0, 500, 316);
    mmoTxt->setReadOnly(true);
    mmoTxt->setFont(MakeFont("Arial", 11, true));
    mmoTxt->setAccessibleName(U(NameMemo));
    // The read-only story takes no keyboard focus, so Tab never stops on it.
    mmoTxt->setFocusPolicy(Qt::NoFocus);
    {
        // Aqua text on a dark ground.
        QPalette pal = mmoTxt->palette();
        pal.setColor(QPalette::Base, ToQColor(cl::clNavy));
        pal.setColor(QPalette::Text, ToQColor(cl::clAqua));
        mmoTxt->setPalette(pal);
    }
    NtbkTxt->addWidget(p0);

    // p1: the questions.
    p1 = Named(new QWidget(NtbkTxt), "p1");
    Label21 = Named(new QLabel(p1), "Label21");
    SetCaption(Label21, U(TxtFragenZumText));
    Label21->setFont(MakeFont("Arial", 14, true));
    Label21->setGeometry(6, 2, 300, 26);
    GrpBxFrage = Named(new QGroupBox(p1), "GrpBxFrage");
    GrpBxFrage->setTitle(U(TxtFrage));
    GrpBxFrage->setAccessibleName(U(TxtFrage));
    GrpBxFrage->setFont(MakeFont("Arial", 12, true));
    GrpBxFrage->setGeometry(6, 30, 488, 214);
    // One check box for each engine box, placed 36 pixels apart from y = 30; box index 4, for
    // example, sits at 30 + 4 × 36 = 174.
    for (int i = 0; i < TNameTextsEngine::BoxCount; ++i) {
        auto *box = new QCheckBox(GrpBxFrage);
        box->setObjectName(QStringLiteral("ChkBxFrage%1").arg(i));
        box->setFont(MakeFont("Arial", 12, false));
        box->setGeometry(20, 30 + i * 36, 450, 30);
        // The spoken numbering starts at 1, so box 0 is announced as "Namensauswahl 1".
        box->setAccessibleName(U(NameOption).arg(i + 1));
        ChkBxFrage.at(static_cast<std::size_t>(i)) = box;
    }
    btnTst3AntwBestaet = Named(new TVELReleaseButton(p1), "btnTst3AntwBestaet");
    SetCaption(btnTst3AntwBestaet, U(TxtBestaetigen));
    btnTst3AntwBestaet->setGeometry(6, 252, 160, 34);
    btnTst3NaechstFrage = Named(new TVELReleaseButton(p1), "btnTst3NaechstFrage");
    SetCaption(btnTst3NaechstFrage, U(TxtNaechsteFrage));
    btnTst3NaechstFrage->setGeometry(176, 252, 160, 34);
    Label22 = Named(new QLabel(p1), "Label22");
    SetCaption(Label22, U(TxtLabel22));
    Label22->setGeometry(346, 256, 140, 26);
    lblNTFrageNr = Named(new QLabel(p1), "lblNTFrageNr");
    lblNTFrageNr->setFont(MakeFont("Arial", 12, true));
    lblNTFrageNr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblNTFrageNr->setGeometry(310, 4, 184, 24);
    MarkLook(lblNTFrageNr, lrText);
    lblNTLoesung = Named(new TVELSolutionNote(p1), "lblNTLoesung");
    lblNTLoesung->setFont(MakeFont("Arial", 11, true));
    lblNTLoesung->setGeometry(6, 290, 488, 24);
    NtbkTxt->addWidget(p1);

    // The right column: switching between story and question, the story number.
    Button1 = Named(new TVELReleaseButton(this), "Button1");
    SetCaption(Button1, U(TxtTxt));
    Button1->setGeometry(524, 16, 80, 28);
    Button1->setFocusPolicy(Qt::NoFocus);
    Button2 = Named(new TVELReleaseButton(this), "Button2");
    SetCaption(Button2, U(TxtFrage));
    Button2->setGeometry(524, 50, 80, 28);
    Button2->setFocusPolicy(Qt::NoFocus);
    lblTstNrTst3 = Named(new QLabel(this), "lblTstNrTst3");
    // The upper bound shown comes from TNameTextsEngine::TextCount, so the label follows any
    // change to the number of stories.
    SetCaption(lblTstNrTst3, U(TxtTextNrStart) + QString::number(TNameTextsEngine::TextCount) + U(TxtTextNrEnd));
    lblTstNrTst3->setFont(MakeFont("Arial", 10, true));
    lblTstNrTst3->setGeometry(516, 250, 104, 24);
    EdtTxtNrTst3 = Named(new QLineEdit(QStringLiteral("1"), this), "EdtTxtNrTst3");
    // Only one character can be typed; FieldTextNo turns whatever the field holds into a story
    // number.
    EdtTxtNrTst3->setMaxLength(1);
    EdtTxtNrTst3->setAlignment(Qt::AlignCenter);
    EdtTxtNrTst3->setGeometry(546, 276, 36, 30);
    EdtTxtNrTst3->setAccessibleName(U(NameTextNo));
    lblTstNrTst3->setBuddy(EdtTxtNrTst3);

    connect(btnTst3AntwBestaet, &TVELReleaseButton::Released, this, &TNameTextsPage::btnTst3AntwBestaetClick);
    connect(btnTst3NaechstFrage, &TVELReleaseButton::Released, this, &TNameTextsPage::btnTst3NaechstFrageClick);
    connect(Button1, &TVELReleaseButton::Released, this, &TNameTextsPage::Button1Click);
    connect(Button2, &TVELReleaseButton::Released, this, &TNameTextsPage::Button2Click);
    // editingFinished also fires when the field loses focus, which is why the destructor
    // disconnects it.
    connect(EdtTxtNrTst3, &QLineEdit::editingFinished, this, &TNameTextsPage::EdtTxtNrTst3Exit);

    // The answer buttons stay hidden until NTEndDisplay first shows the questions.
    btnTst3AntwBestaet->hide();
    btnTst3NaechstFrage->hide();
}

TNameTextsPage::~TNameTextsPage() {
    // The field loses its focus while the page's children are destroyed;
    // that is no leaving of the field.
    disconnect(EdtTxtNrTst3, nullptr, this, nullptr);
}

// An empty FTextFolder means no other folder was set, so the program folder is used.
QString TNameTextsPage::TextFolder() const { return FTextFolder.isEmpty() ? ProgramFolder() : FTextFolder; }

int TNameTextsPage::FieldTextNo() {
    const int no = TNameTextsEngine::TextNoOf(EdtTxtNrTst3->text());
    // The field is rewritten only when its text differs from the number, so a field already
    // showing "2" is left untouched.
    if (EdtTxtNrTst3->text() != QString::number(no)) EdtTxtNrTst3->setText(QString::number(no));
    return no;
}

void TNameTextsPage::StartStatistics() {
    TVELPTstEinstellDta rec;
    GetEinstellDta(rec);
    StartRunStatistics(0, 0, rec);
}

void TNameTextsPage::NTStartRun() {
    // The timer is stopped first so that a tick left over from the previous task cannot reach
    // NTEndDisplay after the reset.
    Shell().DisplayTimer()->stop();
    SetCaption(lblTstNrTst3, U(TxtTextNrStart) + QString::number(TNameTextsEngine::TextCount) + U(TxtTextNrEnd));
    Shell().ClearMessagePanel();
    // A new run starts on the story page, with the question buttons hidden and the story button
    // enabled.
    NtbkTxt->setCurrentWidget(p0);
    Shell().AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    btnTst3NaechstFrage->hide();
    btnTst3AntwBestaet->hide();
    Button1->setEnabled(true);
    lblNTFrageNr->clear();
    HideSolution();
    // The engine is reset before StartStatistics reads the settings record from the field.
    FEngine.NTStartRun();
    StartStatistics();
}

void TNameTextsPage::NTChangeOptions() {
    // Unlike NTStartRun, an option change leaves the engine and the visible pages as they are;
    // only the timer, the messages and the statistics start afresh.
    Shell().DisplayTimer()->stop();
    Shell().ClearMessagePanel();
    StartStatistics();
    Shell().g0SetOnNaechster();
}

bool TNameTextsPage::TaskCanStart() {
    // A story typed into the field but never confirmed counts as chosen now:
    // the run being left is offered for saving first.
    const int no = FieldTextNo();
    if (no != RunEinstellDta().NamensTxtNo()) OptionsChanged();
    QString error;
    // On failure LoadText fills error, which is shown as a warning before false is returned.
    if (FEngine.LoadText(TextFolder(), no, error)) return true;
    MessageDlg(error, TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK);
    return false;
}

void TNameTextsPage::NTNewTask() {
    Shell().DisplayTimer()->stop();
    // The memo is hidden while its text is replaced; SpokenTask returns nothing while it is
    // hidden.
    mmoTxt->hide();
    NtbkTxt->setCurrentWidget(p0);
    FEngine.NTNewTask();
    mmoTxt->setPlainText(FEngine.Story().join(QLatin1Char('\n')));
    mmoTxt->show();
    btnTst3AntwBestaet->setEnabled(false);
    btnTst3NaechstFrage->setEnabled(false);
    Button1->setEnabled(true);
    Shell().ClearMessagePanel();
    QTimer *t = Shell().DisplayTimer();
    // With iTimeMult 5, for example, the story stays up for 5 × 560 + 10000 = 12800 ms before
    // DisplayTimerTick calls NTEndDisplay.
    t->setInterval(ReadingTimeMs(GlobalParams.iTimeMult));
    t->start();
    Shell().EnableNextButton(false, false);
}

void TNameTextsPage::NTEndDisplay() {
    Shell().DisplayTimer()->stop();
    NtbkTxt->setCurrentWidget(p1);
    // While the questions are answered the story stays hidden.
    Button1->setEnabled(false);
    // The engine must end the display before NTShowQuestion reads Current() and QuestionIndex().
    FEngine.NTEndDisplay();
    NTShowQuestion();
    btnTst3NaechstFrage->show();
    // Next question stays disabled until an answer has been checked.
    btnTst3NaechstFrage->setEnabled(false);
    btnTst3AntwBestaet->show();
    btnTst3AntwBestaet->setEnabled(true);
    btnTst3AntwBestaet->setFocus();
}

void TNameTextsPage::NTShowQuestion() {
    // The group title is padded with spaces for display; the accessible name uses the trimmed
    // form.
    const QString title = QStringLiteral(" ") + FEngine.Current().Frage + QStringLiteral(" ");
    GrpBxFrage->setTitle(title);
    GrpBxFrage->setAccessibleName(title.trimmed());
    // QuestionIndex counts from 0, so the first question reads "Frage 1 von" followed by
    // QuestionCount.
    lblNTFrageNr->setText(U(TxtQuestionNo).arg(FEngine.QuestionIndex() + 1).arg(TNameTextsEngine::QuestionCount));
    HideSolution();
    // BoxCaptions are read only after this call, so the boxes receive the captions of the question
    // just shown.
    FEngine.NTShowQuestion();
    for (int i = 0; i < TNameTextsEngine::BoxCount; ++i) {
        QCheckBox *box = ChkBxFrage.at(static_cast<std::size_t>(i));
        // A new question starts with no box ticked.
        box->setChecked(false);
        SetCaption(box, FEngine.BoxCaptions().at(static_cast<std::size_t>(i)));
    }
}

void TNameTextsPage::NTCheckAnswer() {
    btnTst3AntwBestaet->setEnabled(false);
    Shell().AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    Label22->clear();
    // The array is zero-initialised, so a box not checked counts as false.
    std::array<bool, TNameTextsEngine::BoxCount> ticks{};
    for (int i = 0; i < TNameTextsEngine::BoxCount; ++i)
        ticks.at(static_cast<std::size_t>(i)) = ChkBxFrage.at(static_cast<std::size_t>(i))->checkState() == Qt::Checked;
    const TAnswerOutcome outcome = FEngine.NTCheckAnswer(ticks);
    // If the report is refused, both buttons stay disabled and no solution is shown.
    if (!ReportAnswerOfCurrentTask(outcome)) return;
    if (!outcome.Right) ShowSolution();
    btnTst3NaechstFrage->setEnabled(true);
    btnTst3NaechstFrage->setFocus();
    // After the last question, Next question is disabled again even though it was just enabled
    // above.
    if (FEngine.LastQuestion()) {
        btnTst3NaechstFrage->setEnabled(false);
        // All questions are answered: the story may be looked at again.
        Button1->setEnabled(true);
        Shell().g0SetOnNaechster();
    }
}

// Correct boxes are set in bold; for the correct names A, B and C the note reads "Im Text standen:
// A, B und C", while a single name uses the singular text.
void TNameTextsPage::ShowSolution() {
    QStringList names;
    for (int i = 0; i < TNameTextsEngine::BoxCount; ++i) {
        if (!FEngine.CorrectBox().at(static_cast<std::size_t>(i))) continue;
        QCheckBox *box = ChkBxFrage.at(static_cast<std::size_t>(i));
        box->setFont(MakeFont("Arial", 12, true));
        names << FEngine.BoxCaptions().at(static_cast<std::size_t>(i));
    }
    // With no correct box, no note is shown and no box is set in bold.
    if (names.isEmpty()) return;
    // After takeLast an empty list means there was exactly one name, which chooses both the list
    // form and the singular text.
    const QString last = names.takeLast();
    const QString list = names.isEmpty() ? last : names.join(QStringLiteral(", ")) + U(TxtAnd) + last;
    lblNTLoesung->ShowSolution(U(names.isEmpty() ? TxtSolutionOne : TxtSolutionMore).arg(list));
}

void TNameTextsPage::HideSolution() {
    // Every box gets the normal font back, undoing the bold set by ShowSolution.
    for (QCheckBox *box : ChkBxFrage) box->setFont(MakeFont("Arial", 12, false));
    lblNTLoesung->Clear();
}

void TNameTextsPage::btnTst3AntwBestaetClick() { NTCheckAnswer(); }

void TNameTextsPage::btnTst3NaechstFrageClick() {
    Shell().ClearMessagePanel();
    // The boxes are unticked before the engine moves on; NTShowQuestion unticks them again for the
    // new question.
    for (QCheckBox *box : ChkBxFrage) box->setChecked(false);
    FEngine.NextQuestion();
    NTShowQuestion();
    btnTst3NaechstFrage->setEnabled(false);
    btnTst3AntwBestaet->setEnabled(true);
    // Focus is moved only when the button is visible, since setFocus on a hidden widget has no
    // effect.
    if (btnTst3AntwBestaet->isVisible()) btnTst3AntwBestaet->setFocus();
}

// Button1 is disabled from NTEndDisplay until the last answer, so the story cannot be reopened
// while questions remain.
void TNameTextsPage::Button1Click() { NtbkTxt->setCurrentWidget(p0); }

void TNameTextsPage::Button2Click() { NtbkTxt->setCurrentWidget(p1); }

void TNameTextsPage::EdtTxtNrTst3Exit() {
    const int no = FieldTextNo();
    // The same check as in TaskCanStart: only a number that differs from the run's record passes
    // to OptionsChanged.
    if (no != RunEinstellDta().NamensTxtNo()) OptionsChanged();
}

void TNameTextsPage::DoStartRun() { NTStartRun(); }

void TNameTextsPage::ChangeOptions() { NTChangeOptions(); }

void TNameTextsPage::NewTask() { NTNewTask(); }

void TNameTextsPage::DisplayTimerTick() { NTEndDisplay(); }

void TNameTextsPage::GetEinstellDta(TVELPTstEinstellDta &rec) const {
    SetEinstellTstArt(rec, ttNT);
    // The record takes RecordTextNo of the field text, while OwnOptions stores TextNoOf of the
    // same text.
    rec.SetNamensTxtNo(TNameTextsEngine::RecordTextNo(EdtTxtNrTst3->text()));
    SetEinstellWerte(rec, rec.NamensTxtNo(), -1, -1, false, false);
}

// Each numbered step spans several entries; the empty entry separates step (5) from the closing
// line.
QStringList TNameTextsPage::HintSteps() const {
    return {QStringLiteral("(1)´Nächster`-Taste "), QStringLiteral("drücken!"),
            QStringLiteral("(2) Fakten im Text "), QStringLiteral("einprägen!"),
            QStringLiteral("(3)Richtige Frage-"), QStringLiteral(" Lösung anklicken!"),
            QStringLiteral("(4)´Antwort "), QStringLiteral("bestätigen`"), QStringLiteral("-Taste drücken!"),
            QStringLiteral("(5)´Nächste Frage`-"), QStringLiteral("Taste drücken!"), QString(),
            QStringLiteral(" Nächster Durchgang "), QStringLiteral("mit ´Nächste Runde`!")};
}

QList<TInstructionMarker> TNameTextsPage::InstructionMarkers() const {
    // Marker 1 points at no widget; markers 2 and 3 point at the story memo and at the question
    // button.
    return {{1, nullptr}, {2, mmoTxt}, {3, Button2}};
}

// ---------------------------------------------------------------- options kept in the settings file

QList<TOwnOption> TNameTextsPage::OwnOptions() const {
    return {{QStringLiteral("NamenstextNr"), QString::number(TNameTextsEngine::TextNoOf(EdtTxtNrTst3->text()))}};
}

void TNameTextsPage::RestoreOwnOptions(const QHash<QString, QString> &Values) {
    int no = 0;
    // The field is changed only when OptionInt reports success for the bounds 1 and TextCount;
    // otherwise it keeps its text.
    if (OptionInt(Values, QStringLiteral("NamenstextNr"), 1, TNameTextsEngine::TextCount, no))
        EdtTxtNrTst3->setText(QString::number(no));
}

QList<QWidget *> TNameTextsPage::OptionControls() const { return {EdtTxtNrTst3}; }

// While the story is shown for reading, it is the task.
QString TNameTextsPage::SpokenTask() const {
    // The story counts as the task only while its page is current, the memo is visible and the
    // reading timer is running.
    if (NtbkTxt->currentWidget() != p0 || mmoTxt->isHidden() || !Shell().DisplayTimer()->isActive()) return {};
    // simplified() joins the story's lines with single spaces, so line breaks are not spoken.
    const QString story = FEngine.Story().join(QLatin1Char(' ')).simplified();
    return story.isEmpty() ? QString() : QStringLiteral("Zum Lesen: ") + story;
}

// The names that were to be ticked.
QString TNameTextsPage::SpokenSolution() const {
    QStringList right;
    for (int i = 0; i < TNameTextsEngine::BoxCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Captions are trimmed so that padding does not reach the spoken list.
        if (FEngine.CorrectBox().at(at)) right << FEngine.BoxCaptions().at(at).trimmed();
    }
    return right.join(QStringLiteral(", "));
}

} // namespace kog
