// The controls of the Win32 window, in the order they are created, and
// where each sits at a given DPI. Plain C++, so the geometry is one pure
// function that the window applies at creation and on every DPI change.
#pragma once

#include "conversion.h"

#include <array>
#include <cstddef>
#include <string_view>

enum class ControlKind {
  Caption,      // a static text naming the control created after it
  Text,         // a static text of its own (Label2)
  Warning,      // the red, word-wrapped warning line (Label22)
  Input,        // the editable number (LabeledEdit1)
  BaseList,     // the drop-down list of bases (ComboBox1)
  ResultField,  // a read-only result field (Edit1 to Edit19)
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct ControlSpec {
  std::wstring_view name;  // as the form names it: Edit7, Label11, ComboBox1
  int id;                  // the child window id
  ControlKind kind;
  Rect rect;               // client pixels at 96 DPI
  // For a result field: its number less one (0 is Edit1). For a base
  // caption: the field it names. Otherwise -1.
  int field = -1;
};

inline constexpr int kInputId = 1001;
inline constexpr int kBaseListId = 1002;
inline constexpr int kWarningId = 1222;
inline constexpr int kLabel2Id = 1202;
// Edit1 is kFirstFieldId, Edit19 kFirstFieldId + 18.
inline constexpr int kFirstFieldId = 1101;

inline constexpr std::size_t kControlCount = 45;

// Every control in creation order, which is also the Tab order and the
// order in which accessibility finds a field's name: each caption comes
// right before its field, and the fields come in the Tab order LabeledEdit1,
// ComboBox1, Edit1 to Edit19.
extern const std::array<ControlSpec, kControlCount> kControls;

// Returns the 96-DPI length Value at Dpi, rounded to the nearest pixel as
// MulDiv rounds.
[[nodiscard]] constexpr int ScaleForDpi(int value, unsigned dpi) noexcept {
  const long long scaled = 2LL * value * dpi;
  return static_cast<int>(scaled >= 0 ? (scaled + 96) / 192 : -((-scaled + 96) / 192));
}

// Returns Rect at Dpi: every edge scaled from 96 DPI.
[[nodiscard]] constexpr Rect ScaleForDpi(const Rect& rect, unsigned dpi) noexcept {
  return {ScaleForDpi(rect.x, dpi), ScaleForDpi(rect.y, dpi), ScaleForDpi(rect.width, dpi),
          ScaleForDpi(rect.height, dpi)};
}

// Returns the rectangle of every control of kControls at Dpi, in the same
// order.
[[nodiscard]] std::array<Rect, kControlCount> LayoutFor(unsigned dpi) noexcept;

// Returns the index in kControls of the control named Name, or kControlCount.
[[nodiscard]] std::size_t ControlIndex(std::wstring_view name) noexcept;

// The font's height in pixels at 96 DPI (negative: the character height,
// without the internal leading), and the height of a line of the base list.
inline constexpr int kFontHeight = -11;
inline constexpr int kListItemHeight = 13;
