#pragma once

#include <QPoint>

#include <cstdint>

struct xcb_connection_t;
class QWidget;

// Real input on the X display named by $DISPLAY, sent through the XTEST
// extension as if a user moved the mouse and pressed its buttons and keys.
// The server treats it as the hardware's own, so pointer and keyboard grabs
// apply to it, unlike the events QTest hands to widgets inside the process.
// It speaks on a connection of its own, which also serves to ask whether
// some other client holds the pointer grab.
class XTestInput
{
public:
    // Keysyms that are no character; a character key of Latin-1 is its own code.
    static constexpr std::uint32_t kControlL = 0xffe3;

    XTestInput();
    ~XTestInput();
    XTestInput(const XTestInput &) = delete;
    XTestInput &operator=(const XTestInput &) = delete;

    // Whether the display answered and has the XTEST extension; nothing is
    // sent otherwise.
    bool isOpen() const { return m_connection != nullptr; }

    // Coordinates are the screen's (the root window's) own.
    void moveTo(const QPoint &onScreen);
    void pressButton(int button = 1);
    void releaseButton(int button = 1);
    // False when no key of the keyboard map gives the keysym without Shift.
    bool pressKey(std::uint32_t keysym);
    bool releaseKey(std::uint32_t keysym);
    // Press and release; with `modifier` (a keysym such as kControlL) held.
    bool tapKey(std::uint32_t keysym, std::uint32_t modifier = 0);
    // The key that gives the keysym without Shift, as the X server numbers
    // it (a key event's native scan code); 0 when there is none.
    std::uint8_t keycode(std::uint32_t keysym) const;

    // Tries to grab the pointer for this connection and gives it back at once:
    // false when another client holds it (or the display is not open).
    bool canGrabPointer();

    // Whether the X server sends the keys to `window` now. Qt names a window
    // active as soon as its own request for the keyboard goes past, before
    // the window manager has carried it out: a key sent then can go astray.
    static bool hasServerFocus(const QWidget &window);

private:
    void fake(std::uint8_t type, std::uint8_t detail, const QPoint &onScreen = QPoint());
    // A key press or release of keysym; false when no key gives it.
    bool fakeKey(std::uint8_t type, std::uint32_t keysym);

    xcb_connection_t *m_connection = nullptr;
    std::uint32_t m_root = 0;
};
