"""What a screen reader finds in the window "Вычисления", read over AT-SPI.

Runs the real program as atspi_test.py does (its own X display,
accessibility bus and D-Bus session), opens the window with F8 through the
accessibility registry's keys, types the basic exam's sum and reads what
the program tells assistive technology: the input named by its caption,
the list by its caption with the base as its value, "Словами" on because a
screen reader runs, the answer and a step in the text as spoken words, and
a mistake's line as a notification.

usage: dbus-run-session -- /usr/bin/python3 calculator_atspi_test.py RADIXON_BINARY
"""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_test import Session, WAIT_SECONDS, descendants, pump, wait_for  # noqa: E402

BINARY = None


class CalculatorScreenReaderView(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = Session()
        try:
            cls.session.start_display()
            cls.session.start_bus()
            import pyatspi
            cls.pyatspi = pyatspi
            env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
            cls.app_process = cls.session.spawn([BINARY], env=env)
            cls.app = wait_for("the program on the accessibility bus", cls.find_app)
            wait_for("the window", lambda: cls.window_named("Радиксон"))
            # There is no window manager to give the window the focus.
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(cls.app_process.pid),
                            "--name", "Радиксон", "windowfocus", "--sync"],
                           check=True, timeout=WAIT_SECONDS, stdout=subprocess.DEVNULL)
            pump(0.3)
            cls.press(0xFFC5)  # F8
            cls.window = wait_for("the calculations", lambda: cls.window_named("Вычисления"))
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
    def window_named(cls, name):
        return next((w for w in cls.app if w is not None and w.name == name), None)

    @classmethod
    def press(cls, keysym):
        cls.pyatspi.Registry.generateKeyboardEvent(keysym, None, cls.pyatspi.KEY_SYM)

    def state(self, node):
        node.clear_cache()
        return node.getState()

    def find(self, role):
        return next(n for n in descendants(self.window) if n.getRole() == role)

    def type_text(self, text):
        for character in text:
            self.press(0x01000000 + ord(character) if ord(character) > 0xFF else ord(character))
            pump(0.05)

    def shown_text(self, text):
        text.clear_cache()
        content = text.queryText()
        return content.getText(0, content.characterCount)

    def test_input_list_answer_and_mistake(self):
        texts = [n for n in descendants(self.window) if n.getRole() == self.pyatspi.ROLE_TEXT]
        expression = next(n for n in texts if n.name == "Выражение:")
        steps = next(n for n in texts if n.name == "Вычисления")
        wait_for("the input to have the focus", lambda: self.state(expression).contains(
            self.pyatspi.STATE_FOCUSED))
        self.assertTrue(self.state(expression).contains(self.pyatspi.STATE_EDITABLE))

        answer_base = self.find(self.pyatspi.ROLE_COMBO_BOX)
        self.assertEqual(answer_base.description, "Ответ в системе:")
        self.assertEqual(answer_base.queryValue().currentValue, 10)

        # Typed as keys, the bases after "_"; the subscript digits have no
        # keys of their own on a keyboard either.
        # A screen reader runs: the text comes in words from the start, and
        # what a reader reads is the words, with no index or sign to guess.
        words = next(n for n in descendants(self.window)
                     if n.getRole() == self.pyatspi.ROLE_CHECK_BOX and n.name == "Словами")
        self.assertTrue(self.state(words).contains(self.pyatspi.STATE_CHECKED))

        self.type_text("10111101_2 + 1101_8 + 111_16")
        wait_for("the answer", lambda: "Ответ: 1039 по основанию 10" in self.shown_text(steps))
        shown = self.shown_text(steps)
        self.assertTrue(shown.startswith("Ответ: 1039 по основанию 10\n"), shown)
        self.assertIn("189 плюс 577 равно 766", shown)
        for sign in ("₁₀", "₂", "+", "="):
            self.assertNotIn(sign, shown)

        # A mistake: its line appears as a notification, the answer goes.
        self.type_text(" + 2_2")
        notification = wait_for("the mistake's line", lambda: next(
            (n for n in descendants(self.window) if n.getRole() == self.pyatspi.ROLE_NOTIFICATION
             and self.state(n).contains(self.pyatspi.STATE_SHOWING)), None))
        self.assertIn("Цифра «2» не может стоять в записи числа с основанием 2", notification.name)
        wait_for("no answer", lambda: "Ответ" not in self.shown_text(steps))
        self.assertTrue(self.state(expression).contains(self.pyatspi.STATE_FOCUSED))


if __name__ == "__main__":
    if len(sys.argv) != 2 or not os.access(sys.argv[1], os.X_OK):
        sys.exit(__doc__)
    BINARY = os.path.abspath(sys.argv.pop())
    unittest.main(verbosity=2)
