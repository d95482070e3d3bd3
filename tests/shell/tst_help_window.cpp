/*
 * Exercises the help window singleton: context numbers mapped to their pages, the contents tree,
 * links inside pages with back and forward, F1 for help on help, and a help window that keeps
 * taking clicks while a modal dialog runs. cleanup releases the instance after every slot, so each
 * slot starts with a fresh window. ContentsItem and ClickContentsItem find and click tree entries
 * by title; the link checks read each page's HTML from the resource path :/help/<name>.html and
 * follow its links through anchorClicked.
 */
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

#include "exercise_registry.h"
#include "help_window.h"

using namespace kog;

class TstHelpWindow : public QObject {
    Q_OBJECT

private:
    // The iterator walks every item, nested ones too, depth first; the first item with that title
    // wins, and nullptr means no such entry.
    static QTreeWidgetItem *ContentsItem(TfrmHilfe *Wnd, const QString &Title)
    {
        for (QTreeWidgetItemIterator It(Wnd->lstInhalt); *It; ++It)
            if ((*It)->text(0) == Title)
                return *It;
        return nullptr;
    }

    static void ClickContentsItem(TfrmHilfe *Wnd, QTreeWidgetItem *Item)
    {
        // Scrolling first makes visualItemRect valid; the click goes to the viewport at the item's
        // centre, so it passes the tree's own mouse handling rather than emitting a signal.
        Wnd->lstInhalt->scrollToItem(Item);
        const QRect Rect = Wnd->lstInhalt->visualItemRect(Item);
        QVERIFY(Rect.isValid());
        QTest::mouseClick(Wnd->lstInhalt->viewport(), Qt::LeftButton, {}, Rect.center());
    }

private slots:
    // Dropping the singleton after each slot keeps one slot's page, history or visibility out of
    // the next.
    void cleanup() { TfrmHilfe::ReleaseInstance(); }

    void windowIsNamedAndNonModal()
    {
        TfrmHilfe *Wnd = TfrmHilfe::Instance();
        // Instance must hand back the same window on every call.
        QCOMPARE(Wnd, TfrmHilfe::Instance());
        QCOMPARE(Wnd->objectName(), QStringLiteral("frmHilfe"));
        QCOMPARE(Wnd->windowTitle(), QStringLiteral("Quellwerk KOG 1.1 – Hilfe"));
        QVERIFY(!Wnd->isModal());
        QCOMPARE(Wnd->lstInhalt->objectName(), QStringLiteral("lstInhalt"));
        QCOMPARE(Wnd->txtSeite->objectName(), QStringLiteral("txtSeite"));
    }

    void everyContextOpensItsOwnPage_data()
    {
        QTest::addColumn<int>("context");
        // Each row is named by its context number; every one must lead to a page of its own.
        for (int Ctx : {1001, 1003, 1004, 1005, 1006, 1007, 1020, 1030, 2001, 2002, 2003, 2004, 2005, 2006, 2011, 200})
            QTest::addRow("%d", Ctx) << Ctx;
    }

    void everyContextOpensItsOwnPage()
    {
        QFETCH(int, context);
        TfrmHilfe *Wnd = TfrmHilfe::Instance();
        Wnd->ShowContext(context);
        QCOMPARE(Wnd->CurrentContext(), context);
        const QString Title = Wnd->CurrentTitle();
        // A context without a page of its own would fall back to the overview titled "Übersicht",
        // which the next check rules out.
        QVERIFY(!Title.isEmpty());
        QVERIFY(Title != QStringLiteral("Übersicht"));
        // The loaded file is the page the table names, and it has real text.
        QCOMPARE(Wnd->txtSeite->documentTitle(), Title);
        // More than 300 characters keeps a stub or empty page from passing.
        QVERIFY2(Wnd->txtSeite->toPlainText().size() > 300, qPrintable(Title));
        QVERIFY(Wnd->lstInhalt->currentItem());
        QCOMPARE(Wnd->lstInhalt->currentItem()->text(0), Title);
    }

    void unknownOrZeroContextShowsOverview_data()
    {
        QTest::addColumn<int>("context");
        QTest::newRow("zero") << 0;
        QTest::newRow("unknown") << 4711;
        QTest::newRow("negative") << -1;
    }

