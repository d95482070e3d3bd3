#pragma once
// The game's own help: a non-modal window with a table of contents on the left
// and the page text on the right. The pages are HTML files in the resource
// folder ":/help/"; a link "help:<context>" or "help:<page name>" between pages
// is followed inside the window.
#include <QDialog>
#include <QStringList>
#include <QVector>

class QTreeWidget;
class QTreeWidgetItem;
class QTextBrowser;
class QPushButton;
class QUrl;

namespace kog {

// TfrmHilfe: the program's own help viewer.
class TfrmHilfe : public QDialog {
    Q_OBJECT
public:
    // The one help window, created on first use (without owner).
    static TfrmHilfe *Instance();
    static void ReleaseInstance();

    // Shows the page of a help context; 0 or an unknown context shows the
    // overview page.
    void ShowContext(int HelpContext);
    // Shows the page on using the help.
    void ShowHelpOnHelp();

    // The help context of the shown page; 0 for pages without one
    // (overview, using the help, score and level).
    int CurrentContext() const;
    QString CurrentTitle() const;
    // The name of the shown page as used in links ("help:<name>").
    QString CurrentPageName() const;
    // The titles of all pages in the order of the table of contents.
    QStringList PageTitles() const;

    QTreeWidget *lstInhalt = nullptr;
    QTextBrowser *txtSeite = nullptr;
    QPushButton *btnZurueck = nullptr;
    QPushButton *btnVor = nullptr;
    QPushButton *btnSchliessen = nullptr;

private:
    explicit TfrmHilfe(QWidget *parent = nullptr);

    struct THelpPage {
        QString sName;   // file name without ".html", also the link name
        int iContext;    // help context, 0 if none
        QString sTitle;
    };

    int PageIdx4Context(int HelpContext) const;
    int PageIdx4Link(const QUrl &Link) const;
    void ShowPage(int PageIdx, bool AddToHistory);
    void lstInhaltItemClicked(QTreeWidgetItem *Item);
    void txtSeiteAnchorClicked(const QUrl &Link);
    void GoBack();
    void GoForward();
    void UpdateNavButtons();

    static TfrmHilfe *FInstance;

    QVector<THelpPage> FPages;
    QVector<QTreeWidgetItem *> FPageItems;
    int FCurrPage = -1;
    QVector<int> FHistory;
    int FHistoryPos = -1;
};

// Shows the help page of a context and brings the help window to the front.
void ShowHelp(int HelpContext);
// Shows the page on using the help and brings the help window to the front.
void ShowHelpOnHelp();

} // namespace kog
