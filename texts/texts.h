// Every Russian text that the rules produce or that both windows show, in
// one place, so the two editions cannot drift apart. UTF-16, as both
// toolkits hold their text.
#pragma once

#include <array>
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
inline constexpr std::u16string_view kCodesCommand = u"Коды";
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
// its context menu and on its keys. The "&" marks the access key both
// toolkits underline; the menu bar's captions carry none.
inline constexpr std::u16string_view kSaveTextCommand = u"&Сохранить…";
inline constexpr std::u16string_view kPrintCommand = u"&Печать…";
// A printed page's number at its foot: "Страница 2 из 3".
inline constexpr std::u16string_view kPageBefore = u"Страница ";
inline constexpr std::u16string_view kPageOf = u" из ";
// A print that failed, with the system's reason after it.
inline constexpr std::u16string_view kPrintFailed = u"Не удалось напечатать: ";
// A print that could not start: the printer's or the file's name between
// the quotes, then why.
inline constexpr std::u16string_view kPrintFailedBefore = u"Не удалось напечатать на «";
inline constexpr std::u16string_view kPrintNoPrinter = u"»: принтер недоступен.";
inline constexpr std::u16string_view kPrintNoFile = u"»: файл нельзя записать.";
// A save or a print of a text that holds no result, in place of its
// dialog: the reason follows (the calculations' and the codes' below).
inline constexpr std::u16string_view kNothingToSave = u"Сохранять нечего: ";
inline constexpr std::u16string_view kNothingToPrint = u"Печатать нечего: ";

// The window of calculations.
inline constexpr std::u16string_view kCalculatorTitle = u"Вычисления";
inline constexpr std::u16string_view kExpressionCaption = u"Выражение:";
inline constexpr std::u16string_view kAnswerBaseCaption = u"Ответ в системе:";
// The empty window's one line: what may be typed, each kind with its
// example between quotes. Every example calculates as it stands.
inline constexpr std::u16string_view kCalcHintLead = u"Введите выражение или задачу, например: ";
inline constexpr std::u16string_view kCalcHintKinds[][2] = {
    {u"числа в разных системах", u"1101_2 + 777_8"},
    {u"дроби с периодом", u"0,1(6) + 1/3"},
    {u"основания до 256", u"1[40]3_44"},
    {u"задачу с неизвестной цифрой", u"123x5_15 + 1x233_15; кратно 14"},
    {u"с неизвестным числом", u"7^170 + 7^100 - x; x <= 2030; цифр 0 в системе 7 = 71"},
    {u"с неизвестным основанием", u"23_p + 12_p = 101_p"},
};
// Why the window has nothing to save or print (after kNothingToSave): the
// mistake's own line follows the lead.
inline constexpr std::u16string_view kCalcNotTyped = u"выражение не введено.";
inline constexpr std::u16string_view kCalcMistakeLead = u"в выражении ошибка.";
inline constexpr std::u16string_view kSolveUnderWay = u"перебор ещё не закончен.";
inline constexpr std::u16string_view kSolveStoppedReason = u"перебор прерван; Enter в выражении запустит его снова.";
// The short help of the syntax (F1), in a message box of its own.
inline constexpr std::u16string_view kCalcHelpTitle = u"Вычисления: как записать выражение";
inline constexpr std::u16string_view kCalcHelp =
    u"Число — цифры 0–9 и буквы a–z (10–35), основание от 2 до 256 — после «_» или индексом: 1101_2, 1101₂, "
    u"1H7_45. Число без основания — десятичное.\n"
    u"Любая цифра пишется и своим значением в квадратных скобках ([10] — это a), цифра от 36 — только так: "
    u"1[40]3_44.\n"
    u"Дробная часть — после «,» или «.», период — в скобках: 0,1(6), 0,(3)_8.\n"
    u"Действия: + и -, * (·, ×), / (:, ÷; деление точное: 1/3 = 0,(3)), ^ (**) с целым показателем: 2^-3, 4²⁰¹⁴.\n"
    u"Порядок: сначала скобки, потом ^ (справа налево), потом * и /, потом + и -; −2^2 = −4.\n"
    u"Неизвестные цифры — x и y, а z и w там, где они не цифры основания: 123x5_15 + 1x233_15.\n"
    u"Неизвестное число — x отдельным числом: 7^170 + 7^100 - x.\n"
    u"Неизвестное основание — буква после «_»: 23_p + 12_p = 101_p.\n"
    u"Условия — после «;»: сравнение (=, !=, <, >, <=, >=; 1 <= x <= 2030), кратно 14 (делится на 14).\n"
    u"Подсчёт цифр ответа: цифр 0 = 71, нулей < 5, цифр = 12, сумма цифр = 30, цифр 0 = max; в другой системе — "
    u"цифр 0 в системе 7 = 71.\n"
    u"Ответ пишется в системе из списка «Ответ в системе:». Enter переводит курсор к ошибке, следующая клавиша "
    u"прерывает долгий перебор.";

// The window of the codes of numbers: its lists (their items are the kinds
// and widths below) and what is typed, whichever the kind.
inline constexpr std::u16string_view kCodesTitle = u"Коды";
inline constexpr std::u16string_view kCodesKindCaption = u"Тип данных:";
inline constexpr std::u16string_view kCodesWidthCaption = u"Разрядность:";
inline constexpr std::u16string_view kCodesInputCaption = u"Число, код или адрес:";
// The context menu of the steps text in the Windows edition, whose RichEdit
// has none of its own.
inline constexpr std::u16string_view kCopyTextCommand = u"&Копировать";
inline constexpr std::u16string_view kSelectAllCommand = u"Выделить &все";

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
// An input that looks like a negative number or a fraction, under the
// first heading.
inline constexpr std::u16string_view kStepsSignsAreCharacters =
    u"Знаки «-», «.» и «,» читаются здесь как символы со значениями -3, -2 и -4. Знака минус и "
    u"дробей в этом окне нет; отрицательные числа и дроби принимает окно «Вычисления» (F8).";
// A character named by its code: "Невидимый символ U+200B не является ...".
inline constexpr std::u16string_view kStepsInvisibleCharacter = u"Невидимый символ ";
// How "Символ « » ..." is read aloud.
inline constexpr std::u16string_view kStepsSpaceSpoken = u"«пробел»";
// After the warning that names a character outside Windows-1251: "...; его
// нет в кодировке Windows-1251, поэтому он читается как «?» и считается как 15."
inline constexpr std::u16string_view kStepsReadAsQuestionMark =
    u"; его нет в кодировке Windows-1251, поэтому он читается как «?» и считается как ";
// Horner's scheme: between its first and last steps, "… (пропущено шагов:
// 62) …"; for a text longer than 256 characters, after the note that the
// weights repeat, before its steps.
inline constexpr std::u16string_view kStepsHornerLeftOutBefore = u"… (пропущено шагов: ";
inline constexpr std::u16string_view kStepsHornerLeftOutAfter = u") …";
inline constexpr std::u16string_view kStepsHornerSums =
    u"Цифры с одинаковым весом складываем, а по схеме Горнера считаем эти суммы, от старшего "
    u"веса к младшему.";
// -128, -32768 and -2147483648, after their codes in the next width: "В 8
// битах число -128 записывается только дополнительным кодом: 1000 0000."
inline constexpr std::u16string_view kStepsOnlyComplementBefore = u"В ";
inline constexpr std::u16string_view kStepsOnlyComplementWidths[] = {u"8 битах", u"16 битах", u"32 битах"};
inline constexpr std::u16string_view kStepsOnlyComplementMiddle = u" число ";
inline constexpr std::u16string_view kStepsOnlyComplementAfter = u" записывается только дополнительным кодом: ";
// The title line of a printed page: "Ход решения: перевод числа 1a из
// системы с основанием 16 в систему с основанием 2".
inline constexpr std::u16string_view kStepsPageTitleBefore = u"Ход решения: перевод числа ";
inline constexpr std::u16string_view kStepsPageTitleFrom = u" из системы с основанием ";
inline constexpr std::u16string_view kStepsPageTitleTo = u" в систему с основанием ";
// The letters headings are mostly made of: a window counts the width it
// has for a heading in their average width, drawn bold.
inline constexpr std::u16string_view kHeadingLetters = u"абвгдежзийклмнопрстуфхцчшщыьэюя";
// How the steps are read aloud: an index, an exponent, the signs between
// terms, and a minus before a number.
inline constexpr std::u16string_view kStepsSaidIndex = u" по основанию ";
inline constexpr std::u16string_view kStepsSaidExponent = u" в степени ";
inline constexpr std::u16string_view kStepsSaidEquals = u"равно";
inline constexpr std::u16string_view kStepsSaidPlus = u"плюс";
inline constexpr std::u16string_view kStepsSaidMinus = u"минус";
inline constexpr std::u16string_view kStepsSaidTimes = u"умножить на";
inline constexpr std::u16string_view kStepsSaidDivided = u"разделить на";
// A number below a thousand in words, as a digit beyond 9 written in
// brackets is read: "[40]" is "цифра сорок". Each table is indexed by its
// figure; the teens stand apart.
inline constexpr std::u16string_view kSaidDigitWord = u"цифра ";
inline constexpr std::array<std::u16string_view, 10> kSaidUnits{
    u"ноль", u"один", u"два", u"три", u"четыре", u"пять", u"шесть", u"семь", u"восемь", u"девять"};
