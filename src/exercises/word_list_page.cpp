#include "word_list_page.h"

#include "grid_keyboard.h"
#include "intermediate_test_page.h"
#include "page_decorations.h"
#include "release_button.h"
#include "ui_helpers.h"
#include "vocabulary_window.h"
#include "word_lists.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTimer>

namespace kog {

namespace {
const char *const CapArt = " Art: ";
const char *const ItemObjekte = "Objekte     ";
const char *const ItemNamen = "Namen";
const char *const ItemVokabeln = "Vokab./E";
const char *const ItemLeicht = "leicht";
const char *const ItemMittel = "mittel";
const char *const ItemSchwer = "schwer";
const char *const CapZwischentest = "Zwischentest: ";
const char *const CapEin = "ein";
const char *const HintEin = "Zusätzlicher Schwierigkeitsgrad: Ablenkung trainieren";
const char *const CapBestaetigen = "Bestätigen";
const char *const CapAufloesung = "?";
const char *const HintAufloesung = "Vokabeln Auflösung";

constexpr int ChoiceColumns = 4;
constexpr int ChoiceItemHeight = 18;
constexpr int MemoWidth = 150;
constexpr int SplitterWidth = 607;
constexpr int SplitterHeight = 236;
constexpr int SplitterHandle = 4;
// The largest choice list, and the smallest font its entries are written in.
constexpr int LargestChoiceList = 96;
constexpr int SmallestChoicePx = 12;
// Room of an entry beside its text.
constexpr int ChoiceItemPadding = 4;
// Width of a column of the choice list beside the memo.
constexpr int ChoiceColumnWidth = (SplitterWidth - MemoWidth - SplitterHandle - 4) / ChoiceColumns;

// The width of the keyboard's mark on the current entry of the choice list.
constexpr int ChoiceMarkWidth = 2;

// The entries of the choice list as the style draws them, but with the
// two-tone mark of the face grid over the current entry while the list has
// the focus instead of the style's faint dotted frame, which hardly shows
// on white.
class TChoiceDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
        if (option.state & QStyle::State_HasFocus) PaintFocusMark(*painter, option.rect, ChoiceMarkWidth);
    }
};

// The columns a choice list of Count entries needs in a box of the given
// height to show all of them: at least four.
int ChoiceColumnsFor(int Count, int BoxHeight, int ItemHeight) {
    const int rows = std::max(1, BoxHeight / std::max(1, ItemHeight));
    return std::max(ChoiceColumns, (Count + rows - 1) / rows);
}
} // namespace

