/*
 * Provides a single non-modal help window, with a contents tree on the left and a page browser on
 * the right. The constructor builds the page list FPages from fixed entries and the exercise
 * registry, then builds the tree from a fixed outline whose names are looked up in that list;
 * FPageItems maps each page index back to its tree item. Every way of reaching a page (context
 * number, tree click, link or history) ends in ShowPage, which loads the page's HTML from the
 * resources, records the history and keeps the tree and buttons in step. ShowHelp and
 * ShowHelpOnHelp are the entry points, and both bring the window in front of any open modal
 * dialog.
 */
#include "help_window.h"
#include "ui_helpers.h"

#include "exercise_registry.h"
#include "kinds.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QShortcut>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace kog {

namespace {

const char *const HelpCaption = "Quellwerk KOG 1.1 – Hilfe";
const char *const HelpLinkScheme = "help";
const char *const OverviewPage = "inhalt";
const char *const HelpOnHelpPage = "hilfe";

// The look of every page: one place for fonts and colours.
const char *const HelpStyleSheet = R"css(
body { font-family: "DejaVu Sans", "Liberation Sans", sans-serif; font-size: 11pt; color: #262626; }
h1 { font-size: 17pt; font-weight: bold; color: #1f4e6b; margin-top: 4px; margin-bottom: 10px; }
h2 { font-size: 13pt; font-weight: bold; color: #1f4e6b; margin-top: 16px; margin-bottom: 6px; }
p { margin-top: 4px; margin-bottom: 6px; line-height: 130%; }
li { margin-bottom: 3px; line-height: 130%; }
a { color: #1d5fa8; }
b.taste { font-family: "DejaVu Sans Mono", monospace; }
td { padding: 3px 8px 3px 0px; vertical-align: top; }
th { padding: 3px 8px 3px 0px; text-align: left; color: #1f4e6b; }
.hinweis { background-color: #eef4ea; }
)css";

// The table of contents: a page name, or a group heading with its pages.
struct TInhaltNtry {
    const char *sName;       // page name; nullptr for a group heading
    // Read only when sName is nullptr.
    const char *sGroup;      // heading of a group
    // The page names listed under the heading, in this order.
    QVector<const char *> Children;
};

} // namespace

// Created on first use by Instance and deleted through ReleaseInstance.
TfrmHilfe *TfrmHilfe::FInstance = nullptr;

TfrmHilfe *TfrmHilfe::Instance()
{
    if (!FInstance) {
        FInstance = new TfrmHilfe(nullptr);
        // Connected only when an application object exists; otherwise the instance stays until
        // ReleaseInstance is called.
        if (qApp)
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, &TfrmHilfe::ReleaseInstance);
    }
    return FInstance;
}

void TfrmHilfe::ReleaseInstance()
{
    // FInstance is reset after the delete, so a second call deletes nothing, and the next Instance
    // call builds a new window.
    delete FInstance;
    FInstance = nullptr;
}

TfrmHilfe::TfrmHilfe(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmHilfe"));
    setWindowTitle(QString::fromUtf8(HelpCaption));
    // Non-modal, so the game stays usable while help is open.
    setModal(false);
    resize(860, 580);
    ShrinkToScreen(this);

    // Each entry holds a name, a help context and a title. Context 0 means the page cannot be
    // reached by a context number, only by its name.
    FPages = {
        {QStringLiteral("inhalt"), 0, QStringLiteral("Übersicht")},
        {QStringLiteral("hilfe"), 0, QStringLiteral("Hilfe verwenden")},
        {QStringLiteral("hauptfenster"), 1001, QStringLiteral("Das Hauptfenster")},
        {QStringLiteral("kennzahl"), 0, QStringLiteral("Stufe, Kennzahl und Testzeit")},
    };
    // The exercises' pages come from their rows: those with a tab in tab
    // order, the intermediate test, the overview of "Weitere Übungen", then
    // its exercises (which share the overview's help context, so F1 on them
    // opens the overview).
    QList<const TExerciseRow *> Ordered;
    for (const TExerciseRow &Row : ExerciseRegistry())
        if (Row.HelpPage) Ordered.append(&Row);
    // Rows reached by a tab rank 0, rows reached from the "Weitere Übungen" menu rank 2, and all
    // others rank 1. The stable sort orders equal ranks by exercise number.
    const auto Rank = [](const TExerciseRow *Row) { return Row->Reach() == erTab ? 0 : Row->Reach() == erMoreMenu ? 2 : 1; };
    std::stable_sort(Ordered.begin(), Ordered.end(), [&Rank](const TExerciseRow *a, const TExerciseRow *b) {
        return Rank(a) != Rank(b) ? Rank(a) < Rank(b) : ExerciseNo(a->Kind) < ExerciseNo(b->Kind);
    });
    QVector<const char *> Uebungen;
    bool MoreOverview = false;
    for (const TExerciseRow *Row : Ordered) {
        // The overview page "weitere" (context 200) is added once, right before the first
        // more-menu exercise, so it heads those entries in both FPages and the tree.
        if (Row->Reach() == erMoreMenu && !MoreOverview) {
            FPages.append({QStringLiteral("weitere"), 200, QStringLiteral("Weitere Übungen")});
            Uebungen.append("weitere");
            MoreOverview = true;
        }
        // More-menu exercises get context 0, so a context lookup never lands on them; any other
        // exercise gets its kind's context.
        const int Context = Row->Reach() == erMoreMenu ? 0 : GetHelpCtx4TstArt(Row->Kind);
        FPages.append({QString::fromLatin1(Row->HelpPage), Context, QString::fromUtf8(Row->HelpTitle)});
        Uebungen.append(Row->HelpPage);
    }
    FPages += QVector<THelpPage>{
        {QStringLiteral("testende"), 1006, QStringLiteral("Zeit abgelaufen")},
        {QStringLiteral("kurzstatistik"), 1004, QStringLiteral("Kurzstatistik")},
        {QStringLiteral("gesamtstatistik"), 1005, QStringLiteral("Gesamtstatistik")},
        {QStringLiteral("fortschritt"), 1007, QStringLiteral("Fortschritt")},
        {QStringLiteral("optionen"), 1003, QStringLiteral("Optionen")},
        {QStringLiteral("tagestraining"), 1020, QStringLiteral("Tagestraining")},
        {QStringLiteral("sicherungen"), 1030, QStringLiteral("Sicherungen")},
    };

    // The tree outline: each entry is either a top-level page or a bold group with pages under it.
    // Every name must exist in FPages, which the assert in AddPageItem checks in debug builds.
    const QVector<TInhaltNtry> Inhalt = {
        {"inhalt", nullptr, {}},
        {"hilfe", nullptr, {}},
        {"hauptfenster", nullptr, {}},
        {"kennzahl", nullptr, {}},
        {nullptr, "Die Übungen", Uebungen},
        {"tagestraining", nullptr, {}},
        {nullptr, "Ergebnisse und Statistik", {"testende", "kurzstatistik", "gesamtstatistik", "fortschritt"}},
        {"optionen", nullptr, {}},
        {"sicherungen", nullptr, {}},
    };

    lstInhalt = new QTreeWidget(this);
    lstInhalt->setAccessibleName(QStringLiteral("Inhalt"));
    lstInhalt->setObjectName(QStringLiteral("lstInhalt"));
    lstInhalt->setHeaderHidden(true);
    lstInhalt->setColumnCount(1);
    lstInhalt->setRootIsDecorated(true);
    lstInhalt->setUniformRowHeights(true);
    lstInhalt->setStyleSheet(QStringLiteral("QTreeWidget { font-size: 10pt; } QTreeWidget::item { padding: 3px 2px; }"));

    // Indexed like FPages; a page left out of the outline keeps nullptr, and ShowPage then selects
    // nothing in the tree for it.
    FPageItems.fill(nullptr, FPages.size());
    auto AddPageItem = [this](QTreeWidgetItem *Parent, const char *Name) {
        // Looks the name up through the same "help:name" link form that pages use, so outline
        // names and link targets resolve alike.
        const int Idx = PageIdx4Link(QUrl(QString::fromLatin1(HelpLinkScheme) + u':' + QLatin1String(Name)));
        Q_ASSERT(Idx >= 0);
        auto *Item = Parent ? new QTreeWidgetItem(Parent) : new QTreeWidgetItem(lstInhalt);
        Item->setText(0, FPages[Idx].sTitle);
        Item->setData(0, Qt::UserRole, Idx);
        FPageItems[Idx] = Item;
    };
    for (const TInhaltNtry &Ntry : Inhalt) {
        if (Ntry.sName) {
            AddPageItem(nullptr, Ntry.sName);
            continue;
        }
        auto *Group = new QTreeWidgetItem(lstInhalt);
        Group->setText(0, QString::fromUtf8(Ntry.sGroup));
        // The value -1 marks a heading: clicking it toggles the group instead of showing a page,
        // and PageTitles skips it.
        Group->setData(0, Qt::UserRole, -1);
        QFont GroupFont = Group->font(0);
        GroupFont.setBold(true);
        Group->setFont(0, GroupFont);
        for (const char *Child : Ntry.Children)
            AddPageItem(Group, Child);
    }
    lstInhalt->expandAll();
    connect(lstInhalt, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *Item) { lstInhaltItemClicked(Item); });
    // Keyboard activation (for example Enter) goes to the same handler as a mouse click.
    connect(lstInhalt, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *Item) { lstInhaltItemClicked(Item); });

    txtSeite = new QTextBrowser(this);
    txtSeite->setAccessibleName(QStringLiteral("Hilfeseite"));
    txtSeite->setObjectName(QStringLiteral("txtSeite"));
    // The browser does not follow links itself: anchorClicked sends each one through PageIdx4Link,
    // so only help: links change the page and any other link does nothing.
    txtSeite->setOpenLinks(false);
    txtSeite->setOpenExternalLinks(false);
    // The default style sheet is set on the document, so it also applies to every page loaded
    // later by setHtml.
    txtSeite->document()->setDefaultStyleSheet(QString::fromUtf8(HelpStyleSheet));
    txtSeite->document()->setDocumentMargin(14);
    {
        QPalette Pal = txtSeite->palette();
        Pal.setColor(QPalette::Base, QColor(0xfb, 0xfa, 0xf6));
        Pal.setColor(QPalette::Text, QColor(0x26, 0x26, 0x26));
        txtSeite->setPalette(Pal);
    }
    connect(txtSeite, &QTextBrowser::anchorClicked, this,
            [this](const QUrl &Link) { txtSeiteAnchorClicked(Link); });

    auto *Splitter = new QSplitter(Qt::Horizontal, this);
    Splitter->addWidget(lstInhalt);
    Splitter->addWidget(txtSeite);
    Splitter->setStretchFactor(0, 0);
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({240, 620});
    Splitter->setChildrenCollapsible(false);

    btnZurueck = new QPushButton(QStringLiteral("< &Zurück"), this);
    btnZurueck->setObjectName(QStringLiteral("btnZurueck"));
    btnVor = new QPushButton(QStringLiteral("&Vor >"), this);
    btnVor->setObjectName(QStringLiteral("btnVor"));
    btnSchliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    btnSchliessen->setObjectName(QStringLiteral("btnSchliessen"));
    for (QPushButton *Btn : {btnZurueck, btnVor, btnSchliessen})
        Btn->setAutoDefault(false);
    connect(btnZurueck, &QPushButton::clicked, this, [this] { GoBack(); });
    connect(btnVor, &QPushButton::clicked, this, [this] { GoForward(); });
    connect(btnSchliessen, &QPushButton::clicked, this, &QDialog::close);

    auto *BtnRow = new QHBoxLayout;
    BtnRow->addWidget(btnZurueck);
    BtnRow->addWidget(btnVor);
    BtnRow->addStretch(1);
    BtnRow->addWidget(btnSchliessen);

    auto *Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 8, 8, 8);
    Layout->addWidget(Splitter, 1);
    Layout->addLayout(BtnRow);

    // F1 in the help window explains the help itself.
    auto *F1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(F1, &QShortcut::activated, this, [this] { ShowHelpOnHelp(); });
    auto *Back = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    connect(Back, &QShortcut::activated, this, [this] { GoBack(); });
    auto *Forward = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Right), this);
    connect(Forward, &QShortcut::activated, this, [this] { GoForward(); });

    // Shows the overview first, which also makes it the first history entry.
    ShowContext(0);
}

