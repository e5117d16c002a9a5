#include "background.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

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

// The threads that work the calculations out, made as they are first
// needed and kept while the program runs. A thread that ended after each
// calculation would destroy its thread-local caches (the numeral's
// writers), which the Windows edition's runtime does after it has freed
// their storage; kept threads never end, and the exit only waits for the
// work in hand.
class Workers {
 public:
  // Never destroyed: a thread waiting for work holds its lock to the end.
  static Workers& Shared() {
    static Workers* const workers = new Workers;
    return *workers;
  }

  void Start(std::shared_ptr<BackgroundCalculation::Work> work) {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
    // One thread more while every kept one is busy, up to a few: a search
    // that was stopped ends within a moment, and the next one need not
    // wait for it.
    if (idle_ == 0 && threads_ < kMostThreads) {
      ++threads_;
      std::thread([this] { Serve(); }).detach();
    }
    wake_.notify_one();
  }

  // Stops all work and waits until none is being done.
  void Finish() {
    std::unique_lock lock(mutex_);
    finishing_ = true;
    for (const auto& work : queue_) work->cancel.store(true);
    for (const auto& work : running_) work->cancel.store(true);
    queue_.clear();
    idleAll_.wait(lock, [this] { return running_.empty(); });
  }

 private:
  static constexpr std::size_t kMostThreads = 4;

  void Serve() {
    std::unique_lock lock(mutex_);
    for (;;) {
      ++idle_;
      wake_.wait(lock, [this] { return !queue_.empty() && !finishing_; });
      --idle_;
      std::shared_ptr<BackgroundCalculation::Work> work = std::move(queue_.front());
      queue_.pop_front();
      running_.push_back(work);
      lock.unlock();
      Run(*work);
      lock.lock();
      std::erase(running_, work);
      if (running_.empty()) idleAll_.notify_all();
    }
  }

  static void Run(BackgroundCalculation::Work& work) {
    if (!work.cancel.load()) {
      const SearchControl control{&work.cancel, &work.done, &work.total};
      work.result = Calculate(work.expression, work.target, control);
    }
    work.ready.store(true, std::memory_order_release);
    if (work.finished && !work.cancel.load()) work.finished();
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idleAll_;
  std::deque<std::shared_ptr<BackgroundCalculation::Work>> queue_;
  std::vector<std::shared_ptr<BackgroundCalculation::Work>> running_;
  std::size_t threads_ = 0;
  std::size_t idle_ = 0;
  bool finishing_ = false;
};

// At the program's exit the work in hand is stopped and waited for, so
// that none outlives what it reads.
struct FinishAtExit {
  ~FinishAtExit() { Workers::Shared().Finish(); }
};

}  // namespace

BackgroundCalculation::BackgroundCalculation(std::u16string expression, Radix target, std::function<void()> finished)
    : work_(std::make_shared<Work>()) {
  static FinishAtExit finishAtExit;
  work_->expression = std::move(expression);
  work_->target = target;
  work_->finished = std::move(finished);
  Workers::Shared().Start(work_);
}

BackgroundCalculation::~BackgroundCalculation() { work_->cancel.store(true); }

bool BackgroundCalculation::Finished() const noexcept { return work_->ready.load(std::memory_order_acquire); }

std::uint64_t BackgroundCalculation::Done() const noexcept { return work_->done.load(std::memory_order_relaxed); }

std::uint64_t BackgroundCalculation::Total() const noexcept { return work_->total.load(std::memory_order_relaxed); }

Calculation BackgroundCalculation::Take() { return Finished() ? std::move(work_->result) : Calculation{}; }
