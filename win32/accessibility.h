// Names and values that accessibility gives a control where the system's
// own object for it does not: Wine's names a drop-down list by its
// selected item, not by the caption made before it, and gives no control a
// value. The control answers WM_GETOBJECT with the system's object, but for
// these two properties.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

struct AccessibleText {
  // Each returns the text to give, or nothing for the system's own.
  std::function<std::optional<std::wstring>()> name;
  std::function<std::optional<std::wstring>()> value;
};

// Makes Control's accessible object give Text's name and value; undone
// when the control is destroyed.
void AnnotateAccessible(HWND control, AccessibleText text);

// The text of the caption made right before Control, which names it.
[[nodiscard]] std::wstring CaptionBefore(HWND control);

// Whether the system says a screen reader runs: the windows of worked text
// then start in words.
[[nodiscard]] bool ScreenReaderRuns();

// Marks Control as a polite live region for UI Automation, so that a screen
// reader speaks it when the window announces its change
// (EVENT_OBJECT_LIVEREGIONCHANGED) without the focus leaving where it is.
// Returns whether it is marked; without COM or the accessibility runtime
// the control is still shown, only not announced.
bool MarkLiveRegion(HWND control);
// Takes the mark off again, before Control is destroyed.
void ClearLiveRegion(HWND control);
