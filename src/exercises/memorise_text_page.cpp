/*
 * Holds a display label that can frame one character, and the memorise-text exercise page that
 * uses it. The page shows a string from TMemoriseTextEngine for the time of the shell's display
 * timer. On the tick it blanks the string and enables the answer field. The answer is checked on
 * the release of Enter, or through the confirm button, which acts as Enter. A wrong answer puts
 * the expected string back in the label and frames the first wrong character. FRunKind holds the
 * kind of the current run; the field's case rule reads it, and the kind buttons compare against it
 * before an option change.
 */
#include "memorise_text_page.h"

#include "decoration_pictures.h"
#include "grid_keyboard.h"
#include "page_decorations.h"
#include "release_button.h"
#include "string_utils.h"
#include "solution_marks.h"
#include "ui_helpers.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QFontMetricsF>
#include <QStyle>
#include <QVBoxLayout>

namespace kog {

// ---------------------------------------------------------------- display label

void TVELDisplayLabel::paintEvent(QPaintEvent *event) {
    // The text is painted first so that the mark is drawn on top of it.
    QLabel::paintEvent(event);
    // No mark is drawn while the label is empty, so clearing the text hides the mark even when
    // FMarkedChar is still set.
    if (FMarkedChar >= 0 && !text().isEmpty()) {
        QPainter p(this);
        PaintCharacterMark(p, MarkedCell());
    }
    // Emitted after every paint; the argument is true only when some text was drawn.
    emit Painted(!text().isEmpty());
}

void TVELDisplayLabel::SetMarkedChar(int Index) {
    // An unchanged index returns early, so repeated calls cause no extra repaint.
    if (FMarkedChar == Index) return;
    FMarkedChar = Index;
    update();
}

// Finds the character's box by measuring the text with the label's font and placing the text as
// the label's alignment would, for one line of text.
QRectF TVELDisplayLabel::MarkedCell() const {
    if (FMarkedChar < 0) return {};
    const QFontMetricsF fm(font());
    const QString shown = text();
    // An index past the end is clamped to the text length, which gives the cell right after the
    // last character; e.g. index 7 on "ABCDE" uses at = 5.
    const int at = std::min<int>(FMarkedChar, static_cast<int>(shown.size()));
    const QRectF area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const qreal width = fm.horizontalAdvance(shown);
    qreal left = area.left();
    // visualAlignment turns leading and trailing alignment into left or right for the layout
    // direction.
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    // With a 440-wide area and 200-wide text, centring moves left by (440 - 200) / 2 = 120.
    if (align & Qt::AlignHCenter)
        left += (area.width() - width) / 2;
    else if (align & Qt::AlignRight)
        left = area.right() - width;
    qreal top = area.top();
    if (align & Qt::AlignVCenter)
        top += (area.height() - fm.height()) / 2;
    else if (align & Qt::AlignBottom)
        top = area.bottom() - fm.height();
    // A missing character at the end: a cell of an average character after the text.
    const qreal cellWidth = at < shown.size() ? fm.horizontalAdvance(shown.at(at)) : fm.averageCharWidth();
    // The cell starts after the width of the characters before it and is widened by 2 pixels on
    // each side, so the frame does not touch the glyph.
    return QRectF(left + fm.horizontalAdvance(shown.left(at)), top, cellWidth, fm.height()).adjusted(-2, 0, 2, 0);
}

// ---------------------------------------------------------------- page

TMemoriseTextPage::TMemoriseTextPage(QWidget *parent) : TExercisePage(ttMT, parent), FEngine(Random::Source()) {
    grdT1L = Named(new TVELGradientPanel(this), "grdT1L");
    grdT1L->setGeometry(0, 0, 12, 329);
    grdT1R = Named(new TVELGradientPanel(this), "grdT1R");
    grdT1R->setGeometry(611, 0, 12, 329);
    grdT1R->SetColors(Qt::blue, Qt::yellow);
    ShpT1Dco1 = Named(new TVELShape(this), "ShpT1Dco1");
    ShpT1Dco1->setGeometry(462, 168, 150, 150);
    imtT1MTBustDeco = Named(new TVELPaintedPicture(this, [](QPainter &p, const QSize &size) {
                                PaintBustPicture(p, QSizeF(size));
                            }),
                            "imtT1MTBustDeco");
    imtT1MTBustDeco->setGeometry(482, 172, 110, 140);
    imtT1MTBustDeco->setAccessibleName(QStringLiteral("Bild: Büste"));

    lblMsg = Named(new QLabel(QStringLiteral("MerkText:"), this), "lblMsg");
    lblMsg->setToolTip(QStringLiteral("Zu merkender Text"));
    lblMsg->setGeometry(24, 40, 130, 30);
    lblAnzeige = Named(new TVELDisplayLabel(this), "lblAnzeige");
    lblAnzeige->setFont(MakeFont("Times New Roman", 24, true));
    lblAnzeige->setGeometry(160, 30, 440, 48);
    lblGesehen = Named(new QLabel(QStringLiteral("Gesehen:"), this), "lblGesehen");
    lblGesehen->setToolTip(QStringLiteral("hier Merktext eingeben"));
    lblGesehen->setGeometry(24, 110, 130, 30);
    edtKurzzeit = Named(new QLineEdit(this), "edtKurzzeit");
    edtKurzzeit->setAccessibleName(QStringLiteral("Gemerkte Zeichen"));
    edtKurzzeit->setFont(MakeFont("Times New Roman", 24, true));
    edtKurzzeit->setStyleSheet(QStringLiteral("QLineEdit { color: #00FFFF; background: #202040; }"
                                              "QLineEdit:disabled { color: #408080; background: #303048; }"));
    edtKurzzeit->setGeometry(160, 102, 300, 48);
    edtKurzzeit->installEventFilter(this);
    // Typed text is upper-cased except in the letters-and-digits run, where case is kept. The
    // cursor is put back because setText moves it to the end. textEdited fires only on user edits,
    // so this setText does not call the lambda again.
    connect(edtKurzzeit, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (FRunKind == Tst0OptnBuUZahlnGrKl) return;
        const QString upper = text.toUpper();
        // Text with no lower-case letters, e.g. digits only, is left untouched.
        if (upper == text) return;
        const int pos = edtKurzzeit->cursorPosition();
        edtKurzzeit->setText(upper);
        edtKurzzeit->setCursorPosition(pos);
    });
    btnBestaetTst0 = Named(new TVELReleaseButton(QIcon(CheckMarkGlyph(18)), QStringLiteral("Bestätigen"), this), "btnBestaetTst0");
    btnBestaetTst0->setGeometry(470, 106, 136, 40);
    // Without focus, the button leaves the focus in the answer field when it is clicked.
    btnBestaetTst0->setFocusPolicy(Qt::NoFocus);
    connect(btnBestaetTst0, &TVELReleaseButton::Released, this, &TMemoriseTextPage::btnBestaetTst0Click);

