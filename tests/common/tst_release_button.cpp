// The one key and click policy of the game's buttons: Enter, Space and any
// mouse button act on release; a release whose press happened elsewhere
// does nothing.
#include "glyph_button.h"
#include "release_button.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace kog;

namespace {

// A window with an edit above the button, as on the exercise pages.
struct TWindow {
    QWidget top;
    QLineEdit *edit = nullptr;
    TVELReleaseButton *button = nullptr;
    std::unique_ptr<QSignalSpy> spy;

    explicit TWindow(TVELReleaseButton::TKeys keys = TVELReleaseButton::TKeys::PushKeys) {
        auto *lay = new QVBoxLayout(&top);
        edit = new QLineEdit(&top);
        button = new TVELReleaseButton(QStringLiteral("Bestätigen"), &top);
        button->SetKeys(keys);
        lay->addWidget(edit);
        lay->addWidget(button);
        spy = std::make_unique<QSignalSpy>(button, &TVELReleaseButton::Released);
    }
    bool Show() {
        top.show();
        top.activateWindow();
        if (!QTest::qWaitForWindowActive(&top)) return false;
        button->setFocus();
        return button->hasFocus();
    }
    int Acts() const { return int(spy->count()); }
};

} // namespace

class TstReleaseButton : public QObject {
    Q_OBJECT

private slots:
    // Enter, the keypad's Enter and Space act when released, never when pressed.
    void pushKeysActOnRelease_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void pushKeysActOnRelease() {
        QFETCH(int, key);
        TWindow w;
        QVERIFY(w.Show());
        QTest::keyPress(w.button, Qt::Key(key));
        QCOMPARE(w.Acts(), 0);
        QVERIFY(w.button->isDown());
        QTest::keyRelease(w.button, Qt::Key(key));
        QCOMPARE(w.Acts(), 1);
        QCOMPARE(w.spy->first().first().toInt(), key);
        QVERIFY(!w.button->isDown());
    }

