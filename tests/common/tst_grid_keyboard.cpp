// Keyboard play over a grid of pictures and over a board of cells.
#include "grid_keyboard.h"

#include <QSignalSpy>
#include <QtTest>

using namespace kog;

class TstGridKeyboard : public QObject {
    Q_OBJECT

    // A window with 3 x 4 pictures of 20 x 20, some of them hidden.
    struct TPictures {
        QWidget window;
        QList<QWidget *> pictures;
        std::unique_ptr<TGridKeyboard> keys;
        explicit TPictures(const QList<int> &hidden) {
            window.resize(200, 200);
            for (int i = 0; i < 12; ++i) {
                auto *w = new QWidget(&window);
                w->setGeometry((i % 4) * 25, (i / 4) * 25, 20, 20);
                w->setVisible(!hidden.contains(i));
                pictures << w;
            }
            keys = std::make_unique<TGridKeyboard>(pictures, 4);
            window.show();
        }
    };

private slots:
    // The arrows go to the next picture in play in their direction and stop
    // at the edge; hidden pictures are stepped over.
    void arrowsMoveOverPicturesInPlay_data() {
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("end");
        QTest::newRow("right along a row") << QList<int>{} << 0 << QList<int>{Qt::Key_Right, Qt::Key_Right} << 2;
        QTest::newRow("stops at the right edge") << QList<int>{} << 2 << QList<int>{Qt::Key_Right, Qt::Key_Right} << 3;
        QTest::newRow("no wrap into the next row") << QList<int>{} << 3 << QList<int>{Qt::Key_Right} << 3;
        QTest::newRow("down and up") << QList<int>{} << 1 << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << 5;
        QTest::newRow("over a hidden picture") << QList<int>{1, 2} << 0 << QList<int>{Qt::Key_Right} << 3;
        QTest::newRow("down past a hidden row cell") << QList<int>{4} << 0 << QList<int>{Qt::Key_Down} << 8;
        QTest::newRow("nothing below in play") << QList<int>{6, 10} << 2 << QList<int>{Qt::Key_Down} << 2;
        QTest::newRow("left to the first") << QList<int>{} << 7 << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left} << 4;
    }
    void arrowsMoveOverPicturesInPlay() {
        QFETCH(QList<int>, hidden);
        QFETCH(int, start);
        QFETCH(QList<int>, keys);
        QFETCH(int, end);
        TPictures g(hidden);
        QVERIFY(QTest::qWaitForWindowActive(&g.window));
        g.keys->SetCurrent(start);
        g.keys->FocusCurrent();
        for (int k : keys) QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
        QCOMPARE(g.keys->Current(), end);
        QCOMPARE(QApplication::focusWidget(), g.pictures.at(end));
        // The mark lies over the focused picture; only it is reached with Tab.
        QVERIFY(g.keys->Mark()->isVisible());
        QCOMPARE(g.keys->Mark()->geometry(), g.pictures.at(end)->geometry());
        for (int i = 0; i < 12; ++i)
            QCOMPARE(bool(g.pictures.at(i)->focusPolicy() & Qt::TabFocus), i == end);
    }

    void focusFirstSkipsPicturesNotInPlay() {
        TPictures g({0, 1});
        QVERIFY(QTest::qWaitForWindowActive(&g.window));
        g.keys->FocusFirst();
        QCOMPARE(g.keys->Current(), 2);
        QCOMPARE(QApplication::focusWidget(), g.pictures.at(2));
    }

    // Space and Enter pick on their release, once, and only when pressed on
    // the grid: the release of an Enter that was pressed on another control
    // (which then gave the grid the focus) answers nothing.
    void pickOnReleaseOfAKeyPressedHere() {
        TPictures g({});
        QVERIFY(QTest::qWaitForWindowActive(&g.window));
        QSignalSpy picked(g.keys.get(), &TGridKeyboard::Picked);
        g.keys->SetCurrent(5);
        g.keys->FocusCurrent();
        QWidget *f = QApplication::focusWidget();
        QTest::keyRelease(f, Qt::Key_Return);
        QCOMPARE(picked.count(), 0);
        QTest::keyPress(f, Qt::Key_Space);
        QCOMPARE(picked.count(), 0);
        QTest::keyRelease(f, Qt::Key_Space);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.at(0).at(0).toInt(), 5);
        QTest::keyRelease(f, Qt::Key_Space);
        QCOMPARE(picked.count(), 1);
        QTest::keyClick(f, Qt::Key_Enter);
        QCOMPARE(picked.count(), 2);
        // With Ctrl the keys are not the grid's.
        QTest::keyClick(f, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(picked.count(), 2);
    }

    // A board: the mark moves over its cells and shows while the board has
    // the focus; a new layout starts at the first cell.
    void boardMarkFollowsTheCells() {
        QWidget window;
        auto *board = new QWidget(&window);
        board->setGeometry(10, 10, 90, 60);
        TGridKeyboard keys(board);
        keys.SetCells(2, 3, [](int row, int col) { return QRect(col * 30, row * 30, 31, 31); });
        QSignalSpy picked(&keys, &TGridKeyboard::Picked);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        board->clearFocus();
        QVERIFY(!keys.Mark()->isVisible());
        keys.FocusFirst();
        QVERIFY(board->hasFocus());
        QVERIFY(keys.Mark()->isVisible());
        QCOMPARE(keys.Mark()->geometry(), QRect(0, 0, 31, 31));
        for (int k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
            QTest::keyClick(board, Qt::Key(k));
        QCOMPARE(keys.Current(), 5);
        QCOMPARE(keys.Mark()->geometry(), QRect(60, 30, 31, 31));
        QTest::keyClick(board, Qt::Key_Space);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.at(0).at(0).toInt(), 5);
        board->clearFocus();
        QVERIFY(!keys.Mark()->isVisible());
        keys.SetCells(3, 3, [](int row, int col) { return QRect(col * 30, row * 20, 31, 21); });
        QCOMPARE(keys.Current(), 0);
    }
};

QTEST_MAIN(TstGridKeyboard)
#include "tst_grid_keyboard.moc"