    GrpBxTst0MerkTxtArt = Named(new QGroupBox(QStringLiteral(" Merktext-Art: "), this), "GrpBxTst0MerkTxtArt");
    GrpBxTst0MerkTxtArt->setGeometry(24, 170, 250, 140);
    auto *lay = new QVBoxLayout(GrpBxTst0MerkTxtArt);
    // Each kind has its letter (Alt+P, B, Z, U). Tab reaches the chosen kind
    // only, and the arrow keys choose another, as in any group of radio
    // buttons (they choose only from the chosen one).
    rbTst0OptnPseudowo = Named(new QRadioButton(QStringLiteral("&Pseudoworte"), GrpBxTst0MerkTxtArt), "rbTst0OptnPseudowo");
    rbTst0OptnBuchst = Named(new QRadioButton(QStringLiteral("&Buchstaben"), GrpBxTst0MerkTxtArt), "rbTst0OptnBuchst");
    rbTst0OptnZahlen = Named(new QRadioButton(QStringLiteral("&Zahlen"), GrpBxTst0MerkTxtArt), "rbTst0OptnZahlen");
    rbTst0OptnBuUZahlen =
        Named(new QRadioButton(QStringLiteral("Buchstaben &und Zahlen"), GrpBxTst0MerkTxtArt), "rbTst0OptnBuUZahlen");
    for (auto *rb : {rbTst0OptnPseudowo, rbTst0OptnBuchst, rbTst0OptnZahlen, rbTst0OptnBuUZahlen}) {
        lay->addWidget(rb);
        connect(rb, &QRadioButton::clicked, this, &TMemoriseTextPage::Tst0GrpBxChangeWoMo);
        // toggled fires on both the button switched off and the one switched on, so the tab stops
        // are redone after every change.
        connect(rb, &QRadioButton::toggled, this, [this] { KindTabStop(); });
        ShowFocusMarkOn(rb);
    }
    // Checked only after the connections exist, so toggled already sets the starting tab stops.
    rbTst0OptnPseudowo->setChecked(true);
    // The letters-and-digits kind has no visible button; only RestoreOwnOptions can check it.
    rbTst0OptnBuUZahlen->setVisible(false);

