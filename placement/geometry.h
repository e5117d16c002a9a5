// A rectangle in pixels, as the form lays out its controls and as a screen
// holds its windows.
#pragma once

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  [[nodiscard]] constexpr int Right() const noexcept { return x + width; }
  [[nodiscard]] constexpr int Bottom() const noexcept { return y + height; }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Whether A and B share a pixel; rectangles that only touch do not.
[[nodiscard]] constexpr bool Overlap(const Rect& a, const Rect& b) noexcept {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// Whether Inner lies wholly within Outer.
[[nodiscard]] constexpr bool Inside(const Rect& inner, const Rect& outer) noexcept {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() && inner.Bottom() <= outer.Bottom();
}