inline constexpr std::array<std::u16string_view, 10> kSaidTeens{
    u"десять",     u"одиннадцать", u"двенадцать",   u"тринадцать",   u"четырнадцать",
    u"пятнадцать", u"шестнадцать", u"семнадцать",   u"восемнадцать", u"девятнадцать"};
inline constexpr std::array<std::u16string_view, 10> kSaidTens{
    u"", u"", u"двадцать", u"тридцать", u"сорок", u"пятьдесят", u"шестьдесят", u"семьдесят", u"восемьдесят",
    u"девяносто"};
inline constexpr std::array<std::u16string_view, 10> kSaidHundreds{
    u"", u"сто", u"двести", u"триста", u"четыреста", u"пятьсот", u"шестьсот", u"семьсот", u"восемьсот",
    u"девятьсот"};
// A count of places, in the form the count takes: "1 разряд", "3 разряда",
// "5 разрядов".
inline constexpr std::array<std::u16string_view, 3> kSaidPlaces{u" разряд", u" разряда", u" разрядов"};

// The calculations ("Вычисления"). A mistake is one line: what, then where
// (" (символ 5)", counted from 1). Numbers, bases and exponents stand
// between these texts; every character here is in Windows-1251.
inline constexpr std::u16string_view kCalcAtBefore = u" (символ ";
inline constexpr std::u16string_view kCalcAtAfter = u")";
// "Цифра «2» не может стоять в записи числа с основанием 2".
inline constexpr std::u16string_view kCalcDigitBefore = u"Цифра «";
inline constexpr std::u16string_view kCalcDigitAfter = u"» не может стоять в записи числа с основанием ";
// "Неизвестный символ «#»"; an invisible character by its code: «U+200B».
inline constexpr std::u16string_view kCalcUnknownBefore = u"Неизвестный символ «";
inline constexpr std::u16string_view kCalcUnknownAfter = u"»";
// "После «+» не хватает числа", "Перед «*» не хватает числа".
inline constexpr std::u16string_view kCalcAfterBefore = u"После «";
inline constexpr std::u16string_view kCalcBeforeBefore = u"Перед «";
inline constexpr std::u16string_view kCalcNumberMissing = u"» не хватает числа";
// "Перед «3» не хватает знака действия".
inline constexpr std::u16string_view kCalcOperatorMissing = u"» не хватает знака действия";
// "После «⁻» цифра показателя степени должна быть надстрочной" (in "2⁻2").
inline constexpr std::u16string_view kCalcBaselineAfterSuperscript = u"» цифра показателя степени должна быть надстрочной";
inline constexpr std::u16string_view kCalcSuperscriptAfterSpace =
    u"Показатель степени надстрочными знаками пишется вплотную, без пробела";
inline constexpr std::u16string_view kCalcUnclosed = u"Скобка «(» не закрыта";
inline constexpr std::u16string_view kCalcExtraClose = u"Лишняя скобка «)»";
inline constexpr std::u16string_view kCalcPeriodUnclosed = u"Период не закрыт скобкой «)»";
inline constexpr std::u16string_view kCalcPeriodEmpty = u"В периоде нет цифр";
// "После «,» нет цифр дробной части".
inline constexpr std::u16string_view kCalcNoFractionDigits = u"» нет цифр дробной части";
inline constexpr std::u16string_view kCalcNoBase = u"После «_» не хватает основания";
// "Основание 257 не входит в пределы от 2 до 256", the range's ends after
// this text: each reader has its own.
inline constexpr std::u16string_view kCalcBaseBefore = u"Основание ";
inline constexpr std::u16string_view kCalcBaseAfter = u" не входит в пределы от 2 до ";
inline constexpr std::u16string_view kCalcBracketUnclosed = u"Скобка «[» не закрыта";
inline constexpr std::u16string_view kCalcBracketEmpty = u"В скобках «[]» не хватает значения цифры";
inline constexpr std::u16string_view kCalcBracketDecimal = u"В скобках «[ ]» пишется значение цифры десятичными цифрами";
inline constexpr std::u16string_view kCalcDivisionByZero = u"Деление на ноль";
inline constexpr std::u16string_view kCalcZeroNegativePower = u"Ноль нельзя возвести в отрицательную степень";
// "Показатель степени 1/2 не целое число".
inline constexpr std::u16string_view kCalcExponentBefore = u"Показатель степени ";
inline constexpr std::u16string_view kCalcExponentNotWhole = u" не целое число";
inline constexpr std::u16string_view kCalcHugeExponent = u"Показатель степени больше 65536 по модулю";
inline constexpr std::u16string_view kCalcTooWide = u"Значение выходит за предел в 65 536 двоичных цифр";
inline constexpr std::u16string_view kCalcTooManyCharacters = u"Выражение длиннее 262 144 символов";
inline constexpr std::u16string_view kCalcTooDeep = u"Слишком много вложенных скобок или знаков подряд";
inline constexpr std::u16string_view kCalcTooLong =
    u"Выражение требует слишком долгих вычислений с длинными числами, упростите его";
// Under a fraction cut short: "Показано цифр дробной части: 1000 из 1500.",
// or for a period "Показано цифр дробной части: 1000. Цифр до периода: 3.
// Цифр в периоде: 1008." (or "Период длиннее показанного.").
inline constexpr std::u16string_view kCalcShownDigits = u"Показано цифр дробной части: ";
inline constexpr std::u16string_view kCalcShownOf = u" из ";
inline constexpr std::u16string_view kCalcBeforePeriod = u" Цифр до периода: ";
inline constexpr std::u16string_view kCalcInPeriod = u" Цифр в периоде: ";
inline constexpr std::u16string_view kCalcPeriodLonger = u" Период длиннее показанного.";
// How the answer's period and its cut are read aloud: "0,0, период 0011".
inline constexpr std::u16string_view kCalcSpokenPeriod = u", период ";
inline constexpr std::u16string_view kCalcSpokenMore = u" и так далее";
// "Ответ:" on a line of its own, over the notes on an answer whose digits
// run on over many lines, and then the digits.
inline constexpr std::u16string_view kCalcAnswerAbove = kStepsAnswer.substr(0, kStepsAnswer.size() - 1);
// "Цифр в записи: 4029. «0» — 2016, «1» — 2013.", read aloud as
// "... цифра 0 встречается 2016 раз, ...".
inline constexpr std::u16string_view kCalcDigitCount = u"Цифр в записи: ";
// "Цифр больше 9: 5." in a base above 10.
inline constexpr std::u16string_view kCalcDigitsAboveNine = u"Цифр больше 9: ";
inline constexpr std::u16string_view kCalcSpokenDigit = u"цифра ";
inline constexpr std::u16string_view kCalcSpokenOccurs = u" встречается ";
inline constexpr std::u16string_view kCalcTimes = u" раз";
inline constexpr std::u16string_view kCalcTimesFew = u" раза";
// The numbers into decimal; a periodic fraction by the rule for an
// ordinary fraction.
inline constexpr std::u16string_view kCalcNumbersHeading = u"Перевод чисел в десятичную систему";
inline constexpr std::u16string_view kCalcPeriodRule =
    u"Периодическая дробь равна дроби, в числителе которой число из цифр до конца первого периода "
    u"минус число из цифр до периода, а в знаменателе наибольшая цифра системы, записанная "
    u"столько раз, сколько цифр в периоде, и за ней столько нулей, сколько цифр между запятой "
    u"и периодом.";
