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
inline constexpr std::u16string_view kStepsCommand = u"Ход решения";
inline constexpr std::u16string_view kCalculatorCommand = u"Вычисления";
inline constexpr std::u16string_view kHelpMenu = u"Справка";
inline constexpr std::u16string_view kAboutCommand = u"О программе";

// The About box: "Радиксон, версия 1.0.0", what the program does, the
// copyright line of LICENSE and the licence. The Qt edition's box also
// offers Qt's own; the Windows edition's shows the licences of what its
// program contains.
inline constexpr std::u16string_view kAboutTitle = u"О программе";
inline constexpr std::u16string_view kAboutVersion = u", версия ";
inline constexpr std::u16string_view kAboutSummary =
    u"Переводит целые числа между системами счисления с основаниями от 2 до 16.";
inline constexpr std::u16string_view kCopyright = u"Copyright (c) 2026 Radixon developers";
inline constexpr std::u16string_view kLicenceLine = u"Лицензия MIT";
inline constexpr std::u16string_view kAboutQtButton = u"О Qt";
inline constexpr std::u16string_view kLicencesCaption = u"Лицензии программы и её составных частей:";
inline constexpr std::u16string_view kCloseButton = u"Закрыть";

// The window of the steps of a conversion.
inline constexpr std::u16string_view kStepsTitle = u"Ход решения";
inline constexpr std::u16string_view kStepsTarget = u"Перевести в систему:";
inline constexpr std::u16string_view kHornerCheck = u"По схеме Горнера";
inline constexpr std::u16string_view kWordsCheck = u"Словами";
// The commands of a window of worked text ("Ход решения", "Вычисления"), in
// its context menu and on its keys.
inline constexpr std::u16string_view kSaveTextCommand = u"Сохранить…";
inline constexpr std::u16string_view kPrintCommand = u"Печать…";
// A printed page's number at its foot: "Страница 2 из 3".
inline constexpr std::u16string_view kPageBefore = u"Страница ";
inline constexpr std::u16string_view kPageOf = u" из ";
// A print that could not start: the printer's or the file's name between
// the quotes, then why.
inline constexpr std::u16string_view kPrintFailedBefore = u"Не удалось напечатать на «";
inline constexpr std::u16string_view kPrintNoPrinter = u"»: принтер недоступен.";
inline constexpr std::u16string_view kPrintNoFile = u"»: файл нельзя записать.";

// The window of calculations.
inline constexpr std::u16string_view kCalculatorTitle = u"Вычисления";
inline constexpr std::u16string_view kExpressionCaption = u"Выражение:";
inline constexpr std::u16string_view kAnswerBaseCaption = u"Ответ в системе:";
// The context menu of the steps text in the Windows edition, whose RichEdit
// has none of its own.
inline constexpr std::u16string_view kCopyTextCommand = u"Копировать";
inline constexpr std::u16string_view kSelectAllCommand = u"Выделить все";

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

// The steps of a conversion ("Ход решения"). Numbers, bases and exponents
// stand between these texts; every character here is in Windows-1251.
inline constexpr std::u16string_view kStepsToDecimalHeading = u"Перевод в десятичную систему";
// Followed by the target base.
inline constexpr std::u16string_view kStepsFromDecimalHeading =
    u"Перевод из десятичной системы в систему с основанием ";
inline constexpr std::u16string_view kStepsShortcutHeading = u"Быстрый перевод по группам битов";
inline constexpr std::u16string_view kStepsNegativeHeading = u"Отрицательное число в памяти компьютера";
// Between the terms of a long expansion: "… (пропущено слагаемых: 298) …".
inline constexpr std::u16string_view kStepsLeftOutBefore = u"… (пропущено слагаемых: ";
inline constexpr std::u16string_view kStepsLeftOutAfter = u") …";
// Between a long input's first and last characters.
inline constexpr std::u16string_view kStepsEchoGap = u"…";
// After the warning that names a character: "...; он считается как 16."
inline constexpr std::u16string_view kStepsCountsAs = u"; он считается как ";
// After the first 64 characters named.
inline constexpr std::u16string_view kStepsMoreCharacters =
    u"Другие символы, которые не являются цифрами, здесь не названы.";
