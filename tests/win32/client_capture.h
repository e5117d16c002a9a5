// The form's client area as the screen shows it, for the tests that look
// at pixels: where text lines up, what colour it is drawn in.
#pragma once

#include "layout.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// The form's client area as the screen shows it, in its own pixels.
class ClientCapture {
 public:
  explicit ClientCapture(HWND form) {
    RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT client{};
    GetClientRect(form, &client);
    const SIZE size{client.right, client.bottom};
    width_ = size.cx;
    pixels_.resize(static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;  // rows top down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC window = GetDC(form);
    HDC memory = CreateCompatibleDC(window);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(window, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, size.cx, size.cy, window, 0, 0, SRCCOPY);
    GdiFlush();
    std::copy_n(static_cast<const std::uint32_t*>(bits), pixels_.size(), pixels_.begin());
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(form, window);
  }

  // Returns the pixel at X, Y as 0xRRGGBB.
  [[nodiscard]] std::uint32_t At(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y * width_ + x)] & 0xffffff;
  }

  // Returns the lowest row of Rect that holds a dark pixel, or -1: for
  // digits and for "- я", which have no descenders, the row just above the
  // baseline.
  [[nodiscard]] int LowestInkRow(const Rect& rect) const {
    for (int y = rect.y + rect.height - 1; y >= rect.y; --y) {
      for (int x = rect.x; x < rect.x + rect.width; ++x) {
        const std::uint32_t pixel = At(x, y);
        const unsigned red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff, blue = pixel & 0xff;
        if (red * 299 + green * 587 + blue * 114 < 128 * 1000) return y;
      }
    }
    return -1;
  }

  [[nodiscard]] int Width() const { return width_; }
  [[nodiscard]] int Height() const { return width_ == 0 ? 0 : static_cast<int>(pixels_.size()) / width_; }

  // Writes the capture to Path as a 24-bit BMP, which any viewer opens.
  bool SaveBmp(const std::string& path) const {
    const int rowBytes = (Width() * 3 + 3) / 4 * 4;
    const auto imageBytes = static_cast<std::uint32_t>(rowBytes * Height());
    BITMAPFILEHEADER file{};
    file.bfType = 0x4d42;  // "BM"
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + imageBytes;
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = Width();
    info.biHeight = -Height();  // rows top down
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = imageBytes;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info), sizeof info);
    std::vector<char> row(static_cast<std::size_t>(rowBytes));
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) {
        const std::uint32_t pixel = At(x, y);
        row[static_cast<std::size_t>(3 * x)] = static_cast<char>(pixel & 0xff);
        row[static_cast<std::size_t>(3 * x + 1)] = static_cast<char>((pixel >> 8) & 0xff);
        row[static_cast<std::size_t>(3 * x + 2)] = static_cast<char>((pixel >> 16) & 0xff);
      }
      out.write(row.data(), rowBytes);
    }
    return static_cast<bool>(out);
  }

 private:
  int width_ = 0;
  std::vector<std::uint32_t> pixels_;
};
