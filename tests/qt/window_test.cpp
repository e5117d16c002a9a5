// Tests of the main window through real key events: start-up, live
// recalculation, the warning line, the two views and exit.
#include "aboutbox.h"
#include "accessibility.h"
#include "form.h"
#include "qtext.h"
#include "startup.h"
#include "tform1.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// QCOMPARE needs both sides to be of one type, so the expected title is kept as a QString, ready
// to compare with windowTitle().
const QString kTitle = QStringLiteral("Радиксон");

QString Repeat(char c, int n) { return QString(n, QLatin1Char(c)); }

// Types Text into the focused widget, one key at a time.
QTestEventList Keys(const QString& text) {
  // The list only records the keys. Nothing reaches a widget until simulate() is called on the
  // list, so test rows can build their keystrokes before a window exists.
  QTestEventList events;
  events.addKeyClicks(text);
  return events;
}

// The list owns its events, so the second list's are cloned, not shared.
QTestEventList operator+(QTestEventList a, const QTestEventList& b) {
  // The left list is taken by value, so appending changes only this copy and the sum can be
  // chained: Keys("7") + Key(A, Ctrl) + Key(Delete) replays in that order.
  for (const QTestEvent* event : b) a.append(event->clone());
  return a;
}

// Records one key pressed and released several times over. With times at 2, Backspace empties an
// input of two characters; with 0 the list stays empty and simulating it does nothing.
QTestEventList Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1) {
  QTestEventList events;
  for (int i = 0; i < times; ++i) events.addKeyClick(key, modifiers);
  return events;
}

// Returns the lowest row of Rect in Image that holds a dark pixel, or -1:
// for digits and for "- я", which have no descenders, the row just above
// the baseline.
int LowestInkRow(const QImage& image, const QRect& rect) {
  // The scan goes upwards from the bottom row, so the first dark pixel met is the answer. QRect's
  // bottom() and right() are themselves inside the rectangle, hence the inclusive bounds. A grey
  // level under 128 counts as ink, which leaves out the pale edges of smoothed glyphs. The
  // rectangle must lie within the image.
  for (int y = rect.bottom(); y >= rect.top(); --y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) return y;
    }
  }
  return -1;
}