inline constexpr std::u16string_view kCalcOperationsHeading = u"Действия в десятичной системе";
// Between the first and the last lines of a long list: "… (пропущено действий: 12) …".
inline constexpr std::u16string_view kCalcLeftOutNumbers = u"… (пропущено чисел: ";
inline constexpr std::u16string_view kCalcLeftOutOperations = u"… (пропущено действий: ";
inline constexpr std::u16string_view kCalcLeftOutDivisions = u"… (пропущено делений: ";
inline constexpr std::u16string_view kCalcLeftOutMultiplications = u"… (пропущено умножений: ";
inline constexpr std::u16string_view kCalcLeftOutAfter = u") …";
// The answer out of decimal: the whole part by division, the fractional
// part by multiplication ("0,625 · 2 = 1,25 — цифра 1"), each followed by
// the base.
inline constexpr std::u16string_view kCalcWholePartHeading = u"Перевод целой части в систему с основанием ";
inline constexpr std::u16string_view kCalcFractionPartHeading = u"Перевод дробной части в систему с основанием ";
inline constexpr std::u16string_view kCalcMagnitude = u"Число отрицательное, поэтому переводим его модуль: ";
inline constexpr std::u16string_view kCalcDigitMark = u" — цифра ";
inline constexpr std::u16string_view kCalcSpokenDigitMark = u", цифра ";
inline constexpr std::u16string_view kCalcFractionEnds = u"Дробная часть стала равна 0, перевод закончен.";
// "Дробная часть 0,2 уже была после 1-й цифры, поэтому дальше цифры
// повторяются: период 0011."
inline constexpr std::u16string_view kCalcRepeatBefore = u"Дробная часть ";
inline constexpr std::u16string_view kCalcRepeatAfterDigit = u" уже была после ";
inline constexpr std::u16string_view kCalcRepeatDigitEnd = u"-й цифры, поэтому дальше цифры повторяются: период ";
inline constexpr std::u16string_view kCalcRepeatAtStart = u" уже была в начале, поэтому повторяются все цифры: период ";
inline constexpr std::u16string_view kCalcPeriodNotFound = u"Период длиннее показанных цифр.";
inline constexpr std::u16string_view kCalcDigitsDownward = u"Цифры сверху вниз: ";
inline constexpr std::u16string_view kCalcTogether = u"Целая и дробная части вместе: ";
// The columns, as in a notebook, and how their rows are read aloud.
inline constexpr std::u16string_view kCalcColumnsHeading = u"Вычисление столбиком в системе с основанием ";
inline constexpr std::u16string_view kCalcCarriesNote = u"Над цифрами записаны переносы из младшего разряда.";
inline constexpr std::u16string_view kCalcBorrowsNote = u"Точкой отмечены разряды, у которых занимали единицу.";
inline constexpr std::u16string_view kCalcPartialsNote =
    u"Каждое следующее неполное произведение сдвинуто на разряд влево.";
// The carries read aloud with the place each goes into, counted from the
// right from 1: "переносы: 1 во 2-й разряд, 1 в 4-й разряд" ("во" before
// "второй", as it is said).
inline constexpr std::u16string_view kCalcSpokenCarries = u"переносы: ";
inline constexpr std::u16string_view kCalcSpokenCarryInto = u" в ";
inline constexpr std::u16string_view kCalcSpokenCarryIntoSecond = u" во ";
inline constexpr std::u16string_view kCalcSpokenCarryPlace = u"-й разряд";
inline constexpr std::u16string_view kCalcSpokenBorrows = u"занимали у разрядов справа: ";
inline constexpr std::u16string_view kCalcSpokenPlus = u"плюс ";
inline constexpr std::u16string_view kCalcSpokenMinus = u"минус ";
inline constexpr std::u16string_view kCalcSpokenTimes = u"умножить на ";
inline constexpr std::u16string_view kCalcSpokenRule = u"черта";
inline constexpr std::u16string_view kCalcSpokenPartial = u"неполное произведение ";
// After each partial product but the first: ", сдвинуто на 1 разряд влево".
inline constexpr std::u16string_view kCalcSpokenShiftedBefore = u", сдвинуто на ";
inline constexpr std::u16string_view kCalcSpokenShiftedAfter = u" влево";
inline constexpr std::u16string_view kCalcSpokenSum = u"сумма ";
inline constexpr std::u16string_view kCalcSpokenDifference = u"разность ";
inline constexpr std::u16string_view kCalcSpokenProduct = u"произведение ";
// Tasks with unknowns: "Подходят 2 значения: x = 4, x = 11", "Наименьшее
// x = 4, частное 8767", and the mistakes of the conditions after ";".
inline constexpr std::u16string_view kSolveFitsOne = u"Подходит ";
inline constexpr std::u16string_view kSolveFitsMany = u"Подходят ";
inline constexpr std::u16string_view kSolveValueOne = u" значение";
inline constexpr std::u16string_view kSolveValueFew = u" значения";
inline constexpr std::u16string_view kSolveValueMany = u" значений";
inline constexpr std::u16string_view kSolveSolutionOne = u" решение";
inline constexpr std::u16string_view kSolveSolutionFew = u" решения";
inline constexpr std::u16string_view kSolveSolutionMany = u" решений";
inline constexpr std::u16string_view kSolveSmallest = u"Наименьшее ";
inline constexpr std::u16string_view kSolveLargest = u"Наибольшее ";
inline constexpr std::u16string_view kSolveQuotient = u", частное ";
inline constexpr std::u16string_view kSolveValue = u", значение ";
inline constexpr std::u16string_view kSolveRemainder = u"остаток ";
// "Ни один из 15 вариантов не подходит под условия".
inline constexpr std::u16string_view kSolveNoneBefore = u"Ни один из ";
inline constexpr std::u16string_view kSolveCandidateOne = u" варианта";
inline constexpr std::u16string_view kSolveCandidateFew = u" вариантов";
inline constexpr std::u16string_view kSolveCandidateMany = u" вариантов";
inline constexpr std::u16string_view kSolveNoneAfter = u" не подходит под условия";
inline constexpr std::u16string_view kSolveTableHeading = u"Проверенные варианты";
// Ends the row of a candidate that satisfies every condition.
inline constexpr std::u16string_view kSolveFitsMark = u" — подходит";
// "Перебор всех вариантов потребовал бы 2 233 440 000; задача решена по
// разрядам, с младшего, с переносами".
inline constexpr std::u16string_view kSolveByColumnsBefore = u"Перебор всех вариантов потребовал бы ";
inline constexpr std::u16string_view kSolveByColumnsAfter =
    u"; задача решена по разрядам, с младшего, с переносами: показаны варианты, при которых сходится каждый разряд";
inline constexpr std::u16string_view kSolveLeftOut = u"… (пропущено вариантов: ";
// "Значение x не ограничено сверху: добавьте условие, например «; x <= 100»".
inline constexpr std::u16string_view kSolveUnboundedBefore = u"Значение ";
inline constexpr std::u16string_view kSolveUnboundedAbove = u" не ограничено сверху: добавьте условие, например «; ";
inline constexpr std::u16string_view kSolveUnboundedExample = u" <= 100»";
inline constexpr std::u16string_view kSolveTooManyUnknowns =
    u"Неизвестных больше, чем можно перебрать: до четырёх цифр x, y, z, w с одним основанием «_p» или одно "
    u"число x с цифрами";
// "Цифры «7» нет в системе с основанием 7".
inline constexpr std::u16string_view kSolveNoDigitBefore = u"Цифры «";
inline constexpr std::u16string_view kSolveNoDigitAfter = u"» нет в системе с основанием ";
inline constexpr std::u16string_view kSolveNoValue =
    u"Делимость и цифры проверяются у значения выражения, а перед первой «;» стоит сравнение";
inline constexpr std::u16string_view kSolveTooManyBefore = u"Перебор потребовал бы ";
inline constexpr std::u16string_view kSolveTooManyAfter = u" вариантов, больше предела в 1 000 000";
// "Идёт перебор: 12345 из 1000000 вариантов. Следующая клавиша прервёт его."
inline constexpr std::u16string_view kSolveProgressBefore = u"Идёт перебор: ";
inline constexpr std::u16string_view kSolveProgressOf = u" из ";
inline constexpr std::u16string_view kSolveProgressAfter = u" вариантов. Следующая клавиша прервёт его.";
inline constexpr std::u16string_view kSolveStopped =
    u"Перебор прерван клавишей. Enter начнёт его снова, как и любое изменение выражения.";
inline constexpr std::u16string_view kSolveTooLong =
    u"Перебор потребовал бы слишком долгих вычислений с длинными числами: сузьте пределы неизвестных";
inline constexpr std::u16string_view kSolveNoUnknown = u"В задаче нет неизвестного: x, y, z, w или основания «_p»";
inline constexpr std::u16string_view kSolveTwoBases = u"Неизвестное основание может быть только одно";
inline constexpr std::u16string_view kSolveNumberExpected = u"Здесь нужно целое число";
inline constexpr std::u16string_view kSolveRelationMissing = u"Не хватает знака сравнения (=, <, >, <=, >=, !=)";
inline constexpr std::u16string_view kSolveExtremeEquals = u"С max и min сравнивают только знаком «=»";
inline constexpr std::u16string_view kSolveQuoteUnclosed = u"Кавычка « не закрыта";
inline constexpr std::u16string_view kSolveDivisorPositive = u"Делитель должен быть больше нуля";
inline constexpr std::u16string_view kSolveSideMissing = u"У знака сравнения не хватает выражения";
inline constexpr std::u16string_view kSolveNotACondition =
    u"Условие должно быть сравнением, «кратно N» или числом цифр («цифр 0 = 5»)";
