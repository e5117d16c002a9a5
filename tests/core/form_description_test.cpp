// The form both windows are built from, against the form as it was drawn:
// every control's name, kind, place, size and caption, the menus with their
// shortcuts, the base list and the paste rule. The windows' own tests
// check that what they show matches this description.
#include "form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies each UTF-16 unit into one char, so the text survives only where it is ASCII. That is
// enough for the control and item names it is given here for trace messages; a Cyrillic caption
// would come out garbled.
std::string Narrow(std::u16string_view text) { return {text.begin(), text.end()}; }

// One expected row, matched to the form's own table by position and not by name, so a control
// added to or moved in the form needs the same change at the same place in the table below.
struct Drawn {
  std::u16string_view name;
  ControlKind kind;
  Rect rect;
  // Compared with what CaptionOf returns, so for a result field it is the starting text "0", and
  // for an input or a list it is empty.
  std::u16string_view caption;
};

using K = ControlKind;

// In creation order: each caption right before the control it names.
const Drawn kDrawn[] = {
    {u"LabeledEdit1Label", K::Caption, {8, 96, 77, 13}, u"Введите число:"},
    {u"LabeledEdit1", K::Input, {8, 112, 145, 21}, u""},
    {u"Label1", K::Caption, {8, 24, 98, 13}, u"Выберите систему:"},
    {u"ComboBox1", K::BaseList, {8, 40, 145, 21}, u""},
    {u"Label7", K::Caption, {288, 8, 21, 13}, u"2 - я"},
    {u"Edit1", K::ResultField, {320, 8, 193, 21}, u"0"},
    {u"Label8", K::Caption, {288, 32, 21, 13}, u"3 - я"},
    {u"Edit2", K::ResultField, {320, 32, 193, 21}, u"0"},
    {u"Label9", K::Caption, {288, 56, 21, 13}, u"4 - я"},
    {u"Edit3", K::ResultField, {320, 56, 193, 21}, u"0"},
    {u"Label10", K::Caption, {288, 80, 21, 13}, u"5 - я"},
    {u"Edit4", K::ResultField, {320, 80, 193, 21}, u"0"},
    {u"Label11", K::Caption, {288, 105, 21, 13}, u"6 - я"},
    {u"Edit5", K::ResultField, {320, 104, 193, 21}, u"0"},
    {u"Label12", K::Caption, {288, 128, 21, 13}, u"7 - я"},
    {u"Edit6", K::ResultField, {320, 128, 193, 21}, u"0"},
    {u"Label13", K::Caption, {288, 152, 21, 13}, u"8 - я"},
    {u"Edit7", K::ResultField, {320, 152, 193, 21}, u"0"},
    {u"Label14", K::Caption, {288, 176, 21, 13}, u"9 - я"},
    {u"Edit8", K::ResultField, {320, 176, 193, 21}, u"0"},
    {u"Label15", K::Caption, {282, 200, 27, 13}, u"10 - я"},
    {u"Edit9", K::ResultField, {320, 200, 193, 21}, u"0"},
    {u"Label16", K::Caption, {282, 224, 27, 13}, u"11 - я"},
    {u"Edit10", K::ResultField, {320, 224, 193, 21}, u"0"},
    {u"Label17", K::Caption, {282, 248, 27, 13}, u"12 - я"},
    {u"Edit11", K::ResultField, {320, 248, 193, 21}, u"0"},
    {u"Label18", K::Caption, {282, 272, 27, 13}, u"13 - я"},
    {u"Edit12", K::ResultField, {320, 272, 193, 21}, u"0"},
    {u"Label19", K::Caption, {282, 296, 27, 13}, u"14 - я"},
    {u"Edit13", K::ResultField, {320, 296, 193, 21}, u"0"},
    {u"Label20", K::Caption, {282, 320, 27, 13}, u"15 - я"},
    {u"Edit14", K::ResultField, {320, 320, 193, 21}, u"0"},
    {u"Label21", K::Caption, {282, 344, 27, 13}, u"16 - я"},
    {u"Edit15", K::ResultField, {320, 344, 193, 21}, u"0"},
    {u"Label3", K::Caption, {8, 224, 21, 13}, u"2 - я"},
    {u"Edit16", K::ResultField, {40, 224, 193, 21}, u"0"},
    {u"Label4", K::Caption, {8, 256, 21, 13}, u"8 - я"},
    {u"Edit17", K::ResultField, {40, 256, 193, 21}, u"0"},
    {u"Label5", K::Caption, {2, 288, 27, 13}, u"10 - я"},
    {u"Edit18", K::ResultField, {40, 288, 193, 21}, u"0"},
    {u"Label6", K::Caption, {2, 320, 27, 13}, u"16 - я"},
    {u"Edit19", K::ResultField, {40, 320, 193, 21}, u"0"},
    {u"Label22", K::Warning, {8, 140, 225, 45}, u""},
    {u"Label2", K::Text, {8, 192, 159, 13}, u"Основные системы счисления:"},
};

