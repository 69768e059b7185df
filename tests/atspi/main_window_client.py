"""The program as a screen reader meets it on Linux: through the accessibility
bus and pyatspi, the client library screen readers use.

Run inside a private D-Bus session on an X display (dbus-run-session under
xvfb-run), by Debian's own /usr/bin/python3, which is the Python that
python3-pyatspi is installed for. It starts the accessibility bus and the
program, reads and drives the main window through the bus only, quits the
program through its File menu and stops the bus again. What it finds goes to
standard output, one fact a line, for the test that runs it to judge:

    CONTROL <indent><role> "<name>"[ <value>]   the main window's tree, in order
    SET <name>\t<asked>\t<read back>\t<told>[\t<report>...]
                                 a value set, how many value changes of the
                                 control a reader was told of, and the log's
                                 reports of it
    STEP <name>\t<arrow>\t<before>\t<after>\t<told>[\t<report>...]
                                 a control's value before and after pressing
                                 one of its arrows, the changes told, and the
                                 log's reports of it
    FOCUS <role>\t<name>\t<value>
                                 where the focus went, as a reader is told
                                 of it, for each Tab pressed on the keyboard
    NAMED <depth>\t<role>\t<name>\t<path>
                                 the main window's tree as a reader that
                                 keeps names reads it, with each control's
                                 object path: before the first language is
                                 chosen, and after each
    LANGUAGE <row>               a language chosen in the preferences; then:
    RENAMED <role>\t<name>\t<path>
                                 a control of the main window whose name
                                 change a reader was told of, with the name
                                 it then read
    STALE <role>\t<kept>\t<now>  a name that reader kept, which the control
                                 no longer has
    EXIT <code>                  how the program ended
    ERROR <what went wrong>

The program's own output goes to standard error.
"""

import argparse
import os
import signal
import subprocess
import sys
import time

# The answers to the reader's calls and the program's reports can be slow in
# a sanitizer build: every wait is on a condition, up to a deadline.
CALL_TIMEOUT_MS = 15000
# A report that comes twice comes with the next paint; this long without a
# change in the log shows that none more is on its way.
QUIET_SECONDS = 1.0

# File > Quit, as the menu shows it in every language.
QUIT_ITEM = "Quitter"


class Failure(Exception):
    pass


def say(kind, text=""):
    print(f"{kind} {text}".rstrip(), flush=True)


# The program under test while it must stay up: a wait ends as soon as it
# has ended.
program = None
# The client library, loaded once the accessibility bus is up.
pyatspi = None


def wait_until(what, condition, seconds, poll=0.05):
    """The condition's first true value, or a Failure naming `what` after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        if program is not None and program.poll() is not None:
            raise Failure(f"the program ended with {program.returncode} while waiting for {what}")
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        hear(poll)


# The names of the controls whose value changes a reader was told of, in order.
heard = []


def listen():
    def on_value_change(event):
        heard.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_value_change, "object:property-change:accessible-value")


def hear(seconds):
    """Takes the program's events for `seconds`: a reader's ears are its main loop."""
    from gi.repository import GLib

    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.01)


def call(bus, destination, path, interface, method, arguments, reply):
    from gi.repository import Gio, GLib

    return bus.call_sync(destination, path, interface, method, GLib.Variant(*arguments) if arguments else None,
                         GLib.VariantType(reply), Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None).unpack()[0]


def session_bus():
    from gi.repository import Gio

    return Gio.bus_get_sync(Gio.BusType.SESSION, None)


def bus_name_owned(name):
    return call(session_bus(), "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "NameHasOwner", ("(s)", (name,)), "(b)")


def accessibility_bus_processes(launcher):
    """The processes the launcher's bus brought: its daemon and the registry."""
    from gi.repository import Gio, GLib

    found = set()
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    if int(stat.read().rsplit(")", 1)[1].split()[1]) == launcher.pid:
                        found.add(int(entry))
            except (OSError, IndexError, ValueError):
                pass
    address = call(session_bus(), "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, "(s)")
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    try:
        found.add(call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                       "GetConnectionUnixProcessID", ("(s)", ("org.a11y.atspi.Registry",)), "(u)"))
    except GLib.Error:
        pass  # no reader came, so the bus never started its registry
    bus.close_sync(None)
    return found


