#include "placement.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace placement {

namespace {

bool CoversAny(const Rect& r, std::span<const Rect> obstacles) {
  return std::any_of(obstacles.begin(), obstacles.end(), [&r](const Rect& o) { return Overlap(r, o); });
}

// The gap between two rectangles, 0 where they touch or overlap: how far a
// window stands from the one it belongs beside.
long Distance(const Rect& a, const Rect& b) {
  const long dx = std::max({0, b.x - a.Right(), a.x - b.Right()});
  const long dy = std::max({0, b.y - a.Bottom(), a.y - b.Bottom()});
  return dx + dy;
}

long Area(const Rect& r) { return static_cast<long>(r.width) * r.height; }

// Moves Window's top edge into Work, keeping its left edge: a window that
// opens level with its neighbour but would pass the bottom goes up.
Rect LevelledIn(Rect window, const Rect& work) {
  window.y = std::max(std::min(window.y, work.Bottom() - window.height), work.y);
  return window;
}

Rect SquaredIn(Rect window, const Rect& work) {
  window.x = std::max(std::min(window.x, work.Right() - window.width), work.x);
  return LevelledIn(window, work);
}

// The first place beside a neighbour, in the order of Opened, where a
// window of Size is on Work and covers no obstacle.
std::optional<Rect> Beside(const Rect& work, const Rect& main, std::span<const Rect> open, Size size,
                           std::span<const Rect> obstacles) {
  std::vector<Rect> tried;
  const auto sides = [&](const Rect& n) {
    tried.push_back(LevelledIn({n.Right(), n.y, size.width, size.height}, work));
    tried.push_back(LevelledIn({n.x - size.width, n.y, size.width, size.height}, work));
  };
  sides(main);
  for (const Rect& o : open) sides(o);
  tried.push_back(SquaredIn({main.x, main.Bottom(), size.width, size.height}, work));
  for (const Rect& o : open) tried.push_back(SquaredIn({o.x, o.Bottom(), size.width, size.height}, work));
  for (const Rect& r : tried) {
    if (Inside(r, work) && !CoversAny(r, obstacles)) return r;
  }
  return std::nullopt;
}

// The free rectangles of Work between the obstacles, on the grid of their
// edges: with the few windows a screen holds, every candidate is cheap to
// try, and the largest of them is the largest free area.
std::vector<Rect> FreeAreas(const Rect& work, std::span<const Rect> obstacles) {
  std::vector<int> xs{work.x, work.Right()};
  std::vector<int> ys{work.y, work.Bottom()};
  for (const Rect& o : obstacles) {
    for (const int x : {o.x, o.Right()}) {
      if (x > work.x && x < work.Right()) xs.push_back(x);
    }
    for (const int y : {o.y, o.Bottom()}) {
      if (y > work.y && y < work.Bottom()) ys.push_back(y);
    }
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  std::vector<Rect> free;
  for (std::size_t l = 0; l < xs.size(); ++l) {
    for (std::size_t r = l + 1; r < xs.size(); ++r) {
      for (std::size_t t = 0; t < ys.size(); ++t) {
        for (std::size_t b = t + 1; b < ys.size(); ++b) {
          const Rect area{xs[l], ys[t], xs[r] - xs[l], ys[b] - ys[t]};
          if (!CoversAny(area, obstacles)) free.push_back(area);
        }
      }
    }
  }
  return free;
}

// Returns a window of Size inside Area, as near Main as the area lets it
// stand: level with Main's top, against the side that faces Main.
Rect NearMainWithin(const Rect& area, Size size, const Rect& main) {
  const int x = main.x >= area.Right() ? area.Right() - size.width : area.x;
  return {x, std::clamp(main.y, area.y, area.Bottom() - size.height), size.width, size.height};
}

// The best place in a free area: at Preferred size where some area holds
// it (the one nearest Main), else as large as the largest area allows, no
// smaller than Minimum.
std::optional<Rect> InFreeArea(const Rect& work, const Rect& main, std::span<const Rect> obstacles, Size preferred,
                               Size minimum) {
  const std::vector<Rect> free = FreeAreas(work, obstacles);
  std::optional<Rect> best;
  long bestDistance = 0;
  for (const Rect& area : free) {
    if (area.width < preferred.width || area.height < preferred.height) continue;
    const Rect r = NearMainWithin(area, preferred, main);
    const long d = Distance(r, main);
    if (!best || d < bestDistance) {
      best = r;
      bestDistance = d;
    }
  }
  if (best) return best;
  long bestArea = 0;
  for (const Rect& area : free) {
    if (area.width < minimum.width || area.height < minimum.height) continue;
    const Size size{std::min(preferred.width, area.width), std::min(preferred.height, area.height)};
    const Rect r = NearMainWithin(area, size, main);
    const long a = Area(r);
    const long d = Distance(r, main);
    if (!best || a > bestArea || (a == bestArea && d < bestDistance)) {
      best = r;
      bestArea = a;
      bestDistance = d;
    }
  }
  return best;
}

std::optional<Rect> Placed(const Rect& work, const Rect& main, std::span<const Rect> open, Size preferred,
                           Size minimum, std::span<const Rect> obstacles) {
  if (auto r = Beside(work, main, open, preferred, obstacles)) return r;
  return InFreeArea(work, main, obstacles, preferred, minimum);
}

Size Capped(Size size, const Rect& work) { return {std::min(size.width, work.width), std::min(size.height, work.height)}; }

// Places one window among fixed others: free of them all where it can be.
std::optional<Rect> PlacedFree(const Rect& work, const Rect& main, std::span<const Rect> others, Size preferred,
                               Size minimum) {
  std::vector<Rect> obstacles{main};
  obstacles.insert(obstacles.end(), others.begin(), others.end());
  return Placed(work, main, others, preferred, minimum, obstacles);
}

// Places one window that may cover the others but not Main.
Rect PlacedOverOthers(const Rect& work, const Rect& main, std::span<const Rect> others, Size preferred,
                      Size minimum) {
  const Rect mainOnly[] = {main};
  if (auto r = Placed(work, main, others, preferred, minimum, mainOnly)) return *r;
  // The screen cannot hold it beside Main even at its smallest: where it
  // covers Main least.
  std::optional<Rect> best;
  long least = 0;
  for (const Rect& r : {SquaredIn({main.Right(), main.y, minimum.width, minimum.height}, work),
                        SquaredIn({main.x - minimum.width, main.y, minimum.width, minimum.height}, work),
                        SquaredIn({main.x, main.Bottom(), minimum.width, minimum.height}, work)}) {
    const Rect common{std::max(r.x, main.x), std::max(r.y, main.y),
                      std::min(r.Right(), main.Right()) - std::max(r.x, main.x),
                      std::min(r.Bottom(), main.Bottom()) - std::max(r.y, main.y)};
    const long covered = common.width > 0 && common.height > 0 ? Area(common) : 0;
    if (!best || covered < least) {
      best = r;
      least = covered;
    }
  }
  return *best;
}

// The shares of its size, from whole down to its minimum, at which every
// window is tried when all are laid out anew.
constexpr int kShareSteps = 10;

Size Share(const OwnedWindow& w, int step) {
  return {w.minimum.width + (w.preferred.width - w.minimum.width) * step / kShareSteps,
          w.minimum.height + (w.preferred.height - w.minimum.height) * step / kShareSteps};
}

// Lays out all of Windows anew, one share of their size for all, the
// largest share at which none covers another or Main.
std::optional<std::vector<Rect>> LaidOutApart(const Rect& work, const Rect& main,
                                              std::span<const OwnedWindow> windows) {
  for (int step = kShareSteps; step >= 0; --step) {
    std::vector<Rect> frames;
    for (const OwnedWindow& w : windows) {
      const Size size = Capped(Share(w, step), work);
      const auto r = PlacedFree(work, main, frames, size, size);
      if (!r) break;
      frames.push_back(*r);
    }
    if (frames.size() == windows.size()) return frames;
  }
  return std::nullopt;
}

std::vector<Rect> FramesOf(std::span<const OwnedWindow> windows) {
  std::vector<Rect> frames;
  for (const OwnedWindow& w : windows) frames.push_back(w.frame);
  return frames;
}

}  // namespace

Rect OnWorkArea(const Rect& window, const Rect& work) noexcept {
  Rect r = window;
  r.width = std::min(r.width, work.width);
  r.height = std::min(r.height, work.height);
  return SquaredIn(r, work);
}

std::vector<Rect> Opened(const Rect& work, const Rect& main, std::span<const OwnedWindow> open, Size preferred,
                         Size minimum) {
  preferred = Capped(preferred, work);
  minimum = {std::min(minimum.width, preferred.width), std::min(minimum.height, preferred.height)};
  std::vector<Rect> frames = FramesOf(open);
  if (auto r = PlacedFree(work, main, frames, preferred, minimum)) {
    frames.push_back(*r);
    return frames;
  }
  std::vector<OwnedWindow> all(open.begin(), open.end());
  all.push_back({{}, preferred, minimum});
  if (auto apart = LaidOutApart(work, main, all)) return *apart;
  frames.push_back(PlacedOverOthers(work, main, FramesOf(open), preferred, minimum));
  return frames;
}

std::vector<Rect> MovedAside(const Rect& work, const Rect& main, std::span<const OwnedWindow> open) {
  std::vector<Rect> frames = FramesOf(open);
  const auto misplaced = [&](const Rect& r) { return Overlap(r, main) || !Inside(r, work); };
  if (std::none_of(frames.begin(), frames.end(), misplaced)) return frames;
  // First those Main now covers, each placed anew around the others.
  std::vector<Rect> moved = frames;
  bool apart = true;
  for (std::size_t i = 0; i < moved.size() && apart; ++i) {
    if (!misplaced(moved[i])) continue;
    std::vector<Rect> others;
    for (std::size_t j = 0; j < moved.size(); ++j) {
      if (j != i) others.push_back(moved[j]);
    }
    const Size size = Capped({moved[i].width, moved[i].height}, work);
    if (auto r = PlacedFree(work, main, others, size, open[i].minimum)) {
      moved[i] = *r;
    } else {
      apart = false;
    }
  }
  if (apart) return moved;
  if (auto all = LaidOutApart(work, main, open)) return *all;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (!misplaced(frames[i])) continue;
    std::vector<Rect> others;
    for (std::size_t j = 0; j < frames.size(); ++j) {
      if (j != i) others.push_back(frames[j]);
    }
    const Size size = Capped({frames[i].width, frames[i].height}, work);
    frames[i] = PlacedOverOthers(work, main, others, size, open[i].minimum);
  }
  return frames;
}

}  // namespace placement