    void unknownOrZeroContextShowsOverview()
    {
        QFETCH(int, context);
        TfrmHilfe *Wnd = TfrmHilfe::Instance();
        // Another page is shown first, so landing on the overview is a real change, not what was
        // already there.
        Wnd->ShowContext(2003);
        Wnd->ShowContext(context);
        QCOMPARE(Wnd->CurrentPageName(), QStringLiteral("inhalt"));
        // The fallback reports context 0, whatever number was asked for.
        QCOMPARE(Wnd->CurrentContext(), 0);
        QCOMPARE(Wnd->txtSeite->documentTitle(), QStringLiteral("Übersicht"));
        QVERIFY(Wnd->txtSeite->toPlainText().contains(QStringLiteral("Wieviel Blasen?")));
    }

    void helpOnHelpShowsItsPage()
    {
        TfrmHilfe *Wnd = TfrmHilfe::Instance();
        Wnd->ShowContext(2001);
        // Help on help works from any page.
        Wnd->ShowHelpOnHelp();
        QCOMPARE(Wnd->CurrentPageName(), QStringLiteral("hilfe"));
        QCOMPARE(Wnd->txtSeite->documentTitle(), QStringLiteral("Hilfe verwenden"));
        QVERIFY(Wnd->txtSeite->toPlainText().contains(QStringLiteral("F1")));

        // The free function also shows the window.
        Wnd->ShowContext(2001);
        // The free function shows the window as well as switching the page.
        kog::ShowHelpOnHelp();
        QVERIFY(Wnd->isVisible());
        QCOMPARE(Wnd->CurrentPageName(), QStringLiteral("hilfe"));
    }

    void showHelpShowsWindowWithContextPage()
    {
        ShowHelp(2005);
        TfrmHilfe *Wnd = TfrmHilfe::Instance();
        QVERIFY(Wnd->isVisible());
        QCOMPARE(Wnd->CurrentContext(), 2005);
        // A second call on the shown window only switches the page.
        ShowHelp(1006);
        QCOMPARE(Wnd->CurrentContext(), 1006);
    }

    void helpFromModalDialogStaysUsable()
    {
        QDialog Modal;
        bool Clicked = false;
        // The zero timer fires once exec has started the modal loop; the lambda opens help, clicks
        // an entry and rejects the dialog so exec returns, and Clicked stays false when the window
        // never appears.
        QTimer::singleShot(0, &Modal, [&] {
            ShowHelp(1006);
            TfrmHilfe *Wnd = TfrmHilfe::Instance();
            if (QTest::qWaitForWindowExposed(Wnd)) {
                QTreeWidgetItem *Item = ContentsItem(Wnd, QStringLiteral("Kurzstatistik"));
                Wnd->lstInhalt->scrollToItem(Item);
                // Through the window system, where a modal dialog blocks other windows.
                const QPoint At = Wnd->lstInhalt->viewport()->mapTo(
                    Wnd, Wnd->lstInhalt->visualItemRect(Item).center());
                // Sent to the QWindow, so the click goes through window-system delivery, where a
                // modal dialog would block a window not allowed past it; the "Kurzstatistik" entry
                // must switch to context 1004.
                QTest::mouseClick(Wnd->windowHandle(), Qt::LeftButton, {}, At);
                Clicked = Wnd->CurrentContext() == 1004;
            }
            Modal.reject();
        });
        Modal.exec();
        QVERIFY(Clicked);
    }

    void clickingContentsEntrySwitchesPage()
    {
        TfrmHilfe *Wnd = TfrmHilfe::Instance();
        Wnd->show();
        QVERIFY(QTest::qWaitForWindowExposed(Wnd));
        // Context 0 starts from the overview.
        Wnd->ShowContext(0);
        const QStringList Titles = Wnd->PageTitles();
        QVERIFY(Titles.contains(QStringLiteral("Kartenfeld")));
        QVERIFY(Titles.contains(QStringLiteral("Hilfe verwenden")));

        QTreeWidgetItem *Item = ContentsItem(Wnd, QStringLiteral("Kartenfeld"));
        QVERIFY(Item);
        ClickContentsItem(Wnd, Item);
        QCOMPARE(Wnd->CurrentContext(), 2004);
        QCOMPARE(Wnd->txtSeite->documentTitle(), QStringLiteral("Kartenfeld"));

        // A group heading only folds; the page stays.
        QTreeWidgetItem *Group = ContentsItem(Wnd, QStringLiteral("Ergebnisse und Statistik"));
        QVERIFY(Group);
        // Clicking a heading leaves context 2004 in place.
        ClickContentsItem(Wnd, Group);
        QCOMPARE(Wnd->CurrentContext(), 2004);
    }

