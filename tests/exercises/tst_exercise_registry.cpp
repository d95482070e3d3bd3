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
    // the six; the intermediate test by neither. (That each row has the
    // names its way of being reached needs is checked where the rows are
    // written.) Object names are unique.
    void howEachExerciseIsReached() {
        QSet<QString> names;
        for (const TExerciseRow &row : ExerciseRegistry()) {
            for (const char *n : {row.ActionName, row.MenuItemName, row.SelLabelName}) {
                if (!n) continue;
                QVERIFY2(!names.contains(QString::fromLatin1(n)), n);
                names.insert(QString::fromLatin1(n));
            }
        }
        QCOMPARE(names.size(), 8 + 8 + 6);
        QCOMPARE(MoreMenuKinds(), (QList<TVELTstArt>{ttNT, ttWE}));
        QCOMPARE(ExerciseRow(ttZwTst1).Reach(), erIntermediate);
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