inline constexpr std::u16string_view kSolveExpressionMissing = u"Перед «;» не хватает выражения";
inline constexpr std::u16string_view kSolveConditionMissing = u"После «;» не хватает условия";
// The way a task is solved by hand: "123x5₁₅ = 58055 + 15·x", "Значение
// выражения: 109178 + 3390·x", "109178 mod 14 = 6, 3390 mod 14 = 2; 6 + 2·x
// кратно 14: ...", "Среди значений от 0 до 14: x = 4, x = 11"; "Уравнение:
// 3·p + 5 = p² + 1, то есть p² - 3·p - 4 = 0", "Целые корни — среди
// делителей свободного члена 4: p = -1, p = 4", "Больше наибольшей цифры 3
// (и не больше 256): p = 4"; "Разряд 1 справа: x + 6 = y + 0·12: ...".
inline constexpr std::u16string_view kHandHeading = u"Решение без перебора";
inline constexpr std::u16string_view kHandWeights = u"Каждое число с неизвестным — по весам его разрядов:";
inline constexpr std::u16string_view kHandValue = u"Значение выражения: ";
inline constexpr std::u16string_view kHandEquation = u"Уравнение: ";
inline constexpr std::u16string_view kHandDivisibleBy = u" кратно ";
inline constexpr std::u16string_view kHandRangeBefore = u"Среди значений от ";
inline constexpr std::u16string_view kHandRangeTo = u" до ";
inline constexpr std::u16string_view kHandNone = u"ни одного";
inline constexpr std::u16string_view kHandEveryValue = u" — верно при любом значении";
inline constexpr std::u16string_view kHandNoValue = u" — не верно ни при каком значении";
inline constexpr std::u16string_view kHandPowers = u"Каждое число — по степеням неизвестного основания:";
inline constexpr std::u16string_view kHandThatIs = u", то есть ";
inline constexpr std::u16string_view kHandEveryBase = u"Равенство верно при любом основании";
inline constexpr std::u16string_view kHandNoBase = u"Равенство не верно ни при каком основании";
inline constexpr std::u16string_view kHandRootsBefore = u"Целые корни — среди делителей свободного члена ";
inline constexpr std::u16string_view kHandRootsAfter = u": ";
inline constexpr std::u16string_view kHandAboveDigitBefore = u"Больше наибольшей цифры ";
inline constexpr std::u16string_view kHandAboveDigitAfter = u" (и не больше 256): ";
inline constexpr std::u16string_view kHandColumnBefore = u"Разряд ";
inline constexpr std::u16string_view kHandColumnAfter = u" справа: ";
// The printed page's title: "Вычисления: 1+1, ответ в системе 2".
inline constexpr std::u16string_view kCalcTitleBase = u", ответ в системе ";

// The codes of numbers in a machine ("Коды"): integers in a width, IEEE 754
// numbers and IPv4 networks. A mistake is one line, with its place as in
// the calculations. Numbers, bits and exponents stand between these texts;
// every character here is in Windows-1251.
// The kinds and the widths, as the window's lists name them.
inline constexpr std::u16string_view kCodesKinds[] = {u"Целые", u"Вещественные", u"IP-адрес"};
inline constexpr std::u16string_view kCodesIntegerWidths[] = {u"8 бит", u"16 бит", u"32 бита", u"64 бита"};
inline constexpr std::u16string_view kCodesRealWidths[] = {u"32 бита (single)", u"64 бита (double)"};
// The help line under the input, one per kind: the syntax it reads.
inline constexpr std::u16string_view kCodesIntegerHelp =
    u"Число (-94, a2_16, 10100010_2), код из стольких двоичных цифр, сколько бит (10100010), или действие: "
    u"65 + 97, 65 - 97, 5 and 3 (or, xor), not 5, 5 << 3, -7 >> 2 (арифметический), 250 >>> 3 (логический).";
inline constexpr std::u16string_view kCodesRealHelp =
    u"Десятичное число (26,28125, -16.875, 1e-40, inf, nan) или код: 8 шестнадцатеричных цифр для single, 16 для "
    u"double (C1870000); код, который читается и как число, — с «_16» (41000000_16), двоичный код — с «_2».";
inline constexpr std::u16string_view kCodesIpHelp =
    u"Адрес с маской (192.168.32.160 255.255.255.240) или префиксом (/28). Поиск маски по условиям через «;»: "
    u"«A в N» (адрес в сети), «A и B» (одна сеть), «узлов N» (не меньше N узлов).";
// Why the window has nothing to save or print (after kNothingToSave): the
// mistake's own line follows the lead.
inline constexpr std::u16string_view kCodesNotTyped = u"ничего не введено.";
inline constexpr std::u16string_view kCodesMistakeLead = u"во вводе ошибка.";
// The printed page's title: "Коды: 65 + 97, Целые, 8 бит".
inline constexpr std::u16string_view kCodesPageTitle = u"Коды: ";

// «Целые»: the width in words.
inline constexpr std::u16string_view kCodesInWidths[] = {u"в 8 битах", u"в 16 битах", u"в 32 битах", u"в 64 битах"};
// Mistakes: "Число 300 не помещается в 8 бит: в эту ширину входят числа от -128 до 255".
inline constexpr std::u16string_view kCodesTooBig =
    u"Модуль числа больше 18446744073709551615, наибольшего числа в 64 битах";
inline constexpr std::u16string_view kCodesOperandBefore = u"Число ";
inline constexpr std::u16string_view kCodesOperandMiddle = u" не помещается в ";
inline constexpr std::u16string_view kCodesOperandFrom = u": в эту ширину входят числа от ";
inline constexpr std::u16string_view kCodesOperandTo = u" до ";
inline constexpr std::u16string_view kCodesShiftNegative = u"Сдвигают на неотрицательное число разрядов";
// "Сдвиг на 9 больше, чем битов в ширине (8)".
inline constexpr std::u16string_view kCodesShiftBefore = u"Сдвиг на ";
inline constexpr std::u16string_view kCodesShiftAfter = u" больше, чем битов в ширине (";
// How a code reads: "без знака 162, со знаком -94".
inline constexpr std::u16string_view kCodesUnsignedReading = u"без знака ";
inline constexpr std::u16string_view kCodesSignedReading = u", со знаком ";
// The range: "Без знака в 8 битах числа от 0 до 2⁸ - 1 = 255." and
// "Со знаком — от -2⁷ = -128 до 2⁷ - 1 = 127."
inline constexpr std::u16string_view kCodesUnsignedRange = u"Без знака ";
inline constexpr std::u16string_view kCodesRangeFrom = u" числа от 0 до ";
inline constexpr std::u16string_view kCodesSignedRange = u"Со знаком — от ";
inline constexpr std::u16string_view kCodesRangeTo = u" до ";
inline constexpr std::u16string_view kCodesCodesHeading = u"Коды числа ";
inline constexpr std::u16string_view kCodesMagnitudeHeading = u"Модуль числа в двоичной системе";
// A number that fits: "Ответ: 65 в 8 битах: 0100 0001 — прямой, ...".
inline constexpr std::u16string_view kCodesAllCodesSame = u" — прямой, обратный и дополнительный коды совпадают.";
inline constexpr std::u16string_view kCodesNonNegative =
    u"Число неотрицательное: знаковый бит 0, за ним само число. Прямой, обратный и дополнительный коды "
    u"совпадают: ";
// "Ответ: в 8 битах -94: прямой код 1101 1110, обратный код 1010 0001, дополнительный код 1010 0010."
inline constexpr std::u16string_view kCodesAnswerDirect = u": прямой код ";
inline constexpr std::u16string_view kCodesAnswerInverse = u", обратный код ";
inline constexpr std::u16string_view kCodesAnswerComplement = u", дополнительный код ";
inline constexpr std::u16string_view kCodesDirect = u"Прямой код: знаковый бит 1, в остальных битах модуль числа: ";
inline constexpr std::u16string_view kCodesInverse =
    u"Обратный код: биты модуля инвертируем, знаковый бит остаётся 1: ";
inline constexpr std::u16string_view kCodesComplementFromInverse = u"Дополнительный код: к обратному коду прибавляем 1.";
// -128 in 8 bits.
inline constexpr std::u16string_view kCodesAnswerOnlyComplement = u": дополнительный код ";
inline constexpr std::u16string_view kCodesAnswerNoDirect = u"; прямого и обратного кодов нет.";
inline constexpr std::u16string_view kCodesNoDirectBefore = u"Модуль ";
inline constexpr std::u16string_view kCodesNoDirectMiddle = u" занимает все ";
inline constexpr std::u16string_view kCodesNoDirectAfter =
    u" и не помещается рядом со знаковым битом, поэтому прямого и обратного кодов нет.";
inline constexpr std::u16string_view kCodesComplementFromMagnitude =
    u"Дополнительный код: инвертируем все биты модуля и прибавляем 1.";