TWordListPage::TWordListPage(QWidget *parent) : TExercisePage(ttWO, parent) {
    // The words to memorise on the left, the choice list on the right; while
    // the words are shown, spltT7 keeps the room of the hidden choice list.
    Splitter2 = Named(new QSplitter(Qt::Horizontal, this), "Splitter2");
    Splitter2->setGeometry(8, 6, SplitterWidth, SplitterHeight);
    Splitter2->setHandleWidth(SplitterHandle);
    Splitter2->setChildrenCollapsible(false);
    Splitter2->setStyleSheet(QStringLiteral("QSplitter::handle { background: yellow; }"));
    MmoTst7Praes = Named(new QPlainTextEdit(Splitter2), "MmoTst7Praes");
    MmoTst7Praes->setReadOnly(true);
    MmoTst7Praes->setMinimumWidth(140);
    MmoTst7Praes->setFont(MakeFont("Arial", 15, true));
    MmoTst7Praes->setFocusPolicy(Qt::NoFocus);
    MmoTst7Praes->setLineWrapMode(QPlainTextEdit::NoWrap);
    ListBxTst7 = Named(new QListWidget(Splitter2), "ListBxTst7");
    ListBxTst7->setFont(MakeFont("Arial", 15, true));
    // Four columns filled from top to bottom; each click toggles an entry.
    ListBxTst7->setFlow(QListView::TopToBottom);
    ListBxTst7->setWrapping(true);
    ListBxTst7->setResizeMode(QListView::Adjust);
    ListBxTst7->setUniformItemSizes(true);
    ListBxTst7->setGridSize(QSize(ChoiceColumnWidth, ChoiceItemHeight));
    ListBxTst7->setFont(ChoiceFont());
    ListBxTst7->setSelectionMode(QAbstractItemView::MultiSelection);
    ListBxTst7->setItemDelegate(new TChoiceDelegate(ListBxTst7));
    // The grid gives every entry room in view (LayOutChoices): no scrolling.
    ListBxTst7->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBxTst7->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBxTst7->viewport()->installEventFilter(this);
    ListBxTst7->installEventFilter(this);
    ListBxTst7->setAccessibleName(QStringLiteral("Auswahlliste"));
    ListBxTst7->setAccessibleDescription(
        QStringLiteral("Pfeiltasten wählen ein Wort, die Leertaste markiert es oder hebt die Markierung auf"));
    spltT7 = Named(new QFrame(Splitter2), "spltT7");
    spltT7->setFrameShape(QFrame::NoFrame);
    spltT7->setVisible(false);
    Splitter2->setStretchFactor(0, 0);
    Splitter2->setStretchFactor(1, 1);
    Splitter2->setStretchFactor(2, 1);
    Splitter2->setSizes({MemoWidth, Splitter2->width() - MemoWidth, 0});

    grpBx1Tst7 = Named(new QGroupBox(QString::fromUtf8(CapZwischentest), this), "grpBx1Tst7");
    grpBx1Tst7->setFont(MakeFont("Arial", 10, true));
    grpBx1Tst7->setGeometry(8, 248, 124, 74);
    ChkZwTstTst7 = Named(new QCheckBox(QString::fromUtf8(CapEin), grpBx1Tst7), "ChkZwTstTst7");
    ChkZwTstTst7->setFont(MakeFont("Arial", 12, true));
    ChkZwTstTst7->setToolTip(QString::fromUtf8(HintEin));
    ChkZwTstTst7->setStyleSheet(QStringLiteral("QCheckBox { background: yellow; color: black; padding: 2px; }"));
    ChkZwTstTst7->setGeometry(12, 30, 70, 28);
    connect(ChkZwTstTst7, &QCheckBox::clicked, this, &TWordListPage::OptionControlUsed);

    RGrpTst7 = Named(new TVELRadioGroup(QString::fromUtf8(CapArt),
                                        {QString::fromUtf8(ItemObjekte), QString::fromUtf8(ItemNamen),
                                         QString::fromUtf8(ItemVokabeln)},
                                        3, this),
                     "RGrpTst7");
    RGrpTst7->setFont(MakeFont("Arial", 10, true));
    RGrpTst7->setGeometry(138, 248, 300, 74);
    RGrpTst7->SetItemIndex(0);
    connect(RGrpTst7, &TVELRadioGroup::Clicked, this, &TWordListPage::OptionControlUsed);

    cmbBxT7AbfragListnLaengLvl = Named(new QComboBox(this), "cmbBxT7AbfragListnLaengLvl");
    cmbBxT7AbfragListnLaengLvl->addItems(
        {QString::fromUtf8(ItemLeicht), QString::fromUtf8(ItemMittel), QString::fromUtf8(ItemSchwer)});
    cmbBxT7AbfragListnLaengLvl->setCurrentIndex(0);
    cmbBxT7AbfragListnLaengLvl->setFont(MakeFont("Arial", 11, true));
    cmbBxT7AbfragListnLaengLvl->setGeometry(446, 256, 112, 30);
    // Named by what it chooses, not by the value it shows.
    cmbBxT7AbfragListnLaengLvl->setAccessibleName(QStringLiteral("Listenlänge"));
    cmbBxT7AbfragListnLaengLvl->view()->setAccessibleName(QStringLiteral("Listenlänge"));
    connect(cmbBxT7AbfragListnLaengLvl, &QComboBox::activated, this, &TWordListPage::OptionControlUsed);

    btnTWoZeigAufloesg = Named(new TVELReleaseButton(QString::fromUtf8(CapAufloesung), this), "btnTWoZeigAufloesg");
    btnTWoZeigAufloesg->setToolTip(QString::fromUtf8(HintAufloesung));
    btnTWoZeigAufloesg->setFont(MakeFont("Arial", 12, true));
    btnTWoZeigAufloesg->setGeometry(566, 256, 40, 30);
    btnTWoZeigAufloesg->setVisible(false);
    btnTWoZeigAufloesg->setEnabled(false);
    connect(btnTWoZeigAufloesg, &TVELReleaseButton::Released, this, &TWordListPage::btnTWoZeigAufloesgClick);

    btnTst8Bestaetign = Named(new TVELReleaseButton(QIcon(CheckMarkGlyph(18)), QString::fromUtf8(CapBestaetigen), this),
                              "btnTst8Bestaetign");
    btnTst8Bestaetign->setGeometry(446, 290, 160, 34);
    btnTst8Bestaetign->setEnabled(false);
    connect(btnTst8Bestaetign, &TVELReleaseButton::Released, this, &TWordListPage::WOCheckAnswer);
    // The part its controls play in the main window's look.
    MarkLook(this, {{"RGrpTst7", lrBackground | lrText},
                    {"ChkZwTstTst7", lrBackground | lrText},
                    {"grpBx1Tst7", lrBackground | lrText},
                    {"cmbBxT7AbfragListnLaengLvl", lrBackground | lrText}});
}

