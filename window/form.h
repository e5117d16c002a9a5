// The main window as one description that both editions build their window
// from: its title and place, every control in creation order with its name,
// kind, rectangle and caption, the menus with their items and shortcuts, the
// base list and the rule for what a paste may bring. A control or a menu
// item added here appears in both windows; nothing of the form is written
// again in either of them.
#pragma once

#include "display.h"
#include "geometry.h"
#include "placement.h"
#include "texts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The names here and those made from them are the form's own, as it was
// drawn, and stay as they are, whatever the rest of the code is called: the
// form's (TForm1), its controls' (LabeledEdit1, ComboBox1, Edit1, the
// controls' object names in Qt), its menu items' (N7), the handlers named
// after them (N2Click, LabeledEdit1Change) and SourceBase, the base the
// input is read in.
inline constexpr std::u16string_view kFormName = u"TForm1";
inline constexpr std::u16string_view kFormTitle = texts::kProgramName;
// Where the window opens, as the form was drawn: not centred.
inline constexpr int kFormLeft = 193;
inline constexpr int kFormTop = 108;

// The font's character height in pixels at 96 DPI, and the height of a line
// of the open base list.
inline constexpr int kFontPixelHeight = 11;
inline constexpr int kListItemHeight = 13;

enum class ControlKind {
  Caption,      // a static text naming the control created right after it
  Text,         // a static text of its own (Label2)
  Warning,      // the red, word-wrapped warning line (Label22)
  Input,        // the editable number (LabeledEdit1)
  BaseList,     // a drop-down list of the bases 2 to 16 (ComboBox1, ComboBox2)
  ResultField,  // a read-only result field (Edit1 to Edit19)
  StepsText,    // the read-only, scrolling rich text of worked steps (RichEdit1, RichEdit2)
  CheckBox,     // a two-state check box with its own caption (CheckBox1, CheckBox2)
  Expression,   // the editable expression of the calculations (Edit20)
  ChoiceList,   // a drop-down list of named choices (ComboBox4, ComboBox5)
};

// Whether a control of Kind is a drop-down list, closed to one row.
[[nodiscard]] constexpr bool IsDropDown(ControlKind kind) noexcept {
  return kind == ControlKind::BaseList || kind == ControlKind::ChoiceList;
}

struct ControlEntry {
  std::u16string_view name;  // Edit7, Label11, ComboBox1
  ControlKind kind = ControlKind::Text;
  Rect rect;                 // client pixels at 96 DPI
  // For a result field: its number less one (0 is Edit1). For a base
  // caption: the field it names. Otherwise -1.
  int field = -1;
  // The text it starts with, where that is fixed; a base caption's comes
  // from its field's base (CaptionOf).
  std::u16string_view caption = {};
  // Whether it grows with a resizable window: its right and bottom edges
  // keep their distance from the window's.
  bool fills = false;
  // Whether it grows in width alone: its right edge keeps its distance.
  bool widens = false;
  // For a list of choices: the items it starts with, the first chosen.
  std::span<const std::u16string_view> items = {};
};

inline constexpr std::size_t kControlCount = 44;

namespace form_detail {

inline constexpr int kRowStep = 24;
inline constexpr std::u16string_view kRightCaptionNames[kRightFieldCount] = {
    u"Label7",  u"Label8",  u"Label9",  u"Label10", u"Label11", u"Label12", u"Label13", u"Label14",
    u"Label15", u"Label16", u"Label17", u"Label18", u"Label19", u"Label20", u"Label21"};
inline constexpr std::u16string_view kRightFieldNames[kRightFieldCount] = {
    u"Edit1", u"Edit2",  u"Edit3",  u"Edit4",  u"Edit5",  u"Edit6",  u"Edit7", u"Edit8",
    u"Edit9", u"Edit10", u"Edit11", u"Edit12", u"Edit13", u"Edit14", u"Edit15"};
inline constexpr std::u16string_view kFieldStartText = u"0";

// The right column: one row per base, the caption of bases 10 to 16 wider
// and further left for its second digit.
constexpr ControlEntry RightCaption(int row) {
  const bool twoDigits = row + kMinRadix >= 10;
  // Label11 sits one pixel lower than its row, as the form was drawn.
  const int y = row == 4 ? 105 : 8 + kRowStep * row;
  return {kRightCaptionNames[row], ControlKind::Caption, {twoDigits ? 282 : 288, y, twoDigits ? 27 : 21, 13}, row};
}

constexpr ControlEntry RightField(int row) {
  return {kRightFieldNames[row], ControlKind::ResultField, {320, 8 + kRowStep * row, 193, 21}, row,
          kFieldStartText};
}

}  // namespace form_detail

