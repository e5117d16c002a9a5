"""What a screen reader finds in the running program, read over AT-SPI.

Runs the real program on a private X display (Xvfb) with its own
accessibility bus, inside the private D-Bus session that dbus-run-session
gives, presses real keys through the accessibility registry and reads what
the program tells assistive technology: the selector's caption and value,
the warning line as a notification, silence from the hidden fields, and
the window of the steps with its list's caption and its text, in words,
and with the words off its indices heard apart from their digits, its
caret told in the same offsets as its text.

usage: dbus-run-session -- /usr/bin/python3 atspi_test.py RADIXON_BINARY
"""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BINARY = None
# Every wait is bounded, so that a program that never answers fails the
# test instead of hanging it.
WAIT_SECONDS = 5
PR_SET_PDEATHSIG = 1


def end_with_parent():
    """Ends a child when this script ends, however it ends (a test timeout kills it)."""
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def wait_for(what, probe, seconds=WAIT_SECONDS):
    """Returns probe()'s first true result, pumping events meanwhile."""
    deadline = time.monotonic() + seconds
    while True:
        pump(0.05)
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)


def pump(seconds):
    """Delivers the accessibility events that arrive within the given time."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.01)


class Session:
    """Xvfb, the accessibility bus and the program, ended in reverse order."""

    def __init__(self):
        self.processes = []
        self.runtime = tempfile.mkdtemp(prefix="radixon-atspi-")
        os.chmod(self.runtime, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = self.runtime
        for name in ("AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE", "QT_ACCESSIBILITY", "SESSION_MANAGER"):
            os.environ.pop(name, None)

    def start_display(self):
        read, write = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                   pass_fds=(write,))
        os.close(write)
        number = b""
        deadline = time.monotonic() + WAIT_SECONDS
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            raise RuntimeError("Xvfb did not start")
        os.environ["DISPLAY"] = ":" + number.decode().strip()

    def start_bus(self):
        self.spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        from gi.repository import Gio
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def address():
            try:
                reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                          None, None, Gio.DBusCallFlags.NONE, 1000, None)
                return reply.unpack()[0]
            except Exception:
                return None
        wait_for("the accessibility bus", address)

    def spawn(self, command, **options):
        process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   preexec_fn=end_with_parent, **options)
        self.processes.append(process)
        return process

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(self.runtime, ignore_errors=True)


def descendants(root):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        try:
            stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            continue


class ScreenReaderView(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = Session()
        try:
            cls.session.start_display()
            cls.session.start_bus()
            # Imported once the bus is up: the library finds the bus on import.
            import pyatspi
            cls.pyatspi = pyatspi
            env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
            cls.app_process = cls.session.spawn([BINARY], env=env)
            cls.app = wait_for("the program on the accessibility bus", cls.find_app)
            cls.window = wait_for("the window", lambda: next(
                (w for w in cls.app if w is not None and w.name == "Радиксон"), None))
            cls.input = cls.find(lambda n: n.name == "Введите число:" and n.getRole() == pyatspi.ROLE_TEXT)
            cls.selector = cls.find(lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX)
            # There is no window manager to give the window the focus.
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(cls.app_process.pid),
                            "--name", "Радиксон", "windowfocus", "--sync"],
                           check=True, timeout=WAIT_SECONDS, stdout=subprocess.DEVNULL)
            wait_for("the input to have the focus", lambda: cls.has_focus(cls.input))
        except BaseException:
            cls.session.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    @classmethod
    def find_app(cls):
        for app in cls.pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == cls.app_process.pid:
                    return app
            except Exception:
                continue
        return None

    @classmethod
    def find(cls, match):
        found = next((n for n in descendants(cls.window) if match(n)), None)
        if found is None:
            raise AssertionError("not on the accessibility bus")
        return found

    @classmethod
    def state(cls, node):
        node.clear_cache()
        return node.getState()

    @classmethod
    def has_focus(cls, node):
        return cls.state(node).contains(cls.pyatspi.STATE_FOCUSED)

    def press(self, keysym):
        self.pyatspi.Registry.generateKeyboardEvent(keysym, None, self.pyatspi.KEY_SYM)

    def type_text(self, text):
        for character in text:
            self.press(ord(character))
            pump(0.05)

    def focus(self, node):
        node.queryComponent().grabFocus()
        wait_for("the focus", lambda: self.has_focus(node))

    def showing_notifications(self):
        return [n.name for n in descendants(self.window)
                if n.getRole() == self.pyatspi.ROLE_NOTIFICATION
                and self.state(n).contains(self.pyatspi.STATE_SHOWING)]

    def test_selector_has_its_caption_and_the_base_as_value(self):
        self.focus(self.input)
        self.press(0xFF09)  # Tab, from the input to the selector
        wait_for("the selector to have the focus", lambda: self.has_focus(self.selector))
        self.assertEqual(self.selector.description, "Выберите систему:")
        self.assertIn("Value", self.selector.get_interfaces())
        value = self.selector.queryValue()
        self.assertEqual(value.currentValue, 10)
        self.assertEqual((value.minimumValue, value.maximumValue), (2, 16))

        self.press(0xFF54)  # Down, in the closed selector
        wait_for("base 11", lambda: value.currentValue == 11)
        self.selector.clear_cache()
        self.assertEqual(self.selector.name, "11")

        self.press(0xFF52)  # Up
        wait_for("base 10 again", lambda: value.currentValue == 10)

    def test_warning_appears_as_a_notification_while_typing_goes_on(self):
        self.focus(self.input)
        self.input.queryEditableText().setTextContents("")
        wait_for("no warning", lambda: not self.showing_notifications())

        self.type_text("1g")
        warning = "Символ «g» не является цифрой системы счисления с основанием 10"
        wait_for("the warning", lambda: self.showing_notifications() == [warning])
        self.assertTrue(self.has_focus(self.input))

        self.input.queryEditableText().setTextContents("")
        wait_for("the warning to go", lambda: not self.showing_notifications())

    def test_steps_window_has_its_list_captioned_and_its_text_read(self):
        self.focus(self.input)
        self.input.queryEditableText().setTextContents("26")
        self.press(0xFFC4)  # F7
        steps = wait_for("the steps window", lambda: next(
            (w for w in self.app if w is not None and w.name == "Ход решения"), None))
        try:
            nodes = list(descendants(steps))
            target = next(n for n in nodes if n.getRole() == self.pyatspi.ROLE_COMBO_BOX)
            wait_for("the list to have the focus", lambda: self.has_focus(target))
            self.assertEqual(target.description, "Перевести в систему:")
            self.assertEqual(target.queryValue().currentValue, 2)
            # A screen reader runs: the steps come in words from the start,
            # and the text a reader reads is the words.
            words = next(n for n in nodes if n.getRole() == self.pyatspi.ROLE_CHECK_BOX and n.name == "Словами")
            self.assertTrue(self.state(words).contains(self.pyatspi.STATE_CHECKED))
            text = next(n for n in nodes if n.getRole() == self.pyatspi.ROLE_TEXT)
            self.assertEqual(text.name, "Ход решения")
            content = text.queryText()
            shown = content.getText(0, content.characterCount)
            self.assertIn("26 разделить на 2 равно 13, остаток 0", shown)
            self.assertIn("Ответ: 26 по основанию 10 равно 11010 по основанию 2", shown)
            self.assertNotIn("₂", shown)

            for _ in range(3):
                self.press(0xFF09)  # Tab, from the list past the check boxes to the text
            wait_for("the text to have the focus", lambda: self.has_focus(text))

            # «Словами» off: the lines as drawn, but an index or an exponent
            # in its words, apart from the digits before it.
            self.press(0xFE20)  # Shift+Tab, back to «Словами»
            wait_for("the check box to have the focus", lambda: self.has_focus(words))
            self.press(0x20)  # Space
            wait_for("the words off", lambda: not self.state(words).contains(self.pyatspi.STATE_CHECKED))
            self.press(0xFF09)
            wait_for("the text to have the focus again", lambda: self.has_focus(text))
            content = text.queryText()
            shown = content.getText(0, content.characterCount)
            self.assertIn("\n26 : 2 = 13, остаток 0\n", shown)
            last = "Ответ: 26 по основанию 10 = 11010 по основанию 2"
            self.assertTrue(shown.endswith("\n" + last), shown[-80:])
            # The caret a key moves is told in the same offsets as the text.
            carets = []

            def listen(event):
                try:
                    if event.source.getRole() == self.pyatspi.ROLE_TEXT and event.source.name == "Ход решения":
                        carets.append(event.detail1)
                except Exception:
                    pass
            self.pyatspi.Registry.registerEventListener(listen, "object:text-caret-moved")
            try:
                pump(0.5)  # the program learns that someone listens
                subprocess.run(["xdotool", "key", "ctrl+End"], check=True, timeout=WAIT_SECONDS)
                wait_for("the caret at the end", lambda: carets and carets[-1] == content.characterCount)
                self.assertEqual(content.caretOffset, content.characterCount)
                line = content.getTextAtOffset(content.caretOffset - 1, self.pyatspi.TEXT_BOUNDARY_LINE_START)
                self.assertEqual(line[0].strip(), last)
            finally:
                self.pyatspi.Registry.deregisterEventListener(listen, "object:text-caret-moved")
            self.press(0xFE20)
            wait_for("the check box to have the focus", lambda: self.has_focus(words))
            self.press(0x20)
            wait_for("the words on", lambda: self.state(words).contains(self.pyatspi.STATE_CHECKED))
        finally:
            self.press(0xFF1B)  # Esc
            wait_for("the steps window to close", lambda: not self.state(steps).contains(
                self.pyatspi.STATE_SHOWING))
            self.input.queryEditableText().setTextContents("")

    def test_typing_is_heard_only_from_fields_in_view(self):
        self.focus(self.input)
        fields = [n for n in descendants(self.window)
                  if n.getRole() == self.pyatspi.ROLE_TEXT and n.name.endswith(" - я")]
        self.assertEqual(len(fields), 19)
        shown = {n.name for n in fields if self.state(n).contains(self.pyatspi.STATE_SHOWING)}
        self.assertEqual(shown, {"2 - я", "8 - я", "10 - я", "16 - я"})

        heard = []

        def listen(event):
            try:
                if event.source.getRole() == self.pyatspi.ROLE_TEXT and event.source.name.endswith(" - я"):
                    heard.append((event.source.name, self.state(event.source).contains(
                        self.pyatspi.STATE_SHOWING)))
            except Exception:
                pass
        kinds = ("object:text-changed", "object:text-caret-moved", "object:property-change",
                 "object:state-changed", "object:children-changed")
        self.pyatspi.Registry.registerEventListener(listen, *kinds)
        try:
            pump(0.5)  # the program learns that someone listens
            self.type_text("7")
            wait_for("the fields in view", lambda: shown <= {name for name, _ in heard}, seconds=5)
            pump(0.5)
        finally:
            self.pyatspi.Registry.deregisterEventListener(listen, *kinds)
            self.input.queryEditableText().setTextContents("")
        self.assertEqual([name for name, showing in heard if not showing], [])


if __name__ == "__main__":
    if len(sys.argv) != 2 or not os.access(sys.argv[1], os.X_OK):
        sys.exit(__doc__)
    BINARY = os.path.abspath(sys.argv.pop())
    unittest.main(verbosity=2)