// "... снова умножается на 16⁰, ..." with the base between the two parts.
inline constexpr std::u16string_view kStepsExponentNoteBefore =
    u"Показатель степени считается по модулю 256, поэтому веса повторяются: "
    u"257-й символ справа снова умножается на ";
inline constexpr std::u16string_view kStepsExponentNoteAfter = u".";
// "... на 2⁶⁴ и ...: -1₁₀", the exponent 64 raised.
inline constexpr std::u16string_view kStepsWrapBefore =
    u"Сумма не помещается в 64 бита, поэтому программа берёт её остаток от деления на 2";
inline constexpr std::u16string_view kStepsWrapAfter = u" и читает его как число со знаком: ";
// "26 : 2 = 13, остаток 0"; a remainder of 10 or more adds its digit: "остаток 10 (a)".
inline constexpr std::u16string_view kStepsRemainder = u", остаток ";
inline constexpr std::u16string_view kStepsRemaindersUpward = u"Остатки снизу вверх: ";
inline constexpr std::u16string_view kStepsZeroNoDivision = u"Ноль делить не нужно: ";
inline constexpr std::u16string_view kStepsDivideMagnitude =
    u"Число отрицательное, поэтому делим его модуль: ";
inline constexpr std::u16string_view kStepsMinusSign = u"Ставим знак минус: ";
// The shortcut, by the bits in a group (2, 3 and 4): "Каждую цифру
// записываем тетрадой: ...", "Делим биты справа налево на тетрады, ...",
// "Каждую тетраду заменяем цифрой: ...".
inline constexpr std::u16string_view kStepsLeadingZeros =
    u"Нули в начале числа не меняют его значения, их отбрасываем.";
inline constexpr std::u16string_view kStepsDigitToGroupBefore = u"Каждую цифру записываем ";
inline constexpr std::u16string_view kStepsGroupWith[] = {u"парой битов", u"триадой", u"тетрадой"};
inline constexpr std::u16string_view kStepsRegroupBefore = u"Делим биты справа налево на ";
inline constexpr std::u16string_view kStepsGroupsInto[] = {u"пары", u"триады", u"тетрады"};
inline constexpr std::u16string_view kStepsRegroupAfter = u": ";
inline constexpr std::u16string_view kStepsRegroupPadded = u", слева дописываем нули: ";
inline constexpr std::u16string_view kStepsGroupToDigitBefore = u"Каждую ";
inline constexpr std::u16string_view kStepsGroupEach[] = {u"пару", u"триаду", u"тетраду"};
inline constexpr std::u16string_view kStepsGroupToDigitAfter = u" заменяем цифрой: ";
// The negative value: "Модуль числа 155 помещается вместе со знаковым битом
// в 16 бит.", by the widths 8, 16, 32 and 64.
inline constexpr std::u16string_view kStepsWidthBefore = u"Модуль числа ";
inline constexpr std::u16string_view kStepsWidthMiddle = u" помещается вместе со знаковым битом в ";
inline constexpr std::u16string_view kStepsWidths[] = {u"8 бит", u"16 бит", u"32 бита", u"64 бита"};
inline constexpr std::u16string_view kStepsWidthAfter = u".";
inline constexpr std::u16string_view kStepsDirectCode = u"прямой код: ";
inline constexpr std::u16string_view kStepsInverseCode = u"обратный код: ";
inline constexpr std::u16string_view kStepsComplementCode = u"дополнительный код: ";
inline constexpr std::u16string_view kStepsMachineKeeps = u"Компьютер хранит дополнительный код.";
// "Модуль 2⁶³ ...", the exponent 63 raised.
inline constexpr std::u16string_view kStepsMostNegativeBefore = u"Модуль 2";
inline constexpr std::u16string_view kStepsMostNegativeAfter =
    u" не помещается рядом со знаковым битом даже в 64 бита, поэтому прямого и обратного "
    u"кода у этого числа нет.";
inline constexpr std::u16string_view kStepsAnswer = u"Ответ: ";

}  // namespace texts