int TfrmHilfe::PageIdx4Context(int HelpContext) const
{
    // Context 0 never matches a page; both 0 and any context without a page fall back to the
    // overview. If several pages share a context, the first one wins.
    if (HelpContext != 0) {
        for (int i = 0; i < FPages.size(); ++i)
            if (FPages[i].iContext == HelpContext)
                return i;
    }
    return PageIdx4Link(QUrl(QString::fromLatin1(HelpLinkScheme) + u':' + QLatin1String(OverviewPage)));
}

// "help:2001" names a page by its context, "help:kennzahl" by its name;
// -1 for anything else.
int TfrmHilfe::PageIdx4Link(const QUrl &Link) const
{
    if (Link.scheme() != QLatin1String(HelpLinkScheme))
        return -1;
    const QString Target = Link.path().trimmed();
    bool IsNumber = false;
    const int Context = Target.toInt(&IsNumber);
    for (int i = 0; i < FPages.size(); ++i) {
        // For example, "help:1003" is numeric and finds the page with context 1003 ("optionen"),
        // and "help:kennzahl" matches by name. "help:0" finds nothing, because context 0 is
        // excluded.
        if (IsNumber ? (Context != 0 && FPages[i].iContext == Context) : FPages[i].sName == Target)
            return i;
    }
    return -1;
}

