#pragma once

#include <atomic>

namespace quorvex {

/// The threads that a run may start beside its own, shared by the files converted at once and
/// the parts of one drawing: together they never use more cores than the run was given. A
/// thread takes one before it starts and gives it back when it ends.
class WorkerBudget {
 public:
  explicit WorkerBudget(unsigned spare) : spare_(spare) {}
  WorkerBudget(const WorkerBudget&) = delete;
  WorkerBudget& operator=(const WorkerBudget&) = delete;

  /// Takes one thread from the budget; false when none is left.
  bool TryTake() {
    unsigned spare = spare_.load();
    while (spare > 0) {
      if (spare_.compare_exchange_weak(spare, spare - 1)) return true;
    }
    return false;
  }
  void Give() { spare_.fetch_add(1); }

 private:
  std::atomic<unsigned> spare_;
};

}  // namespace quorvex
