// Benchmarks of the window "Коды", offscreen: a key in its input to the
// codes drawn, for the typical and the longest input of each kind, beside
// a key in the main window to the steps window's text drawn for the steps'
// benchmark input of 64 characters, timed the same way; a key in «Коды»
// must cost no more than that one.
#include "codes.h"
#include "codes_window_inputs.h"
#include "drawn.h"
#include "form.h"
#include "qtext.h"
#include "steps.h"
#include "steps_input.h"
#include "tform1.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <string>
#include <vector>

namespace {

// The first line drawn, its runs side by side.
QString FirstLine(const Steps& steps) {
  const std::vector<DrawnLine> lines = DrawnLines(steps);
  QString line;
  if (lines.empty()) return line;
  for (const StepRun& run : lines.front().runs) line += ToQString(run.text);
  return line;
}

// Types Last and Backspace in turn at the end of Field, each key then
// drawn: the zero timer that works the text out, and the paint of Text.
template <class Check>
void TypeAndDraw(benchmark::State& state, QLineEdit* field, QPlainTextEdit* text, Check check) {
  const QString full = field->text();
  const QChar last = full.back();
  bool typed = true;
  for (auto _ : state) {
    if (typed) {
      QTest::keyClick(field, Qt::Key_Backspace);
    } else {
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, last, {});
    }
    QCoreApplication::processEvents();
    text->viewport()->repaint();
    typed = !typed;
  }
  if (field->text() != (typed ? full : full.chopped(1))) return state.SkipWithError("keys lost");
  if (text->document()->firstBlock().text() != check(field->text())) state.SkipWithError("text not shown");
}

void BM_KeyToCodesShown(benchmark::State& state, std::size_t which) {
  const CodesWindowInput& typed = CodesWindowInputs()[which];
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return state.SkipWithError("window not exposed");
  form.findChild<QAction*>(QStringLiteral("N14"))->trigger();
  auto* codes = form.findChild<QWidget*>(ToQString(kCodesForm.name));
  if (codes == nullptr || !QTest::qWaitForWindowExposed(codes)) return state.SkipWithError("codes not shown");
  codes->findChild<QComboBox*>(QStringLiteral("ComboBox4"))->setCurrentIndex(static_cast<int>(typed.kind));
  codes->findChild<QComboBox*>(QStringLiteral("ComboBox5"))->setCurrentIndex(typed.widthIndex);
  auto* input = codes->findChild<QLineEdit*>(QStringLiteral("Edit21"));
  auto* text = codes->findChild<QPlainTextEdit*>(QStringLiteral("RichEdit3"));
  input->setText(ToQString(typed.input));
  QCoreApplication::processEvents();
  TypeAndDraw(state, input, text, [&](const QString& shown) {
    return FirstLine(CodesShown(typed.kind, typed.WidthBits(), ToU16(shown)).steps);
  });
}

// The steps window's key as a user waits for it: the main window's fields
// and the steps of the 64-character input into base 2 drawn.
void BM_KeyToStepsShown(benchmark::State& state) {
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) return state.SkipWithError("window not exposed");
  form.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(BaseListIndex(16));
  auto* input = form.findChild<QLineEdit*>(QStringLiteral("LabeledEdit1"));
  input->setText(ToQString(StepsBenchInput(64)));
  form.findChild<QAction*>(QStringLiteral("N10"))->trigger();
  auto* steps = form.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"));
  if (steps == nullptr || !QTest::qWaitForWindowExposed(steps->window())) return state.SkipWithError("steps not shown");
  QCoreApplication::processEvents();
  TypeAndDraw(state, input, steps,
              [](const QString& shown) { return FirstLine(SolutionSteps(ToU16(shown), 16, 2)); });
}

void Arguments(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

[[maybe_unused]] const bool registered = [] {
  for (std::size_t i = 0; i < CodesWindowInputs().size(); ++i) {
    benchmark::RegisterBenchmark((std::string("BM_KeyToCodesShown/") + CodesWindowInputs()[i].name).c_str(),
                                 BM_KeyToCodesShown, i)
        ->Apply(Arguments);
  }
  return true;
}();
BENCHMARK(BM_KeyToStepsShown)->Apply(Arguments);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
