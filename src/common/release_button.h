#pragma once
// TVELReleaseButton: the one key and click policy of the game's buttons.
//
// A button acts (emits Released) on a release, never on a press:
//  - any mouse button released over it;
//  - a key it takes released while it has the focus, when the press of that
//    key reached this button as well (or was handed to it, see TakeKeyPress).
// It takes Enter, Return and Space, like any desktop button; a button whose
// window closes on any key takes every key (TKeys::AnyKey) except Tab, which
// always moves the focus on.
//
// The press of a key it takes is swallowed, so nothing moves the focus
// between press and release. The release of a key that was pressed in
// another control (an Enter that finished an edit there and moved the focus
// here) does nothing, and neither do the auto-repeated presses and releases
// of a held key. A click from code, an accelerator or an assistive technology
// acts like a mouse release.
#include <QPushButton>

#include <cstdint>

namespace kog {

class TVELReleaseButton : public QPushButton {
    Q_OBJECT
public:
    // The keys whose release makes the button act.
    enum class TKeys : std::uint8_t { PushKeys, AnyKey };

    explicit TVELReleaseButton(QWidget *parent = nullptr);
    explicit TVELReleaseButton(const QString &text, QWidget *parent = nullptr);
    TVELReleaseButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);

    void SetKeys(TKeys keys) { FKeys = keys; }
    TKeys Keys() const { return FKeys; }
    // Whether the release of `key` can make the button act.
    bool TakesKey(int key) const;
    // Enter, Return or Space: the keys every button takes.
    static bool IsPushKey(int key);

    // A control that gives this button the focus on the press of `key`
    // hands that press over: its release then acts here.
    void TakeKeyPress(int key);
    // Forgets a press that is still down; its release does nothing.
    void CancelPress();
    // The key pressed on the button whose release is awaited (0 for none).
    int PressedKey() const { return FPressedKey; }

signals:
    // The button acts. Key is the released key, 0 for a mouse button or a click.
    void Released(int Key);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Init();

    TKeys FKeys = TKeys::PushKeys;
    int FPressedKey = 0;
    // A mouse release is on its way through the base class, whose click must
    // not act a second time.
    bool FInMouseRelease = false;
};

} // namespace kog