def running(pid):
    """Whether `pid` is a process that has not ended (a zombie has)."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def start_accessibility_bus(launcher):
    process = subprocess.Popen([launcher, "--launch-immediately"], stdout=sys.stderr, stderr=sys.stderr)
    # The program asks the session bus for the accessibility bus as it starts:
    # were the launcher not there yet, the session bus would start another.
    wait_until("the accessibility bus", lambda: process.poll() is not None or bus_name_owned("org.a11y.Bus"), 20)
    if process.poll() is not None:
        raise Failure(f"the accessibility bus launcher ended with {process.returncode}")
    return process


def end_accessibility_bus(launcher):
    """Ends the launcher, its bus and the registry the bus started; 1 if one stays."""
    try:
        helpers = accessibility_bus_processes(launcher)
    except Exception as error:
        say("ERROR", f"the accessibility bus cannot be asked for its processes: {error}")
        helpers = set()
    end_process(launcher, 5, wait_first=False)
    # The registry would stay until the end of the D-Bus session, which ends
    # with this script: it goes with the bus it served.
    for pid in helpers:
        if running(pid):
            os.kill(pid, signal.SIGTERM)
    try:
        wait_until("the accessibility bus to end", lambda: not any(running(pid) for pid in helpers), 10)
    except Failure as failure:
        say("ERROR", f"{failure}: {sorted(pid for pid in helpers if running(pid))} still running")
        return 1
    return 0


def end_process(process, seconds, wait_first=True):
    """Waits for `process` to end (if `wait_first`), then terminates and at last kills it."""
    for stop in ((None,) if wait_first else ()) + (process.terminate, process.kill):
        if stop:
            stop()
        try:
            return process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            pass
    return process.wait()


# ---- Reading the tree -------------------------------------------------------

def interface(query):
    """What query() gives, or None where the accessible lacks that interface."""
    try:
        return query()
    except NotImplementedError:
        return None


def number(value):
    return f"{value:.10g}"


def value_of(accessible):
    """What a reader hears as the control's value, beside its role and name."""
    heard = []
    value = interface(accessible.queryValue)
    if value:
        heard.append(f"value={number(value.currentValue)} min={number(value.minimumValue)}"
                     f" max={number(value.maximumValue)} step={number(value.minimumIncrement)}")
        # The bridge carries only the numbers: the value as the control
        # shows it, with its unit or in degrees, comes as the description.
        if accessible.description:
            heard.append(f'shown="{accessible.description}"')
    # A spin box has its text as well as its value. A text view's content is
    # its own check: the log's reports come in the order the controls first
    # paint.
    text = interface(accessible.queryText)
    if text and not accessible.getState().contains(pyatspi.STATE_MULTI_LINE):
        heard.append(f'text="{text.getText(0, -1)}"')
    return " ".join(heard) if heard else None


def walk(accessible, depth=0):
    """The accessible and everything below it, in the tree's order, with their depths."""
    yield depth, accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def listing(root):
    """One line a control, indented by depth: role, name and value."""
    for depth, accessible in walk(root):
        role = accessible.getRoleName()
        line = f'{"  " * depth}{role} "{accessible.name}"'
        # A scroll bar's range follows the length and width of what it scrolls.
        value = value_of(accessible) if role != "scroll bar" else None
        yield line if value is None else f"{line} {value}"


def find(root, matches):
    return next((accessible for _, accessible in walk(root) if matches(accessible)), None)