TWordListPage::~TWordListPage() = default;

TWordListEngine &TWordListPage::Engine() {
    TVELVProc &proc = Shell().VProcssr();
    if (!FEngine || FEngineVProc != &proc) {
        FEngine = std::make_unique<TWordListEngine>(proc, Random::Source());
        FEngineVProc = &proc;
    }
    return *FEngine;
}

TVELKOGWortArt TWordListPage::WortArt() const {
    return static_cast<TVELKOGWortArt>(std::max(0, RGrpTst7->ItemIndex()));
}

TT7AbfragListnLaengLvlWert TWordListPage::ListnLaengLvl() const {
    return static_cast<TT7AbfragListnLaengLvlWert>(std::max(0, cmbBxT7AbfragListnLaengLvl->currentIndex()));
}

QList<int> TWordListPage::SelectedPositions() const {
    QList<int> selected;
    for (int i = 0; i < ListBxTst7->count(); ++i)
        if (ListBxTst7->item(i)->isSelected()) selected << i;
    return selected;
}

// ---------------------------------------------------------------- engine operations

void TWordListPage::StartRunSteps() {
    Engine().ChangeOptions(WortArt(), ListnLaengLvl());
    Shell().DisplayTimer()->stop();
    Shell().ClearMessagePanel();
    Shell().AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    // Nothing of an earlier task stays to be answered.
    MmoTst7Praes->clear();
    ListBxTst7->clear();
    ShowMemoAndList(true, true);
    btnTst8Bestaetign->setEnabled(false);
    FTaskShown = false;
    // The solution belongs to an answered vocabulary task only.
    btnTWoZeigAufloesg->setVisible(WortArt() == waVok);
    btnTWoZeigAufloesg->setEnabled(false);
    TVELPTstEinstellDta rec;
    GetEinstellDta(rec);
    StartRunStatistics(TWordListEngine::StartLevelSum, 0, rec);
}

void TWordListPage::WOStartRun() { StartRunSteps(); }

void TWordListPage::WOChangeOptions() {
    StartRunSteps();
    Shell().g0SetOnNaechster();
}