    void everyContentsEntryLoadsItsTitledPage()
    {
        TfrmHilfe *Wnd = TfrmHilfe::Instance();
        const QStringList Titles = Wnd->PageTitles();
        // There are 21 titles, and the QSet check ensures no title appears twice.
        QCOMPARE(Titles.size(), 21);
        QCOMPARE(QSet<QString>(Titles.begin(), Titles.end()).size(), Titles.size());
        for (const QString &Title : Titles) {
            QTreeWidgetItem *Item = ContentsItem(Wnd, Title);
            QVERIFY(Item);
            // The signal is emitted directly, so the window needs no layout or visibility for this
            // walk.
            emit Wnd->lstInhalt->itemClicked(Item, 0);
            QCOMPARE(Wnd->CurrentTitle(), Title);
            QCOMPARE(Wnd->txtSeite->documentTitle(), Title);
        }
    }

    // The exercises' entries come from the exercise registry: the six with
    // a tab in tab order, the intermediate test, then "Weitere Übungen" with
    // its exercises.
    void exercisesGroupFollowsTheRegistry()
    {
        TfrmHilfe *Wnd = TfrmHilfe::Instance();
        QTreeWidgetItem *Group = ContentsItem(Wnd, QStringLiteral("Die Übungen"));
        QVERIFY(Group);
        QStringList Children;
        for (int i = 0; i < Group->childCount(); ++i) Children << Group->child(i)->text(0);
        // Order counts: tabbed exercises in tab order, then the intermediate test, then "Weitere
        // Übungen" and its two exercises.
        QCOMPARE(Children, (QStringList{"Merktext", "Gesichter", "Wieviel Blasen?", "Kartenfeld", "Rechnen",
                                         "Wortliste", "Zwischenaufgabe", "Weitere Übungen", "Namenstexte",
                                         "Wiedererkennung Graph"}));
    }

    // The overview leads to every exercise the player can choose, also to
    // those of "Weitere Übungen", and says where these are in the menu.
    void overviewLeadsToEveryExerciseThePlayerChooses()
    {
        QFile File(QStringLiteral(":/help/inhalt.html"));
        QVERIFY(File.open(QIODevice::ReadOnly));
        const QString Html = QString::fromUtf8(File.readAll());
        for (const TExerciseRow &Row : ExerciseRegistry()) {
            // Only exercises the player reaches by tab or menu need a link; a tabbed one may also
            // be linked by its kind's help number.
            if (Row.Reach() != erTab && Row.Reach() != erMoreMenu) continue;
            const bool Linked = Html.contains(QStringLiteral("href=\"help:%1\"").arg(QString::fromLatin1(Row.HelpPage))) ||
                                (Row.Reach() == erTab &&
                                 Html.contains(QStringLiteral("href=\"help:%1\"").arg(KindRow(Row.Kind).Help)));
            QVERIFY2(Linked, Row.HelpPage);
        }
        // The overview must name the menu path and must not keep the old note about exercises not
        // being reachable.
        QVERIFY(Html.contains(QStringLiteral("Menü <b>Übungen</b> →")));
        QVERIFY(!Html.contains(QStringLiteral("nicht über Reiter oder Menü erreichbar")));
    }