TEST(FormDescriptionTest, HoldsEveryControlAsDrawn) {
  // An assertion and not an expectation, because the loop runs to kControlCount and would read
  // past the end of a shorter kDrawn.
  ASSERT_EQ(kControlCount, std::size(kDrawn));
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const ControlEntry& entry = kControls[i];
    const Drawn& drawn = kDrawn[i];
    SCOPED_TRACE(Narrow(drawn.name));
    EXPECT_EQ(entry.name, drawn.name);
    EXPECT_EQ(entry.kind, drawn.kind);
    EXPECT_EQ(entry.rect, drawn.rect);
    EXPECT_EQ(CaptionOf(entry), drawn.caption);
    // Looking a name up must lead back to the same row. This also keeps names unique, since one
    // name cannot give two indexes.
    EXPECT_EQ(ControlIndex(drawn.name), i);
  }
  // An unknown name gives the count, one past the last valid index, so a caller must compare the
  // result with kControlCount before indexing kControls.
  EXPECT_EQ(ControlIndex(u"Edit20"), kControlCount);
}

// The expected names follow from the creation order: Edit9 comes right after the caption "10 - я"
// and Edit17 after "8 - я". Label2 has a text of its own but is no field, so its accessible name
// is empty.
TEST(FormDescriptionTest, NamesEachFieldForAScreenReaderByItsCaption) {
  EXPECT_EQ(AccessibleNameOf(ControlIndex(u"LabeledEdit1")), u"Введите число:");
  EXPECT_EQ(AccessibleNameOf(ControlIndex(u"ComboBox1")), u"Выберите систему:");
  EXPECT_EQ(AccessibleNameOf(ControlIndex(u"Edit1")), u"2 - я");
  EXPECT_EQ(AccessibleNameOf(ControlIndex(u"Edit9")), u"10 - я");
  EXPECT_EQ(AccessibleNameOf(ControlIndex(u"Edit17")), u"8 - я");
  EXPECT_EQ(AccessibleNameOf(ControlIndex(u"Edit19")), u"16 - я");
  EXPECT_EQ(AccessibleNameOf(ControlIndex(u"Label2")), u"");
  // Each result field knows its number: Edit1 is 0, Edit19 is 18.
  EXPECT_EQ(kControls[FieldControlIndex(0)].name, u"Edit1");
  // Numbering runs on from the right column into the left one. Captions and fields alternate from
  // Edit1 at row 5, so field n stands at row 5 + 2n: field 15 is row 35, Edit16, and field 18 is
  // row 41, Edit19.
  EXPECT_EQ(kControls[FieldControlIndex(15)].name, u"Edit16");
  EXPECT_EQ(kControls[FieldControlIndex(18)].name, u"Edit19");
}

TEST(FormDescriptionTest, OpensAsDrawnWithTheBaseListOnTen) {
  EXPECT_EQ(kFormName, u"TForm1");
  EXPECT_EQ(kFormTitle, u"Радиксон");
  EXPECT_EQ(kFormLeft, 193);
  EXPECT_EQ(kFormTop, 108);
  // The width alone tells the two views apart. The left column ends at 40 + 193 = 233, inside 242,
  // while the right column's captions start at 282 and its fields end at 320 + 193 = 513, inside
  // 536. The height is one constant for both.
  EXPECT_EQ(LayoutOf(ViewMode::MainSystems).clientWidth, 242);
  EXPECT_EQ(LayoutOf(ViewMode::AllSystems).clientWidth, 536);
  EXPECT_EQ(kClientHeight, 367);

  std::vector<std::u16string> items;
  for (int index = 0; index < kBaseItemCount; ++index) items.push_back(BaseItemText(index));
  EXPECT_EQ(items, (std::vector<std::u16string>{u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"11",
                                                 u"12", u"13", u"14", u"15", u"16"}));
  // The list starts at base 2, so an index is the base less 2: base 10 is at index 8, and the last
  // index, 14, is base 16.
  EXPECT_EQ(BaseItemText(BaseListIndex(kDefaultBase)), u"10");
  EXPECT_EQ(BaseListIndex(kDefaultBase), 8);
  EXPECT_EQ(BaseAtListIndex(14), 16);
}