// Every control in creation order, which is also the Tab order and the
// order in which accessibility finds a field's name: each caption comes
// right before the control it names, and the focusable controls come in the
// Tab order LabeledEdit1, ComboBox1, Edit1 to Edit19.
inline constexpr std::array<ControlEntry, kControlCount> kControls = [] {
  using namespace form_detail;
  std::array<ControlEntry, kControlCount> controls{{
      {u"LabeledEdit1Label", ControlKind::Caption, {8, 96, 77, 13}, -1, texts::kEnterNumber},
      {u"LabeledEdit1", ControlKind::Input, {8, 112, 145, 21}},
      {u"Label1", ControlKind::Caption, {8, 24, 98, 13}, -1, texts::kChooseBase},
      {u"ComboBox1", ControlKind::BaseList, {8, 40, 145, 21}},
  }};
  std::size_t next = 4;
  for (int row = 0; row < static_cast<int>(kRightFieldCount); ++row) {
    controls[next++] = RightCaption(row);
    controls[next++] = RightField(row);
  }
  const ControlEntry left[] = {
      {u"Label3", ControlKind::Caption, {8, 224, 21, 13}, 15},
      {u"Edit16", ControlKind::ResultField, {40, 224, 193, 21}, 15, kFieldStartText},
      {u"Label4", ControlKind::Caption, {8, 256, 21, 13}, 16},
      {u"Edit17", ControlKind::ResultField, {40, 256, 193, 21}, 16, kFieldStartText},
      {u"Label5", ControlKind::Caption, {2, 288, 27, 13}, 17},
      {u"Edit18", ControlKind::ResultField, {40, 288, 193, 21}, 17, kFieldStartText},
      {u"Label6", ControlKind::Caption, {2, 320, 27, 13}, 18},
      {u"Edit19", ControlKind::ResultField, {40, 320, 193, 21}, 18, kFieldStartText},
      {u"Label22", ControlKind::Warning, {8, 140, 225, 45}},
      {u"Label2", ControlKind::Text, {8, 192, 159, 13}, -1, texts::kMainSystemsCaption},
  };
  for (const ControlEntry& entry : left) controls[next++] = entry;
  // A table longer than its entries would make a control with no name;
  // this stops the build instead.
  if (next != kControlCount) throw "kControlCount does not match the table";
  return controls;
}();

// Returns the index in Controls of the control named Name, or the size of
// Controls.
[[nodiscard]] constexpr std::size_t ControlIndex(std::span<const ControlEntry> controls,
                                                 std::u16string_view name) noexcept {
  const auto found =
      std::find_if(controls.begin(), controls.end(), [name](const ControlEntry& entry) { return entry.name == name; });
  return static_cast<std::size_t>(found - controls.begin());
}

// Returns the index in kControls of the control named Name, or kControlCount.
[[nodiscard]] constexpr std::size_t ControlIndex(std::u16string_view name) noexcept {
  return ControlIndex(kControls, name);
}

// Returns the index in kControls of result field Field (0 is Edit1).
[[nodiscard]] constexpr std::size_t FieldControlIndex(std::size_t field) noexcept {
  const auto found = std::find_if(kControls.begin(), kControls.end(), [field](const ControlEntry& entry) {
    return entry.kind == ControlKind::ResultField && entry.field == static_cast<int>(field);
  });
  return static_cast<std::size_t>(found - kControls.begin());
}

// Whether Entry is the caption of a result field.
[[nodiscard]] constexpr bool IsBaseCaption(const ControlEntry& entry) noexcept {
  return entry.kind == ControlKind::Caption && entry.field >= 0;
}

// Returns the text Entry starts with: its fixed caption, or "2 - я" for the
// caption of a field of base 2.
[[nodiscard]] std::u16string CaptionOf(const ControlEntry& entry);

// Returns the name a screen reader gives control Index of Controls: an
// input, an expression, a list or a field is named by the caption made
// right before it; other controls have none of their own.
[[nodiscard]] std::u16string AccessibleNameOf(std::span<const ControlEntry> controls, std::size_t index);
// The same for control Index of kControls.
[[nodiscard]] std::u16string AccessibleNameOf(std::size_t index);