    void linkBetweenPagesOpensTargetAndBackReturns()
    {
        TfrmHilfe *Wnd = TfrmHilfe::Instance();
        Wnd->show();
        QVERIFY(QTest::qWaitForWindowExposed(Wnd));
        Wnd->ShowContext(2006);
        // A real click on the link text in the page.
        QTextCursor Link = Wnd->txtSeite->document()->find(QStringLiteral("Zwischenaufgabe"));
        QVERIFY(!Link.isNull());
        Link.setPosition(Link.selectionStart() + 3);
        Wnd->txtSeite->setTextCursor(Link);
        Wnd->txtSeite->ensureCursorVisible();
        const QPoint At = Wnd->txtSeite->cursorRect(Link).center();
        QTest::mouseClick(Wnd->txtSeite->viewport(), Qt::LeftButton, {}, At);
        // The link leads to context 2011; the next link is a page name rather than a number.
        QCOMPARE(Wnd->CurrentContext(), 2011);
        emit Wnd->txtSeite->anchorClicked(QUrl(QStringLiteral("help:kennzahl")));
        QCOMPARE(Wnd->CurrentPageName(), QStringLiteral("kennzahl"));

        // Back steps through history: first to 2011, then to 2006, and forward returns to 2011.
        QTest::mouseClick(Wnd->btnZurueck, Qt::LeftButton);
        QCOMPARE(Wnd->CurrentContext(), 2011);
        QTest::mouseClick(Wnd->btnZurueck, Qt::LeftButton);
        QCOMPARE(Wnd->CurrentContext(), 2006);
        QTest::mouseClick(Wnd->btnVor, Qt::LeftButton);
        QCOMPARE(Wnd->CurrentContext(), 2011);
    }

    void everyLinkInEveryPageLeadsToAPage()
    {
        TfrmHilfe *Wnd = TfrmHilfe::Instance();
        const QRegularExpression Href(QStringLiteral("href=\"([^\"]*)\""));
        int Links = 0;
        for (const QString &Title : Wnd->PageTitles()) {
            emit Wnd->lstInhalt->itemClicked(ContentsItem(Wnd, Title), 0);
            const QString Name = Wnd->CurrentPageName();
            QFile File(QStringLiteral(":/help/%1.html").arg(Name));
            QVERIFY2(File.open(QIODevice::ReadOnly), qPrintable(Name));
            const QString Html = QString::fromUtf8(File.readAll());
            for (const QRegularExpressionMatch &M : Href.globalMatch(Html)) {
                const QUrl Link(M.captured(1));
                QVERIFY2(Link.scheme() == QStringLiteral("help"), qPrintable(Name + u' ' + M.captured(1)));
                // Each link is followed from the overview, so every target is judged from the same
                // start.
                Wnd->ShowContext(0);
                emit Wnd->txtSeite->anchorClicked(Link);
                bool IsNumber = false;
                // A numeric path is compared with the context, any other path with the page name.
                const int Ctx = Link.path().toInt(&IsNumber);
                if (IsNumber)
                    QVERIFY2(Wnd->CurrentContext() == Ctx, qPrintable(Name + u' ' + M.captured(1)));
                else
                    QVERIFY2(Wnd->CurrentPageName() == Link.path(), qPrintable(Name + u' ' + M.captured(1)));
                ++Links;
            }
        }
        // More than 20 links in total, so a regex that matched nothing cannot pass.
        QVERIFY(Links > 20);
    }

    void unknownLinkKeepsPage()
    {
        TfrmHilfe *Wnd = TfrmHilfe::Instance();
        Wnd->ShowContext(2002);
        // An unknown number and a link with another scheme both leave page 2002 in place.
        emit Wnd->txtSeite->anchorClicked(QUrl(QStringLiteral("help:9999")));
        QCOMPARE(Wnd->CurrentContext(), 2002);
        emit Wnd->txtSeite->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
        QCOMPARE(Wnd->CurrentContext(), 2002);
    }

    void f1InHelpWindowShowsHelpOnHelp()
    {
        TfrmHilfe *Wnd = TfrmHilfe::Instance();
        Wnd->show();
        // Key events reach the focused widget only in the active window, so this waits for
        // activation rather than exposure.
        QVERIFY(QTest::qWaitForWindowActive(Wnd));
        Wnd->ShowContext(2001);
        Wnd->txtSeite->setFocus();
        QTest::keyClick(Wnd->txtSeite, Qt::Key_F1);
        QCOMPARE(Wnd->CurrentPageName(), QStringLiteral("hilfe"));
    }
};

QTEST_MAIN(TstHelpWindow)
#include "tst_help_window.moc"