// An expected menu item. An empty text stands for a separator, an empty shortcut for an item
// without one, and viewGroup for an item whose check group is above zero.
struct DrawnItem {
  std::u16string_view name;
  std::u16string_view text;
  std::u16string_view shortcut;
  bool viewGroup;
};

TEST(FormDescriptionTest, MenusHoldTheirItemsInOrderWithTheirShortcuts) {
  EXPECT_EQ(kMenuBarName, u"MainMenu1");
  // Stops the test before the fixed indexes below could run past the menu table.
  ASSERT_EQ(std::size(kMenus), 3u);
  EXPECT_EQ(kMenus[0].name, u"N1");
  EXPECT_EQ(kMenus[0].text, u"Файл");
  EXPECT_EQ(kMenus[1].name, u"N3");
  EXPECT_EQ(kMenus[1].text, u"Вид");
  EXPECT_EQ(kMenus[2].name, u"N11");
  EXPECT_EQ(kMenus[2].text, u"Справка");
  const std::vector<std::vector<DrawnItem>> drawn = {
      {{u"N7", u"Сохранить результаты в файл", u"F5", false},
       {u"N8", u"Копировать результаты", u"Ctrl+Shift+C", false},
       {u"N6", u"", u"", false},
       {u"N2", u"Выход", u"F10", false}},
      {{u"N4", u"Основные системы счисления", u"F2", true},
       {u"N5", u"Все системы счисления", u"F3", true},
       {u"N9", u"", u"", false},
       {u"N10", u"Ход решения", u"F7", false},
       {u"N13", u"Вычисления", u"F8", false}},
      {{u"N12", u"О программе", u"", false}},
  };
  for (std::size_t menu = 0; menu < drawn.size(); ++menu) {
    // The counts must agree before the inner loop indexes both lists with the same i.
    ASSERT_EQ(kMenus[menu].items.size(), drawn[menu].size());
    for (std::size_t i = 0; i < drawn[menu].size(); ++i) {
      const MenuItem& item = kMenus[menu].items[i];
      SCOPED_TRACE(Narrow(drawn[menu][i].name));
      EXPECT_EQ(item.name, drawn[menu][i].name);
      EXPECT_EQ(item.text, drawn[menu][i].text);
      EXPECT_EQ(item.Separator(), drawn[menu][i].text.empty());
      EXPECT_EQ(ShortcutText(item.shortcut), drawn[menu][i].shortcut);
      EXPECT_EQ(item.checkGroup > 0, drawn[menu][i].viewGroup);
      // No access-key marker: the menu is reached by mouse, shortcut or menu key.
      EXPECT_EQ(item.text.find(u'&'), std::u16string_view::npos);
    }
  }
  // The loop shows only that both view items have some group above zero; this shows that it is the
  // same one.
  EXPECT_EQ(kMenus[1].items[0].checkGroup, kMenus[1].items[1].checkGroup);
  // The result is dereferenced without a check, so these commands must each have a menu item; if
  // one lost it, the test would break here instead of reporting a mismatch.
  EXPECT_EQ(ItemFor(Command::Save)->name, u"N7");
  EXPECT_EQ(ItemFor(Command::Exit)->name, u"N2");
  EXPECT_EQ(ItemFor(Command::AllSystems)->name, u"N5");
}

