/*
 * Builds the bubble-count page: ten transparent label lines over a painted pond, a field for the
 * bubble character, an answer field and a confirm button. SFStartRun resets the run with answering
 * disabled. SFNewTask has the engine lay out a pond of the chosen character, shows it and starts
 * the shell's display timer, whose tick calls SFEndDisplay to empty the pond. A count is checked
 * by SFCheckAnswer, reached from the release of Enter in the answer field or from the button, and
 * a wrong count shows the pond again with the solution. FAnswerKeyPressed pairs each key release
 * with a press made in the same field.
 */
#include "bubble_count_page.h"

#include "decoration_pictures.h"
#include "page_decorations.h"
#include "release_button.h"
#include "solution_marks.h"
#include "ui_helpers.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace kog {

namespace {
const char *const CapPond = "  Gruppenbildung: Wieviel Blasen : ?  ";
const char *const CapZeichen = "Zeichen:";
const char *const CapGesehen = "Gesehen:";
const char *const CapBestaetigen = "Bestätigen";
const char *const TxtSolutionOne = "Es war 1 Blase.";
const char *const TxtSolutionMany = "Es waren %1 Blasen.";

constexpr int PondLineWidth = 293;
constexpr int PondLineHeight = 18;
constexpr int PondLineLeft = 13;
constexpr int PondLineTop = 14;

// The font of the pond lines: Arial 19 bold, made smaller only when a
// bubble would lie beyond the right end of its line.
QFont PondFont(const QStringList &lines) {
    QFont f = MakeFont("Arial", 19, true);
    int px = f.pixelSize();
    while (px > 6) {
        f.setPixelSize(px);
        const QFontMetrics fm(f);
        int widest = 0;
        for (const QString &line : lines) {
            // Blanks after the last bubble need no room.
            QString used = line;
            while (used.endsWith(u' ')) used.chop(1);
            widest = std::max(widest, fm.horizontalAdvance(used));
        }
        // Breaking here keeps f at the last size tried, the first one that fits.
        if (widest <= PondLineWidth) break;
        --px;
    }
    return f;
}
} // namespace

