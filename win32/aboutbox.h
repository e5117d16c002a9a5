// The About box of the Windows edition: the lines the core composes and,
// in a scrolling text below them, the licences of the program and of what
// is linked into it, which the program carries as a resource.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

// Shows the box; tests answer it in the user's place.
class AboutPrompts {
 public:
  virtual ~AboutPrompts() = default;
  // Shows Text (the lines, CR LF between them) and Licences; returns when
  // the box is closed.
  virtual void ShowAbout(std::u16string_view text, std::u16string_view licences) = 0;
};

// Returns the box as a dialog owned by Owner.
[[nodiscard]] std::unique_ptr<AboutPrompts> MakeAboutPrompts(HWND owner);

// Returns the licences Module carries, or an empty text when it has none.
[[nodiscard]] std::u16string LicencesOf(HMODULE module);

// Shows the About box of the running program.
void ShowAbout(AboutPrompts& prompts);
