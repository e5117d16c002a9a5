#include "textprint.h"

#include "latelibraries.h"
#include "pages.h"
#include "texts.h"
#include "wintext.h"

#include <commdlg.h>

#include <algorithm>
#include <string>

namespace {

constexpr int kPoints = 10;
// Lowered and raised runs are drawn at two thirds of the size.
constexpr int kSmallNumerator = 2;
constexpr int kSmallDenominator = 3;
constexpr int kMarginMillimetres = 15;

enum class Face { Regular, Bold, Small, Monospace };

// The fonts of one page format, made once for all its pages.
class PageFonts {
 public:
  explicit PageFonts(const PageFormat& format) {
    const int height = -MulDiv(kPoints, format.dpiY, 72);
    const int small = height * kSmallNumerator / kSmallDenominator;
    fonts_[0] = Make(height, FW_NORMAL, L"Microsoft Sans Serif");
    fonts_[1] = Make(height, FW_BOLD, L"Microsoft Sans Serif");
    fonts_[2] = Make(small, FW_NORMAL, L"Microsoft Sans Serif");
    fonts_[3] = Make(height, FW_NORMAL, L"Courier New");
  }
  PageFonts(const PageFonts&) = delete;
  PageFonts& operator=(const PageFonts&) = delete;
  ~PageFonts() {
    for (HFONT font : fonts_) DeleteObject(font);
  }

  [[nodiscard]] HFONT Of(Face face) const { return fonts_[static_cast<int>(face)]; }

 private:
  static HFONT Make(int height, int weight, const wchar_t* face) {
    return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
  }

  HFONT fonts_[4]{};
};

// One line as printed: a drawn line whole, or a piece of its words.
struct PrintedLine {
  const DrawnLine* line = nullptr;
  std::u16string words;
};

int TextWidth(HDC dc, HFONT font, std::u16string_view text) {
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  return static_cast<int>(size.cx);
}

// Breaks Text between words into pieces no wider than Width; a word wider
// than that stands alone.
std::vector<std::u16string> WrapWords(HDC dc, HFONT font, std::u16string_view text, int width) {
  std::vector<std::u16string> pieces;
  std::u16string piece;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t space = std::min(text.find(u' ', at), text.size());
    const std::u16string_view word = text.substr(at, space - at);
    std::u16string longer = piece.empty() ? std::u16string(word) : piece + u' ' + std::u16string(word);
    if (!piece.empty() && TextWidth(dc, font, longer) > width) {
      pieces.push_back(std::move(piece));
      piece = std::u16string(word);
    } else {
      piece = std::move(longer);
    }
    at = space + 1;
  }
  pieces.push_back(std::move(piece));
  return pieces;
}

Face FaceOf(const DrawnLine& line, RunKind kind) {
  if (line.kind == DrawnKind::Heading) return Face::Bold;
  if (kind == RunKind::Index || kind == RunKind::Exponent) return Face::Small;
  if (kind == RunKind::Monospace) return Face::Monospace;
  return Face::Regular;
}

// Draws Text with its left end at X on the baseline Y; returns where it
// ends.
int DrawRun(HDC dc, HFONT font, int x, int y, std::u16string_view text) {
  const HGDIOBJ old = SelectObject(dc, font);
  const auto* chars = reinterpret_cast<const wchar_t*>(text.data());
  ExtTextOutW(dc, x, y, 0, nullptr, chars, static_cast<UINT>(text.size()), nullptr);
  SIZE size{};
  GetTextExtentPoint32W(dc, chars, static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  return x + static_cast<int>(size.cx);
}

struct PageGeometry {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int lineHeight = 0;
  int ascent = 0;
};

PageGeometry GeometryOf(HDC dc, const PageFormat& format, const PageFonts& fonts) {
  const HGDIOBJ old = SelectObject(dc, fonts.Of(Face::Regular));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  PageGeometry page;
  const int marginX = MulDiv(kMarginMillimetres * 10, format.dpiX, 254);
  const int marginY = MulDiv(kMarginMillimetres * 10, format.dpiY, 254);
  page.left = marginX;
  page.right = std::max(format.width - marginX, marginX + 1);
  page.top = marginY;
  page.bottom = std::max(format.height - marginY, marginY + 1);
  // Room above and below the line for a raised or lowered run.
  page.lineHeight = static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading) * 5 / 4;
  page.ascent = static_cast<int>(metrics.tmAscent);
  return page;
}

std::vector<PrintedLine> PrintedLinesOf(HDC dc, const PageGeometry& page, const PageFonts& fonts,
                                        const std::vector<DrawnLine>& lines, bool words) {
  std::vector<PrintedLine> printed;
  for (const DrawnLine& line : lines) {
    if (!words) {
      printed.push_back({&line, {}});
      continue;
    }
    const HFONT font = fonts.Of(line.kind == DrawnKind::Heading ? Face::Bold : Face::Regular);
    for (std::u16string& piece : WrapWords(dc, font, line.spoken, page.right - page.left)) {
      printed.push_back({&line, std::move(piece)});
    }
  }
  return printed;
}

