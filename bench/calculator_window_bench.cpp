// Benchmarks of the window "Вычисления", offscreen: a key in the expression
// to the answer drawn, for the basic exam's sum and the final exam's, and a key in the main
// window with the calculations never opened and opened then closed, which
// should cost the same.
#include "calculation.h"
#include "drawn.h"
#include "form.h"
#include "qtext.h"
#include "tform1.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

namespace {

const QString kExamTask = QStringLiteral("10111101₂ + 1101₈ + 111₁₆");
// The final exam's: its answer in base 2 has 4,029 digits, and the steps
// are the longest of the exams'.
const QString kFinalExamTask = QStringLiteral("4^2014 + 2^2015 - 8");

// The first line drawn, its runs side by side, as the core gives it.
QString AnswerLine(const QString& expression, Radix base) {
  const std::vector<DrawnLine> lines = DrawnLines(Calculate(ToU16(expression), base).steps);
  QString answer;
  if (lines.empty()) return answer;
  for (const StepRun& run : lines.front().runs) answer += ToQString(run.text);
  return answer;
}

// F8 in the main window, as the menu's command.
void OpenCalculator(TForm1& form) { form.findChild<QAction*>(QStringLiteral("N13"))->trigger(); }

// Alternates typing "1" at the start of Task (110111101₂ is binary still,
// 14^2014 a power still) and Backspace, each key then drawn: the zero timer
// that works the calculation out, and the paint of the text.
void BM_KeyToAnswerShown(benchmark::State& state, const QString& task, Radix base) {
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return state.SkipWithError("window not exposed");
  OpenCalculator(form);
  auto* calculator = form.findChild<QWidget*>(ToQString(kCalculatorForm.name));
  if (calculator == nullptr || !QTest::qWaitForWindowExposed(calculator)) {
    return state.SkipWithError("calculations not shown");
  }
  auto* expression = calculator->findChild<QLineEdit*>(QStringLiteral("Edit20"));
  auto* text = calculator->findChild<QPlainTextEdit*>(QStringLiteral("RichEdit2"));
  calculator->findChild<QComboBox*>(QStringLiteral("ComboBox3"))->setCurrentIndex(BaseListIndex(base));
  expression->setText(task);
  expression->setCursorPosition(0);
  bool digit = true;
  for (auto _ : state) {
    QTest::keyClick(expression, digit ? Qt::Key_1 : Qt::Key_Backspace);
    QCoreApplication::processEvents();
    text->viewport()->repaint();
    digit = !digit;
  }
  if (expression->text() != (digit ? task : QStringLiteral("1") + task)) {
    return state.SkipWithError("keys lost");
  }
  if (text->document()->firstBlock().text() != AnswerLine(expression->text(), base)) {
    state.SkipWithError("answer not shown");
  }
}
BENCHMARK_CAPTURE(BM_KeyToAnswerShown, basic_exam_to_10, kExamTask, 10)
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_KeyToAnswerShown, final_exam_to_2, kFinalExamTask, 2)
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The main window's key, as window_bench times it, beside a window of
// calculations that is never made, or was shown and closed.
enum class Calculations { NeverOpened, Closed };

void BM_MainKey(benchmark::State& state, Calculations calculations) {
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return state.SkipWithError("window not exposed");
  if (calculations == Calculations::Closed) {
    OpenCalculator(form);
    auto* calculator = form.findChild<QWidget*>(ToQString(kCalculatorForm.name));
    calculator->findChild<QLineEdit*>(QStringLiteral("Edit20"))->setText(kExamTask);
    QCoreApplication::processEvents();
    calculator->close();
  }
  auto* input = form.findChild<QLineEdit*>(QStringLiteral("LabeledEdit1"));
  QTest::keyClicks(input, QStringLiteral("922337203685477580"));
  bool digit = true;
  for (auto _ : state) {
    QTest::keyClick(input, digit ? Qt::Key_7 : Qt::Key_Backspace);
    QCoreApplication::processEvents();
    digit = !digit;
  }
}
BENCHMARK_CAPTURE(BM_MainKey, calculations_never_opened, Calculations::NeverOpened)
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_MainKey, calculations_closed, Calculations::Closed)
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