// The base list: the bases 2 to 16 in order, on 10 at start; the list of
// the answer's base of the calculations goes on to 256, their own range.
inline constexpr Radix kDefaultBase = 10;
inline constexpr int kBaseItemCount = static_cast<int>(kRadixCount);
inline constexpr Radix kAnswerLastBase = numeral::kCalculationBases.greatest;
// The items of a list of the bases from 2 to LastBase.
[[nodiscard]] constexpr int BaseItemCount(Radix lastBase) noexcept { return lastBase - kMinRadix + 1; }

[[nodiscard]] constexpr int BaseListIndex(Radix base) noexcept { return base - kMinRadix; }
[[nodiscard]] constexpr Radix BaseAtListIndex(int index) noexcept { return static_cast<Radix>(kMinRadix + index); }
// Returns the text of the list's item Index: "2" to "16".
[[nodiscard]] std::u16string BaseItemText(int index);

// What the window does when a menu item is chosen. Count stays last: it
// sizes the windows' tables of commands.
enum class Command { None, Save, Copy, Exit, MainSystems, AllSystems, ShowSteps, ShowCalculator, ShowCodes, About, Count };
inline constexpr std::size_t kCommandCount = static_cast<std::size_t>(Command::Count);

// A menu shortcut: a function key, or a letter with modifiers.
struct Shortcut {
  int functionKey = 0;  // 1 to 12 for F1 to F12, 0 for a letter
  char16_t letter = 0;  // 'A' to 'Z'
  bool ctrl = false;
  bool shift = false;

  [[nodiscard]] constexpr bool Empty() const noexcept { return functionKey == 0 && letter == 0; }

  friend constexpr bool operator==(const Shortcut&, const Shortcut&) = default;
};

// Returns Shortcut as both toolkits write it: "F5", "Ctrl+Shift+C"; empty
// for none.
[[nodiscard]] std::u16string ShortcutText(Shortcut shortcut);

struct MenuItem {
  std::u16string_view name;  // N7; a separator has a name too (N6)
  std::u16string_view text;  // empty for a separator
  Command command = Command::None;
  Shortcut shortcut = {};
  // Items of one group above 0 carry one radio check mark among them.
  int checkGroup = 0;

  [[nodiscard]] constexpr bool Separator() const noexcept { return text.empty(); }
};

struct MenuEntry {
  std::u16string_view name;  // N1
  std::u16string_view text;
  std::span<const MenuItem> items;
};

inline constexpr std::u16string_view kMenuBarName = u"MainMenu1";

namespace form_detail {

inline constexpr int kViewGroup = 1;
inline constexpr MenuItem kFileItems[] = {
    {u"N7", texts::kSaveCommand, Command::Save, {5}},
    {u"N8", texts::kCopyCommand, Command::Copy, {0, u'C', true, true}},
    {u"N6", {}},
    {u"N2", texts::kExitCommand, Command::Exit, {10}},
};
inline constexpr MenuItem kViewItems[] = {
    {u"N4", texts::kMainSystemsCommand, Command::MainSystems, {2}, kViewGroup},
    {u"N5", texts::kAllSystemsCommand, Command::AllSystems, {3}, kViewGroup},
    {u"N9", {}},
    {u"N10", texts::kStepsCommand, Command::ShowSteps, {7}},
    {u"N13", texts::kCalculatorCommand, Command::ShowCalculator, {8}},
    {u"N14", texts::kCodesCommand, Command::ShowCodes, {9}},
};
// No shortcut: F1 stays free for a window's help of its own (kHelpKey).
inline constexpr MenuItem kHelpItems[] = {
    {u"N12", texts::kAboutCommand, Command::About},
};

}  // namespace form_detail

// The menu bar, left to right; no caption carries an access-key marker.
inline constexpr MenuEntry kMenus[] = {
    {u"N1", texts::kFileMenu, form_detail::kFileItems},
    {u"N3", texts::kViewMenu, form_detail::kViewItems},
    {u"N11", texts::kHelpMenu, form_detail::kHelpItems},
};

// Returns the item that runs Command, or nullptr.
[[nodiscard]] constexpr const MenuItem* ItemFor(Command command) noexcept {
  for (const MenuEntry& menu : kMenus) {
    for (const MenuItem& item : menu.items) {
      if (item.command == command) return &item;
    }
  }
  return nullptr;
}

// The main window's commands whose keys act in the windows it owns as well,
// as users expect of windows of one program: save the results, the steps,
// the calculations, the codes, quit.
inline constexpr Command kOwnedWindowCommands[] = {Command::Save, Command::ShowSteps, Command::ShowCalculator,
                                                   Command::ShowCodes, Command::Exit};