// "Проверка: 2⁸ - 94 = 162 = 10100010₂."
inline constexpr std::u16string_view kCodesCheck = u"Проверка: ";
// 162 in 8 bits.
inline constexpr std::u16string_view kCodesAnswerUnsignedOnly = u" — только без знака; со знаком эти биты означают ";
inline constexpr std::u16string_view kCodesUnsignedOnlyBefore = u"Число больше ";
inline constexpr std::u16string_view kCodesUnsignedOnlyAfter =
    u", наибольшего числа со знаком, и записывается только без знака: ";
inline constexpr std::u16string_view kCodesSameBitsSigned = u"Те же биты как число со знаком (дополнительный код): ";
// 300 in 8 bits: "Компьютер сохранит младшие 8 бит — остаток от деления на
// 2⁸: 300 = 1·2⁸ + 44, 00101100₂."
inline constexpr std::u16string_view kCodesAnswerNotFits = u" не помещается в ";
inline constexpr std::u16string_view kCodesAnswerLowBits = u"; компьютер сохранит младшие биты ";
inline constexpr std::u16string_view kCodesAnswerMean = u": ";
inline constexpr std::u16string_view kCodesNotFitsBefore = u"Число не помещается в ";
inline constexpr std::u16string_view kCodesNotFitsAfter = u" ни без знака, ни со знаком.";
inline constexpr std::u16string_view kCodesKeepsLowBefore = u"Компьютер сохранит младшие ";
inline constexpr std::u16string_view kCodesKeepsLowMiddle = u" — остаток от деления на ";
inline constexpr std::u16string_view kCodesLowBitsMean = u"Биты ";
// A code read back.
inline constexpr std::u16string_view kCodesCodeWord = u"код ";
inline constexpr std::u16string_view kCodesUnsignedHeading = u"Код без знака";
inline constexpr std::u16string_view kCodesSignedHeading = u"Код со знаком";
inline constexpr std::u16string_view kCodesSignZero =
    u"Знаковый бит 0: число неотрицательное, и в прямом, обратном и дополнительном коде это ";
inline constexpr std::u16string_view kCodesSignOne = u"Знаковый бит 1: число отрицательное.";
// "В дополнительном коде (так хранит компьютер) старший бит весит -2⁷: ..."
inline constexpr std::u16string_view kCodesAsComplementBefore =
    u"В дополнительном коде (так хранит компьютер) старший бит весит -";
inline constexpr std::u16string_view kCodesAsDirect = u"В прямом коде после знакового бита стоит модуль: ";
inline constexpr std::u16string_view kCodesAsInverse =
    u"В обратном коде биты модуля инвертированы, инвертируем их обратно: ";
inline constexpr std::u16string_view kCodesNumberIs = u", число ";
inline constexpr std::u16string_view kCodesMinusZero = u" (минус ноль, то же, что 0)";
// Operations.
inline constexpr std::u16string_view kCodesOperandsHeading = u"Числа ";
inline constexpr std::u16string_view kCodesOperandCode = u" — код: ";
inline constexpr std::u16string_view kCodesOperandComplement = u" (дополнительный код)";
inline constexpr std::u16string_view kCodesAdditionHeading = u"Сложение столбиком ";
inline constexpr std::u16string_view kCodesSubtractionHeading = u"Вычитание через дополнительный код ";
inline constexpr std::u16string_view kCodesSubtractAsAdd =
    u"Вычитание заменяем сложением с дополнительным кодом вычитаемого: a - b = a + (-b).";
// "Вычитаемое 0110 0001: инвертируем биты — 1001 1110, прибавляем 1 — 1001 1111."
inline constexpr std::u16string_view kCodesSubtrahendBefore = u"Вычитаемое ";
inline constexpr std::u16string_view kCodesInvertTo = u": инвертируем биты — ";
inline constexpr std::u16string_view kCodesAddOneTo = u", прибавляем 1 — ";
inline constexpr std::u16string_view kCodesZeroComplement = u" (перенос за пределы ширины теряется)";
inline constexpr std::u16string_view kCodesLowHalf = u"Младшие 32 бита:";
inline constexpr std::u16string_view kCodesHighHalf = u"Старшие 32 бита, с переносом из младших:";
inline constexpr std::u16string_view kCodesCarryOutBefore = u"Перенос из старшего разряда выходит за ";
inline constexpr std::u16string_view kCodesCarryOutAfter = u" и теряется.";
inline constexpr std::u16string_view kCodesNoCarryOut = u"Переноса из старшего разряда нет.";
inline constexpr std::u16string_view kCodesResultHeading = u"Результат";
inline constexpr std::u16string_view kCodesAnswerOverflow = u" — переполнение.";
// "Без знака: 200 + 100 = 300 — больше 255, наибольшего числа в этой
// ширине: перенос теряется, и остаётся 300 - 2⁸ = 44."
inline constexpr std::u16string_view kCodesUnsignedWord = u"Без знака: ";
inline constexpr std::u16string_view kCodesRight = u", результат верен.";
inline constexpr std::u16string_view kCodesUnsignedCarryBefore = u" — больше ";
inline constexpr std::u16string_view kCodesUnsignedCarryAfter =
    u", наибольшего числа в этой ширине: перенос теряется, и остаётся ";
inline constexpr std::u16string_view kCodesTheSum = u"сумма";
// "Без знака: 65 - 97: 65 меньше 97, разность отрицательная и без знака не
// записывается; остаётся 65 - 97 + 2⁸ = 224."
inline constexpr std::u16string_view kCodesBorrowBefore = u": ";
inline constexpr std::u16string_view kCodesLessThan = u" меньше ";
inline constexpr std::u16string_view kCodesBorrowAfter =
    u", разность отрицательная и без знака не записывается; остаётся ";
// "Со знаком: переполнение. Оба числа положительные, а знаковый бит суммы
// 1: верная сумма 162 не помещается в пределы от -128 до 127, и те же биты
// читаются как 162 - 2⁸ = -94."
inline constexpr std::u16string_view kCodesSignedWord = u"Со знаком: ";
inline constexpr std::u16string_view kCodesNoOverflow = u", переполнения нет.";
inline constexpr std::u16string_view kCodesOverflowBoth = u"переполнение. Оба числа ";
inline constexpr std::u16string_view kCodesPositivePlural = u"положительные";
inline constexpr std::u16string_view kCodesNegativePlural = u"отрицательные";
inline constexpr std::u16string_view kCodesOverflowSum = u", а знаковый бит суммы ";
inline constexpr std::u16string_view kCodesOverflowMinuend = u"переполнение. Уменьшаемое ";
inline constexpr std::u16string_view kCodesOverflowSubtrahend = u", вычитаемое ";
inline constexpr std::u16string_view kCodesOverflowDifference = u", а знаковый бит разности ";
inline constexpr std::u16string_view kCodesPositiveWord = u"положительное";
inline constexpr std::u16string_view kCodesNegativeWord = u"отрицательное";
inline constexpr std::u16string_view kCodesOverflowTrue = u": верная ";
inline constexpr std::u16string_view kCodesTrueSum = u"сумма";
inline constexpr std::u16string_view kCodesTrueDifference = u"разность";
inline constexpr std::u16string_view kCodesOverflowRange = u" не помещается в пределы от ";
inline constexpr std::u16string_view kCodesOverflowReads = u", и те же биты читаются как ";
// The bitwise operations, in the order and, or, xor, not, <<, >>, >>>:
// their signs as typed, headings, readings aloud and rules.
inline constexpr std::u16string_view kCodesOpSigns[] = {u"and", u"or", u"xor", u"not", u"<<", u">>", u">>>"};
inline constexpr std::u16string_view kCodesOpHeadings[] = {
    u"Поразрядное И ", u"Поразрядное ИЛИ ", u"Поразрядное исключающее ИЛИ ", u"Поразрядное НЕ ",
    u"Сдвиг влево на ", u"Арифметический сдвиг вправо на ", u"Логический сдвиг вправо на "};
inline constexpr std::u16string_view kCodesSpokenOps[] = {
    u"и ", u"или ", u"исключающее или ", u"не", u"сдвиг влево на ", u"арифметический сдвиг вправо на ",
    u"логический сдвиг вправо на "};
inline constexpr std::u16string_view kCodesOpRules[] = {
    u"Бит результата равен 1, только если равны 1 оба бита.",
    u"Бит результата равен 1, если равен 1 хотя бы один из битов.",
    u"Бит результата равен 1, если биты различаются.",
    u"Каждый бит заменяется противоположным.", u"", u"", u""};
