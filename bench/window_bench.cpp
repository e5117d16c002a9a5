// Window benchmarks, offscreen: the time from a key press to all nineteen
// fields updated, the same at the end of the longest input beside a bare
// QLineEdit, a key to the steps drawn while their window is shown (the
// key in the main window, to its own fields drawn, with the steps window
// closed, shown, or closed with the same work between keys; the steps' own
// work after it; both together), a resize of the steps window that breaks
// its lines again, and the cost of building and showing the window beside
// a bare QMainWindow holding the same widgets. The key and the steps' work
// are timed by the clock around each alone.
#include "bare_windows.h"
#include "display.h"
#include "drawn.h"
#include "form.h"
#include "qtext.h"
#include "steps.h"
#include "steps_input.h"
#include "stepstext.h"
#include "tform1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>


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

// The longest input a line edit takes, 32,767 characters, with what costs
// the most per character: characters Windows-1251 lacks, and surrogates
// that pair with nothing (a low one before a high one).
enum class LongText { Emoji, LoneSurrogates };

// One character short of the limit, so that the typed digit still fits.
QString LongInput(LongText kind) {
  constexpr int kUnits = 32'766;
  const QString unit = kind == LongText::Emoji ? QStringLiteral("😀") : QString(QChar(0xDC00)) + QChar(0xD800);
  return unit.repeated(kUnits / unit.size());
}

// Alternates typing a digit and Backspace at the end of the text.
void TypeAtTheEnd(benchmark::State& state, QLineEdit* input) {
  bool digit = true;
  for (auto _ : state) {
    QTest::keyClick(input, digit ? Qt::Key_7 : Qt::Key_Backspace);
    digit = !digit;
  }
}

void BM_LongInputToFieldsUpdated(benchmark::State& state, LongText kind) {
  TForm1 form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("window not exposed");
  auto* input = form.findChild<QLineEdit*>(QStringLiteral("LabeledEdit1"));
  input->setText(LongInput(kind));
  TypeAtTheEnd(state, input);
  const Readout expected = ReadoutFor(ToU16(input->text()), 10);
  for (const int n : {16, 17, 18, 19}) {
    const auto* field = form.findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n));
    if (field->text() != ToQString(expected.FieldText(n - 1))) state.SkipWithError("fields not updated");
  }
}

// Typing at the end of Text in a bare line edit of the window's input.
void TypeInBareLineEdit(benchmark::State& state, const QString& text) {
  // In the window's font and size: a font without the emoji falls back to
  // another for each one, which costs the same in both.
  QLineEdit input;
  {
    const TForm1 form;
    const auto* windowInput = form.findChild<QLineEdit*>(QStringLiteral("LabeledEdit1"));
    input.setFont(windowInput->font());
    input.resize(windowInput->size());
  }
  input.show();
  if (!QTest::qWaitForWindowExposed(&input)) state.SkipWithError("window not exposed");
  input.setText(text);
  TypeAtTheEnd(state, &input);
  if (input.text().size() < text.size()) state.SkipWithError("text cut");
}

void BM_LongInputBareLineEdit(benchmark::State& state, LongText kind) { TypeInBareLineEdit(state, LongInput(kind)); }