void TfrmHilfe::ShowContext(int HelpContext)
{
    ShowPage(PageIdx4Context(HelpContext), true);
}

void TfrmHilfe::ShowHelpOnHelp()
{
    ShowPage(PageIdx4Link(QUrl(QString::fromLatin1(HelpLinkScheme) + u':' + QLatin1String(HelpOnHelpPage))),
             true);
}

int TfrmHilfe::CurrentContext() const
{
    // This and the next two getters return 0 or an empty string while no page has been shown.
    return FCurrPage >= 0 ? FPages[FCurrPage].iContext : 0;
}

QString TfrmHilfe::CurrentPageName() const
{
    return FCurrPage >= 0 ? FPages[FCurrPage].sName : QString();
}

QString TfrmHilfe::CurrentTitle() const
{
    return FCurrPage >= 0 ? FPages[FCurrPage].sTitle : QString();
}

QStringList TfrmHilfe::PageTitles() const
{
    QStringList Titles;
    // Walks the tree depth-first in display order, so the titles come out as the contents list
    // shows them.
    for (QTreeWidgetItemIterator It(lstInhalt); *It; ++It) {
        const int Idx = (*It)->data(0, Qt::UserRole).toInt();
        if (Idx >= 0)
            Titles << FPages[Idx].sTitle;
    }
    return Titles;
}

