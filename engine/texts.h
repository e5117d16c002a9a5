// Every Russian text that the rules produce or that both windows show, in
// one place, so the two editions cannot drift apart. UTF-16, as both
// toolkits hold their text.
#pragma once

#include <string_view>

namespace texts {

inline constexpr std::u16string_view kProgramName = u"Радиксон";

// The window.
inline constexpr std::u16string_view kChooseBase = u"Выберите систему:";
inline constexpr std::u16string_view kEnterNumber = u"Введите число:";
inline constexpr std::u16string_view kMainSystemsCaption = u"Основные системы счисления:";
inline constexpr std::u16string_view kAllSystemsCaption = u"Все системы счисления:";
// Follows the base in a result field's caption: "2 - я", "16 - я".
inline constexpr std::u16string_view kBaseSuffix = u" - я";

// The menu.
inline constexpr std::u16string_view kFileMenu = u"Файл";
inline constexpr std::u16string_view kSaveCommand = u"Сохранить результаты в файл";
inline constexpr std::u16string_view kCopyCommand = u"Копировать результаты";
inline constexpr std::u16string_view kExitCommand = u"Выход";
inline constexpr std::u16string_view kViewMenu = u"Вид";
inline constexpr std::u16string_view kMainSystemsCommand = u"Основные системы счисления";
inline constexpr std::u16string_view kAllSystemsCommand = u"Все системы счисления";

// The warning line: a character that is not a digit of the base is named
// between the quotes, then the base follows.
inline constexpr std::u16string_view kInvalidDigitBefore = u"Символ «";
inline constexpr std::u16string_view kInvalidDigitAfter =
    u"» не является цифрой системы счисления с основанием ";
inline constexpr std::u16string_view kOverflowWarning =
    u"Число не помещается в 64 бита и показано с переполнением";

// The results file's labels, 12 characters each with their spaces.
inline constexpr std::u16string_view kNumberLabel = u"Число:      ";
inline constexpr std::u16string_view kBaseLabel = u"Система:    ";

// The save command.
inline constexpr std::u16string_view kSaveDialogTitle = u"Введите имя файла";
inline constexpr std::u16string_view kTextFileFilterName = u"Текстовый файл (*.txt)";
inline constexpr std::u16string_view kTextFilePattern = u"*.txt";
inline constexpr std::u16string_view kTxtSuffix = u".txt";
// "Файл «NAME» уже существует. Заменить его?"
inline constexpr std::u16string_view kReplaceBefore = u"Файл «";
inline constexpr std::u16string_view kReplaceAfter = u"» уже существует. Заменить его?";
// "Не удалось сохранить файл «PATH»: REASON"
inline constexpr std::u16string_view kSaveFailedBefore = u"Не удалось сохранить файл «";
inline constexpr std::u16string_view kSaveFailedAfter = u"»: ";
// Follows the reason when the old file had already been moved aside and the
// new results could not take its name: "REASON\nНовые результаты
// сохранены в файле «PATH»."
inline constexpr std::u16string_view kResultsKeptBefore = u"\nНовые результаты сохранены в файле «";
inline constexpr std::u16string_view kResultsKeptAfter = u"».";
// The reason given for a target that is a device, a pipe or a socket.
inline constexpr std::u16string_view kNotARegularFile =
    u"это не обычный файл (устройство, канал или сокет), его нельзя заменить";

}  // namespace texts