// Each repetition of a benchmark builds its own window, so the medians
// compare like with like.
void LongInputArguments(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK_CAPTURE(BM_LongInputToFieldsUpdated, emoji, LongText::Emoji)->Apply(LongInputArguments);
BENCHMARK_CAPTURE(BM_LongInputBareLineEdit, emoji, LongText::Emoji)->Apply(LongInputArguments);
BENCHMARK_CAPTURE(BM_LongInputToFieldsUpdated, lone_surrogates, LongText::LoneSurrogates)
    ->Apply(LongInputArguments);
BENCHMARK_CAPTURE(BM_LongInputBareLineEdit, lone_surrogates, LongText::LoneSurrogates)->Apply(LongInputArguments);

// One short of Length, so that the typed digit makes it Length.
QString StepsInput(benchmark::State& state) {
  return ToQString(StepsBenchInput(static_cast<std::size_t>(state.range(0)) - 1));
}

// What runs beside the main window while it is typed in. With the steps
// window shown, the steps are worked out and drawn between two keys, and
// the next key meets caches that work has filled with its own data.
// Closed, nothing runs between keys, unless Twin: then the same steps are
// worked out and drawn between them in a text of their own, not tied to
// the main window, so that each key meets the caches as it does with the
// steps window shown, and as it does when keys come a tenth of a second
// apart and the rest of the desktop runs between them.
enum class Beside { Closed, StepsShown, Twin };

// The main window, in base 16, holding the steps' input one short of
// Length, with the steps of it into base 2 shown (F7) or not; the main
// window active, as while the user types.
class StepsScene {
 public:
  StepsScene(benchmark::State& state, Beside beside) {
    const bool stepsShown = beside == Beside::StepsShown;
    form_.show();
    if (!QTest::qWaitForWindowActive(&form_)) state.SkipWithError("window not active");
    form_.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(BaseListIndex(16));
    input_ = form_.findChild<QLineEdit*>(QStringLiteral("LabeledEdit1"));
    input_->setText(StepsInput(state));
    if (stepsShown) {
      QTest::keyClick(form_.windowHandle(), Qt::Key_F7);
      steps_ = form_.findChild<StepsText*>(QStringLiteral("RichEdit1"));
      if (steps_ == nullptr || !steps_->isVisible()) state.SkipWithError("steps not shown");
      form_.activateWindow();
      if (!QTest::qWaitForWindowActive(&form_)) state.SkipWithError("window not active again");
    }
    if (beside == Beside::Twin) {
      const Rect rect = FilledRect(kStepsControls.back(), kStepsForm.client.width, kStepsForm.client.height, kStepsForm.client);
      twin_ = std::make_unique<StepsText>();
      twin_->resize(rect.width, rect.height);
      twin_->show();
      if (!QTest::qWaitForWindowExposed(twin_.get())) state.SkipWithError("twin not shown");
      form_.activateWindow();
      if (!QTest::qWaitForWindowActive(&form_)) state.SkipWithError("window not active again");
    }
    // Whatever the showing left to draw or to work out.
    Settle();
  }

  // Types a digit, or Backspace after one, into the main window, and draws
  // what the key changed there: the main window's own work. Not inlined,
  // here and below, so that a profiler can collect each alone
  // (valgrind --toggle-collect).
  [[gnu::noinline]] void Key() {
    QTest::keyClick(input_, digit_ ? Qt::Key_7 : Qt::Key_Backspace);
    digit_ = !digit_;
    QCoreApplication::sendPostedEvents(&form_, QEvent::UpdateRequest);
  }

  // What follows the key where the steps are shown: the deferred update
  // (worked out, the lines replaced) and the steps window drawn.
  [[gnu::noinline]] void StepsFollow() {
    if (twin_ != nullptr) {
      twin_->ShowSteps(SolutionSteps(ReadoutFor(ToU16(input_->text()), 16), 2));
      QCoreApplication::sendPostedEvents(twin_.get(), QEvent::UpdateRequest);
    }
    if (steps_ == nullptr) return;
    const int revision = steps_->document()->revision();
    // Fires the zero timer the key started; it does not wait.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(steps_->window(), QEvent::UpdateRequest);
    if (steps_->document()->revision() == revision) followed_ = false;
  }

  // Makes the steps window narrower by Narrower pixels, or gives it the
  // width it opened with back, and draws it: its lines broken again to the
  // width.
  [[gnu::noinline]] void Resize(int narrower) {
    QWidget* window = steps_->window();
    if (opened_.isEmpty()) opened_ = window->size();
    narrow_ = !narrow_;
    window->resize(opened_.width() - (narrow_ ? narrower : 0), opened_.height());
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
  }

  [[nodiscard]] const StepsText& ShownSteps() const { return *steps_; }

  // Anything else the event loop holds, outside every time.
  static void Settle() { QCoreApplication::processEvents(); }

  // Checks that the steps followed every key and show the input as it is
  // now.
  void Check(benchmark::State& state) const {
    if (steps_ == nullptr) return;
    if (!followed_) state.SkipWithError("a key the steps did not follow");
    const Steps expected = SolutionSteps(ToU16(input_->text()), 16, 2);
    // The last line as drawn at the window's width: its runs side by side.
    const std::vector<DrawnLine> lines = DrawnLines(expected, steps_->LineLayout());
    QString last;
    for (const StepRun& run : lines.back().runs) last += ToQString(run.text);
    if (steps_->toPlainText().section(u'\n', -1) != last) state.SkipWithError("steps not updated");
  }

 private:
  TForm1 form_;
  QLineEdit* input_ = nullptr;
  StepsText* steps_ = nullptr;
  std::unique_ptr<StepsText> twin_;
  bool digit_ = true;
  bool followed_ = true;
  bool narrow_ = false;
  QSize opened_;
};

// Times Work alone, by the clock: pausing Google Benchmark's own timer
// costs more than a key in the main window.
template <class Work>
void TimeIteration(benchmark::State& state, Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// A key in the main window, to its fields drawn, with the steps window
// closed (0), shown (1), or closed with the same work between keys (2):
// the steps follow after it, outside the time.
void BM_KeyInMainWindow(benchmark::State& state) {
  StepsScene scene(state, static_cast<Beside>(state.range(1)));
  for (auto _ : state) {
    TimeIteration(state, [&] { scene.Key(); });
    scene.StepsFollow();
    StepsScene::Settle();
  }
  scene.Check(state);
}

// The steps' own work after a key: worked out, their lines replaced and
// drawn; the key and the main window's drawing outside the time.
void BM_StepsAfterKey(benchmark::State& state) {
  StepsScene scene(state, Beside::StepsShown);
  for (auto _ : state) {
    scene.Key();
    TimeIteration(state, [&] { scene.StepsFollow(); });
    StepsScene::Settle();
  }
  scene.Check(state);
}

// The two together, as a user waits for them.
void BM_KeyToStepsShown(benchmark::State& state) {
  StepsScene scene(state, Beside::StepsShown);
  for (auto _ : state) {
    TimeIteration(state, [&] {
      scene.Key();
      scene.StepsFollow();
    });
    StepsScene::Settle();
  }
  scene.Check(state);
}

// A resize of the steps window by a few digits' width and back, each to
// the window drawn: the lines broken again to the new width and replaced,
// once, and the window's controls laid out and drawn anew. To set beside
// BM_StepsAfterKey, which works the same lines out, replaces and draws them
// after a key.
void BM_StepsResized(benchmark::State& state) {
  StepsScene scene(state, Beside::StepsShown);
  const QTextDocument& document = *scene.ShownSteps().document();
  std::size_t changes = 0;
  const QMetaObject::Connection counting =
      QObject::connect(&document, &QTextDocument::contentsChanged, [&changes] { ++changes; });
  std::size_t resizes = 0;
  std::size_t width = scene.ShownSteps().LineLayout().width;
  for (auto _ : state) {
    TimeIteration(state, [&] { scene.Resize(40); });
    StepsScene::Settle();
    const std::size_t now = scene.ShownSteps().LineLayout().width;
    if (now == width) state.SkipWithError("the width in digits did not change");
    width = now;
    ++resizes;
  }
  QObject::disconnect(counting);
  if (changes != resizes) state.SkipWithError("a resize that did not change the text once");
}

// What the line edit alone costs for the same keys and text.
void BM_StepsInputBareLineEdit(benchmark::State& state) { TypeInBareLineEdit(state, StepsInput(state)); }

void StepsArguments(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(64)->Arg(32'767)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_KeyToStepsShown)->Apply(StepsArguments)->UseManualTime();
BENCHMARK(BM_StepsAfterKey)->Apply(StepsArguments)->UseManualTime();
BENCHMARK(BM_StepsResized)->Apply(StepsArguments)->UseManualTime();
BENCHMARK(BM_KeyInMainWindow)
    ->ArgsProduct({{64, 32'767}, {0, 1, 2}})
    ->ArgNames({"length", "steps"})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseManualTime();
BENCHMARK(BM_StepsInputBareLineEdit)->Apply(StepsArguments);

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

void BM_StartUpRadixon(benchmark::State& state) { ShowAndDestroy<TForm1>(state); }
void BM_StartUpBareWindow(benchmark::State& state) { ShowAndDestroy<BareWindow>(state); }
BENCHMARK(BM_StartUpRadixon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartUpBareWindow)->Unit(benchmark::kMicrosecond);

// A program started in a process of its own, from its start to its window
// shown with its first paint done, and its resident memory then: Radixon
// as main() starts it, and the bare windows in a Qt program of their own.
struct Probe {
  const char* name;
  QString program;
  QStringList arguments;
};

struct ProbeRun {
  double milliseconds = 0;
  double mebibytes = 0;
};

std::optional<ProbeRun> RunProbe(const Probe& probe) {
  QProcess process;
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const auto start = std::chrono::steady_clock::now();
  process.start(probe.program, probe.arguments);
  if (!process.waitForReadyRead(10'000)) {
    process.kill();
    process.waitForFinished();
    return std::nullopt;
  }
  const std::chrono::duration<double, std::milli> shown = std::chrono::steady_clock::now() - start;
  while (!process.canReadLine() && process.waitForReadyRead(10'000)) {
  }
  bool number = false;
  const long kibibytes = process.readLine().trimmed().toLong(&number);
  if (!process.waitForFinished(10'000) || process.exitCode() != 0 || !number) return std::nullopt;
  return ProbeRun{shown.count(), static_cast<double>(kibibytes) / 1024};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Each iteration starts the three in turn, each round in another order, so
// that a slower moment of the machine falls on all alike; the counters are
// the medians, and those of Radixon's ratio to each in the same round.
void BM_StartUpOwnProcess(benchmark::State& state) {
  const std::array<Probe, 3> probes{{{"radixon", QStringLiteral(RADIXON_PROBE), {}},
                                     {"bare", QStringLiteral(BARE_WINDOW_PROBE), {QStringLiteral("same-controls")}},
                                     {"one_edit", QStringLiteral(BARE_WINDOW_PROBE), {QStringLiteral("one-edit")}}}};
  std::array<std::vector<double>, 3> milliseconds;
  std::array<std::vector<double>, 3> mebibytes;
  std::array<std::vector<double>, 3> timeRatios;
  std::array<std::vector<double>, 3> memoryRatios;
  std::size_t round = 0;
  for (auto _ : state) {
    std::array<ProbeRun, 3> runs;
    for (std::size_t turn = 0; turn < probes.size(); ++turn) {
      const std::size_t which = (round + turn) % probes.size();
      const std::optional<ProbeRun> run = RunProbe(probes[which]);
      if (!run) {
        state.SkipWithError("a probe did not show its window");
        return;
      }
      runs[which] = *run;
    }
    for (std::size_t which = 0; which < probes.size(); ++which) {
      milliseconds[which].push_back(runs[which].milliseconds);
      mebibytes[which].push_back(runs[which].mebibytes);
      timeRatios[which].push_back(runs[0].milliseconds / runs[which].milliseconds);
      memoryRatios[which].push_back(runs[0].mebibytes / runs[which].mebibytes);
    }
    ++round;
  }
  for (std::size_t which = 0; which < probes.size(); ++which) {
    const std::string name = probes[which].name;
    state.counters[name + "_ms"] = Median(milliseconds[which]);
    state.counters[name + "_MiB"] = Median(mebibytes[which]);
    if (which == 0) continue;
    state.counters["time_to_" + name] = Median(timeRatios[which]);
    state.counters["memory_to_" + name] = Median(memoryRatios[which]);
  }
}
BENCHMARK(BM_StartUpOwnProcess)->Iterations(31)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Offscreen unless told otherwise: QT_QPA_PLATFORM=xcb on a display
  // measures the windows, and starts the probes, as a user sees them.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