void TfrmHilfe::ShowPage(int PageIdx, bool AddToHistory)
{
    // An index of -1 from a failed lookup leaves the current page and the history unchanged.
    if (PageIdx < 0 || PageIdx >= FPages.size())
        return;
    const THelpPage &Page = FPages[PageIdx];
    // Pages are read from the resources as :/help/<name>.html. A missing file shows the title with
    // a note instead of an empty browser; the title is escaped because it goes into HTML.
    QFile File(QStringLiteral(":/help/%1.html").arg(Page.sName));
    if (File.open(QIODevice::ReadOnly))
        txtSeite->setHtml(QString::fromUtf8(File.readAll()));
    else
        txtSeite->setHtml(QStringLiteral("<h1>%1</h1><p>Diese Hilfeseite ist nicht vorhanden.</p>")
                              .arg(Page.sTitle.toHtmlEscaped()));
    FCurrPage = PageIdx;

    // Showing the page that is already current adds no entry. Otherwise the entries after the
    // current position are dropped: with history A, B, C and the position on B, opening D gives A,
    // B, D with the position on D.
    if (AddToHistory && (FHistoryPos < 0 || FHistory[FHistoryPos] != PageIdx)) {
        FHistory.resize(FHistoryPos + 1);
        FHistory.append(PageIdx);
        FHistoryPos = FHistory.size() - 1;
    }

    if (QTreeWidgetItem *Item = FPageItems.value(PageIdx)) {
        // Blocks the tree's signals while the selection moves, so keeping the tree in step does
        // not feed back into another page change.
        const QSignalBlocker Block(lstInhalt);
        lstInhalt->setCurrentItem(Item);
        lstInhalt->scrollToItem(Item);
    }
    // Runs on every page change, including moves back and forward.
    UpdateNavButtons();
}

