/*
 * Sends faked pointer and key input to the X server through its own xcb connection and the XTEST
 * extension. The constructor keeps the connection and the default screen's root only if
 * connecting, the extension lookup and the screen lookup all succeed. Without a kept connection,
 * the input calls do nothing and return false or 0. Each faked request is checked and awaited.
 * Keys are given as keysyms and turned into keycodes through the server's keyboard mapping.
 * hasServerFocus uses Qt's own connection instead.
 */
#include "XTestInput.h"

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>

XTestInput::XTestInput()
{
    int screenNumber = 0;
    // A null display name makes xcb use the DISPLAY environment variable and report its default
    // screen in screenNumber.
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        // xcb returns a connection object even on error, and it must still be freed.
        xcb_disconnect(connection);
        return;
    }
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(connection, &xcb_test_id);
    if (!xtest || !xtest->present) {
        xcb_disconnect(connection);
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Walks the setup's roots to the screen that the display name chose.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem) {
        xcb_disconnect(connection);
        return;
    }
    m_root = screens.data->root;
    m_connection = connection;
}

XTestInput::~XTestInput()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

void XTestInput::fake(std::uint8_t type, std::uint8_t detail, const QPoint &onScreen)
{
    if (!m_connection)
        return;
    // Checked and waited for, so the server has acted on it when this returns.
    const xcb_void_cookie_t cookie = xcb_test_fake_input_checked(
        m_connection, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? m_root : XCB_NONE,
        std::int16_t(onScreen.x()), std::int16_t(onScreen.y()), 0);
    // xcb_request_check blocks for the round trip and returns an error or null, which is discarded
    // here.
    std::free(xcb_request_check(m_connection, cookie));
}

void XTestInput::moveTo(const QPoint &onScreen)
{
    // Detail 0: the coordinates are absolute.
    fake(XCB_MOTION_NOTIFY, 0, onScreen);
}

void XTestInput::pressButton(int button)
{
    fake(XCB_BUTTON_PRESS, std::uint8_t(button));
}

void XTestInput::releaseButton(int button)
{
    fake(XCB_BUTTON_RELEASE, std::uint8_t(button));
}

std::uint8_t XTestInput::keycode(std::uint32_t keysym) const
{
    if (!m_connection)
        return 0;
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    // For example, a minimum of 8 and a maximum of 255 gives 248 keycodes.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *map = xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, std::uint8_t(count)), nullptr);
    if (!map)
        return 0;
    const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(map);
    const int perKey = map->keysyms_per_keycode;
    const int length = xcb_get_keyboard_mapping_keysyms_length(map);
    std::uint8_t found = 0;
    // The first column is what the key types without Shift.
    for (int key = 0; key < count && (key + 1) * perKey <= length && perKey > 0; ++key) {
        if (keysyms[key * perKey] == keysym) {
            found = std::uint8_t(setup->min_keycode + key);
            break;
        }
    }
    std::free(map);
    return found;
}

bool XTestInput::fakeKey(std::uint8_t type, std::uint32_t keysym)
{
    const std::uint8_t code = keycode(keysym);
    // 0 doubles as "not found", since no real keycode is below the server's minimum.
    if (code == 0)
        return false;
    fake(type, code);
    return true;
}

bool XTestInput::pressKey(std::uint32_t keysym)
{
    return fakeKey(XCB_KEY_PRESS, keysym);
}

bool XTestInput::releaseKey(std::uint32_t keysym)
{
    return fakeKey(XCB_KEY_RELEASE, keysym);
}

bool XTestInput::tapKey(std::uint32_t keysym, std::uint32_t modifier)
{
    if (modifier != 0 && !pressKey(modifier))
        return false;
    // The key is released only if its press went out; a pressed modifier is released either way.
    const bool typed = pressKey(keysym) && releaseKey(keysym);
    if (modifier != 0)
        releaseKey(modifier);
    return typed;
}

bool XTestInput::canGrabPointer()
{
    if (!m_connection)
        return false;
    xcb_grab_pointer_reply_t *reply = xcb_grab_pointer_reply(
        m_connection,
        xcb_grab_pointer(m_connection, 0, m_root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE,
                         XCB_CURRENT_TIME),
        nullptr);
    // A successful grab means no other client holds the pointer. The grab is dropped at once, and
    // the ungrab is flushed because it has no reply to wait on.
    const bool grabbed = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    if (grabbed) {
        xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }
    return grabbed;
}

bool XTestInput::hasServerFocus(const QWidget &window)
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null when Qt is not running on X11.
    if (!x11)
        return false;
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr);
    const bool has = reply && reply->focus == window.winId();
    std::free(reply);
    return has;
}