// Counts the times a widget is shown, which is when a screen reader hears it.
class ShowCounter : public QObject {
 public:
  // The watched widget is also the parent, so the counter is deleted along with it. Callers create
  // it with new and never delete it.
  explicit ShowCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
  int shows = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Qt sends a Show event when a hidden widget becomes visible, not when a visible one gets a
    // new text. The count therefore rises only if the line was hidden in between.
    if (event->type() == QEvent::Show) ++shows;
    // Returning false lets the event go on to the widget, which still has to show itself.
    return false;
  }
};

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private:
  // Owned by the test: made in init(), deleted in cleanup() and null in between, so the helpers
  // below work only while a test is running.
  TForm1* form_ = nullptr;

  // Looks through all descendants of the window for an object with this name and type. A missing
  // name or a wrong type ends the whole program through qFatal, so callers use the result without
  // a null check.
  template <class T>
  T* Find(const QString& name) const {
    T* widget = form_->findChild<T*>(name);
    if (!widget) qFatal("no control named %s", qPrintable(name));
    return widget;
  }
  QLineEdit* Edit(int n) const { return Find<QLineEdit>(QStringLiteral("Edit%1").arg(n)); }
  QLineEdit* Input() const { return Find<QLineEdit>(QStringLiteral("LabeledEdit1")); }
  QComboBox* Selector() const { return Find<QComboBox>(QStringLiteral("ComboBox1")); }
  QAction* Action(const char* name) const { return Find<QAction>(QLatin1String(name)); }

  // The right-column field of a base (Edit1 is base 2, Edit15 base 16).
  QLineEdit* RightField(int base) const { return Edit(base - 1); }
  // The left-column field of base 2, 8, 10 or 16.
  QLineEdit* LeftField(int base) const {
    // Edit16 to Edit19 show bases 2, 8, 10 and 16. Any base other than 2, 8 or 10 ends up at
    // Edit19, so pass only these four.
    return Edit(base == 2 ? 16 : base == 8 ? 17 : base == 10 ? 18 : 19);
  }

  // Sends a key to the window as the user's keyboard would, to whatever has
  // the focus, so that shortcuts and focus are tested too.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // windowHandle() is null until the window has been created on screen, so this relies on init()
    // having shown it. Sending to the window rather than to a widget lets Qt choose the receiver.
    QTest::keyClick(form_->windowHandle(), key, modifiers);
  }

  void SelectBase(int base) {
    // The first entry is base 2, so base 10 is index 8 and base 16 is index 14. Setting the index
    // leaves the focus where it was, so typing into the input can follow directly.
    Selector()->setCurrentIndex(base - 2);
  }

  void TypeIntoInput(QTestEventList events) {
    // simulate() delivers straight to the input whatever has the focus, so this check is what
    // proves that a user's keys would land there. On failure QCOMPARE leaves only this helper: the
    // test is marked as failed, but its caller runs on.
    QCOMPARE(QApplication::focusWidget(), Input());
    events.simulate(Input());
  }

  // Fields are read where the user sees them: the left column in the
  // narrow view, the right one in the wide view. Leaves the narrow view on.
  QStringList FieldsInBothViews() {
    // The list has a fixed layout of 19 entries. Places 0 to 14 are the right column, bases 2 to
    // 16, so a base sits at base - 2; places 15 to 18 are the left column, bases 2, 8, 10 and 16.
    // A field that is not visible gives "<hidden>", which makes a comparison fail instead of
    // passing on a text nobody can see.
    QStringList texts;
    Action("N5")->trigger();
    for (int n = 1; n <= 15; ++n) texts << (Edit(n)->isVisible() ? Edit(n)->text() : QStringLiteral("<hidden>"));
    Action("N4")->trigger();
    for (int n = 16; n <= 19; ++n) texts << (Edit(n)->isVisible() ? Edit(n)->text() : QStringLiteral("<hidden>"));
    return texts;
  }

  // 19 is the 15 fields of the wide view plus the 4 of the narrow one.
  void ExpectAllFields(const QString& text) { QCOMPARE(FieldsInBothViews(), QStringList(19, text)); }

  // A "view" column with a row for each view, by the action that picks it.
  static void AddViewRows() {
    QTest::addColumn<QString>("view");
    QTest::newRow("narrow view") << "N4";
    QTest::newRow("wide view") << "N5";
  }

  // Reads the text whether or not the line is visible; tests that care about its being shown check
  // isVisible() separately.
  QString Warning() const { return Find<QLabel>(QStringLiteral("Label22"))->text(); }

 private slots:
  void initTestCase() {
    // Both are set up once, ahead of init(), so that every window the tests build is created with
    // the translations and the accessibility support already in place.
    QVERIFY(InstallRussianTranslations(*QCoreApplication::instance()));
    InstallAccessibility();
  }

  void init() {
    form_ = new TForm1;
    form_->show();
    // QApplication::focusWidget() is null while no window of the program is active. Without
    // activating the window and waiting for it, the focus checks and TypeIntoInput() would fail at
    // random.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
  }

  void cleanup() {
    // Deleting the window takes its child widgets with it, along with any ShowCounter hung on
    // them.
    delete form_;
    form_ = nullptr;
  }

  // The window's icon is the icon's PNG renderings, pixel for pixel, in
  // every size the window offers.
  void iconIsEveryRendering() {
    const QIcon icon = form_->windowIcon();
    const QList<int> sizes{16, 24, 32, 48, 64};
    QList<QSize> expectedSizes;
    for (const int size : sizes) expectedSizes.append(QSize(size, size));
    QCOMPARE(icon.availableSizes(), expectedSizes);
    for (const int size : sizes) {
      const QImage png(QStringLiteral(RADIXON_ICON_DIR "/radixon-%1.png").arg(size));
      QVERIFY(!png.isNull());
      QCOMPARE(icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
               png.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
  }

  void startsReadyToType() {
    QCOMPARE(form_->windowTitle(), kTitle);
    QVERIFY(!form_->windowIcon().isNull());
    QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());  // not resizable
    // The size of the narrow view, in which the window opens; switchingViews() checks that its
    // width comes back after the wide one.
    QCOMPARE(form_->centralWidget()->size(), QSize(242, 367));

    QCOMPARE(Selector()->currentText(), QStringLiteral("10"));
    QCOMPARE(Selector()->count(), 15);
    QCOMPARE(Selector()->itemText(0), QStringLiteral("2"));
    QCOMPARE(Selector()->itemText(14), QStringLiteral("16"));
    QVERIFY(!Selector()->isEditable());
    QVERIFY(Input()->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), Input());
    QVERIFY(Warning().isEmpty());
    for (int n = 1; n <= 19; ++n) {
      QCOMPARE(Edit(n)->text(), QStringLiteral("0"));
      // The results cannot be edited, yet StrongFocus lets them be reached by click and by Tab.
      // tabVisitsOnlyWhatIsShown() depends on this.
      QVERIFY(Edit(n)->isReadOnly());
      QCOMPARE(Edit(n)->focusPolicy(), Qt::StrongFocus);
    }
    QVERIFY(Action("N4")->isChecked());
    QVERIFY(!Action("N5")->isChecked());
  }

  // Walks the kMenus table and the real menu bar side by side. The sizes are compared before each
  // loop, and a failed QCOMPARE leaves the test, so the indexing never runs past the shorter list.
  void menuAndLabelsAsDesigned() {
    QMenuBar* bar = form_->menuBar();
    QCOMPARE(bar->objectName(), ToQString(kMenuBarName));
    const QList<QAction*> menus = bar->actions();
    QCOMPARE(menus.size(), static_cast<qsizetype>(std::size(kMenus)));
    for (std::size_t m = 0; m < std::size(kMenus); ++m) {
      const MenuEntry& menuEntry = kMenus[m];
      QMenu* menu = menus[static_cast<qsizetype>(m)]->menu();
      QCOMPARE(menu->objectName(), ToQString(menuEntry.name));
      QCOMPARE(menus[static_cast<qsizetype>(m)]->text(), ToQString(menuEntry.text));
      const QList<QAction*> actions = menu->actions();
      QCOMPARE(actions.size(), static_cast<qsizetype>(menuEntry.items.size()));
      for (std::size_t i = 0; i < menuEntry.items.size(); ++i) {
        const MenuItem& item = menuEntry.items[i];
        QAction* action = actions[static_cast<qsizetype>(i)];
        QCOMPARE(action->objectName(), ToQString(item.name));
        QCOMPARE(action->isSeparator(), item.Separator());
        QCOMPARE(action->text(), ToQString(item.text));
        // Comparing key sequences rather than strings makes the test independent of how a shortcut
        // is spelt.
        QCOMPARE(action->shortcut(), QKeySequence(ToQString(ShortcutText(item.shortcut))));
        QCOMPARE(action->isCheckable(), item.checkGroup > 0);
      }
    }
    // The loop above would still pass if the table and the menu changed together. These fixed
    // values pin the table itself.
    QCOMPARE(Action("N7")->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(Action("N8")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QCOMPARE(menus.last()->text(), QStringLiteral("Справка"));
    QCOMPARE(Action("N12")->text(), QStringLiteral("О программе"));
    QVERIFY(Action("N12")->shortcut().isEmpty());
    // No access-key markers: the menu is reached by mouse, shortcut or menu key.
    for (QAction* action : form_->findChildren<QAction*>()) {
      QVERIFY2(!action->text().contains(u'&'), qPrintable(action->text()));
    }

    auto* inputLabel = Find<QLabel>(QStringLiteral("LabeledEdit1Label"));
    QCOMPARE(inputLabel->text(), QStringLiteral("Введите число:"));
    // The buddy ties the caption to the input, which is how assistive tools learn the input's
    // name.
    QCOMPARE(inputLabel->buddy(), Input());
    QCOMPARE(Find<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("Выберите систему:"));
    QCOMPARE(Find<QLabel>(QStringLiteral("Label11"))->pos(), QPoint(288, 105));
    QCOMPARE(Find<QLabel>(QStringLiteral("Label5"))->pos(), QPoint(2, 288));

    // Each result field is announced by its base.
    for (int base = 2; base <= 16; ++base) {
      const QString name = QStringLiteral("%1 - я").arg(base);
      QCOMPARE(RightField(base)->accessibleName(), name);
      // The captions of the right column are numbered five above their base: base 2 has Label7 and
      // base 16 has Label21.
      QCOMPARE(Find<QLabel>(QStringLiteral("Label%1").arg(base + 5))->text(), name);
    }
    QCOMPARE(LeftField(16)->accessibleName(), QStringLiteral("16 - я"));
  }

  void captionsAreNotClipped() {
    // QFontInfo tells which font is really in use, not which was asked for. With a substitute font
    // the widths measured below would say nothing about the designed one, so the test stops here
    // first.
    QCOMPARE(QFontInfo(Input()->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(Input()->font()).pixelSize(), 11);
    // Each view is switched on in turn because captions may change their text with it, as Label2
    // does. Labels hidden in a view are measured too.
    for (const char* view : {"N4", "N5"}) {
      Action(view)->trigger();
      for (QLabel* label : form_->centralWidget()->findChildren<QLabel*>()) {
        // A wrapping label may be wider than its box when laid out on one line; the warning line
        // is measured on its own further down.
        if (label->wordWrap()) continue;
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->objectName()));
        QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->objectName()));
      }
    }
    // The longest warning fits its box when wrapped.
    auto* warning = Find<QLabel>(QStringLiteral("Label22"));
    const QString longest = QStringLiteral(
        "Символ «Щ» не является цифрой системы счисления с основанием 16");
    // The rectangle has the label's real width but ample height, so the text wraps as it would on
    // screen and the returned height is what all its lines need.
    const QRect needed = warning->fontMetrics().boundingRect(
        QRect(0, 0, warning->width(), 1000), Qt::TextWordWrap, longest);
    QVERIFY(needed.height() <= warning->height());
  }

  // Each row gives the base to select, the keys to press and the value expected in bases 2, 8, 10
  // and 16, which typing() looks for in both columns.
  void typing_data() {
    QTest::addColumn<int>("base");
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QStringList>("expected");  // bases 2, 8, 10, 16

    QTest::newRow("1 then 0") << 10 << Keys("10") << QStringList{"1010", "12", "10", "a"};
    QTest::newRow("keypad 7 after 1")
        << 10 << Keys("1") + Key(Qt::Key_7, Qt::KeypadModifier)
        << QStringList{"10001", "21", "17", "11"};
    QTest::newRow("0 alone") << 10 << Keys("0") << QStringList{"0", "0", "0", "0"};
    QTest::newRow("backspace to empty")
        << 10 << Keys("12") + Key(Qt::Key_Backspace, Qt::NoModifier, 2)
        << QStringList{"0", "0", "0", "0"};
    QTest::newRow("select all and delete")
        << 10 << Keys("7") + Key(Qt::Key_A, Qt::ControlModifier) + Key(Qt::Key_Delete)
        << QStringList{"0", "0", "0", "0"};
    // Home puts the cursor before the 1 and Delete removes it, leaving 23: 10111, 27 and 17 in
    // bases 2, 8 and 16.
    QTest::newRow("delete in the middle")
        << 10 << Keys("123") + Key(Qt::Key_Home) + Key(Qt::Key_Delete)
        << QStringList{"10111", "27", "23", "17"};
    QTest::newRow("ff in base 16") << 16 << Keys("ff") << QStringList{"11111111", "377", "255", "ff"};
    QTest::newRow("Caps Lock FF") << 16 << Keys("FF") << QStringList{"11111111", "377", "255", "ff"};
    // A digit too large for the base still counts at its own value: 1 * 4 + 0 * 2 + 2 = 6.
    QTest::newRow("102 in base 2") << 2 << Keys("102") << QStringList{"110", "6", "6", "6"};
    // Sixteen f are 2^64 - 1, which has every bit set and reads as -1 in a signed 64-bit number.
    QTest::newRow("sixteen f wraps to -1")
        << 16 << Keys(Repeat('f', 16)) << QStringList{"-1", "-1", "-1", "-1"};
    // The hyphen is no sign here: -3 * 10 + 5 = -25, which is -11001 in base 2 and -19 in base 16.
    QTest::newRow("hyphen is a digit worth -3")
        << 10 << Keys("-5") << QStringList{"-11001", "-31", "-25", "-19"};
  }

  void typing() {
    QFETCH(int, base);
    QFETCH(QTestEventList, events);
    QFETCH(QStringList, expected);
    SelectBase(base);
    Input()->setFocus();
    TypeIntoInput(events);
    const QStringList fields = FieldsInBothViews();
    const int bases[] = {2, 8, 10, 16};
    for (int i = 0; i < 4; ++i) {
      // The two columns have different places in the list: base 16 is at 14 in the right column
      // and at 18 in the left one.
      QCOMPARE(fields[bases[i] - 2], expected[i]);   // right column
      QCOMPARE(fields[15 + i], expected[i]);         // left column
    }
  }

  void fillsAllFifteenBases() {
    TypeIntoInput(Keys("255"));
    Action("N5")->trigger();
    // In order of base from 2 to 16, so the entry at base - 2 belongs to that base. In base 3, for
    // instance, 100110 is 243 + 9 + 3 = 255.
    const QStringList expected{"11111111", "100110", "3333", "2010", "1103", "513", "377", "313",
                               "255",      "212",    "193",  "168",  "143",  "120", "ff"};
    for (int base = 2; base <= 16; ++base) QCOMPARE(RightField(base)->text(), expected[base - 2]);
  }

  void pasteDropsLineBreaks() {
    // Covers both kinds of line end, one inside the text and one at its end. The digits on either
    // side must join into one number, 1234, which is 4d2 in base 16.
    QApplication::clipboard()->setText(QStringLiteral("12\r\n34\n"));
    TypeIntoInput(Key(Qt::Key_V, Qt::ControlModifier));
    QCOMPARE(Input()->text(), QStringLiteral("1234"));
    QCOMPARE(LeftField(10)->text(), QStringLiteral("1234"));
    QCOMPARE(LeftField(16)->text(), QStringLiteral("4d2"));
  }

  void undoRecalculates() {
    TypeIntoInput(Keys("9"));
    // The second part is pasted rather than typed so that it is an undo step of its own. The first
    // undo then goes from 999 back to 9 and the second back to an empty input, with the fields
    // recalculated both times.
    QApplication::clipboard()->setText(QStringLiteral("99"));
    TypeIntoInput(Key(Qt::Key_V, Qt::ControlModifier));
    QCOMPARE(LeftField(10)->text(), QStringLiteral("999"));
    TypeIntoInput(Key(Qt::Key_Z, Qt::ControlModifier));
    QCOMPARE(Input()->text(), QStringLiteral("9"));
    QCOMPARE(LeftField(2)->text(), QStringLiteral("1001"));
    TypeIntoInput(Key(Qt::Key_Z, Qt::ControlModifier));
    QVERIFY(Input()->text().isEmpty());
    ExpectAllFields(QStringLiteral("0"));
  }

  void changingTheBaseRecalculates() {
    SelectBase(16);
    TypeIntoInput(Keys("ff"));
    QCOMPARE(LeftField(10)->text(), QStringLiteral("255"));

    // ff read in base 10 by the digit rule: 15 * 10 + 15
    SelectBase(10);
    QCOMPARE(LeftField(10)->text(), QStringLiteral("165"));

    // By keyboard on the closed selector: Down goes to base 11.
    Selector()->setFocus();
    // Down on a closed selector moves one entry on. The input's text is untouched, so ff is now
    // read as 15 * 11 + 15 = 180.
    Press(Qt::Key_Down);
    QCOMPARE(Selector()->currentText(), QStringLiteral("11"));
    QCOMPARE(LeftField(10)->text(), QStringLiteral("180"));
    QCOMPARE(form_->Snapshot().base, Radix{11});
  }

  void longResultsShowTheirStart() {
    SelectBase(16);
    // 8 followed by fifteen zeros is 2^63, which wraps to the lowest signed 64-bit number. In base
    // 2 that is a minus sign, a 1 and 63 zeros, more than a field can show at once.
    TypeIntoInput(Keys("8" + Repeat('0', 15)));
    QCOMPARE(LeftField(2)->text(), "-1" + Repeat('0', 63));
    for (const char* view : {"N5", "N4"}) {
      Action(view)->trigger();
      for (int n = 1; n <= 19; ++n) {
        if (!Edit(n)->isVisible()) continue;
        QVERIFY(Edit(n)->text().startsWith(u'-'));
        // A line edit scrolls to keep its cursor in sight, and setText() leaves the cursor at the
        // end. Only with the cursor at 0 do the minus sign and the leading digits show.
        QCOMPARE(Edit(n)->cursorPosition(), 0);
      }
    }
  }

  void warningLine_data() {
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("warning");

    const QString notDigit =
        QStringLiteral("Символ «%1» не является цифрой системы счисления с основанием %2");
    const QString overflow = QStringLiteral("Число не помещается в 64 бита и показано с переполнением");
    QTest::newRow("sound decimal") << 10 << "255" << QString();
    // The largest signed 64-bit value, 2^63 - 1, must still pass without a warning.
    QTest::newRow("sound hex, upper case") << 16 << "7FFFFFFFFFFFFFFF" << QString();
    // Both a and b are wrong in base 10; the warning names the first of them.
    QTest::newRow("letter in base 10") << 10 << "12a4b" << notDigit.arg("a").arg(10);
    QTest::newRow("2 in base 2") << 2 << "1021" << notDigit.arg("2").arg(2);
    QTest::newRow("Cyrillic") << 16 << "fя" << notDigit.arg("я").arg(16);
    // This character takes two QChar units in a QString. The warning has to quote the pair whole,
    // not half of it.
    QTest::newRow("outside Windows-1251") << 10 << "1😀" << notDigit.arg("😀").arg(10);
    QTest::newRow("wide character alone") << 10 << "😀" << notDigit.arg("😀").arg(10);
    QTest::newRow("overflow") << 10 << Repeat('9', 20) << overflow;
    // The limit is that of a signed number, so 2^64 - 1 brings the warning although it fits 64
    // bits without a sign.
    QTest::newRow("sixteen f") << 16 << Repeat('f', 16) << overflow;
    // The twenty f overflow before the g is reached, yet the message about the digit is the one
    // shown.
    QTest::newRow("bad digit wins over overflow") << 16 << Repeat('f', 20) + "g" << notDigit.arg("g").arg(16);
  }

  void warningLine() {
    QFETCH(int, base);
    QFETCH(QString, input);
    QFETCH(QString, warning);
    SelectBase(base);
    // Pasted rather than typed, because the rows hold Cyrillic and emoji, which simulated key
    // clicks cannot produce.
    QApplication::clipboard()->setText(input);
    TypeIntoInput(Key(Qt::Key_V, Qt::ControlModifier));
    QCOMPARE(Warning(), warning);
    // Hidden while empty: a screen reader hears the line as it comes into view.
    QCOMPARE(Find<QLabel>(QStringLiteral("Label22"))->isVisible(), !warning.isEmpty());
    // Switching views shows and hides controls; the warning line must come through it unchanged,
    // whether shown or hidden.
    Action("N5")->trigger();
    QCOMPARE(Find<QLabel>(QStringLiteral("Label22"))->isVisible(), !warning.isEmpty());

    // Emptying the input clears the warning.
    Input()->setFocus();
    TypeIntoInput(Key(Qt::Key_A, Qt::ControlModifier) + Key(Qt::Key_Backspace));
    QVERIFY(Warning().isEmpty());
  }

  void screenReaderHearsTheSelectorsCaptionAndBase() {
    QAccessibleInterface* selector = QAccessible::queryAccessibleInterface(Selector());
    QCOMPARE(selector->role(), QAccessible::ComboBox);
    // The name is the chosen base and the description is the caption, so a screen reader can say
    // both.
    QCOMPARE(selector->text(QAccessible::Name), QStringLiteral("10"));
    QCOMPARE(selector->text(QAccessible::Description), QStringLiteral("Выберите систему:"));
    QAccessibleValueInterface* value = selector->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 10);
    QCOMPARE(value->minimumValue().toInt(), 2);
    QCOMPARE(value->maximumValue().toInt(), 16);

    Selector()->setFocus();
    Press(Qt::Key_Down);
    // The interface was fetched before the key press and must report the present base, not the one
    // at the time of the query.
    QCOMPARE(value->currentValue().toInt(), 11);
    QCOMPARE(selector->text(QAccessible::Name), QStringLiteral("11"));
    // The value is the base itself and not the entry's index, so 16 selects the entry "16", which
    // is index 14.
    value->setCurrentValue(16);
    QCOMPARE(Selector()->currentText(), QStringLiteral("16"));

    // The drop-down list stays reachable, and opens as Qt's own would.
    QCOMPARE(selector->childCount(), 1);
    QCOMPARE(selector->child(0)->object(), Selector()->view());
    QCOMPARE(selector->indexOfChild(selector->child(0)), 0);
    QVERIFY(selector->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    // The same action opens the list and, called again, closes it. QTRY_VERIFY keeps the event
    // loop running meanwhile, since the popup need not change state at once.
    selector->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(Selector()->view()->isVisible());
    selector->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(!Selector()->view()->isVisible());
  }

  void screenReaderHearsEachNewWarning() {
    auto* line = Find<QLabel>(QStringLiteral("Label22"));
    QAccessibleInterface* warning = QAccessible::queryAccessibleInterface(line);
    QCOMPARE(warning->role(), QAccessible::Notification);
    QVERIFY(!line->isVisible());
    auto* counter = new ShowCounter(line);

    // Nineteen nines are already past the largest signed 64-bit value, 9223372036854775807, so the
    // warning is due before the last key. The count must still be one after it.
    TypeIntoInput(Keys(Repeat('9', 20)));
    QCOMPARE(warning->text(QAccessible::Name),
             QStringLiteral("Число не помещается в 64 бита и показано с переполнением"));
    QCOMPARE(counter->shows, 1);
    TypeIntoInput(Keys("9"));  // the same warning again is not repeated
    QCOMPARE(counter->shows, 1);
    TypeIntoInput(Keys("g"));  // another one is heard anew
    QCOMPARE(warning->text(QAccessible::Name),
             QStringLiteral("Символ «g» не является цифрой системы счисления с основанием 10"));
    // The line was visible all along, so a second Show event means that it was hidden and shown
    // again for the new text.
    QCOMPARE(counter->shows, 2);
    QVERIFY(line->isVisible());
    // The announcement must not take the focus away from the input, or the user's next key would
    // go astray.
    QCOMPARE(QApplication::focusWidget(), Input());

    TypeIntoInput(Key(Qt::Key_A, Qt::ControlModifier) + Key(Qt::Key_Backspace));
    QVERIFY(!line->isVisible());
  }

  // Each base caption reads on the same line as the digits in its field.
  void captionsShareTheirFieldsBaseline_data() { AddViewRows(); }

  void captionsShareTheirFieldsBaseline() {
    QFETCH(QString, view);
    Action(qPrintable(view))->trigger();
    // "1" in every field: flat at the foot, as the captions' glyphs are.
    TypeIntoInput(Keys("1"));
    // geometry() is relative to a widget's parent. The rectangles below match this picture as long
    // as fields and captions are direct children of the central widget.
    const QImage image = form_->centralWidget()->grab().toImage();
    // Read in the image's own pixels, so that the test holds at any scale.
    const qreal scale = image.devicePixelRatio();
    // Turns widget coordinates into image pixels: at scale 2 a field at (10, 20) is looked for at
    // (20, 40).
    const auto pixels = [scale](const QRect& rect) {
      return QRectF(rect.topLeft() * scale, rect.size() * scale).toRect();
    };
    int checked = 0;
    for (int n = 1; n <= 19; ++n) {
      QLineEdit* field = Edit(n);
      if (!field->isVisible()) continue;
      const QString name = field->accessibleName();
      QLabel* caption = nullptr;
      // Label3 to Label6 belong to the narrow view and repeat texts that the wide view's captions
      // also have. Visibility as well as text must match, or a hidden twin could be picked.
      for (int label = 3; label <= 21 && !caption; ++label) {
        auto* candidate = Find<QLabel>(QStringLiteral("Label%1").arg(label));
        if (candidate->isVisible() && candidate->text() == name) caption = candidate;
      }
      QVERIFY2(caption, qPrintable(name));
      // The field's frame is left out: only its text is dark inside it.
      const int fieldInk = LowestInkRow(image, pixels(field->geometry().adjusted(3, 3, -3, -3)));
      const int captionInk = LowestInkRow(image, pixels(caption->geometry()));
      // -1 means that no ink was found. Two blank rectangles would otherwise agree with each other
      // and pass.
      QVERIFY2(fieldInk >= 0 && captionInk >= 0, qPrintable(name));
      // Allows a difference of one widget pixel, which is two image pixels at scale 2.
      QVERIFY2(qAbs(fieldInk - captionInk) <= scale,
               qPrintable(QStringLiteral("%1: caption %2, field %3").arg(name).arg(captionInk).arg(fieldInk)));
      ++checked;
    }
    // Hidden fields are skipped in the loop, so the count makes sure that the view's full set was
    // compared and the test did not pass on nothing.
    QCOMPARE(checked, view == "N4" ? 4 : 15);
  }

  void switchingViews() {
    TypeIntoInput(Keys("26"));

    Press(Qt::Key_F3);
    QCOMPARE(form_->centralWidget()->width(), 536);
    QVERIFY(Action("N5")->isChecked());
    QVERIFY(!Action("N4")->isChecked());
    QCOMPARE(Find<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("Все системы счисления:"));
    for (int base = 2; base <= 16; ++base) QVERIFY(RightField(base)->isVisible());
    for (int n = 16; n <= 19; ++n) QVERIFY(!Edit(n)->isVisible());
    for (int n = 3; n <= 6; ++n) QVERIFY(!Find<QLabel>(QStringLiteral("Label%1").arg(n))->isVisible());
    // 26 is 1 * 14 + 12, and 12 is written c.
    QCOMPARE(RightField(14)->text(), QStringLiteral("1c"));

    // What is typed in one view shows in the other at once.
    TypeIntoInput(Key(Qt::Key_Backspace) + Keys("7"));
    QCOMPARE(RightField(2)->text(), QStringLiteral("11011"));

    Press(Qt::Key_F2);
    Press(Qt::Key_F2);  // the same view again changes nothing
    // Back to the width the window opened with, after the wide view's 536.
    QCOMPARE(form_->centralWidget()->width(), 242);
    QVERIFY(Action("N4")->isChecked());
    QVERIFY(!Action("N5")->isChecked());
    QCOMPARE(Find<QLabel>(QStringLiteral("Label2"))->text(),
             QStringLiteral("Основные системы счисления:"));
    for (int n = 16; n <= 19; ++n) QVERIFY(Edit(n)->isVisible());
    for (int base = 2; base <= 16; ++base) QVERIFY(!RightField(base)->isVisible());
    QCOMPARE(LeftField(2)->text(), QStringLiteral("11011"));
  }

  // Each chain starts with the control after the input and ends with the input itself, so it is
  // one full round of the Tab order.
  void tabVisitsOnlyWhatIsShown_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("chain");
    QTest::newRow("narrow") << "N4"
                            << QStringList{"ComboBox1", "Edit16", "Edit17", "Edit18", "Edit19",
                                           "LabeledEdit1"};
    QStringList wide{"ComboBox1"};
    for (int n = 1; n <= 15; ++n) wide << QStringLiteral("Edit%1").arg(n);
    QTest::newRow("wide") << "N5" << (wide << "LabeledEdit1");
  }

  void tabVisitsOnlyWhatIsShown() {
    QFETCH(QString, view);
    QFETCH(QStringList, chain);
    Action(qPrintable(view))->trigger();
    Input()->setFocus();
    QStringList visited;
    // One Tab for each expected name. A hidden field that took the focus would shift all the names
    // after it and leave the input off the end.
    for (int i = 0; i < chain.size(); ++i) {
      Press(Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, chain);
  }

  void exitClosesTheWindow_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("F10") << true;
    QTest::newRow("menu item") << false;
  }

  void exitClosesTheWindow() {
    QFETCH(bool, byKey);
    TypeIntoInput(Keys("5"));
    if (byKey) {
      Press(Qt::Key_F10);
    } else {
      Action("N2")->trigger();
    }
    // Closing must only hide the window, not delete it: form_ is still read here and is deleted in
    // cleanup().
    QVERIFY(!form_->isVisible());
  }

  // "О программе" opens the box over the window without waiting on it; OK
  // closes it.
  void aboutShowsTheVersionAndLicence() {
    Action("N12")->trigger();
    // The QPointer turns null when the box is deleted. The test uses this further down to see that
    // OK not only closes the box but also destroys it.
    QPointer<QMessageBox> box = form_->findChild<QMessageBox*>(QStringLiteral("AboutBox"));
    QVERIFY(box);
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("О программе"));
    // The version macro has to expand to a string literal, since it is joined to its neighbours at
    // compile time.
    QCOMPARE(box->text(), QStringLiteral("Радиксон, версия " RADIXON_TEST_VERSION "\n"
                                         "Переводит целые числа между системами счисления с основаниями от 2 до 16.\n"
                                         "Copyright (c) 2026 Radixon developers\n"
                                         "Лицензия MIT"));
    QVERIFY(!box->iconPixmap().isNull());
    auto* qtButton = box->findChild<QPushButton*>(QStringLiteral("AboutQtButton"));
    QVERIFY(qtButton);
    QCOMPARE(qtButton->text(), QStringLiteral("О Qt"));
    box->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(box.isNull());
    QVERIFY(form_->isVisible());
  }

  // Its "О Qt" button closes it and shows Qt's own box over the window;
  // OK shows nothing more.
  void aboutOffersQtsOwnBox_data() {
    QTest::addColumn<bool>("qtButton");
    QTest::newRow("О Qt") << true;
    QTest::newRow("OK") << false;
  }

  void aboutOffersQtsOwnBox() {
    QFETCH(bool, qtButton);
    QList<QWidget*> shownOver;
    // The callback takes the place of opening Qt's own box and records the window it was asked to
    // open over. The list is captured by reference, so it has to outlive the about box.
    QPointer<QMessageBox> box = ShowAboutBox(form_, [&shownOver](QWidget* parent) { shownOver << parent; });
    QTRY_VERIFY(box->isVisible());
    if (qtButton) {
      box->findChild<QPushButton*>(QStringLiteral("AboutQtButton"))->click();
    } else {
      box->button(QMessageBox::Ok)->click();
    }
    QTRY_VERIFY(box.isNull());
    // Lets anything still queued run before the list is read. This matters most for OK, where the
    // list must stay empty.
    QCoreApplication::processEvents();
    QCOMPARE(shownOver, qtButton ? QList<QWidget*>{form_} : QList<QWidget*>{});
  }

  void copyAllPutsTheFileLinesOnTheClipboard_data() { AddViewRows(); }

  // The clipboard text is the same from either view: all fifteen bases, even when only four are on
  // screen. Captions fill a column twelve characters wide, with bases below 10 indented by one
  // space, and the values start after it.
  void copyAllPutsTheFileLinesOnTheClipboard() {
    QFETCH(QString, view);
    Action(qPrintable(view))->trigger();
    SelectBase(16);
    QApplication::clipboard()->setText(QStringLiteral("fя"));
    TypeIntoInput(Key(Qt::Key_V, Qt::ControlModifier));
    // The clipboard still holds the pasted input. Clearing it makes sure that the text read back
    // was put there by the shortcut.
    QApplication::clipboard()->clear();
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);

    // "я" is 0xFF in Windows-1251 and counts 168: 15 * 16 + 168 = 408.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Число:      fя\n"
                            "Система:    16\n"
                            "            \n"
                            " 2 - я      110011000\n"
                            " 3 - я      120010\n"
                            " 4 - я      12120\n"
                            " 5 - я      3113\n"
                            " 6 - я      1520\n"
                            " 7 - я      1122\n"
                            " 8 - я      630\n"
                            " 9 - я      503\n"
                            "10 - я      408\n"
                            "11 - я      341\n"
                            "12 - я      2a0\n"
                            "13 - я      255\n"
                            "14 - я      212\n"
                            "15 - я      1c3\n"
                            "16 - я      198\n"));
  }

  // Every control of the form's description where the description puts
  // it, with its caption or its accessible name: left, top, width, height
  // of the fields, the selector and the warning line, left and top of the
  // captions (a caption may grow to the right to fit its text, and down to
  // put its text on its field's line).
  void geometryAsDesigned_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < kControlCount; ++i) {
      // Each row is named after its control, so a failure says which one is out of place.
      QTest::newRow(qPrintable(ToQString(kControls[i].name))) << static_cast<int>(i);
    }
  }

  void geometryAsDesigned() {
    QFETCH(int, index);
    const ControlEntry& entry = kControls[static_cast<std::size_t>(index)];
    const Rect& r = entry.rect;
    auto* widget = Find<QWidget>(ToQString(entry.name));
    QCOMPARE(widget->pos(), QPoint(r.x, r.y));
    // The warning line is a label too, but its text comes and goes while its box is fixed, so it
    // is checked by size like the fields. The other labels may grow, so only their position and
    // text are compared.
    if (auto* label = qobject_cast<QLabel*>(widget); label && entry.kind != ControlKind::Warning) {
      QCOMPARE(label->text(), ToQString(CaptionOf(entry)));
    } else {
      QCOMPARE(widget->size(), QSize(r.width, r.height));
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      QCOMPARE(edit->accessibleName(), ToQString(AccessibleNameOf(static_cast<std::size_t>(index))));
    }
  }

  void standardTextsAreRussian() {
    // The line edit's context menu and the message boxes' buttons.
    QVERIFY(QCoreApplication::translate("QLineEdit", "&Undo") != QLatin1String("&Undo"));
    QVERIFY(QCoreApplication::translate("QPlatformTheme", "&Yes") != QLatin1String("&Yes"));
  }
};

// Creates the QApplication, which must exist before any widget, and then runs the private slots in
// the order they are declared.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