void TfrmHilfe::lstInhaltItemClicked(QTreeWidgetItem *Item)
{
    if (!Item)
        return;
    const int Idx = Item->data(0, Qt::UserRole).toInt();
    if (Idx >= 0)
        ShowPage(Idx, true);
    else
        Item->setExpanded(!Item->isExpanded());
}

void TfrmHilfe::txtSeiteAnchorClicked(const QUrl &Link)
{
    ShowPage(PageIdx4Link(Link), true);
}

void TfrmHilfe::GoBack()
{
    if (FHistoryPos > 0) {
        --FHistoryPos;
        // Passing false keeps the history as it is; only the position moves.
        ShowPage(FHistory[FHistoryPos], false);
    }
}

void TfrmHilfe::GoForward()
{
    if (FHistoryPos + 1 < FHistory.size()) {
        ++FHistoryPos;
        ShowPage(FHistory[FHistoryPos], false);
    }
}

void TfrmHilfe::UpdateNavButtons()
{
    btnZurueck->setEnabled(FHistoryPos > 0);
    btnVor->setEnabled(FHistoryPos + 1 < FHistory.size());
}

namespace {

// Help asked for from a modal dialog (options, statistics, end of a test) must
// stay usable while that dialog is open: the help window then belongs to the
// dialog's window, which a modal dialog does not block.
void BringToFront(TfrmHilfe *Wnd)
{
    // Clears only the minimised flag, so a maximised window stays maximised.
    Wnd->setWindowState(Wnd->windowState() & ~Qt::WindowMinimized);
    QWidget *Modal = QApplication::activeModalWidget();
    if (Modal == Wnd)
        Modal = nullptr;
    // winId forces the native windows to exist, so windowHandle is not null when the transient
    // parent is set.
    Wnd->winId();
    if (Modal)
        Modal->winId();
    // With no other modal dialog, the transient parent is cleared, so the window stands on its own
    // again after a dialog that once owned it has closed.
    Wnd->windowHandle()->setTransientParent(Modal ? Modal->windowHandle() : nullptr);
    Wnd->show();
    Wnd->raise();
    Wnd->activateWindow();
}

} // namespace

void ShowHelp(int HelpContext)
{
    TfrmHilfe *Wnd = TfrmHilfe::Instance();
    // The page is loaded before the window is brought forward, so the previous page never flashes
    // first.
    Wnd->ShowContext(HelpContext);
    BringToFront(Wnd);
}

void ShowHelpOnHelp()
{
    TfrmHilfe *Wnd = TfrmHilfe::Instance();
    Wnd->ShowHelpOnHelp();
    BringToFront(Wnd);
}

} // namespace kog
