/*
 * Hands work to the main thread through a vector that posters fill under the mutex and the drain
 * swaps out whole. Items run outside the lock, so they can post more work without deadlocking.
 */
#include "platform/tasks/MainThreadQueue.h"

#include "platform/core/Guard.h"

namespace platform::tasks {

void MainThreadQueue::Post(std::function<void()> fn) {
  if (!fn) return;
  std::lock_guard lock(mutex_);
  items_.push_back(Item{std::move(fn), {}});
}

void MainThreadQueue::PostResumes(std::vector<detail::Waiter> waiters) {
  if (waiters.empty()) return;
  std::lock_guard lock(mutex_);
  for (auto& w : waiters) items_.push_back(Item{nullptr, std::move(w)});
}

void MainThreadQueue::Run(Item& item) noexcept {
  if (item.fn) {
    Guarded("posted continuation", item.fn);
  } else if (auto state = item.resume.frame.lock()) {
    state->ResumeIf(item.resume.generation);
  }
}

void MainThreadQueue::Drain() {
  if (draining_) return;
  draining_ = true;
  std::vector<Item> batch = std::move(spare_);
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (items_.empty()) break;
      // Work posted by a running item forms the next batch: with A and B queued and A posting C,
      // the order is A, B, C.
      batch.swap(items_);
    }
    for (auto& item : batch) Run(item);
    // Destroys the finished items but keeps the capacity for the next swap.
    batch.clear();
  }
  spare_ = std::move(batch);
  draining_ = false;
}

std::size_t MainThreadQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return items_.size();
}

void MainThreadQueue::Clear() {
  // Destroying an item may release a task whose destruction posts again: repeat until empty.
  for (;;) {
    std::vector<Item> dropped;
    {
      std::lock_guard lock(mutex_);
      if (items_.empty()) return;
      dropped.swap(items_);
    }
  }
}

}  // namespace platform::tasks
