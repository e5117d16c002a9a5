// A calculation worked out off the window's thread, for a window that must
// never wait for a task's search: started, asked how far it is, stopped,
// and its result taken once it is done. Toolkit-free, for both editions.
#pragma once

#include "calculation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class BackgroundCalculation {
 public:
  // Starts working out Expression with its answer in Target. Finished, when
  // given, is called on the working thread once the result is ready: a
  // window posts itself a message there.
  BackgroundCalculation(std::u16string expression, Radix target, std::function<void()> finished = {});
  // Stops the work where it stands, without waiting for it: it ends on its
  // own a moment later, and the program waits for any still running only
  // when it exits.
  ~BackgroundCalculation();

  BackgroundCalculation(const BackgroundCalculation&) = delete;
  BackgroundCalculation& operator=(const BackgroundCalculation&) = delete;

  [[nodiscard]] bool Finished() const noexcept;
  // The candidates done of all, while a task's search runs.
  [[nodiscard]] std::uint64_t Done() const noexcept;
  [[nodiscard]] std::uint64_t Total() const noexcept;
  // The calculation, once Finished; taken once.
  [[nodiscard]] Calculation Take();

  // The work as the working threads hold it: it outlives a calculation
  // dropped before it is done.
  struct Work;

 private:
  std::shared_ptr<Work> work_;
};