    pnlVisuellTst0 = Named(new QFrame(this), "pnlVisuellTst0");
    pnlVisuellTst0->setGeometry(290, 180, 120, 30);
    chkVisuellTst0 = Named(new QCheckBox(QStringLiteral("visuell"), pnlVisuellTst0), "chkVisuellTst0");
    chkVisuellTst0->setGeometry(4, 4, 110, 22);
    connect(chkVisuellTst0, &QCheckBox::clicked, this, &TMemoriseTextPage::chkVisuellTst0Click);
    // The panel is hidden, but ChangeOptions still reads its box.
    pnlVisuellTst0->setVisible(false);
    // The part its controls play in the main window's look.
    MarkLook(this, {{"pnlTst1Unten", lrBackground},
                    {"pnlTst1Oben", lrBackground},
                    {"pnlTst1UntenMode", lrBackground},
                    {"pnlVisuellTst0", lrBackground},
                    {"chkVisuellTst0", lrBackground | lrText},
                    {"GrpBxTst0MerkTxtArt", lrText},
                    {"rbTst0OptnPseudowo", lrText},
                    {"rbTst0OptnBuchst", lrText},
                    {"rbTst0OptnZahlen", lrText},
                    {"rbTst0OptnBuUZahlen", lrText},
                    {"grdT1L", lrGradientLeft},
                    {"grdT1R", lrGradientRight},
                    {"ShpT1Dco1", lrDecoShape},
                    {"imtT1MTBustDeco", lrDecoPicture}});
}