void TWordListPage::WONewTask() {
    Shell().EnableNextButton(false, false);
    Shell().DisplayTimer()->stop();
    MmoTst7Praes->clear();
    ListBxTst7->clear();
    ShowMemoAndList(false, false);

    const TVELKOGWortArt art = WortArt();
    TWordListEngine &engine = Engine();
    const TWordListTask task = engine.NewTask(art, ListnLaengLvl());
    for (int i = 0; i < task.Auswahl.Count(); ++i) ListBxTst7->addItem(task.Auswahl[i]);
    QStringList lines;
    for (int i = 0; i < task.Fragen.Count(); ++i) lines << task.Fragen[i];
    MmoTst7Praes->setFont(MemoFont(lines));
    MmoTst7Praes->setPlainText(lines.join(QLatin1Char('\n')));

    ShowMemoAndList(true, false);
    Shell().ClearMessagePanel();
    btnTst8Bestaetign->setEnabled(false);
    btnTWoZeigAufloesg->setEnabled(false);
    FTaskShown = true;
    MmoTst7Praes->repaint();
    QTimer *t = Shell().DisplayTimer();
    t->setInterval(engine.DisplayTimeMs(PageParams.at(std::size_t(PageIndex())).iZeitMult, GlobalParams.iTimeMult));
    t->start();
}