inline constexpr std::u16string_view kCodesSpokenResult = u"результат ";
inline constexpr std::u16string_view kCodesSpokenCarries = u"переносы в разряды ";
inline constexpr std::u16string_view kCodesNotSigned = u"Со знаком not x = -x - 1: ";
// "Биты сдвигаются влево на 3 разряда; старшие биты 000 теряются, справа
// дописываются нули."
inline constexpr std::u16string_view kCodesShiftLeftBefore = u"Биты сдвигаются влево на ";
inline constexpr std::u16string_view kCodesShiftRightBefore = u"Биты сдвигаются вправо на ";
inline constexpr std::u16string_view kCodesLostHigh = u"; старшие биты ";
inline constexpr std::u16string_view kCodesLostLow = u"; младшие биты ";
inline constexpr std::u16string_view kCodesLostAfter = u" теряются";
inline constexpr std::u16string_view kCodesZerosRight = u", справа дописываются нули.";
inline constexpr std::u16string_view kCodesZerosLeft = u", слева дописываются нули.";
inline constexpr std::u16string_view kCodesSignZerosLeft = u", слева дописываются копии знакового бита 0.";
inline constexpr std::u16string_view kCodesSignOnesLeft = u", слева дописываются копии знакового бита 1.";
// "Без знака сдвиг влево умножает на 2³, отбрасывая то, что выходит за
// ширину: остаток от деления 5·2³ на 2⁸ равен 40."
inline constexpr std::u16string_view kCodesShiftLeftValue = u"Без знака сдвиг влево умножает на ";
inline constexpr std::u16string_view kCodesShiftLeftRemainder =
    u", отбрасывая то, что выходит за ширину: остаток от деления ";
inline constexpr std::u16string_view kCodesShiftOn = u" на ";
inline constexpr std::u16string_view kCodesShiftLeftEquals = u" равен ";
// "Со знаком арифметический сдвиг вправо делит на 2³ с округлением вниз:
// -7 : 2³, округлённое вниз, равно -1."
inline constexpr std::u16string_view kCodesShiftRightValue = u"Со знаком арифметический сдвиг вправо делит на ";
inline constexpr std::u16string_view kCodesRoundDown = u" с округлением вниз: ";
inline constexpr std::u16string_view kCodesRoundedDownEquals = u", округлённое вниз, равно ";
// "Без знака логический сдвиг вправо делит на 2³ нацело: неполное частное 250 : 2³ равно 31."
inline constexpr std::u16string_view kCodesShiftRightLogicalValue = u"Без знака логический сдвиг вправо делит на ";
inline constexpr std::u16string_view kCodesWhole = u" нацело: неполное частное ";
inline constexpr std::u16string_view kCodesQuotientEquals = u" равно ";

// «Вещественные».
inline constexpr std::u16string_view kCodesSingle = u"single";
inline constexpr std::u16string_view kCodesDouble = u"double";
inline constexpr std::u16string_view kCodesInFormat = u"в формате ";
// Mistakes: "После «.» нет цифр", "После «e» не хватает показателя
// степени", "В коде single 8 шестнадцатеричных цифр, а здесь 7".
inline constexpr std::u16string_view kCodesNoDigits = u"» нет цифр";
inline constexpr std::u16string_view kCodesNotDecimalDigit = u"» не может стоять в записи десятичного числа";
inline constexpr std::u16string_view kCodesNoExponent = u"» не хватает показателя степени";
inline constexpr std::u16string_view kCodesCodeLengthBefore = u"В коде ";
inline constexpr std::u16string_view kCodesCodeLengthMiddle = u" ";
inline constexpr std::u16string_view kCodesHexDigits = u" шестнадцатеричных цифр";
inline constexpr std::u16string_view kCodesBinaryDigits = u" двоичные цифры";
inline constexpr std::u16string_view kCodesCodeLengthHere = u", а здесь ";
inline constexpr std::u16string_view kCodesTooLongBefore = u"Запись числа длиннее ";
inline constexpr std::u16string_view kCodesTooLongAfter = u" символов";
inline constexpr std::u16string_view kCodesCodeBase = u"Код записывают в шестнадцатеричной (_16) или двоичной (_2) системе";
// A decimal into its code: "Ответ: 26.28125 в формате single: 41D24000₁₆ = 0 10000011 ...₂."
inline constexpr std::u16string_view kCodesAnswerInfinity = u" не помещается и записывается бесконечностью: ";
inline constexpr std::u16string_view kCodesAnswerToZero = u" округляется до нуля: ";
inline constexpr std::u16string_view kCodesSignHeading = u"Знак";
inline constexpr std::u16string_view kCodesSignNegative = u"Число отрицательное: знаковый бит 1.";
inline constexpr std::u16string_view kCodesSignPositive = u"Число неотрицательное: знаковый бит 0.";
inline constexpr std::u16string_view kCodesSpecialHeading = u"Особое значение";
inline constexpr std::u16string_view kCodesZeroCode =
    u"Ноль записывается особым кодом: порядок и мантисса — нули; знаковый бит отличает +0 от -0.";
// "Число больше наибольшего конечного числа формата (2 - 2⁻²³)·2¹²⁷ = ..., поэтому ..."
inline constexpr std::u16string_view kCodesOverflowBefore = u"Число больше наибольшего конечного числа формата ";
inline constexpr std::u16string_view kCodesOverflowAfter =
    u", поэтому записывается бесконечность: порядок из одних единиц, мантисса из нулей.";
// "Число меньше половины наименьшего денормализованного числа 2⁻¹⁴⁹ и округляется до нуля..."
inline constexpr std::u16string_view kCodesUnderflowBefore = u"Число меньше половины наименьшего денормализованного числа ";
inline constexpr std::u16string_view kCodesUnderflowAfter = u" и округляется до нуля: порядок и мантисса — нули.";
inline constexpr std::u16string_view kCodesBinaryHeading = u"Перевод модуля в двоичную систему";
inline constexpr std::u16string_view kCodesWholeZero = u"Целая часть равна 0.";
inline constexpr std::u16string_view kCodesWholePart = u"Целая часть: ";
inline constexpr std::u16string_view kCodesFractionPart = u"Дробная часть: ";
inline constexpr std::u16string_view kCodesEnoughDigits =
    u"Дальше цифры не нужны: для мантиссы и её округления хватает этих.";
inline constexpr std::u16string_view kCodesFractionNotNeeded =
    u"Цифры дробной части не нужны: в целой части битов больше, чем помещается в мантиссу, и вся дробная часть "
    u"попадает в отброшенные.";
inline constexpr std::u16string_view kCodesPeriodLength = u"Дробь периодическая, длина периода — ";
inline constexpr std::u16string_view kCodesNormalHeading = u"Нормализованная запись";
inline constexpr std::u16string_view kCodesNormalRule =
    u"Запятую переносим так, чтобы перед ней стояла одна единица; порядок — показатель степени двойки: ";
// "Порядок 128 больше наибольшего (127): ..."
inline constexpr std::u16string_view kCodesExponentAboveBefore = u"Порядок ";
inline constexpr std::u16string_view kCodesExponentAboveMiddle = u" больше наибольшего (";
inline constexpr std::u16string_view kCodesExponentAboveAfter =
    u"): число не помещается в формат и записывается бесконечностью.";
// "Порядок -133 меньше наименьшего (-126): число записывается
// денормализованным — 0,00000010001…₂·2⁻¹²⁶, в поле порядка нули, ..."
inline constexpr std::u16string_view kCodesSubnormalBefore = u"Порядок ";
inline constexpr std::u16string_view kCodesSubnormalMiddle = u" меньше наименьшего (";
inline constexpr std::u16string_view kCodesSubnormalAfter = u"): число записывается денормализованным — ";
inline constexpr std::u16string_view kCodesSubnormalEnd = u", в поле порядка нули, скрытой единицы нет.";
// "Смещённый порядок: 4 + 127 = 131 = 10000011₂."
inline constexpr std::u16string_view kCodesBiased = u"Смещённый порядок: ";
inline constexpr std::u16string_view kCodesMantissaHeading = u"Мантисса и округление";
inline constexpr std::u16string_view kCodesMantissaNormalBefore = u"В мантиссу идут ";
inline constexpr std::u16string_view kCodesMantissaNormalAfter =
    u" бита после запятой; единица перед запятой не хранится.";
inline constexpr std::u16string_view kCodesMantissaSubnormalBefore = u"У денормализованного числа в мантиссу идут ";
inline constexpr std::u16string_view kCodesMantissaSubnormalAfter = u" бита после запятой, скрытой единицы нет.";
inline constexpr std::u16string_view kCodesKeep = u"Сохраняем: ";
inline constexpr std::u16string_view kCodesDrop = u"Отбрасываем: ";
inline constexpr std::u16string_view kCodesNothingDropped = u"Дальше только нули: число записывается точно.";
// Round to nearest, ties to even: rounded down, up, a tie left even, a
// tie made even.
inline constexpr std::u16string_view kCodesRoundingRules[] = {
    u"Отброшено меньше половины младшего разряда (первый отброшенный бит 0): мантисса не меняется.",
    u"Отброшено больше половины младшего разряда (первый отброшенный бит 1, дальше есть единицы): к мантиссе "
    u"прибавляем 1.",
    u"Отброшена ровно половина младшего разряда: округляем к чётному, последний бит мантиссы 0, и она не "
    u"меняется.",
    u"Отброшена ровно половина младшего разряда: округляем к чётному, последний бит мантиссы 1, поэтому "
    u"прибавляем 1."};