TBubblePage::TBubblePage(QWidget *parent) : TExercisePage(ttSF, parent), FEngine(Random::Source()) {
    grdT3L = Named(new TVELGradientPanel(this), "grdT3L");
    grdT3L->setGeometry(0, 0, 12, 329);
    grdT3R = Named(new TVELGradientPanel(this), "grdT3R");
    grdT3R->setGeometry(611, 0, 12, 329);
    grdT3R->SetColors(Qt::blue, Qt::yellow);
    ShpT3Dco1 = Named(new TVELShape(this), "ShpT3Dco1");
    ShpT3Dco1->setGeometry(440, 200, 160, 124);
    imgT3GrFrsch = Named(new TVELPaintedPicture(this, [](QPainter &p, const QSize &s) { PaintFrogPicture(p, QSizeF(s)); }),
                         "imgT3GrFrsch");
    imgT3GrFrsch->setGeometry(465, 222, 110, 88);
    imgT3GrFrsch->setAccessibleName(QStringLiteral("Bild: Frosch"));

    // The pond: ten transparent lines over the pond picture.
    grpBxKrzzt21 = Named(new QGroupBox(QString::fromUtf8(CapPond), this), "grpBxKrzzt21");
    grpBxKrzzt21->setFont(MakeFont("Arial", 10, true));
    grpBxKrzzt21->setGeometry(20, 8, 340, 250);
    Panel3 = Named(new QFrame(grpBxKrzzt21), "Panel3");
    Panel3->setGeometry(10, 26, 320, 214);
    SetBackground(Panel3, Qt::white);
    imgT3GrTeich = Named(new TVELPaintedPicture(Panel3, [](QPainter &p, const QSize &s) { PaintPondPicture(p, QSizeF(s)); }),
                         "imgT3GrTeich");
    imgT3GrTeich->setGeometry(0, 0, Panel3->width(), Panel3->height());
    // Each label is stored both in its named member and in FPondLabels, so both name the same ten
    // widgets in the same order.
    QLabel **lines[] = {&lblTGr_1, &lblTGr_2, &lblTGr_3, &lblTGr_4, &lblTGr_5,
                        &lblTGr_6, &lblTGr_7, &lblTGr_8, &lblTGr_9, &lblTGr_10};
    for (int i = 0; i < TBubbleCountEngine::PondLines; ++i) {
        auto *l = new QLabel(Panel3);
        l->setObjectName(QStringLiteral("lblTGr_") + QString::number(i + 1));
        // Line i starts 19 px below line i-1, so the tenth line (i = 9) spans 185..203 inside the
        // 214 px panel.
        l->setGeometry(PondLineLeft, PondLineTop + i * (PondLineHeight + 1), PondLineWidth, PondLineHeight);
        // This font only holds until ShowTGrAnzeige sets the font fitted to each pond.
        l->setFont(MakeFont("Arial", 19, true));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Mouse events pass through the lines to the pond picture beneath.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        SetTextColor(l, QColor(0, 0, 96));
        *lines[i] = l;
        FPondLabels.at(static_cast<std::size_t>(i)) = l;
    }

    // The bubble character.
    grpBx2Tst2 = Named(new QGroupBox(this), "grpBx2Tst2");
    grpBx2Tst2->setGeometry(376, 8, 222, 64);
    lblKzzt2Zeichn = Named(new QLabel(QString::fromUtf8(CapZeichen), grpBx2Tst2), "lblKzzt2Zeichn");
    lblKzzt2Zeichn->setGeometry(10, 14, 100, 40);
    edtKzzt2Zeichn = Named(new QLineEdit(QStringLiteral("o"), grpBx2Tst2), "edtKzzt2Zeichn");
    edtKzzt2Zeichn->setFont(MakeFont("Arial Black", 19, true));
    edtKzzt2Zeichn->setAlignment(Qt::AlignCenter);
    edtKzzt2Zeichn->setGeometry(116, 12, 56, 44);
    // Character-field keys and focus loss are handled in eventFilter.
    edtKzzt2Zeichn->installEventFilter(this);
    lblKzzt2Zeichn->setBuddy(edtKzzt2Zeichn);

    // The count.
    grpBx1Tst3 = Named(new QGroupBox(this), "grpBx1Tst3");
    grpBx1Tst3->setGeometry(376, 80, 222, 64);
    lblKzzt2GesehnMsg = Named(new QLabel(QString::fromUtf8(CapGesehen), grpBx1Tst3), "lblKzzt2GesehnMsg");
    lblKzzt2GesehnMsg->setGeometry(10, 14, 100, 40);
    EdtKzzt2GesehnAbfr = Named(new QLineEdit(grpBx1Tst3), "EdtKzzt2GesehnAbfr");
    EdtKzzt2GesehnAbfr->setFont(MakeFont("Arial", 19, true));
    lblKzzt2GesehnMsg->setBuddy(EdtKzzt2GesehnAbfr);
    EdtKzzt2GesehnAbfr->setGeometry(116, 12, 94, 44);
    // All key handling of the answer field goes through eventFilter, which checks the answer on
    // key release.
    EdtKzzt2GesehnAbfr->installEventFilter(this);

    lblSFLoesung = Named(new TVELSolutionNote(this), "lblSFLoesung");
    lblSFLoesung->setFont(MakeFont("Arial", 12, true));
    lblSFLoesung->setGeometry(20, 266, 340, 30);

    btnTst2Bestaetigen = Named(new TVELReleaseButton(QIcon(CheckMarkGlyph(18)), QString::fromUtf8(CapBestaetigen), this),
                               "btnTst2Bestaetigen");
    btnTst2Bestaetigen->setGeometry(376, 152, 140, 40);
    // With no focus, clicking the button leaves the focus in the answer field.
    btnTst2Bestaetigen->setFocusPolicy(Qt::NoFocus);
    btnTst2Bestaetigen->setEnabled(false);
    connect(btnTst2Bestaetigen, &TVELReleaseButton::Released, this, &TBubblePage::btnTst2BestaetigenClick);
    // The part its controls play in the main window's look.
    MarkLook(this, {{"pnlTstSFAntwoUMode", lrBackground},
                    {"grpBxKrzzt21", lrText},
                    {"lblKzzt2GesehnMsg", lrText},
                    {"lblKzzt2Zeichn", lrText},
                    {"grdT3L", lrGradientLeft},
                    {"grdT3R", lrGradientRight},
                    {"ShpT3Dco1", lrDecoShape},
                    {"imgT3GrTeich", lrDecoPicture},
                    {"imgT3GrFrsch", lrDecoPicture}});
}

// ---------------------------------------------------------------- engine operations

void TBubblePage::SFStartRun() {
    FEngine.StartRun();
    // Stopping the timer keeps a tick from an earlier task from ending the display in the new run.
    Shell().DisplayTimer()->stop();
    Shell().ClearMessagePanel();
    EdtKzzt2GesehnAbfr->clear();
    // No task is open: the field takes a count only once a pond was shown.
    EdtKzzt2GesehnAbfr->setEnabled(false);
    btnTst2Bestaetigen->setEnabled(false);
    ClearTGrAnzeige();
    lblSFLoesung->Clear();
    TVELPTstEinstellDta rec;
    GetEinstellDta(rec);
    StartRunStatistics(TBubbleCountEngine::StartLevelSum, 0, rec);
}