void TWordListPage::WOEndDisplay() {
    Shell().DisplayTimer()->stop();
    ShowMemoAndList(false, true);
    LayOutChoices();
    // The choice list is ready for the answer: its first word is marked and
    // the list has the focus (the intermediate test, if any, takes it next).
    if (ListBxTst7->count() > 0)
        ListBxTst7->selectionModel()->setCurrentIndex(ListBxTst7->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    if (isVisible()) ListBxTst7->setFocus(Qt::OtherFocusReason);
    repaint();
    // The intermediate test comes between seeing and choosing.
    if (ChkZwTstTst7->isChecked()) {
        if (auto *zwTst = dynamic_cast<TIntermediatePage *>(Shell().ExercisePage(ttZwTst1)))
            zwTst->StartZwTst(TVELKOGZuordnngsStrg::GetTabSetTabNo(ttWO));
    }
}

void TWordListPage::WOCheckAnswer() {
    if (!FTaskShown) return;
    TWordListEngine &engine = Engine();
    const TWordListAnswer answer = engine.CheckAnswer(SelectedPositions());
    // A double entry misses nothing and only brings the notice.
    for (int pos : answer.Missed) {
        QListWidgetItem *item = ListBxTst7->item(pos);
        item->setText(TWordListEngine::MarkMissed(item->text()));
    }
    if (!ReportAnswerOfCurrentTask(answer) || answer.DoubleEntry) return;
    // The shown words beside the flagged choice list.
    ShowMemoAndList(true, true);
    btnTst8Bestaetign->setEnabled(false);
    btnTWoZeigAufloesg->setEnabled(true);
    Shell().AnzeigeAnfordergMind1ZeichenEigeb_Aus();
    Shell().DisplayTimer()->stop();
    Shell().g0SetOnNaechster();
}

void TWordListPage::ListBxTst7MouseUp() {
    // The choice list of a shown task can be confirmed once it was clicked.
    if (!FTaskShown) return;
    btnTst8Bestaetign->setEnabled(true);
    btnTst8Bestaetign->setFocus();
}

bool TWordListPage::ListKeyEvent(QEvent *event) {
    // Space over the marked word toggles it like a click, on the key's
    // release and only for a key pressed here. Unlike a click, the focus
    // stays in the list, so several words can be chosen; Tab leads on to
    // "Bestätigen". Enter marks nothing: the player presses it to go on
    // (after the intermediate test, for one), never to choose a word.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto *ke = static_cast<QKeyEvent *>(event);
    if (IsEnterKey(ke->key())) return true;
    if (ke->key() != Qt::Key_Space) return false;
    if (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (event->type() == QEvent::KeyPress) {
        if (!ke->isAutoRepeat()) FListKeyPressed = ke->key();
        return true;
    }
    if (ke->isAutoRepeat()) return true;
    const bool pressedHere = FListKeyPressed == ke->key();
    FListKeyPressed = 0;
    QListWidgetItem *item = ListBxTst7->currentItem();
    if (!pressedHere || !item || !FTaskShown) return true;
    item->setSelected(!item->isSelected());
    btnTst8Bestaetign->setEnabled(true);
    return true;
}

void TWordListPage::btnTWoZeigAufloesgClick() {
    TfmVokDsp dlg(window());
    dlg.SetVProc(&Shell().VProcssr());
    dlg.exec();
}

// ---------------------------------------------------------------- helpers

void TWordListPage::ShowMemoAndList(bool memo, bool list) {
    MmoTst7Praes->setVisible(memo);
    ListBxTst7->setVisible(list);
    // While the words are shown alone, spltT7 holds the room of the list.
    spltT7->setVisible(memo && !list);
    const int rest = std::max(0, Splitter2->width() - (memo ? MemoWidth + Splitter2->handleWidth() : 0));
    Splitter2->setSizes({memo ? MemoWidth : 0, list ? rest : 0, memo && !list ? rest : 0});
    if (list) LayOutChoices();
}

QFont TWordListPage::MemoFont(const QStringList &Lines) const {
    // Room for the frame, the margins and a scroll bar beside the longest line.
    const int room = MemoWidth - 28;
    QFont f = MakeFont("Arial", 15, true);
    int px = f.pixelSize();
    while (px > 6) {
        f.setPixelSize(px);
        const QFontMetrics fm(f);
        int widest = 0;
        for (const QString &line : Lines) widest = std::max(widest, fm.horizontalAdvance(line));
        if (widest <= room) break;
        --px;
    }
    return f;
}

QFont TWordListPage::ChoiceFont() {
    static int px = 0;
    QFont f = MakeFont("Arial", 15, true);
    if (px == 0) {
        // Every entry of every kind as it is shown, so all lists are written
        // at one size: the largest at which the largest list shows all its
        // entries side by side without scrolling.
        QStringList choices;
        for (TVELKOGWortArt art : {waObj, waName, waVok})
            for (int list = 0; list < WortListenAnzahl; ++list)
                for (int i = 0; i < GetWortListenLaenge(art); ++i) {
                    const QString entry = GetWortAusListe(art, list, i);
                    choices << (art == waVok ? TVELVProc::GetErstBedtg(entry) : entry);
                }
        const int width = SplitterWidth - 6, height = SplitterHeight - 6;
        px = f.pixelSize();
        while (px > SmallestChoicePx) {
            f.setPixelSize(px);
            const QFontMetrics fm(f);
            int widest = 0;
            for (const QString &c : choices) widest = std::max(widest, fm.horizontalAdvance(c));
            const int columns = ChoiceColumnsFor(LargestChoiceList, height, fm.height());
            if (widest + ChoiceItemPadding <= width / columns) break;
            --px;
        }
    }
    f.setPixelSize(px);
    return f;
}

void TWordListPage::LayOutChoices() {
    // As many columns as the entries need to be seen all at once, each as
    // wide as the list allows.
    const int frame = 2 * ListBxTst7->frameWidth();
    // The view keeps a pixel of its own at the right and bottom edges.
    const int width = std::max(1, ListBxTst7->width() - frame - 2), height = std::max(1, ListBxTst7->height() - frame - 2);
    const int itemHeight = QFontMetrics(ListBxTst7->font()).height();
    const int columns = ChoiceColumnsFor(ListBxTst7->count(), height, itemHeight);
    ListBxTst7->setGridSize(QSize(width / columns, itemHeight));
}

// ---------------------------------------------------------------- options

void TWordListPage::OptionControlUsed() {
    // Choosing what the run already has changes nothing.
    TVELPTstEinstellDta now;
    GetEinstellDta(now);
    std::int32_t i1 = 0, i2 = 0, tm = 0, r1 = 0, r2 = 0, rtm = 0;
    bool b1 = false, b2 = false, rb1 = false, rb2 = false;
    GetEinstellWerte(now, i1, i2, tm, b1, b2);
    GetEinstellWerte(RunEinstellDta(), r1, r2, rtm, rb1, rb2);
    if (i1 == r1 && i2 == r2 && b1 == rb1) return;
    OptionsChanged();
}

void TWordListPage::ChangeOptions() { WOChangeOptions(); }

void TWordListPage::GetEinstellDta(TVELPTstEinstellDta &rec) const {
    SetEinstellTstArt(rec, ttWO);
    rec.SetZwischenTst(ChkZwTstTst7->isChecked());
    rec.SetTstGroesse(TT7AbfragListnLaengLvl{ListnLaengLvl()});
    rec.SetWoArt(WortArt());
    SetEinstellWerte(rec, rec.WoArt(), rec.TstGroesse().Wert, -1, rec.ZwischenTst(), false);
}

// ---------------------------------------------------------------- shell hooks

void TWordListPage::DoStartRun() { WOStartRun(); }

void TWordListPage::NewTask() { WONewTask(); }

void TWordListPage::DisplayTimerTick() { WOEndDisplay(); }

QList<TInstructionMarker> TWordListPage::InstructionMarkers() const {
    return {{1, nullptr}, {2, MmoTst7Praes}, {3, ListBxTst7}, {4, btnTst8Bestaetign}};
}

QStringList TWordListPage::HintSteps() const {
    return {QStringLiteral("(1)´Nächste Runde`-"), QStringLiteral(" klicken!"), QStringLiteral("  ( oder ENTER )"),
            QStringLiteral("(2)´Worte`in Anzeigefeld "), QStringLiteral("merken"),
            QStringLiteral("(3) Worte hier anklicken"), QStringLiteral("wenn Anzeigefeld "),
            QStringLiteral("ausgeblendet"), QStringLiteral("(4)´Bestätigen` klicken")};
}

bool TWordListPage::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ListBxTst7->viewport() && event->type() == QEvent::MouseButtonRelease) {
        ListBxTst7MouseUp();
    } else if (watched == ListBxTst7 && ListKeyEvent(event)) {
        return true;
    } else if (watched == ListBxTst7 && event->type() == QEvent::Resize) {
        // The splitter gives the list its room when it is shown or the memo comes back.
        LayOutChoices();
    }
    return TExercisePage::eventFilter(watched, event);
}