void DrawLine(HDC dc, const PageFonts& fonts, const PageGeometry& page, int baseline, const PrintedLine& printed,
              bool words) {
  const DrawnLine& line = *printed.line;
  if (words) {
    DrawRun(dc, fonts.Of(line.kind == DrawnKind::Heading ? Face::Bold : Face::Regular), page.left, baseline,
             printed.words);
    return;
  }
  int x = page.left;
  for (const StepRun& run : line.runs) {
    int y = baseline;
    if (line.kind != DrawnKind::Heading && run.kind == RunKind::Index) y += page.ascent / 4;
    if (line.kind != DrawnKind::Heading && run.kind == RunKind::Exponent) y -= page.ascent * 2 / 5;
    x = DrawRun(dc, fonts.Of(FaceOf(line, run.kind)), x, y, run.text);
  }
}

std::wstring SystemReason(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring reason = length > 0 ? std::wstring(buffer, length) : L"0x" + std::to_wstring(error);
  LocalFree(buffer);
  while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' || reason.back() == L' ')) {
    reason.pop_back();
  }
  return reason;
}

void Report(HWND owner, const std::u16string& message) {
  MessageBoxW(owner, ToWide(message).c_str(), ToWide(texts::kProgramName).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

PageFormat PageFormatOf(HDC printer) {
  return {GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES), GetDeviceCaps(printer, LOGPIXELSX),
          GetDeviceCaps(printer, LOGPIXELSY)};
}

int PrintLines(HDC measure, const PageFormat& format, std::u16string_view title,
               const std::vector<DrawnLine>& lines, bool words, const PageSink& sink) {
  const PageFonts fonts(format);
  const PageGeometry page = GeometryOf(measure, format, fonts);
  const std::vector<PrintedLine> printed = PrintedLinesOf(measure, page, fonts, lines, words);
  // Below the title and a blank line, above a blank line and the page's
  // number.
  const std::vector<double> heights(printed.size(), page.lineHeight);
  const std::vector<PageLines> pages =
      LinesByPage(heights, page.top + 2 * page.lineHeight, page.bottom - 2 * page.lineHeight);
  const int count = static_cast<int>(pages.size());
  for (int number = 1; number <= count; ++number) {
    HDC dc = sink.begin(number);
    if (dc == nullptr) return 0;
    SetTextAlign(dc, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    int baseline = page.top + page.ascent;
    DrawRun(dc, fonts.Of(Face::Bold), page.left, baseline, title);
    baseline += 2 * page.lineHeight;
    const PageLines& onPage = pages[static_cast<std::size_t>(number - 1)];
    for (std::size_t i = onPage.first; i < onPage.end; ++i, baseline += page.lineHeight) {
      DrawLine(dc, fonts, page, baseline, printed[i], words);
    }
    const std::u16string foot = PageNumberText(static_cast<std::size_t>(number), pages.size());
    const int width = TextWidth(dc, fonts.Of(Face::Regular), foot);
    DrawRun(dc, fonts.Of(Face::Regular), page.left + (page.right - page.left - width) / 2,
             page.bottom - page.lineHeight + page.ascent, foot);
    if (!sink.end(dc)) return 0;
  }
  return count;
}

bool PrintWithDialog(HWND owner, std::u16string_view title, const std::vector<DrawnLine>& lines, bool words) {
  PRINTDLGEXW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_NOCURRENTPAGE | PD_USEDEVMODECOPIESANDCOLLATE;
  dialog.nStartPage = START_PAGE_GENERAL;
  dialog.nCopies = 1;
  const HRESULT result = ShowPrintDialog(dialog);
  std::wstring printer;
  if (dialog.hDevNames != nullptr) {
    if (const auto* names = static_cast<const DEVNAMES*>(GlobalLock(dialog.hDevNames))) {
      printer = reinterpret_cast<const wchar_t*>(names) + names->wDeviceOffset;
      GlobalUnlock(dialog.hDevNames);
    }
    GlobalFree(dialog.hDevNames);
  }
  if (dialog.hDevMode != nullptr) GlobalFree(dialog.hDevMode);
  if (FAILED(result)) {
    Report(owner, std::u16string(texts::kPrintFailed) + ToU16(SystemReason(static_cast<DWORD>(result))));
    return false;
  }
  if (dialog.dwResultAction != PD_RESULT_PRINT || dialog.hDC == nullptr) {
    if (dialog.hDC != nullptr) DeleteDC(dialog.hDC);
    return false;
  }
  HDC dc = dialog.hDC;
  const std::wstring name = ToWide(title);
  DOCINFOW document{};
  document.cbSize = sizeof document;
  document.lpszDocName = name.c_str();
  bool printed = StartDocW(dc, &document) > 0;
  if (printed) {
    printed = PrintLines(dc, PageFormatOf(dc), title, lines, words,
                         {[dc](int) { return StartPage(dc) > 0 ? dc : nullptr; },
                          [](HDC page) { return EndPage(page) > 0; }}) > 0;
    if (printed) {
      printed = EndDoc(dc) > 0;
    } else {
      AbortDoc(dc);
    }
  }
  DeleteDC(dc);
  if (!printed) {
    Report(owner, std::u16string(texts::kPrintFailedBefore) + ToU16(printer) + std::u16string(texts::kPrintNoPrinter));
  }
  return printed;
}
