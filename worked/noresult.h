// What a save or a print of a worked text says when the text holds no
// result: an empty input, a mistake or a search not done would otherwise
// write an empty file, a page of the input's help or the last answer of
// another input. The writers put the reason in the text (Steps::noResult);
// every window asks here before it asks for a file or a printer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Returns the reason for an input with a mistake: Lead («в выражении
// ошибка.») and the mistake's own line, as a sentence of its own.
[[nodiscard]] std::u16string MistakeReason(std::u16string_view lead, std::u16string_view mistake);

// Returns what the save command says in place of its dialog for a text
// that holds no result for NoResult (Steps::noResult, or why a window's
// text waits on work in hand): «Сохранять нечего: » and why; nothing when
// NoResult is empty, for a result.
[[nodiscard]] std::optional<std::u16string> NothingToSave(std::u16string_view noResult);

// The same for the print command: «Печатать нечего: » and why.
[[nodiscard]] std::optional<std::u16string> NothingToPrint(std::u16string_view noResult);