TEST(FormDescriptionTest, StepsWindowHoldsItsListAndChecksAboveItsText) {
  EXPECT_EQ(kStepsForm.title, u"Ход решения");
  ASSERT_EQ(kStepsControls.size(), 5u);
  EXPECT_EQ(kStepsControls[0].name, u"Label23");
  EXPECT_EQ(CaptionOf(kStepsControls[0]), u"Перевести в систему:");
  EXPECT_EQ(kStepsControls[1].name, u"ComboBox2");
  EXPECT_EQ(kStepsControls[1].kind, ControlKind::BaseList);
  EXPECT_EQ(kStepsControls[2].name, u"CheckBox1");
  EXPECT_EQ(CaptionOf(kStepsControls[2]), u"По схеме Горнера");
  EXPECT_EQ(kStepsControls[3].name, u"CheckBox2");
  EXPECT_EQ(CaptionOf(kStepsControls[3]), u"Словами");
  EXPECT_EQ(kStepsControls[4].name, u"RichEdit1");
  EXPECT_EQ(kStepsForm.firstBase, 2);
  EXPECT_EQ(ShortcutText(ShortcutOf(kStepsForm)), u"F7");
  // The text keeps 8 pixels to the right and bottom edges at any size.
  EXPECT_EQ(FilledRect(kStepsControls[4], 480, 367, kStepsForm.client), (Rect{8, 76, 464, 283}));
  EXPECT_EQ(FilledRect(kStepsControls[4], 600, 500, kStepsForm.client), (Rect{8, 76, 584, 416}));
  EXPECT_EQ(FilledRect(kStepsControls[1], 600, 500, kStepsForm.client), (Rect{8, 24, 145, 21}));
  // Horner's check box stands under the list.
  EXPECT_GE(kStepsControls[2].rect.y, kStepsControls[1].rect.y + kStepsControls[1].rect.height);
}

TEST(FormDescriptionTest, CalculatorWindowHoldsItsExpressionAboveItsText) {
  EXPECT_EQ(kCalculatorForm.title, u"Вычисления");
  ASSERT_EQ(kCalculatorControls.size(), 7u);
  EXPECT_EQ(kCalculatorControls[0].name, u"Label24");
  EXPECT_EQ(CaptionOf(kCalculatorControls[0]), u"Выражение:");
  EXPECT_EQ(kCalculatorControls[1].name, u"Edit20");
  EXPECT_EQ(kCalculatorControls[1].kind, ControlKind::Expression);
  EXPECT_EQ(CaptionOf(kCalculatorControls[2]), u"Ответ в системе:");
  EXPECT_EQ(kCalculatorControls[3].kind, ControlKind::BaseList);
  EXPECT_EQ(kCalculatorControls[4].name, u"CheckBox3");
  EXPECT_EQ(CaptionOf(kCalculatorControls[4]), u"Словами");
  // Made as small as it goes, the window still shows the whole check box.
  EXPECT_LE(kCalculatorControls[4].rect.x + kCalculatorControls[4].rect.width, kCalculatorForm.minimum.width - 8);
  EXPECT_EQ(kCalculatorControls[5].kind, ControlKind::Warning);
  EXPECT_EQ(kCalculatorControls[6].name, u"RichEdit2");
  EXPECT_EQ(kCalculatorForm.firstBase, 10);
  EXPECT_EQ(ShortcutText(ShortcutOf(kCalculatorForm)), u"F8");
  constexpr int w = kCalculatorForm.client.width;
  constexpr int h = kCalculatorForm.client.height;
  // The expression widens with the window, the text fills it, the list stays.
  EXPECT_EQ(FilledRect(kCalculatorControls[1], w + 100, h + 50, {w, h}), (Rect{8, 24, w + 84, 21}));
  EXPECT_EQ(FilledRect(kCalculatorControls[6], w + 100, h + 50, {w, h}), (Rect{8, 132, w + 84, h - 90}));
  EXPECT_EQ(FilledRect(kCalculatorControls[3], w + 100, h + 50, {w, h}), (Rect{8, 69, 145, 21}));
}

// Breaks are dropped and not turned into spaces, so digits on separate lines join into one number.
// CR and LF are each removed, paired or alone, and a paste of nothing but a break becomes empty.
TEST(FormDescriptionTest, APasteLosesItsLineBreaks) {
  EXPECT_EQ(SingleLine(u"12\r\n34\n5\r"), u"12345");
  EXPECT_EQ(SingleLine(u"ff"), u"ff");
  EXPECT_EQ(SingleLine(u"\n"), u"");
  // Other white space counts by the digit rule and stays.
  EXPECT_EQ(SingleLine(u"1\t2 3"), u"1\t2 3");
}

}  // namespace
