// Where the windows open on a screen: an owned window where it covers
// neither the main window nor another open owned window, wholly on the
// screen's work area (the taskbar left out), at whatever size the toolkit
// measures in. Every rectangle is a window's outer frame.
#pragma once

#include "geometry.h"

#include <span>
#include <vector>

namespace placement {

struct Size {
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(const Size&, const Size&) = default;
};

// Returns Window moved, and where it is larger than the work area made
// smaller, so that it lies wholly on Work: a main window restored where
// a larger scale factor would put it past the screen's bottom.
[[nodiscard]] Rect OnWorkArea(const Rect& window, const Rect& work) noexcept;

// An owned window that stands open: where it is, the size it opens at and
// the smallest it may be made.
struct OwnedWindow {
  Rect frame;
  Size preferred;
  Size minimum;
};

// Returns the frames of the owned windows Open (in the order they opened)
// and, last, of the one that opens now, at Preferred size beside Main. In
// order: beside Main (right, then left), beside an open owned window, below
// Main, then in the free area nearest Main; where nothing free holds it,
// at a smaller size down to Minimum in the largest free area; where even
// that fails, every owned window is laid out anew at one smaller share of
// its size, down to its minimum, so that none covers another; only then
// may the new one cover another owned window, never Main; and on a screen
// too small for even that, at Minimum where it covers Main least. Every
// frame lies on Work whenever its minimum fits there.
[[nodiscard]] std::vector<Rect> Opened(const Rect& work, const Rect& main, std::span<const OwnedWindow> open,
                                       Size preferred, Size minimum);

// Returns the frames of the owned windows Open once Main has moved or
// changed size: where none is covered by Main and all are on Work, as they
// are; else those that are placed anew around the others as Opened places
// a new one, or all laid out anew where that is what keeps them apart.
[[nodiscard]] std::vector<Rect> MovedAside(const Rect& work, const Rect& main, std::span<const OwnedWindow> open);

}  // namespace placement