inline constexpr std::u16string_view kCodesCarriedToNormal =
    u"Мантисса переполнилась: число стало наименьшим нормализованным, в поле порядка 1, в мантиссе нули.";
inline constexpr std::u16string_view kCodesCarriedBefore =
    u"Мантисса переполнилась: она становится нулями, а порядок увеличивается на 1, и число равно ";
inline constexpr std::u16string_view kCodesCarriedToInfinityBefore = u"Порядок стал равен ";
inline constexpr std::u16string_view kCodesCarriedToInfinityAfter =
    u" — больше наибольшего, поэтому записывается бесконечность.";
inline constexpr std::u16string_view kCodesRoundedToZero = u"Сохранённые биты — нули: число округлилось до нуля.";
// The fields: "знак (1):", "порядок (8):", "мантисса (23):".
inline constexpr std::u16string_view kCodesCodeHeading = u"Код в формате ";
inline constexpr std::u16string_view kCodesFieldSign = u"знак";
inline constexpr std::u16string_view kCodesFieldExponent = u"порядок";
inline constexpr std::u16string_view kCodesFieldMantissa = u"мантисса";
inline constexpr std::u16string_view kCodesSmallestSubnormal =
    u"По модулю это наименьшее денормализованное число, не равное нулю.";
inline constexpr std::u16string_view kCodesLargestSubnormal = u"По модулю это наибольшее денормализованное число.";
inline constexpr std::u16string_view kCodesSmallestNormal = u"По модулю это наименьшее нормализованное число.";
inline constexpr std::u16string_view kCodesLargestNormal = u"По модулю это наибольшее конечное число формата.";
inline constexpr std::u16string_view kCodesExactHeading = u"Точное значение кода";
inline constexpr std::u16string_view kCodesHeldExactly = u"Код хранит ровно введённое число: ";
inline constexpr std::u16string_view kCodesHeld = u"Код хранит число ";
inline constexpr std::u16string_view kCodesError = u"Погрешность: ";
inline constexpr std::u16string_view kCodesErrorAbove = u" (по модулю код хранит больше введённого).";
inline constexpr std::u16string_view kCodesErrorBelow = u" (по модулю код хранит меньше введённого).";
inline constexpr std::u16string_view kCodesShortest = u"Кратчайшая десятичная запись, которая даёт этот же код: ";
// A code into its number: "Ответ: C1870000₁₆ в формате single — это -16,875."
inline constexpr std::u16string_view kCodesAnswerIs = u" — это ";
inline constexpr std::u16string_view kCodesPlusInfinity = u"плюс бесконечность";
inline constexpr std::u16string_view kCodesMinusInfinity = u"минус бесконечность";
inline constexpr std::u16string_view kCodesQuietNaN = u"NaN (не число), тихий";
inline constexpr std::u16string_view kCodesSignallingNaN = u"NaN (не число), сигнальный";
inline constexpr std::u16string_view kCodesCodeBinaryHeading = u"Код в двоичной системе";
inline constexpr std::u16string_view kCodesValueHeading = u"Значение кода";
inline constexpr std::u16string_view kCodesIsZero = u"Порядок и мантисса — нули: это ноль.";
inline constexpr std::u16string_view kCodesIsInfinity = u"Порядок из одних единиц, мантисса — нули: это бесконечность.";
inline constexpr std::u16string_view kCodesIsNaN = u"Порядок из одних единиц, мантисса не ноль: это NaN, «не число».";
inline constexpr std::u16string_view kCodesQuietBit =
    u"Старший бит мантиссы 1: NaN тихий, он проходит через вычисления, не вызывая ошибки.";
inline constexpr std::u16string_view kCodesSignallingBit =
    u"Старший бит мантиссы 0: NaN сигнальный, действие с ним вызывает исключение.";
inline constexpr std::u16string_view kCodesPayload = u"Полезная нагрузка — остальные биты мантиссы: ";
// "Порядок: 10000011₂ = 131, без смещения 131 - 127 = 4."
inline constexpr std::u16string_view kCodesExponentField = u"Порядок: ";
inline constexpr std::u16string_view kCodesUnbiased = u", без смещения ";
inline constexpr std::u16string_view kCodesSubnormalField = u": денормализованное число, его порядок считается равным ";
inline constexpr std::u16string_view kCodesWithHidden = u"Мантисса со скрытой единицей: ";
inline constexpr std::u16string_view kCodesWithoutHidden = u"Мантисса без скрытой единицы: ";
inline constexpr std::u16string_view kCodesWithSign = u"С учётом знака: ";
inline constexpr std::u16string_view kCodesInfinityCode =
    u"Бесконечность записывается особым кодом: порядок из одних единиц, мантисса — нули.";
inline constexpr std::u16string_view kCodesNaNCode =
    u"NaN («не число») записывается порядком из одних единиц и ненулевой мантиссой; здесь тихий NaN: старший "
    u"бит мантиссы 1, остальные — нули.";

// «IP-адрес»: the words of the facts, as typed (lower-case).
inline constexpr std::u16string_view kCodesIpInWord = u"в";
inline constexpr std::u16string_view kCodesIpAndWord = u"и";
inline constexpr std::u16string_view kCodesIpNodesWord = u"узлов";
// Mistakes: "Байт 256 больше 255", "В адресе 3 байта, а нужно 4", "Маска
// 255.0.255.0 — не ряд единиц, за которым идут нули: в байте 255 единица
// стоит после нуля", "После «/» не хватает префикса".
inline constexpr std::u16string_view kCodesIpNoFact = u"» не хватает условия";
inline constexpr std::u16string_view kCodesIpNoLink = u"» не хватает слова «в» или «и»";
inline constexpr std::u16string_view kCodesIpNoAddress = u"» не хватает адреса";
inline constexpr std::u16string_view kCodesIpNoByte = u"» не хватает байта";
inline constexpr std::u16string_view kCodesIpByteBefore = u"Байт ";
inline constexpr std::u16string_view kCodesIpByteAfter = u" больше 255";
inline constexpr std::u16string_view kCodesIpTooManyBytes = u"В адресе больше четырёх байтов";
inline constexpr std::u16string_view kCodesIpFewBytesBefore = u"В адресе ";
inline constexpr std::u16string_view kCodesIpFewBytes[] = {u" байт, а нужно 4", u" байта, а нужно 4", u" байта, а нужно 4"};
inline constexpr std::u16string_view kCodesIpMaskBefore = u"Маска ";
inline constexpr std::u16string_view kCodesIpMaskMiddle = u" — не ряд единиц, за которым идут нули: в байте ";
inline constexpr std::u16string_view kCodesIpMaskAfter = u" единица стоит после нуля";
inline constexpr std::u16string_view kCodesIpNoPrefix = u"» не хватает префикса";
inline constexpr std::u16string_view kCodesIpPrefixBefore = u"Префикс ";
inline constexpr std::u16string_view kCodesIpPrefixAfter = u" больше 32";
inline constexpr std::u16string_view kCodesIpWordBefore = u"Неизвестное слово «";
inline constexpr std::u16string_view kCodesIpWordAfter = u"»: условия пишут словами «в», «и» и «узлов»";
// An address and its network: "Ответ: сеть 192.168.32.160/28,
// широковещательный адрес 192.168.32.175, адресов 16, узлов 14."
inline constexpr std::u16string_view kCodesIpAnswerNetwork = u"сеть ";
inline constexpr std::u16string_view kCodesIpAnswerBroadcast = u", широковещательный адрес ";
inline constexpr std::u16string_view kCodesIpAnswerAddresses = u", адресов ";
inline constexpr std::u16string_view kCodesIpAnswerHosts = u", узлов ";
inline constexpr std::u16string_view kCodesIpBinaryHeading = u"Адрес и маска в двоичной системе";
inline constexpr std::u16string_view kCodesIpAddress = u"Адрес ";
inline constexpr std::u16string_view kCodesIpNeedMask =
    u"Чтобы найти сеть, допишите маску через пробел (255.255.255.240) или префикс через «/» (/28).";