// Only the checked button takes Tab focus; the others can be focused by click only.
void TMemoriseTextPage::KindTabStop() {
    for (QRadioButton *rb : {rbTst0OptnPseudowo, rbTst0OptnBuchst, rbTst0OptnZahlen, rbTst0OptnBuUZahlen})
        if (rb) rb->setFocusPolicy(rb->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

// The buttons are tested from the mixed kind down to pseudowords; when none is checked the result
// is Tst0OptnNone.
TVELTxtOptionTst0 TMemoriseTextPage::GetTst0WoMo() const {
    if (rbTst0OptnBuUZahlen->isChecked()) return Tst0OptnBuUZahlnGrKl;
    if (rbTst0OptnZahlen->isChecked()) return Tst0OptnZahln;
    if (rbTst0OptnBuchst->isChecked()) return Tst0OptnBu;
    if (rbTst0OptnPseudowo->isChecked()) return Tst0OptnPseudoWo;
    return Tst0OptnNone;
}

// Shared start of a run: it resets the engine, stops the timer, clears the display, the mark and
// the answer, and hands the settings record to the statistics at the engine's start level.
void TMemoriseTextPage::StartRunSteps(TVELTxtOptionTst0 Kind) {
    FEngine.StartRun();
    Shell().DisplayTimer()->stop();
    Shell().ClearMessagePanel();
    lblAnzeige->clear();
    lblAnzeige->SetMarkedChar(-1);
    edtKurzzeit->clear();
    // The kind of the run; the answer field keeps case only for letters and
    // digits as typed.
    FRunKind = Kind;
    // No task is open: the field takes an answer only after a string was shown.
    edtKurzzeit->setEnabled(false);
    TVELPTstEinstellDta rec;
    SetEinstellTstArt(rec, ttMT);
    rec.SetOptionTst0(Kind);
    SetEinstellWerte(rec, Kind, -1, -1, false, false);
    StartRunStatistics(TMemoriseTextEngine::StartLevelSum, 0, rec);
}

void TMemoriseTextPage::MTStartRun(TVELTxtOptionTst0 Kind) { StartRunSteps(Kind); }

// The time factor comes from the visual box and is set after the run restarts.
void TMemoriseTextPage::MTChangeOptions(bool Visual) {
    StartRunSteps(GetTst0WoMo());
    FEngine.SetTimeFactor(Visual ? TMemoriseTextEngine::VisualTimeFactor : TMemoriseTextEngine::NormalTimeFactor);
    Shell().g0SetOnNaechster();
}

void TMemoriseTextPage::MTNewTask(TVELTxtOptionTst0 Kind) {
    // Nothing of the previous task stays: no answer, no prompt, no message.
    edtKurzzeit->setEnabled(false);
    Shell().AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    edtKurzzeit->clear();
    Shell().ClearMessagePanel();
    lblAnzeige->SetMarkedChar(-1);
    // The engine returns the string to show, made for the given kind.
    lblAnzeige->setText(FEngine.NewTask(Kind));
    // The string is on screen before its time starts.
    lblAnzeige->repaint();
    QTimer *t = Shell().DisplayTimer();
    t->setInterval(FEngine.DisplayTimeMs(PageParams.at(std::size_t(PageIndex())).iZeitMult, GlobalParams.iTimeMult));
    t->start();
    Shell().EnableNextButton(false, false);
    edtKurzzeit->setEnabled(false);
    // Answered is reset last; from here on MTCheckAnswer counts an answer again.
    FEngine.SetAnswered(false);
}

// On the timer tick the string disappears and the answer field opens with the focus. The field is
// enabled only here, so typed answers start after the display.
void TMemoriseTextPage::MTEndDisplay() {
    Shell().DisplayTimer()->stop();
    lblAnzeige->clear();
    // repaint clears the label on screen at once, not on the next event loop pass.
    lblAnzeige->repaint();
    edtKurzzeit->clear();
    edtKurzzeit->setEnabled(true);
    edtKurzzeit->setFocus();
}

void TMemoriseTextPage::MTCheckAnswer(int Key) {
    // A task is answered once; any key but Tab brings the notice.
    if (FEngine.Answered()) {
        if (Key != Qt::Key_Tab) Shell().NoDoubleEntryNotice();
        return;
    }
    // The prompt for a character is cleared on any key release, so it goes away as soon as the
    // player types.
    Shell().AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    // Only Enter and Return go on to the check; every other key ends here.
    if (!IsEnterKey(Key)) return;
    // An empty answer (blanks only count as empty) is not counted: the
    // prompt asks for a character.
    if (IsBlank(edtKurzzeit->text())) {
        Shell().AnzeigeAnforderungMindEinZeichenEigeb();
        return;
    }
    // The answer is checked against the kind the buttons show now, read again through GetTst0WoMo.
    const TAnswerOutcome outcome = FEngine.CheckAnswer(edtKurzzeit->text(), GetTst0WoMo());
    Shell().DisplayTimer()->stop();
    Shell().EnableNextButton(true, true);
    // A wrong answer shows the string that was expected, with the first
    // character the answer got wrong framed.
    if (!outcome.Right) {
        lblAnzeige->setText(FEngine.ExpectedText());
        // The index from the engine goes to SetMarkedChar. An index at or past the string's end
        // frames an empty cell after the text, as MarkedCell places it.
        lblAnzeige->SetMarkedChar(FEngine.FirstWrongChar(edtKurzzeit->text(), GetTst0WoMo()));
    }
    // The outcome is reported last, after the label shows the expected string.
    Shell().ReportAnswer(outcome);
}

void TMemoriseTextPage::Tst0GrpBxChangeWoMo() {
    // A click on the kind already chosen changes nothing.
    if (GetTst0WoMo() == FRunKind) return;
    OptionsChanged();
}

void TMemoriseTextPage::chkVisuellTst0Click() { OptionsChanged(); }

void TMemoriseTextPage::ChangeOptions() { MTChangeOptions(chkVisuellTst0->isChecked()); }

// The button stands for an Enter release. The focus returns to the field only when the field can
// take it.
void TMemoriseTextPage::btnBestaetTst0Click() {
    MTCheckAnswer(Qt::Key_Return);
    if (edtKurzzeit->isEnabled() && edtKurzzeit->isVisible()) edtKurzzeit->setFocus();
}

bool TMemoriseTextPage::eventFilter(QObject *watched, QEvent *event) {
    if (watched == edtKurzzeit) {
        if (event->type() == QEvent::KeyPress) {
            // Enter is swallowed on press; the answer is checked on release.
            auto *ke = static_cast<QKeyEvent *>(event);
            if (IsEnterKey(ke->key())) return true;
        } else if (event->type() == QEvent::KeyRelease) {
            auto *ke = static_cast<QKeyEvent *>(event);
            // Every non-repeated release goes to MTCheckAnswer, which checks only Enter; other
            // keys just clear the prompt or bring the double-entry notice.
            if (!ke->isAutoRepeat()) MTCheckAnswer(ke->key());
        }
    }
    return TExercisePage::eventFilter(watched, event);
}

void TMemoriseTextPage::DoStartRun() { MTStartRun(GetTst0WoMo()); }

// The first showing of the main window: a fresh run at the normal time factor.
void TMemoriseTextPage::FirstShow() {
    // Unlike MTChangeOptions, this does not read the visual box: the first run always uses the
    // normal factor.
    StartRun();
    FEngine.SetTimeFactor(TMemoriseTextEngine::NormalTimeFactor);
}

void TMemoriseTextPage::GetEinstellDta(TVELPTstEinstellDta &rec) const {
    SetEinstellTstArt(rec, ttMT);
    rec.SetOptionTst0(GetTst0WoMo());
    // The kind is read back from the record just filled, so the record and the stored values
    // agree.
    SetEinstellWerte(rec, rec.OptionTst0(), -1, -1, false, false);
}

void TMemoriseTextPage::NewTask() { MTNewTask(GetTst0WoMo()); }

void TMemoriseTextPage::DisplayTimerTick() { MTEndDisplay(); }

QList<TInstructionMarker> TMemoriseTextPage::InstructionMarkers() const {
    return {{1, nullptr}, {2, lblAnzeige}, {3, edtKurzzeit}, {4, btnBestaetTst0}};
}

QStringList TMemoriseTextPage::HintSteps() const {
    return {QStringLiteral("(1)´Nächste Runde`-"), QStringLiteral(" klicken!"), QStringLiteral(" ( oder ENTER )"),
            QStringLiteral("(2)´MerkText`merken!"), QStringLiteral("(3) Merktext hier "),
            QStringLiteral(" eingeben"), QStringLiteral("(4)´Bestätigen` klicken"),
            QStringLiteral(" ( oder ENTER )")};
}

// ---------------------------------------------------------------- options kept in the settings file

QList<TOwnOption> TMemoriseTextPage::OwnOptions() const {
    // Stored as the kind's integer value.
    return {{QStringLiteral("MerktextArt"), QString::number(int(GetTst0WoMo()))}};
}

void TMemoriseTextPage::RestoreOwnOptions(const QHash<QString, QString> &Values) {
    // Only the kinds the page offers a button for.
    int kind = 0;
    // The accepted range is 0 to Tst0OptnNone. Tst0OptnNone, and any value without a case below,
    // leaves the buttons as they are.
    if (!OptionInt(Values, QStringLiteral("MerktextArt"), 0, Tst0OptnNone, kind)) return;
    switch (static_cast<TVELTxtOptionTst0>(kind)) {
    case Tst0OptnPseudoWo: rbTst0OptnPseudowo->setChecked(true); break;
    case Tst0OptnBu: rbTst0OptnBuchst->setChecked(true); break;
    case Tst0OptnZahln: rbTst0OptnZahlen->setChecked(true); break;
    case Tst0OptnBuUZahlnGrKl: rbTst0OptnBuUZahlen->setChecked(true); break;
    default: break;
    }
}

QList<QWidget *> TMemoriseTextPage::OptionControls() const { return {GrpBxTst0MerkTxtArt, chkVisuellTst0}; }

// The answer field is preferred while it can take the focus; otherwise the base class chooses.
void TMemoriseTextPage::FocusAnswerPlace() {
    if (edtKurzzeit->isEnabled() && edtKurzzeit->isVisible())
        edtKurzzeit->setFocus(Qt::OtherFocusReason);
    else
        TExercisePage::FocusAnswerPlace();
}

// While the string is shown, it is the task; its letters are read one by one.
QString TMemoriseTextPage::SpokenTask() const {
    // Nothing is spoken once the task is answered, while the answer field is open, or when no
    // string is shown.
    if (FEngine.Answered() || edtKurzzeit->isEnabled() || lblAnzeige->text().isEmpty()) return {};
    return QStringLiteral("Zum Merken: ") + lblAnzeige->text();
}

QString TMemoriseTextPage::SpokenSolution() const { return FEngine.ExpectedText(); }

} // namespace kog
