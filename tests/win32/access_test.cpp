// What a screen reader finds in the window under Wine, through the system's
// accessibility objects for its standard controls: the name, role and value
// of every shown control, and none of the hidden ones.
#include "form_helpers.h"

#include <oleacc.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// One child of the window's client area as accessibility tells of it.
struct Found {
  long role = 0;
  std::wstring name;
  std::wstring value;
  long state = 0;

  [[nodiscard]] bool Shown() const { return !(state & STATE_SYSTEM_INVISIBLE); }
};

// A field as a screen reader reads it: its name and its value.
struct Read {
  std::wstring name;
  std::wstring value;
  bool operator==(const Read&) const = default;
};

void PrintTo(const Read& read, std::ostream* out) { *out << testing::PrintToString(read.name + L" = " + read.value); }

struct Releaser {
  void operator()(IUnknown* object) const { object->Release(); }
};
using AccessiblePtr = std::unique_ptr<IAccessible, Releaser>;

AccessiblePtr ClientObject(HWND window) {
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&object)))) {
    return nullptr;
  }
  return AccessiblePtr(object);
}

// Returns Text as a string, freed; empty where the object gave none.
std::wstring Taken(BSTR text) {
  std::wstring taken = text != nullptr ? std::wstring(text, SysStringLen(text)) : L"";
  SysFreeString(text);
  return taken;
}

Found Describe(IAccessible& object) {
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  Found found;
  VARIANT role{};
  if (SUCCEEDED(object.get_accRole(self, &role)) && role.vt == VT_I4) found.role = role.lVal;
  BSTR text = nullptr;
  if (object.get_accName(self, &text) == S_OK) found.name = Taken(text);
  text = nullptr;
  if (object.get_accValue(self, &text) == S_OK) found.value = Taken(text);
  VARIANT state{};
  if (SUCCEEDED(object.get_accState(self, &state)) && state.vt == VT_I4) found.state = state.lVal;
  return found;
}

// Every child of the form's client object, in accessibility's order. Each
// child is a window object, which Wine 8 answers almost nothing about; its
// window's client object tells the name, role, value and state, as it does
// for a screen reader that asks the control itself.
std::vector<Found> ChildrenOf(HWND form) {
  std::vector<Found> children;
  const AccessiblePtr client = ClientObject(form);
  if (client == nullptr) {
    ADD_FAILURE() << "the window has no accessible client object";
    return children;
  }
  long count = 0;
  client->get_accChildCount(&count);
  std::vector<VARIANT> listed(static_cast<std::size_t>(count));
  long obtained = 0;
  EXPECT_TRUE(SUCCEEDED(AccessibleChildren(client.get(), 0, count, listed.data(), &obtained)));
  for (long i = 0; i < obtained; ++i) {
    VARIANT& child = listed[static_cast<std::size_t>(i)];
    HWND window = nullptr;
    IAccessible* asAccessible = nullptr;
    if (child.vt == VT_DISPATCH &&
        SUCCEEDED(child.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&asAccessible)))) {
      WindowFromAccessibleObject(asAccessible, &window);
      asAccessible->Release();
    }
    if (const AccessiblePtr control = ClientObject(window)) {
      children.push_back(Describe(*control));
    } else {
      ADD_FAILURE() << "child " << i << " has no window or no client object";
    }
    VariantClear(&child);
  }
  return children;
}

// The editable and read-only text a screen reader can reach: the shown
// text objects, in order.
std::vector<Read> ShownText(const std::vector<Found>& children) {
  std::vector<Read> read;
  for (const Found& child : children) {
    if (child.role == ROLE_SYSTEM_TEXT && child.Shown()) read.push_back({child.name, child.value});
  }
  return read;
}

class AccessTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    ChooseBase(16);
    Type(L"ff");
  }
};

TEST_F(AccessTest, NarrowViewNamesTheInputAndItsFourFields) {
  EXPECT_EQ(ShownText(ChildrenOf(form_)),
            (std::vector<Read>{{L"Введите число:", L"ff"},
                               {L"2 - я", L"11111111"},
                               {L"8 - я", L"377"},
                               {L"10 - я", L"255"},
                               {L"16 - я", L"ff"}}));
}

TEST_F(AccessTest, WideViewNamesEveryFieldAndHidesTheNarrowOnes) {
  Press(VK_F3);
  EXPECT_EQ(ShownText(ChildrenOf(form_)),
            (std::vector<Read>{{L"Введите число:", L"ff"}, {L"2 - я", L"11111111"}, {L"3 - я", L"100110"},
                               {L"4 - я", L"3333"},         {L"5 - я", L"2010"},     {L"6 - я", L"1103"},
                               {L"7 - я", L"513"},          {L"8 - я", L"377"},      {L"9 - я", L"313"},
                               {L"10 - я", L"255"},         {L"11 - я", L"212"},     {L"12 - я", L"193"},
                               {L"13 - я", L"168"},         {L"14 - я", L"143"},     {L"15 - я", L"120"},
                               {L"16 - я", L"ff"}}));
}

// A field the user cannot change says so, and only the input is editable.
TEST_F(AccessTest, ResultFieldsAreReadOnly) {
  for (const bool wide : {false, true}) {
    if (wide) Press(VK_F3);
    int editable = 0;
    for (const Found& child : ChildrenOf(form_)) {
      if (child.role != ROLE_SYSTEM_TEXT || !child.Shown()) continue;
      if (!(child.state & STATE_SYSTEM_READONLY)) {
        ++editable;
        EXPECT_EQ(child.name, L"Введите число:");
      }
    }
    EXPECT_EQ(editable, 1) << (wide ? "wide view" : "narrow view");
  }
}

// Windows names a combo box by the static text right before it and gives
// its choice as the value. Wine 8's own object for it is a plain client
// object named by its choice, with no value; the window gives the list
// both itself, so a screen reader hears the same on either.
TEST_F(AccessTest, BaseListIsNamedByItsCaptionAndTellsTheChoice) {
  const std::vector<Found> children = ChildrenOf(form_);
  const auto caption = std::find_if(children.begin(), children.end(),
                                    [](const Found& child) { return child.name == L"Выберите систему:"; });
  ASSERT_NE(caption, children.end());
  ASSERT_NE(caption + 1, children.end());
  EXPECT_TRUE(caption->Shown());
  const Found& list = *(caption + 1);
  EXPECT_TRUE(list.Shown());
  EXPECT_TRUE(list.state & STATE_SYSTEM_FOCUSABLE);
  EXPECT_EQ(list.name, L"Выберите систему:");
  EXPECT_EQ(list.value, L"16");
}

}  // namespace