def main_window(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is None or application.get_process_id() != pid:
            continue
        # Read every property from the program, never from a copy of an
        # earlier answer: values and the log change under the reader.
        application.setCacheMask(pyatspi.cache.NONE)
        for child in range(application.childCount):
            window = application.getChildAtIndex(child)
            if window is not None and window.getRoleName() == "frame" and window.getState().contains(pyatspi.STATE_SHOWING):
                return window
    return None


# ---- The log ----------------------------------------------------------------

class Log:
    def __init__(self, view):
        self.text = view.queryText()

    def read(self):
        return self.text.getText(0, -1)

    def reports(self, label):
        """The log's lines that report `label`'s value, oldest first."""
        return [line for line in self.read().splitlines() if line.startswith(label)]

    def settled(self, seconds):
        settled("the log", self.read, seconds)


def settled(what, read, seconds):
    """Waits until `read` has given the same for QUIET_SECONDS."""
    last = [read(), time.monotonic()]

    def quiet():
        now = read()
        if now != last[0]:
            last[0], last[1] = now, time.monotonic()
        return time.monotonic() - last[1] >= QUIET_SECONDS

    wait_until(f"{what} to settle", quiet, seconds)


# ---- The run ----------------------------------------------------------------

def run(args):
    window = wait_until("the main window on the accessibility bus", lambda: main_window(program.pid), 60, 0.2)
    view = wait_until("the log", lambda: find(window, lambda a: a.getRoleName() == "text"
                                              and a.getState().contains(pyatspi.STATE_MULTI_LINE)), 20, 0.2)
    log = Log(view)
    # Every slider reports its value after its first paint; the last one
    # created closes the opening.
    wait_until("the opening reports", lambda: "SliderV2 = " in log.read(), 60, 0.1)
    log.settled(30)

    for line in listing(window):
        say("CONTROL", line)

    for role, name, label, value in args.set or []:
        set_value(window, log, role, name, label, float(value))
    for role, name, arrow, label in args.press or []:
        press(window, log, role, name, arrow, label)
    if args.tab_walk:
        tab_walk(view, args.tab_walk)
    if args.language:
        switch_languages(window, [(int(row), item) for row, item in args.language])

    quit_program(window)


def control(window, role, name):
    found = find(window, lambda a: a.getRoleName() == role and a.name == name)
    if found is None:
        raise Failure(f'no {role} "{name}" in the main window')
    return found


def new_reports(log, label, before, seconds):
    """The reports of `label` after the first `before`, once one came and the log went quiet."""
    wait_until(f'a report of "{label}" in the log', lambda: len(log.reports(label)) > before, seconds)
    log.settled(seconds)
    return log.reports(label)[before:]


def set_value(window, log, role, name, label, value):
    """Sets a control's value through its value interface, as a reader does."""
    value_interface = control(window, role, name).queryValue()
    before, told = len(log.reports(label)), len(heard)
    value_interface.currentValue = value
    reports = new_reports(log, label, before, 30)
    say("SET", "\t".join([name, number(value), number(value_interface.currentValue), str(heard[told:].count(name))]
                         + reports))


def current_value(accessible):
    """A control's value: its value interface's, or the number its text shows."""
    value = interface(accessible.queryValue)
    if value:
        return value.currentValue
    return float(accessible.queryText().getText(0, -1))


def press(window, log, role, name, arrow_name, label):
    """Presses an arrow of a control through its action interface, as a reader does."""
    stepped = control(window, role, name)
    # The arrows are inside a knob, and beside a numeric field's entry: the
    # nearest ones, looking from the control outwards, are its own.
    holder, arrow = stepped, None
    while arrow is None and holder is not None and holder != window:
        arrow = find(holder, lambda a: a.getRoleName() == "push button" and a.name == arrow_name)
        holder = holder.parent
    if arrow is None:
        raise Failure(f'no button "{arrow_name}" by the {role} "{name}"')
    action = arrow.queryAction()
    actions = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in actions:
        raise Failure(f'the button "{arrow_name}" of "{name}" offers {actions}, not Press')
    value = current_value(stepped)
    before, told = len(log.reports(label)) if label else 0, len(heard)
    action.doAction(actions.index("Press"))
    if label:
        reports = new_reports(log, label, before, 30)
    else:
        def read():
            return current_value(stepped)

        wait_until(f'"{name}" to change', lambda: read() != value, 30)
        settled(f'"{name}"', read, 30)
        reports = []
    say("STEP", "\t".join([name, arrow_name, number(value), number(current_value(stepped)),
                           str(heard[told:].count(name))] + reports))


# ---- The keyboard ------------------------------------------------------------

class Keyboard:
    """Real key presses and clicks on the X display, as the hardware's own (XTEST)."""

    TAB = 0xff09
    RETURN = 0xff0d
    UP = 0xff52
    DOWN = 0xff54

    def __init__(self):
        import ctypes

        self.ctypes = ctypes
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                    ctypes.c_ulong]
        self.xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise Failure("the X display cannot be opened for key presses")

    def close(self):
        self.x11.XCloseDisplay(self.display)

    def tap(self, keysym):
        code = self.x11.XKeysymToKeycode(self.display, keysym)
        if not code:
            raise Failure(f"no key gives the keysym {keysym:#x}")
        for down in (1, 0):
            self.xtest.XTestFakeKeyEvent(self.display, code, down, 0)
        self.x11.XFlush(self.display)

    def click(self, x, y):
        self.xtest.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        for down in (1, 0):
            self.xtest.XTestFakeButtonEvent(self.display, 1, down, 0)
        self.x11.XFlush(self.display)