// Whether a character of a paste is kept out of the one-line number: line
// breaks are dropped, so a number copied with its line end, or across lines,
// arrives whole.
[[nodiscard]] constexpr bool DroppedFromInput(char16_t c) noexcept { return c == u'\r' || c == u'\n'; }

// Returns Text without the characters a paste may not bring.
[[nodiscard]] std::u16string SingleLine(std::u16string_view text);

// A window's short help: the key that shows it, its title and its text;
// a window without one has no key.
struct FormHelp {
  Shortcut key = {};
  std::u16string_view title = {};
  std::u16string_view text = {};
};

// The key of a window's help, F1, as in every program; no menu item takes
// it (the main window's F1 stays free).
inline constexpr Shortcut kHelpKey{1};

// Whether a menu item has the shortcut Key.
[[nodiscard]] constexpr bool MenuHasShortcut(Shortcut key) noexcept {
  for (const MenuEntry& menu : kMenus) {
    for (const MenuItem& item : menu.items) {
      if (item.shortcut == key) return true;
    }
  }
  return false;
}
static_assert(!MenuHasShortcut(kHelpKey));

// A width and a height in pixels, here at 96 DPI: the one size the
// placement rule measures windows in.
using Size = placement::Size;

// A window the main window owns, as both editions make it: owned, not
// modal, resizable, its controls placed by FilledRect.
struct OwnedForm {
  // Its form's name (the Qt object's, the Win32 class's) and its title.
  std::u16string_view name;
  std::u16string_view title;
  // Its client size when it first opens, and the smallest it can be made.
  Size client;
  Size minimum;
  // The menu command that opens it; the command's item holds its shortcut.
  Command opens = Command::None;
  // Its controls in creation order, which is the Tab order.
  std::span<const ControlEntry> controls;
  // The control that has the focus when it opens.
  std::size_t focus = 0;
  // The base its list is on when it first opens, and the last it lists.
  Radix firstBase = kDefaultBase;
  Radix lastBase = kMaxRadix;
  // What its help key shows, where it has one.
  FormHelp help = {};
};

// Returns the key that opens Form: the shortcut of its menu item.
[[nodiscard]] constexpr Shortcut ShortcutOf(const OwnedForm& form) noexcept {
  const MenuItem* item = ItemFor(form.opens);
  return item != nullptr ? item->shortcut : Shortcut{};
}

namespace form_detail {

// Wide enough for the widest line drawn, 64 binary digits with their
// index, in the Qt edition's 13-pixel text beside a scroll bar.
inline constexpr Size kStepsClient{540, 367};
inline constexpr Size kCalculatorClient{520, 400};
// Wide enough for the widest column of a sum, 32 bits of a 64-bit width
// in their groups of four, beside its sign.
inline constexpr Size kCodesClient{540, 420};

}  // namespace form_detail

// The window of the steps ("Ход решения"): its text fills what the list
// and the check boxes leave.
inline constexpr std::array<ControlEntry, 5> kStepsControls{{
    {u"Label23", ControlKind::Caption, {8, 8, 121, 13}, -1, texts::kStepsTarget},
    {u"ComboBox2", ControlKind::BaseList, {8, 24, 145, 21}},
    {u"CheckBox1", ControlKind::CheckBox, {8, 52, 160, 17}, -1, texts::kHornerCheck},
    {u"CheckBox2", ControlKind::CheckBox, {176, 52, 120, 17}, -1, texts::kWordsCheck},
    {u"RichEdit1", ControlKind::StepsText,
     {8, 76, form_detail::kStepsClient.width - 16, form_detail::kStepsClient.height - 84}, -1, {}, true},
}};

// The window of calculations ("Вычисления"): the expression widens with
// it, its text fills what the rest leaves.
inline constexpr std::array<ControlEntry, 7> kCalculatorControls{{
    {u"Label24", ControlKind::Caption, {8, 8, 121, 13}, -1, texts::kExpressionCaption},
    {u"Edit20", ControlKind::Expression, {8, 24, form_detail::kCalculatorClient.width - 16, 21}, -1, {}, false, true},
    {u"Label25", ControlKind::Caption, {8, 53, 121, 13}, -1, texts::kAnswerBaseCaption},
    {u"ComboBox3", ControlKind::BaseList, {8, 69, 145, 21}},
    {u"CheckBox3", ControlKind::CheckBox, {160, 71, 90, 17}, -1, texts::kWordsCheck},
    {u"Label26", ControlKind::Warning, {8, 98, form_detail::kCalculatorClient.width - 16, 30}, -1, {}, false, true},
    {u"RichEdit2", ControlKind::StepsText,
     {8, 132, form_detail::kCalculatorClient.width - 16, form_detail::kCalculatorClient.height - 140}, -1, {}, true},
}};