void TBubblePage::SFNewTask() {
    // The pond is built from the character as BubbleOf reads the field at this moment.
    FEngine.NewTask(TBubbleCountEngine::BubbleOf(edtKzzt2Zeichn->text()));
    lblSFLoesung->Clear();
    ShowTGrAnzeige();
    QTimer *t = Shell().DisplayTimer();
    // The display time comes from the engine, scaled by this page's multiplier and the global one.
    t->setInterval(FEngine.DisplayTimeMs(PageParams.at(std::size_t(PageIndex())).iZeitMult, GlobalParams.iTimeMult));
    t->start();
    Shell().ClearMessagePanel();
    EdtKzzt2GesehnAbfr->clear();
    // The count may be typed while the pond is still shown.
    EdtKzzt2GesehnAbfr->setEnabled(true);
    EdtKzzt2GesehnAbfr->setFocus();
    // The next-button stays off until this task is answered.
    Shell().EnableNextButton(false, false);
    FEngine.SetAnswered(false);
}

void TBubblePage::SFEndDisplay() {
    Shell().DisplayTimer()->stop();
    ClearTGrAnzeige();
    EdtKzzt2GesehnAbfr->setEnabled(true);
    EdtKzzt2GesehnAbfr->setFocus();
    // The button is enabled only here, so it confirms only after the pond is hidden; Enter works
    // earlier.
    btnTst2Bestaetigen->setEnabled(true);
}

void TBubblePage::SFCheckAnswer(int Key) {
    // Checked before the key, so any key released in the field after the answer brings the notice,
    // not only Enter.
    if (FEngine.Answered()) {
        Shell().NoDoubleEntryNotice();
        return;
    }
    // Every key clears the request to type at least one character.
    Shell().AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    if (!IsEnterKey(Key)) return;
    if (EdtKzzt2GesehnAbfr->text().isEmpty()) {
        Shell().AnzeigeAnforderungMindEinZeichenEigeb();
        EdtKzzt2GesehnAbfr->setFocus();
        return;
    }
    // An answer given while the pond is shown leaves the display time
    // running; its end still empties the pond.
    const TAnswerOutcome outcome = FEngine.CheckAnswer(EdtKzzt2GesehnAbfr->text());
    // When reporting refuses the answer, the button and next-button are left as they were.
    if (!ReportAnswerOfCurrentTask(outcome)) return;
    // A wrong count shows the pond again, to count once more, and says how
    // many bubbles there were.
    if (!outcome.Right) {
        ShowTGrAnzeige();
        const int count = FEngine.Count();
        // Example: a count of 1 gives "Es war 1 Blase.", and a count of 7 gives "Es waren 7
        // Blasen."
        lblSFLoesung->ShowSolution(count == 1 ? QString::fromUtf8(TxtSolutionOne)
                                              : QString::fromUtf8(TxtSolutionMany).arg(count));
    }
    btnTst2Bestaetigen->setEnabled(false);
    Shell().AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    Shell().EnableNextButton(true, true);
}

void TBubblePage::ClearTGrAnzeige() {
    for (QLabel *l : FPondLabels) l->clear();
}

QStringList TBubblePage::ShownPond() const {
    QStringList shown;
    for (const QLabel *l : FPondLabels) shown << l->text();
    return shown;
}

void TBubblePage::ShowTGrAnzeige() {
    // A pond of fewer than ten lines leaves the remaining labels empty.
    const QStringList &pond = FEngine.Pond();
    // One font for all lines keeps the bubbles in the same columns from line to line.
    const QFont f = PondFont(pond);
    for (int i = 0; i < TBubbleCountEngine::PondLines; ++i) {
        QLabel *l = FPondLabels.at(static_cast<std::size_t>(i));
        l->setFont(f);
        l->setText(i < pond.size() ? pond.at(i) : QString());
    }
}

void TBubblePage::btnTst2BestaetigenClick() {
    // The button acts as Enter; the focus returns to the field only while the task is still
    // unanswered.
    SFCheckAnswer(Qt::Key_Return);
    if (EdtKzzt2GesehnAbfr->isEnabled() && EdtKzzt2GesehnAbfr->isVisible() && !FEngine.Answered())
        EdtKzzt2GesehnAbfr->setFocus();
}

// ---------------------------------------------------------------- shell hooks

void TBubblePage::DoStartRun() { SFStartRun(); }

void TBubblePage::NewTask() { SFNewTask(); }

void TBubblePage::DisplayTimerTick() { SFEndDisplay(); }

QList<TInstructionMarker> TBubblePage::InstructionMarkers() const {
    // Marker 1 has no widget; markers 2 to 4 point at the pond, the answer field and the button.
    return {{1, nullptr}, {2, Panel3}, {3, EdtKzzt2GesehnAbfr}, {4, btnTst2Bestaetigen}};
}

