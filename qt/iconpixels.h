// The program's icon as pixels, made from its PNG renderings at build time
// (iconpixels.cpp): 16 to 64 pixels, what title bars and task bars draw.
#pragma once

#include <cstdint>
#include <span>

struct IconRendering {
  int size;  // in pixels, square
  // size × size pixels, row by row: premultiplied 0xAARRGGBB words.
  const std::uint32_t* pixels;
};

extern const std::span<const IconRendering> kIconRenderings;
