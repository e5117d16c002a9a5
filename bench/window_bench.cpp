// Window benchmarks, offscreen: the time from a key press to all nineteen
// fields updated, and the cost of building and showing the window beside a
// bare QMainWindow holding the same widgets.
#include "tform1.h"
#include "ui_tform1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Alternates typing a digit and Backspace after a 19-digit number, so every
// key changes the text and recalculates the widest decimal input.
void BM_KeyToFieldsUpdated(benchmark::State& state) {
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("window not exposed");
  auto* input = form.findChild<QLineEdit*>(QStringLiteral("LabeledEdit1"));
  auto* base2 = form.findChild<QLineEdit*>(QStringLiteral("Edit16"));
  QTest::keyClicks(input, QStringLiteral("922337203685477580"));
  bool digit = true;
  for (auto _ : state) {
    QTest::keyClick(input, digit ? Qt::Key_7 : Qt::Key_Backspace);
    digit = !digit;
  }
  // The last key left either 9223372036854775807 or its first 18 digits.
  const QString expected = digit ? QStringLiteral("110011001100110011001100110011001100110011001100110011001100")
                                 : QString(63, u'1');
  if (base2->text() != expected) state.SkipWithError("fields not updated");
}
BENCHMARK(BM_KeyToFieldsUpdated)->Repetitions(9)->ReportAggregatesOnly(true);

// From nothing to a window on screen with its first paint done.
template <class Window>
void ShowAndDestroy(benchmark::State& state) {
  for (auto _ : state) {
    auto window = std::make_unique<Window>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) state.SkipWithError("window not exposed");
    QCoreApplication::processEvents();
  }
}

class BareWindow : public QMainWindow {
 public:
  BareWindow() { ui_.setupUi(this); }

 private:
  Ui::TForm1 ui_;
};

void BM_StartUpRadixon(benchmark::State& state) { ShowAndDestroy<TForm1>(state); }
void BM_StartUpBareWindow(benchmark::State& state) { ShowAndDestroy<BareWindow>(state); }
BENCHMARK(BM_StartUpRadixon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartUpBareWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