QStringList TBubblePage::HintSteps() const {
    return {QStringLiteral("(1)´Nächste Runde`-"), QStringLiteral("Taste klicken"),
            QStringLiteral("(2)Blasen  zählen und "), QStringLiteral("merken"),
            QStringLiteral("(3)Anzahl  in Feld "), QStringLiteral("´Gesehen`eingeben"),
            QStringLiteral("(4)´Bestätigen`klicken"), QString(), QStringLiteral(" Nächster Durchgang "),
            QStringLiteral("mit ´Nächste Runde`!")};
}

bool TBubblePage::eventFilter(QObject *watched, QEvent *event) {
    if (watched == EdtKzzt2GesehnAbfr) {
        if (event->type() == QEvent::KeyPress) {
            auto *ke = static_cast<QKeyEvent *>(event);
            // Auto-repeated presses do not replace the key that was first pressed.
            if (!ke->isAutoRepeat()) FAnswerKeyPressed = ke->key();
            // Enter is swallowed on press; the count is checked on release.
            if (IsEnterKey(ke->key())) return true;
        } else if (event->type() == QEvent::KeyRelease) {
            // Only a key pressed in the field answers (or is a second
            // answer): the release of the Tab that brought the focus here
            // from the character field is none.
            auto *ke = static_cast<QKeyEvent *>(event);
            // Clearing the key first means a second release without a new press checks nothing.
            if (!ke->isAutoRepeat() && FAnswerKeyPressed == ke->key()) {
                FAnswerKeyPressed = 0;
                SFCheckAnswer(ke->key());
            }
        } else if (event->type() == QEvent::FocusOut) {
            // After the field loses focus, a press made before cannot pair with a release made
            // later.
            FAnswerKeyPressed = 0;
        }
    } else if (watched == edtKzzt2Zeichn) {
        if (event->type() == QEvent::FocusOut) {
            // On leaving, the character field is set to the text CheckedBubbleField returns for
            // it.
            edtKzzt2Zeichn->setText(TBubbleCountEngine::CheckedBubbleField(edtKzzt2Zeichn->text()));
        } else if (event->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent *>(event)->key())) {
            // Enter in the character field begins the run anew with it.
            if (!static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
                // Restarts the run with the new character, then hands over to the next-button;
                // auto-repeats are swallowed without restarting.
                OptionsChanged();
                Shell().g0SetOnNaechster();
            }
            return true;
        }
    }
    // All other events go on to the base page's filter.
    return TExercisePage::eventFilter(watched, event);
}

// ---------------------------------------------------------------- options kept in the settings file

QList<TOwnOption> TBubblePage::OwnOptions() const {
    // Stores the character as BubbleOf reads it, the same one a task would use.
    return {{QStringLiteral("BlasenZeichen"), QString(TBubbleCountEngine::BubbleOf(edtKzzt2Zeichn->text()))}};
}

void TBubblePage::RestoreOwnOptions(const QHash<QString, QString> &Values) {
    // One visible character; anything else keeps the design bubble.
    const auto at = Values.constFind(QStringLiteral("BlasenZeichen"));
    if (at == Values.cend()) return;
    const QString c = at->trimmed();
    // Example: "  * " is trimmed to "*" and accepted; "ab", an empty value, a single surrogate
    // half or a control character leave the field unchanged.
    if (c.size() != 1 || c.at(0).isSurrogate() || !c.at(0).isPrint()) return;
    edtKzzt2Zeichn->setText(c);
}

QList<QWidget *> TBubblePage::OptionControls() const { return {edtKzzt2Zeichn}; }

void TBubblePage::FocusAnswerPlace() {
    // When the field is disabled or hidden, the base page chooses the focus.
    if (EdtKzzt2GesehnAbfr->isEnabled() && EdtKzzt2GesehnAbfr->isVisible())
        EdtKzzt2GesehnAbfr->setFocus(Qt::OtherFocusReason);
    else
        TExercisePage::FocusAnswerPlace();
}

// While the pond is shown, its lines are the task (a screen reader reads
// the bubble characters one by one, so they can be counted).
QString TBubblePage::SpokenTask() const {
    // After an answer nothing is read, so the pond shown again after a wrong count is not
    // announced as a task.
    if (FEngine.Answered()) return {};
    QStringList lines;
    for (const QLabel *l : FPondLabels)
        if (!l->text().trimmed().isEmpty()) lines << l->text().simplified();
    // After the display ends all lines are empty, and nothing is spoken.
    if (lines.isEmpty()) return {};
    return QStringLiteral("Wieviel Blasen? ") + lines.join(QStringLiteral(" / "));
}

QString TBubblePage::SpokenSolution() const { return QString::number(FEngine.Count()); }

} // namespace kog