    // Any mouse button released over the button acts; released beside it, none.
    void mouseReleaseOverTheButtonActs_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("over");
        QTest::addColumn<int>("acts");
        QTest::newRow("left") << int(Qt::LeftButton) << true << 1;
        QTest::newRow("right") << int(Qt::RightButton) << true << 1;
        QTest::newRow("middle") << int(Qt::MiddleButton) << true << 1;
        QTest::newRow("left, released beside it") << int(Qt::LeftButton) << false << 0;
    }
    void mouseReleaseOverTheButtonActs() {
        QFETCH(int, button);
        QFETCH(bool, over);
        QFETCH(int, acts);
        TWindow w;
        QVERIFY(w.Show());
        const QPoint at = over ? w.button->rect().center() : QPoint(-20, -20);
        QTest::mousePress(w.button, Qt::MouseButton(button), {}, w.button->rect().center());
        QCOMPARE(w.Acts(), 0);
        QTest::mouseRelease(w.button, Qt::MouseButton(button), {}, at);
        QCOMPARE(w.Acts(), acts);
        if (acts) QCOMPARE(w.spy->first().first().toInt(), 0);
        QVERIFY(!w.button->isDown());
    }

    // Mended: an Enter that finished an edit and moved the focus to the
    // button on its press started the button's action with its release. A
    // release acts only when its press reached the button.
    void releaseOfAKeyPressedElsewhereDoesNothing_data() {
        QTest::addColumn<int>("keys");
        QTest::newRow("push keys") << int(TVELReleaseButton::TKeys::PushKeys);
        QTest::newRow("any key") << int(TVELReleaseButton::TKeys::AnyKey);
    }
    void releaseOfAKeyPressedElsewhereDoesNothing() {
        QFETCH(int, keys);
        TWindow w{TVELReleaseButton::TKeys(keys)};
        QVERIFY(w.Show());
        QObject::connect(w.edit, &QLineEdit::returnPressed, w.button, [&w] { w.button->setFocus(); });
        w.edit->setFocus();
        QTest::keyPress(w.edit, Qt::Key_Return);
        QVERIFY(w.button->hasFocus());
        QTest::keyRelease(w.button, Qt::Key_Return);
        QCOMPARE(w.Acts(), 0);
        // The player's next Enter is a keystroke of its own.
        QTest::keyClick(w.button, Qt::Key_Return);
        QCOMPARE(w.Acts(), 1);
    }

    // A control that moves the focus here on purpose hands its key over.
    void handedKeyPressActsOnRelease() {
        TWindow w;
        QVERIFY(w.Show());
        QObject::connect(w.edit, &QLineEdit::returnPressed, w.button, [&w] {
            w.button->setFocus();
            w.button->TakeKeyPress(Qt::Key_Return);
        });
        w.edit->setFocus();
        QTest::keyPress(w.edit, Qt::Key_Return);
        QCOMPARE(w.Acts(), 0);
        QTest::keyRelease(w.button, Qt::Key_Return);
        QCOMPARE(w.Acts(), 1);
    }

    // A held key: its first press, then auto-repeated pairs; only the last
    // release acts. Repeats of a key held since another control do nothing.
    void heldKeyActsOnceOnItsLastRelease() {
        TWindow w;
        QVERIFY(w.Show());
        const auto repeat = [&w] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
            QApplication::sendEvent(w.button, &press);
            QApplication::sendEvent(w.button, &release);
        };
        for (int i = 0; i < 3; ++i) repeat();
        QTest::keyRelease(w.button, Qt::Key_Space);
        QCOMPARE(w.Acts(), 0);
        QTest::keyPress(w.button, Qt::Key_Space);
        for (int i = 0; i < 3; ++i) repeat();
        QCOMPARE(w.Acts(), 0);
        QTest::keyRelease(w.button, Qt::Key_Space);
        QCOMPARE(w.Acts(), 1);
    }

    // Which keys a button takes: the push keys, or every key but Tab for a
    // button whose window closes on any key. A key it does not take goes on
    // to its parent.
    void keysTaken_data() {
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("acts");
        const int push = int(TVELReleaseButton::TKeys::PushKeys);
        const int any = int(TVELReleaseButton::TKeys::AnyKey);
        QTest::newRow("push keys: letter") << push << int(Qt::Key_A) << 0;
        QTest::newRow("push keys: Escape") << push << int(Qt::Key_Escape) << 0;
        QTest::newRow("push keys: Space") << push << int(Qt::Key_Space) << 1;
        QTest::newRow("any key: letter") << any << int(Qt::Key_A) << 1;
        QTest::newRow("any key: Escape") << any << int(Qt::Key_Escape) << 1;
        QTest::newRow("any key: Shift") << any << int(Qt::Key_Shift) << 1;
    }
    void keysTaken() {
        QFETCH(int, keys);
        QFETCH(int, key);
        QFETCH(int, acts);
        TWindow w{TVELReleaseButton::TKeys(keys)};
        QVERIFY(w.Show());
        QTest::keyClick(w.button, Qt::Key(key));
        QCOMPARE(w.Acts(), acts);
        // Tab moves the focus on and never acts.
        QTest::keyClick(w.button, Qt::Key_Tab);
        QCOMPARE(w.Acts(), acts);
        QVERIFY(w.edit->hasFocus());
    }

    // A press that loses its button (focus gone, disabled, cancelled) does
    // not act when its key comes up.
    void lostPressDoesNotAct_data() {
        QTest::addColumn<int>("how");
        QTest::newRow("focus moved away and back") << 0;
        QTest::newRow("disabled and enabled again") << 1;
        QTest::newRow("cancelled") << 2;
    }
    void lostPressDoesNotAct() {
        QFETCH(int, how);
        TWindow w;
        QVERIFY(w.Show());
        QTest::keyPress(w.button, Qt::Key_Return);
        if (how == 0) {
            w.edit->setFocus();
            w.button->setFocus();
        } else if (how == 1) {
            w.button->setEnabled(false);
            w.button->setEnabled(true);
            w.button->setFocus();
        } else {
            w.button->CancelPress();
        }
        QVERIFY(!w.button->isDown());
        QTest::keyRelease(w.button, Qt::Key_Return);
        QCOMPARE(w.Acts(), 0);
    }

    // A click from code, an accelerator or a screen reader acts once, like a
    // mouse release; a real mouse release does not act twice.
    void clickActsOnce() {
        TWindow w;
        QVERIFY(w.Show());
        w.button->click();
        QCOMPARE(w.Acts(), 1);
        QTest::mouseClick(w.button, Qt::LeftButton);
        QCOMPARE(w.Acts(), 2);
    }

    // The next-button's arrow sits at the left, centred from top to bottom,
    // whatever the screen's scale the glyph was drawn for (at scale 2 it has
    // twice the pixels for the same size on screen).
    void glyphIsCentredAtAnyScale_data() {
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 1.5") << 1.5;
        QTest::newRow("scale 2") << 2.0;
    }
    void glyphIsCentredAtAnyScale() {
        QFETCH(qreal, dpr);
        QPixmap glyph(QSize(22, 22) * dpr);
        glyph.setDevicePixelRatio(dpr);
        glyph.fill(QColor(0, 200, 0));
        TVELGlyphButton button(QStringLiteral("NÄCHSTE RUNDE"));
        button.SetGlyph(glyph);
        button.resize(157, 64);
        const QImage shot = button.grab().toImage();
        QRect arrow;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (shot.pixelColor(x, y) == QColor(0, 200, 0)) arrow |= QRect(x, y, 1, 1);
        QCOMPARE(arrow.size(), QSize(22, 22));
        QVERIFY2(std::abs(arrow.center().y() - 64 / 2) <= 1, qPrintable(QString::number(arrow.top())));
        QVERIFY2(arrow.left() <= 8, qPrintable(QString::number(arrow.left())));
    }
};

QTEST_MAIN(TstReleaseButton)
#include "tst_release_button.moc"
