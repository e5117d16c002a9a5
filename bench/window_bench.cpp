// Window benchmarks, offscreen: the time from a key press to all nineteen
// fields updated, the same at the end of the longest input beside a bare
// QLineEdit, a key to the steps drawn while their window is shown (the
// key in the main window with the steps shown and not, the steps' own work
// after it, both together), and
// the cost of building and showing the window beside a bare QMainWindow
// holding the same widgets.
#include "display.h"
#include "form.h"
#include "qtext.h"
#include "steps.h"
#include "steps_input.h"
#include "tform1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <QPlainTextEdit>
#include <QScrollBar>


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

// The main window, in base 16, holding the steps' input one short of
// Length, with the steps of it into base 2 shown (F7) or not.
class StepsScene {
 public:
  StepsScene(benchmark::State& state, bool stepsShown) {
    form_.show();
    if (!QTest::qWaitForWindowActive(&form_)) state.SkipWithError("window not active");
    form_.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(BaseListIndex(16));
    input_ = form_.findChild<QLineEdit*>(QStringLiteral("LabeledEdit1"));
    input_->setText(StepsInput(state));
    if (!stepsShown) return;
    QTest::keyClick(form_.windowHandle(), Qt::Key_F7);
    steps_ = form_.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"));
    if (steps_ == nullptr || !steps_->isVisible()) state.SkipWithError("steps not shown");
  }

  // Types a digit, or Backspace after one.
  void Key() {
    QTest::keyClick(input_, digit_ ? Qt::Key_7 : Qt::Key_Backspace);
    digit_ = !digit_;
  }

  // What follows the key: the steps worked out, replaced and painted.
  void StepsFollow() {
    QCoreApplication::processEvents();
    if (steps_ != nullptr) steps_->viewport()->repaint();
  }

  // Checks that the steps show the input as it is now.
  void Check(benchmark::State& state) const {
    if (steps_ == nullptr) return;
    const Steps expected = SolutionSteps(ToU16(input_->text()), 16, 2);
    // The last line as drawn: its runs side by side.
    const std::vector<DrawnLine> lines = DrawnLines(expected);
    QString last;
    for (const StepRun& run : lines.back().runs) last += ToQString(run.text);
    if (steps_->toPlainText().section(u'\n', -1) != last) state.SkipWithError("steps not updated");
  }

 private:
  TForm1 form_;
  QLineEdit* input_ = nullptr;
  QPlainTextEdit* steps_ = nullptr;
  bool digit_ = true;
};

// A key in the main window, to its fields drawn, with the steps window
// shown (1) or not (0): the steps follow after it, outside the time.
void BM_KeyInMainWindow(benchmark::State& state) {
  StepsScene scene(state, state.range(1) != 0);
  for (auto _ : state) {
    scene.Key();
    state.PauseTiming();
    scene.StepsFollow();
    state.ResumeTiming();
  }
  scene.Check(state);
}

// The steps' own work after a key: worked out, their lines replaced and
// drawn; the key itself outside the time.
void BM_StepsAfterKey(benchmark::State& state) {
  StepsScene scene(state, true);
  for (auto _ : state) {
    state.PauseTiming();
    scene.Key();
    state.ResumeTiming();
    scene.StepsFollow();
  }
  scene.Check(state);
}

// The two together, as a user waits for them.
void BM_KeyToStepsShown(benchmark::State& state) {
  StepsScene scene(state, true);
  for (auto _ : state) {
    scene.Key();
    scene.StepsFollow();
  }
  scene.Check(state);
}

// What the line edit alone costs for the same keys and text.
void BM_StepsInputBareLineEdit(benchmark::State& state) { TypeInBareLineEdit(state, StepsInput(state)); }

void StepsArguments(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(64)->Arg(32'767)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_KeyToStepsShown)->Apply(StepsArguments);
BENCHMARK(BM_StepsAfterKey)->Apply(StepsArguments);
BENCHMARK(BM_KeyInMainWindow)
    ->ArgsProduct({{64, 32'767}, {0, 1}})
    ->ArgNames({"length", "steps"})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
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

// The form's widgets and menus as plain Qt widgets, with no behaviour, all
// of them shown in the form's full size, as a form file's generated code
// would build them.
class BareWindow : public QMainWindow {
 public:
  BareWindow() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    for (const ControlEntry& entry : kControls) {
      QWidget* control = nullptr;
      if (entry.kind == ControlKind::Input || entry.kind == ControlKind::ResultField) {
        control = new QLineEdit(ToQString(entry.caption), central);
      } else if (entry.kind == ControlKind::BaseList) {
        auto* list = new QComboBox(central);
        for (int index = 0; index < kBaseItemCount; ++index) list->addItem(ToQString(BaseItemText(index)));
        control = list;
      } else {
        control = new QLabel(ToQString(CaptionOf(entry)), central);
      }
      control->setGeometry(entry.rect.x, entry.rect.y, entry.rect.width, entry.rect.height);
    }
    for (const MenuEntry& menuEntry : kMenus) {
      QMenu* menu = menuBar()->addMenu(ToQString(menuEntry.text));
      for (const MenuItem& item : menuEntry.items) {
        if (item.Separator()) {
          menu->addSeparator();
        } else {
          menu->addAction(ToQString(item.text))->setShortcut(QKeySequence(ToQString(ShortcutText(item.shortcut))));
        }
      }
    }
    resize(kWideClientWidth, kClientHeight + menuBar()->sizeHint().height());
  }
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