// "Маска 255.255.255.240 = 11111111...: единиц подряд — 28, нулей — 4, префикс /28."
inline constexpr std::u16string_view kCodesIpMaskLine = u"Маска ";
inline constexpr std::u16string_view kCodesIpMaskToPrefix = u": единиц подряд — ";
inline constexpr std::u16string_view kCodesIpZerosCount = u", нулей — ";
inline constexpr std::u16string_view kCodesIpPrefixIs = u", префикс ";
// "Префикс /28: в маске единиц — 28, нулей — 4: 11111111... = 255.255.255.240."
inline constexpr std::u16string_view kCodesIpPrefixLine = u"Префикс ";
inline constexpr std::u16string_view kCodesIpPrefixToMask = u": в маске единиц — ";
inline constexpr std::u16string_view kCodesIpNetworkHeading = u"Адрес сети";
inline constexpr std::u16string_view kCodesIpAndRule =
    u"Поразрядное И оставляет биты адреса там, где в маске 1, и обнуляет остальные: адрес сети ";
inline constexpr std::u16string_view kCodesIpBroadcastHeading = u"Широковещательный адрес";
inline constexpr std::u16string_view kCodesIpWildcard = u"Обратная маска (wildcard) — маска с инвертированными битами: ";
inline constexpr std::u16string_view kCodesIpOrRule =
    u"Поразрядное ИЛИ с обратной маской делает единицами все биты номера узла: ";
inline constexpr std::u16string_view kCodesIpSpokenAnd = u"и ";
inline constexpr std::u16string_view kCodesIpSpokenOr = u"или ";
inline constexpr std::u16string_view kCodesIpSpokenNetwork = u"сеть ";
inline constexpr std::u16string_view kCodesIpSpokenBroadcast = u"широковещательный адрес ";
inline constexpr std::u16string_view kCodesIpSpokenAddress = u"адрес ";
inline constexpr std::u16string_view kCodesIpCountHeading = u"Адреса и узлы";
// "Битов на номер узла: 32 - 28 = 4; адресов в сети 2⁴ = 16."
inline constexpr std::u16string_view kCodesIpHostBits = u"Битов на номер узла: 32 - ";
inline constexpr std::u16string_view kCodesIpAddressesCount = u"; адресов в сети ";
inline constexpr std::u16string_view kCodesIpHostsCount = u"Узлов: ";
inline constexpr std::u16string_view kCodesIpHostsWhy = u": адрес сети и широковещательный адрес узлам не дают.";
inline constexpr std::u16string_view kCodesIpFirstHost = u"Первый узел: ";
inline constexpr std::u16string_view kCodesIpLastHost = u", последний: ";
inline constexpr std::u16string_view kCodesIpOnlyAddress = u"В сети один адрес, узлов по обычному правилу нет.";
inline constexpr std::u16string_view kCodesIpTwoAddresses =
    u"В сети два адреса — адрес сети и широковещательный, узлов по обычному правилу нет.";
// The ones: "Единиц 8: C(4, 0) = 1.", read "число сочетаний из 4 по 0".
inline constexpr std::u16string_view kCodesIpOnesHeading = u"Единицы в двоичной записи адресов сети";
inline constexpr std::u16string_view kCodesIpOnesFixedBefore = u"Биты префикса (их ";
inline constexpr std::u16string_view kCodesIpOnesFixedMiddle =
    u") у всех адресов сети те же, что у адреса сети, единиц в них: ";
inline constexpr std::u16string_view kCodesIpOnesFixedAfter = u"; остальные биты (их ";
inline constexpr std::u16string_view kCodesIpOnesFree =
    u") любые: адресов, у которых среди них j единиц, столько, сколько сочетаний из них по j.";
inline constexpr std::u16string_view kCodesIpOnesRow = u"Единиц ";
inline constexpr std::u16string_view kCodesIpSpokenBinomialBefore = u"число сочетаний из ";
inline constexpr std::u16string_view kCodesIpSpokenBinomialMiddle = u" по ";
inline constexpr std::u16string_view kCodesIpEven = u"Адресов с чётным числом единиц: ";
inline constexpr std::u16string_view kCodesIpOdd = u", с нечётным: ";
inline constexpr std::u16string_view kCodesIpHalfWhy =
    u"Свободный бит есть, поэтому чётных и нечётных поровну: младший бит меняет чётность. Считаются все адреса "
    u"сети, с адресом сети и широковещательным.";
inline constexpr std::u16string_view kCodesIpOneAddress = u"Свободных битов нет: в сети один адрес.";
// Masks from facts: "Условие 1: 224.128.112.142 в сети 224.128.64.0".
inline constexpr std::u16string_view kCodesIpFactHeading = u"Условие ";
inline constexpr std::u16string_view kCodesIpInNetwork = u" в сети ";
inline constexpr std::u16string_view kCodesIpSameNetwork = u" и ";
inline constexpr std::u16string_view kCodesIpOneNetwork = u" в одной сети";
inline constexpr std::u16string_view kCodesIpAtLeast = u"узлов не меньше ";
inline constexpr std::u16string_view kCodesIpNetworkNoOnes =
    u"В адресе сети нет единиц, поэтому снизу число единиц маски не ограничено.";
// "Последняя единица адреса сети стоит в бите 18 (считая слева), поэтому
// единиц в маске не меньше 18: иначе эта единица попала бы в номер узла."
inline constexpr std::u16string_view kCodesIpLastOneBefore = u"Последняя единица адреса сети стоит в бите ";
inline constexpr std::u16string_view kCodesIpLastOneMiddle = u" (считая слева), поэтому единиц в маске не меньше ";
inline constexpr std::u16string_view kCodesIpLastOneAfter = u": иначе эта единица попала бы в номер узла.";
inline constexpr std::u16string_view kCodesIpSameAddress =
    u"Адреса совпадают целиком, поэтому сверху число единиц маски не ограничено.";
// "Адреса впервые различаются в бите 19 (считая слева), поэтому единиц в
// маске не больше 18: иначе адреса попали бы в разные сети."
inline constexpr std::u16string_view kCodesIpCommonBefore = u"Адреса впервые различаются в бите ";
inline constexpr std::u16string_view kCodesIpCommonMiddle = u" (считая слева), поэтому единиц в маске не больше ";
inline constexpr std::u16string_view kCodesIpCommonEnd = u": иначе адреса попали бы в разные сети.";
inline constexpr std::u16string_view kCodesIpTooManyNodes =
    u"Столько узлов не поместится ни в одной сети: их не больше 4294967294.";
// "Наименьшая подходящая сеть: 2⁶ - 2 = 62, нулей в маске не меньше 6,
// поэтому единиц не больше 26."
inline constexpr std::u16string_view kCodesIpNodesNeedBefore = u"Наименьшая подходящая сеть: ";
inline constexpr std::u16string_view kCodesIpNodesNeedMiddle = u", нулей в маске не меньше ";
inline constexpr std::u16string_view kCodesIpNodesNeedAfter = u", поэтому единиц не больше ";
inline constexpr std::u16string_view kCodesIpFactNone = u"Этому условию не подходит ни одна маска.";
inline constexpr std::u16string_view kCodesIpFactOnly = u"Условию подходит только префикс ";
inline constexpr std::u16string_view kCodesIpFactRangeBefore = u"Условию подходят префиксы от ";
inline constexpr std::u16string_view kCodesIpRangeTo = u" до ";
// "Ответ: подходит масок: 3, от 255.255.128.0 (/17) до 255.255.224.0 (/19)."
inline constexpr std::u16string_view kCodesIpAnswerNone = u"ни одна маска не подходит.";
inline constexpr std::u16string_view kCodesIpAnswerOne = u"подходит одна маска: ";
inline constexpr std::u16string_view kCodesIpAnswerCount = u"подходит масок: ";
inline constexpr std::u16string_view kCodesIpAnswerFrom = u", от ";
inline constexpr std::u16string_view kCodesIpMasksHeading = u"Подходящие маски";
inline constexpr std::u16string_view kCodesIpNoMask = u"Вместе условия не оставляют ни одной маски.";
inline constexpr std::u16string_view kCodesIpAllFactsBefore = u"Всем условиям вместе подходят префиксы от ";
inline constexpr std::u16string_view kCodesIpSpokenPrefix = u"префикс ";
inline constexpr std::u16string_view kCodesIpMaskCount = u"Масок: ";
// "Наименьшая маска: 255.255.128.0 (/17): единиц 17, адресов в сети 32768;
// наибольшая: ..."
inline constexpr std::u16string_view kCodesIpSmallest = u"Наименьшая маска: ";
inline constexpr std::u16string_view kCodesIpLargest = u"; наибольшая: ";
inline constexpr std::u16string_view kCodesIpOnesCount = u": единиц ";
inline constexpr std::u16string_view kCodesIpAddressesWord = u", адресов в сети ";
// "Третий байт маски: 128, 192 или 224."
inline constexpr std::u16string_view kCodesIpByteNames[] = {u"Первый", u"Второй", u"Третий", u"Четвёртый"};
inline constexpr std::u16string_view kCodesIpByteValues = u" байт маски: ";
inline constexpr std::u16string_view kCodesIpOr = u" или ";

}  // namespace texts
