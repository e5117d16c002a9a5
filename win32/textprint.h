// Printing worked text in the Win32 edition, as every window of worked text
// prints it ("Ход решения", "Вычисления"): the core's DrawnLines as drawn
// (indices lowered, exponents raised, headings bold) or their words, under
// a bold title line, with "Страница 2 из 3" at the foot of every page;
// pages break between lines, and only words too long for the page wrap,
// between words.
//
// Use: PrintWithDialog from a window's "Печать…". PrintLines draws onto any
// device context page by page, which lets a test draw the pages into
// enhanced metafiles and read them back.
#pragma once

#include "drawn.h"

#include <windows.h>

#include <functional>
#include <string_view>
#include <vector>

// The printable part of a page in its device's pixels, and the device's
// resolution in dots per inch.
struct PageFormat {
  int width = 0;
  int height = 0;
  int dpiX = 96;
  int dpiY = 96;
};

// Returns the page of the device Printer draws on.
[[nodiscard]] PageFormat PageFormatOf(HDC printer);

// Where the pages go: Begin gives the device context page Number (from 1)
// is drawn on, or nullptr to stop; End takes it back once drawn and returns
// whether the page was taken.
struct PageSink {
  std::function<HDC(int number)> begin;
  std::function<bool(HDC page)> end;
};

// Lays out Lines (as drawn, or Words) under Title on pages of Format,
// measured with Measure's fonts, and draws every page into Sink. Returns
// the number of pages drawn, 0 if the sink stopped or refused a page.
int PrintLines(HDC measure, const PageFormat& format, std::u16string_view title,
               const std::vector<DrawnLine>& lines, bool words, const PageSink& sink);

// Opens the system's print dialog owned by Owner and prints Lines under
// Title as one document on the printer chosen. A cancelled dialog prints
// nothing; a failure is told in a message box with its reason. Returns
// whether the document was printed.
bool PrintWithDialog(HWND owner, std::u16string_view title, const std::vector<DrawnLine>& lines, bool words);
