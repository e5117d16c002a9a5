#include "background.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

struct BackgroundCalculation::Work {
  std::u16string expression;
  Radix target = 10;
  std::function<void()> finished;
  std::atomic<bool> cancel{false};
  std::atomic<std::uint64_t> done{0};
  std::atomic<std::uint64_t> total{0};
  std::atomic<bool> ready{false};
  Calculation result;
};

namespace {

// The threads still working: each stops when asked, and the program's exit
// waits for them, so that none outlives what it reads.
class Running {
 public:
  static Running& Threads() {
    static Running running;
    return running;
  }

  void Enter(std::atomic<bool>* cancel) {
    const std::lock_guard lock(mutex_);
    cancels_.push_back(cancel);
  }

  void Leave(std::atomic<bool>* cancel) {
    const std::lock_guard lock(mutex_);
    std::erase(cancels_, cancel);
    left_.notify_all();
  }

  ~Running() {
    std::unique_lock lock(mutex_);
    for (std::atomic<bool>* cancel : cancels_) cancel->store(true);
    left_.wait(lock, [this] { return cancels_.empty(); });
  }

 private:
  std::mutex mutex_;
  std::condition_variable left_;
  std::vector<std::atomic<bool>*> cancels_;
};

}  // namespace

BackgroundCalculation::BackgroundCalculation(std::u16string expression, Radix target, std::function<void()> finished)
    : work_(std::make_shared<Work>()) {
  work_->expression = std::move(expression);
  work_->target = target;
  work_->finished = std::move(finished);
  Running::Threads().Enter(&work_->cancel);
  std::thread([work = work_] {
    const SearchControl control{&work->cancel, &work->done, &work->total};
    work->result = Calculate(work->expression, work->target, control);
    work->ready.store(true, std::memory_order_release);
    if (work->finished && !work->cancel.load()) work->finished();
    Running::Threads().Leave(&work->cancel);
  }).detach();
}

BackgroundCalculation::~BackgroundCalculation() { work_->cancel.store(true); }

bool BackgroundCalculation::Finished() const noexcept { return work_->ready.load(std::memory_order_acquire); }

std::uint64_t BackgroundCalculation::Done() const noexcept { return work_->done.load(std::memory_order_relaxed); }

std::uint64_t BackgroundCalculation::Total() const noexcept { return work_->total.load(std::memory_order_relaxed); }

Calculation BackgroundCalculation::Take() { return Finished() ? std::move(work_->result) : Calculation{}; }
