// The form's controls as the Win32 windows place them: child window ids and
// every rectangle at a given DPI, and for the resizable windows at a given
// size. Pure functions, which the windows apply at creation and on every
// new size or DPI.
#pragma once

#include "form.h"

#include <array>
#include <cstddef>
#include <vector>

// The child window id of control Index of kControls.
[[nodiscard]] constexpr int ControlId(std::size_t index) noexcept { return 1001 + static_cast<int>(index); }

inline constexpr int kInputId = ControlId(ControlIndex(u"LabeledEdit1"));
inline constexpr int kBaseListId = ControlId(ControlIndex(u"ComboBox1"));
inline constexpr int kWarningId = ControlId(ControlIndex(u"Label22"));
inline constexpr int kLabel2Id = ControlId(ControlIndex(u"Label2"));

// The child window id of result field Field (0 is Edit1).
[[nodiscard]] constexpr int FieldId(std::size_t field) noexcept { return ControlId(FieldControlIndex(field)); }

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

// The child window id of control Index of kStepsForm.
[[nodiscard]] constexpr int StepsControlId(std::size_t index) noexcept { return 2001 + static_cast<int>(index); }

// Returns the rectangle of every control of Form, in the same order, at Dpi
// in a client area of Width by Height pixels: as FilledRect has them at 96
// DPI, their margins to the right and bottom edges scaled.
[[nodiscard]] std::vector<Rect> ResizedLayoutFor(const OwnedForm& form, int width, int height, unsigned dpi);