# Where the focus went, oldest first: role, name and value of each control
# a reader was told has the focus.
focused = []


def listen_to_focus():
    from gi.repository import GLib

    def on_focus(event):
        if event.detail1 != 1:
            return
        source = event.source
        try:
            value = interface(source.queryValue)
            focused.append((source.getRoleName(), source.name, number(value.currentValue) if value else ""))
        except GLib.Error:
            pass  # gone before the reader asked, as a list's rows are when it is filled anew

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")


def tab_walk(view, presses):
    """Clicks into the log, then presses Tab until the focus is back there
    (`presses` times at most), and tells where each press took the focus."""
    keyboard = Keyboard()
    try:
        def in_the_log():
            # The log's own state answers even when the event that told of
            # it came before the reader listened, or another came after it.
            return view.getState().contains(pyatspi.STATE_FOCUSED)

        # A busy display may take the first click before the window is ready
        # for it, or answer it late: the click is tried again, each time
        # where the log stands then.
        for attempt in range(1, 4):
            extents = view.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            keyboard.click(extents.x + extents.width // 2, extents.y + extents.height // 2)
            try:
                wait_until("the focus in the log after a click", in_the_log, 30)
                break
            except Failure:
                if attempt == 3:
                    raise
        # Whatever the click was told with is behind us.
        hear(0.2)
        for _ in range(presses):
            told = len(focused)
            keyboard.tap(Keyboard.TAB)
            wait_until("the focus to move on with Tab", lambda: len(focused) > told, 45)
            # A press tells of one new focus; anything later would be read too.
            hear(0.1)
            role, name, value = focused[-1]
            say("FOCUS", "\t".join([role, name, value]))
            if role == "text" and name == view.name:
                break
    finally:
        keyboard.close()


# ---- The language -------------------------------------------------------------

# The name changes a reader was told of, oldest first: the control's object
# path, its role and the name the reader read on hearing of it.
renamed = []


def listen_to_names():
    from gi.repository import GLib

    def on_name_change(event):
        source = event.source
        try:
            renamed.append((source.path, source.getRoleName(), source.name))
        except GLib.Error:
            pass  # gone before the reader asked

    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")


def as_a_reader(work):
    """Runs `work` inside libatspi's own event loop, as a screen reader runs:
    there libatspi keeps each name it has read and changes it only when the
    program tells of a new one."""
    from gi.repository import Atspi, GLib

    failed = []

    def once():
        try:
            work()
        except BaseException as error:  # raised again outside the loop
            failed.append(error)
        finally:
            Atspi.event_quit()
        return GLib.SOURCE_REMOVE

    GLib.idle_add(once)
    Atspi.event_main()
    if failed:
        raise failed[0]


class AccessibilityBus:
    """A connection of this client's own to the accessibility bus, beside
    libatspi's, for what a reader's library does not offer."""

    def __init__(self):
        from gi.repository import Gio

        address = call(session_bus(), "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, "(s)")
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)

    def close(self):
        self.bus.close_sync(None)

    def name(self, accessible):
        """The name the program gives `accessible` now, past libatspi's copy."""
        return call(self.bus, accessible.app.bus_name, accessible.path, "org.freedesktop.DBus.Properties", "Get",
                    ("(ss)", ("org.a11y.atspi.Accessible", "Name")), "(v)")

    def press_without_waiting(self, accessible, what):
        """Presses `accessible` through its action interface and goes on: a
        menu item that opens a modal dialog answers only once it has closed."""
        from gi.repository import Gio, GLib

        _, press = press_action(accessible, what)
        self.bus.call(accessible.app.bus_name, accessible.path, "org.a11y.atspi.Action", "DoAction",
                      GLib.Variant("(i)", (press,)), GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, -1, None,
                      None, None)


def press_action(accessible, what):
    """The action interface of `accessible` and the index of its Press."""
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{what} offers {names}, not Press")
    return action, names.index("Press")


def press_now(accessible, what):
    action, press = press_action(accessible, what)
    action.doAction(press)


def shown_dialog(window):
    application = window.parent
    for index in range(application.childCount):
        child = application.getChildAtIndex(index)
        if child is not None and child.getRoleName() == "dialog" and child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def choose_language(window, bus, keyboard, row, item_name):
    """Opens the preferences by the menu item `item_name`, chooses the row
    `row` of their language list with the keys, as a user does, and presses Ok."""
    item = find(window, lambda a: a.getRoleName() == "menu item" and a.name == item_name)
    if item is None:
        raise Failure(f'no menu item "{item_name}"')
    bus.press_without_waiting(item, f'the menu item "{item_name}"')
    dialog = wait_until("the preferences", lambda: shown_dialog(window), 30)
    languages = find(dialog, lambda a: a.getRoleName() == "combo box")
    if languages is None:
        raise Failure("no language list in the preferences")
    rows = find(languages, lambda a: a.getRoleName() == "list")
    if rows is None or row >= rows.childCount:
        raise Failure(f"the language list has no row {row}")
    press_now(languages, "the language list")
    wait_until("the language list to open", lambda: rows.getState().contains(pyatspi.STATE_SHOWING), 20)

    def marked():
        """The row the open list marks, in a list (a true value even for the
        first row), or None while it marks none."""
        return next(([index] for index in range(rows.childCount)
                     if rows.getChildAtIndex(index).getState().contains(pyatspi.STATE_SELECTED)), None)

    # The open list takes the keys: Up and Down to the row wanted, each press
    # awaited (a busy program takes them late), and Return chooses it.
    while True:
        at = wait_until("a row marked in the open language list", marked, 20)
        if at == [row]:
            break
        keyboard.tap(Keyboard.DOWN if at[0] < row else Keyboard.UP)
        wait_until("the marked row to move", lambda: marked() != at, 20)
    told = len(renamed)
    keyboard.tap(Keyboard.RETURN)
    wait_until("a name change after choosing a language", lambda: len(renamed) > told, 20)
    settled("the name changes", lambda: len(renamed), 30)
    ok = find(dialog, lambda a: a.getRoleName() == "push button" and a.name == "Ok")
    if ok is None:
        raise Failure("no Ok button in the preferences")
    press_now(ok, "the Ok button")
    wait_until("the preferences to close", lambda: shown_dialog(window) is None, 20)
    return told


def switch_languages(window, choices):
    """Chooses each language in turn while a reader that keeps names listens,
    and tells what it heard and the names it then reads."""
    # The names the reader keeps, and only those: the rest it reads anew.
    window.parent.setCacheMask(pyatspi.cache.NAME)
    listen_to_names()
    bus = AccessibilityBus()
    keyboard = Keyboard()
    try:
        def work():
            def read_names():
                """The main window's controls (their paths), and what the reader
                reads; what it read before it keeps."""
                paths = set()
                for depth, accessible in walk(window):
                    paths.add(accessible.path)
                    role, kept = accessible.getRoleName(), accessible.name
                    say("NAMED", f"{depth}\t{role}\t{kept}\t{accessible.path}")
                    now = bus.name(accessible)
                    if now != kept:
                        say("STALE", f"{role}\t{kept}\t{now}")
                return paths

            in_window = read_names()
            for row, item_name in choices:
                told = choose_language(window, bus, keyboard, row, item_name)
                say("LANGUAGE", str(row))
                # The preferences' own controls are renamed too, but close with them.
                for path, role, name in renamed[told:]:
                    if path in in_window:
                        say("RENAMED", f"{role}\t{name}\t{path}")
                in_window = read_names()

        as_a_reader(work)
    finally:
        keyboard.close()
        bus.close()


def quit_program(window):
    item = find(window, lambda a: a.getRoleName() == "menu item" and a.name == QUIT_ITEM)
    if item is None:
        raise Failure("no Quit item in the menus")
    action = item.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"the Quit item offers {names}, not Press")
    action.doAction(names.index("Press"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--launcher", required=True)
    parser.add_argument("--seconds", type=float, default=150)
    parser.add_argument("--set", nargs=4, action="append", metavar=("ROLE", "NAME", "REPORT", "VALUE"),
                        help="set the value of a control and read its reports, which start with REPORT, in the log")
    parser.add_argument("--tab-walk", type=int, default=0, metavar="PRESSES",
                        help="click into the log, then press Tab on the keyboard until the focus is back there "
                             "(PRESSES at most), and tell where the focus went")
    parser.add_argument("--press", nargs=4, action="append", metavar=("ROLE", "NAME", "ARROW", "REPORT"),
                        help="press the button ARROW of a control and read its value before and after, and its "
                             "reports in the log, which start with REPORT (none if it is empty)")
    parser.add_argument("--language", nargs=2, action="append", metavar=("ROW", "ITEM"),
                        help="open the preferences by the menu item ITEM and choose the row ROW of the language "
                             "list, while a reader that keeps names listens; tell what it heard and read")
    args = parser.parse_args()
    global program, pyatspi

    def out_of_time(*_):
        raise Failure(f"the run took more than {args.seconds:g} s")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(int(args.seconds))

    launcher = None
    code = 0
    try:
        launcher = start_accessibility_bus(args.launcher)
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        program = subprocess.Popen([args.program], env=environment, stdout=sys.stderr, stderr=sys.stderr)
        import pyatspi
        pyatspi.setTimeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
        listen()
        listen_to_focus()
        run(args)
    except Failure as failure:
        say("ERROR", str(failure))
        code = 1
    except Exception as error:  # a broken call to the bus is a finding, not a crash of the test
        say("ERROR", f"{type(error).__name__}: {error}")
        code = 1
    finally:
        signal.alarm(0)
        # After File > Quit the program ends by itself; after a failure it
        # is given a moment, then ended.
        ending, program = program, None
        if ending is not None:
            say("EXIT", str(end_process(ending, 20 if code == 0 else 5)))
        if launcher is not None:
            code = end_accessibility_bus(launcher) or code
    return code


if __name__ == "__main__":
    sys.exit(main())
