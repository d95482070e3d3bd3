#include "exercise_page.h"
#include "exercise_registry.h"

#include <QSet>
#include <QtTest>

using namespace kog;

// What the shell builds from the registry: one row per kind, a page for
// every row, menu entries exactly for the kinds with a tab.
class TstExerciseRegistry : public QObject {
    Q_OBJECT

private slots:
    void oneRowPerKindInKindOrder() {
        const TExerciseRegistry &rows = ExerciseRegistry();
        for (int i = 0; i < TstArtCount; ++i) QCOMPARE(int(rows.at(std::size_t(i)).Kind), i);
    }

    void pagesComeFromTheRowsAndPlainPagesElsewhere() {
        QWidget parent;
        for (int page = 0; page < NtbkPageCount; ++page) {
            std::unique_ptr<TExercisePage> p(CreateNtbkPage(page, &parent));
            QCOMPARE(p->PageIndex(), page);
            const TExerciseRow *row = ExerciseRowOfPage(page);
            QCOMPARE(p->HasExercise(), row != nullptr);
            if (row) QCOMPARE(p->Kind(), row->Kind);
        }
    }

    // A kind with a tab is reached by it, its menu entry and the selection
    // panel; the two without one by "Weitere Übungen" only, numbered after
    // the six; the intermediate test by neither. Object names are unique.
    void howEachExerciseIsReached() {
        QSet<QString> names;
        for (const TExerciseRow &row : ExerciseRegistry()) {
            const bool tab = TVELKOGZuordnngsStrg::HasTabSetIdx(row.Kind);
            QCOMPARE(row.Reach == erTab, tab);
            QCOMPARE(row.ActionName != nullptr, row.Reach != erNone);
            QCOMPARE(row.MenuItemName != nullptr, row.ActionName != nullptr);
            QCOMPARE(row.SelLabelName != nullptr, tab);
            QCOMPARE(row.MoreMenuCaption != nullptr, row.Reach == erMoreMenu);
            for (const char *n : {row.ActionName, row.MenuItemName, row.SelLabelName}) {
                if (!n) continue;
                QVERIFY2(!names.contains(QString::fromLatin1(n)), n);
                names.insert(QString::fromLatin1(n));
            }
        }
        QCOMPARE(MoreMenuKinds(), (QList<TVELTstArt>{ttNT, ttWE}));
        QCOMPARE(ExerciseNo(ttRe), 5);
        QCOMPARE(ExerciseNo(ttNT), 7);
        QCOMPARE(ExerciseNo(ttWE), 8);
        QCOMPARE(ExerciseNo(ttZwTst1), -1);
        QCOMPARE(TVELKOGZuordnngsStrg::GetNoteBkIdx(ttNT), 3);
        QCOMPARE(TVELKOGZuordnngsStrg::GetNoteBkIdx(ttWE), 6);
        QCOMPARE(QString::fromLatin1(ExerciseRow(ttRe).ActionName), QStringLiteral("actnTstRe"));
        QCOMPARE(QString::fromLatin1(ExerciseRow(ttWO).SelLabelName), QStringLiteral("lblAuswhl_pnlBewegWoLst"));
    }

    // The row of a notebook page; none where no exercise lives.
    void rowOfPage() {
        QCOMPARE(ExerciseRowOfPage(1)->Kind, ttGE);
        QVERIFY(!ExerciseRowOfPage(8));
    }
};

QTEST_MAIN(TstExerciseRegistry)
#include "tst_exercise_registry.moc"