// The window of the codes of numbers ("Коды"): the kind and its width
// side by side, the input widening under them with «Словами» beside its
// caption, the warning line across the window under it, three lines high
// for the longest refusal in the smallest window, and the worked text
// filling the rest. The width list starts with the integers' widths, as
// the kind list starts on them.
inline constexpr std::array<ControlEntry, 9> kCodesControls{{
    {u"Label27", ControlKind::Caption, {8, 8, 121, 13}, -1, texts::kCodesKindCaption},
    {u"ComboBox4", ControlKind::ChoiceList, {8, 24, 145, 21}, -1, {}, false, false, texts::kCodesKinds},
    {u"Label28", ControlKind::Caption, {160, 8, 121, 13}, -1, texts::kCodesWidthCaption},
    {u"ComboBox5", ControlKind::ChoiceList, {160, 24, 145, 21}, -1, {}, false, false, texts::kCodesIntegerWidths},
    {u"Label29", ControlKind::Caption, {8, 53, 145, 13}, -1, texts::kCodesInputCaption},
    {u"Edit21", ControlKind::Input, {8, 69, form_detail::kCodesClient.width - 16, 21}, -1, {}, false, true},
    {u"CheckBox4", ControlKind::CheckBox, {160, 51, 90, 17}, -1, texts::kWordsCheck},
    {u"Label30", ControlKind::Warning, {8, 96, form_detail::kCodesClient.width - 16, 42}, -1, {}, false, true},
    {u"RichEdit3", ControlKind::StepsText,
     {8, 142, form_detail::kCodesClient.width - 16, form_detail::kCodesClient.height - 150}, -1, {}, true},
}};

// The windows as both editions make them. The smallest window of
// calculations holds the captions, the list with «Словами» beside it and a
// few lines of the text, and no more: at 1024 by 768 it still stands
// beside the main window in its wide view.
inline constexpr OwnedForm kStepsForm{.name = u"TStepsForm", .title = texts::kStepsTitle,
                                      .client = form_detail::kStepsClient, .minimum = {240, 160},
                                      .opens = Command::ShowSteps, .controls = kStepsControls,
                                      .focus = ControlIndex(kStepsControls, u"ComboBox2"), .firstBase = 2};
inline constexpr OwnedForm kCalculatorForm{.name = u"TCalcForm", .title = texts::kCalculatorTitle,
                                           .client = form_detail::kCalculatorClient, .minimum = {258, 220},
                                           .opens = Command::ShowCalculator, .controls = kCalculatorControls,
                                           .focus = ControlIndex(kCalculatorControls, u"Edit20"), .firstBase = 10,
                                           .lastBase = kAnswerLastBase,
                                           .help = {kHelpKey, texts::kCalcHelpTitle, texts::kCalcHelp}};

// The smallest window of codes still holds both lists side by side.
inline constexpr OwnedForm kCodesForm{.name = u"TCodesForm", .title = texts::kCodesTitle,
                                      .client = form_detail::kCodesClient, .minimum = {320, 220},
                                      .opens = Command::ShowCodes, .controls = kCodesControls,
                                      .focus = ControlIndex(kCodesControls, u"Edit21")};

// Every window the main window owns, in the order of their menu items.
inline constexpr const OwnedForm* kOwnedForms[] = {&kStepsForm, &kCalculatorForm, &kCodesForm};

static_assert(kStepsForm.focus < kStepsControls.size() && kCalculatorForm.focus < kCalculatorControls.size() &&
              kCodesForm.focus < kCodesControls.size());

// Returns the rectangle of a control of a resizable window designed at
// Design, at a client size of Width by Height (all at 96 DPI): one that
// fills keeps its margins to the right and bottom edges, one that widens
// its margin to the right edge, the others stay as they are.
[[nodiscard]] constexpr Rect FilledRect(const ControlEntry& entry, int width, int height, Size design) noexcept {
  if (entry.fills) {
    return {entry.rect.x, entry.rect.y, width - (design.width - entry.rect.width),
            height - (design.height - entry.rect.height)};
  }
  if (entry.widens) return {entry.rect.x, entry.rect.y, width - (design.width - entry.rect.width), entry.rect.height};
  return entry.rect;
}