// ---------------------------------------------------------------- options kept in the settings file

QList<TOwnOption> TWordListPage::OwnOptions() const {
    return {{QStringLiteral("WortlisteArt"), QString::number(int(WortArt()))},
            {QStringLiteral("WortlisteGroesse"), QString::number(int(ListnLaengLvl()))},
            {QStringLiteral("WortlisteZwischentest"), QString::number(int(ChkZwTstTst7->isChecked()))}};
}

void TWordListPage::RestoreOwnOptions(const QHash<QString, QString> &Values) {
    int art = 0;
    if (OptionInt(Values, QStringLiteral("WortlisteArt"), 0, RGrpTst7->Count() - 1, art)) RGrpTst7->SetItemIndex(art);
    int size = 0;
    if (OptionInt(Values, QStringLiteral("WortlisteGroesse"), 0, cmbBxT7AbfragListnLaengLvl->count() - 1, size))
        cmbBxT7AbfragListnLaengLvl->setCurrentIndex(size);
    bool intermediate = false;
    if (OptionBool(Values, QStringLiteral("WortlisteZwischentest"), intermediate))
        ChkZwTstTst7->setChecked(intermediate);
}

QList<QWidget *> TWordListPage::OptionControls() const { return {ChkZwTstTst7, RGrpTst7, cmbBxT7AbfragListnLaengLvl}; }

void TWordListPage::FocusAnswerPlace() {
    if (ListBxTst7->isVisible())
        ListBxTst7->setFocus(Qt::OtherFocusReason);
    else
        TExercisePage::FocusAnswerPlace();
}

namespace {
// The words of the memo, one after the other.
QString SpokenWords(const QPlainTextEdit *Memo) {
    QStringList words;
    for (const QString &line : Memo->toPlainText().split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty()) words << line.simplified();
    return words.join(QStringLiteral(", "));
}
} // namespace

// While the words are shown alone (the choice list hidden), they are the task.
QString TWordListPage::SpokenTask() const {
    if (!FTaskShown || MmoTst7Praes->isHidden() || !ListBxTst7->isHidden()) return {};
    const QString words = SpokenWords(MmoTst7Praes);
    return words.isEmpty() ? QString() : QStringLiteral("Zum Merken: ") + words;
}

QString TWordListPage::SpokenSolution() const { return SpokenWords(MmoTst7Praes); }

} // namespace kog
