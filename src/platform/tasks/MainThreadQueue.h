#pragma once
// The main thread's queue of posted work: continuations of completed tasks and functions posted from
// any thread (worker results, SDK callbacks).
//
// A caller may rely on:
//   - Post() is thread-safe and never runs the function inline.
//   - Drain() (main thread) runs items in the order they were posted, including items posted while it
//     drains, so a chain of posts settles within one drain. A Drain() called from inside a drain
//     returns at once.
//   - Each item is a catch-and-log boundary: a throwing item is logged and the drain goes on.
//   - A resumption of a coroutine whose frame has been destroyed, or that has already been resumed,
//     is dropped.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/tasks/TaskState.h"

namespace platform::tasks {

class MainThreadQueue {
 public:
  MainThreadQueue() = default;
  MainThreadQueue(const MainThreadQueue&) = delete;
  MainThreadQueue& operator=(const MainThreadQueue&) = delete;

  void Post(std::function<void()> fn);
  void Drain();
  // Items waiting (any thread).
  std::size_t Pending() const;
  // Drops every waiting item without running it (shutdown).
  void Clear();

  // Used by task completion: resumes suspended coroutines.
  void PostResumes(std::vector<detail::Waiter> waiters);

 private:
  struct Item {
    std::function<void()> fn;  // a posted function, or
    detail::Waiter resume;     // a coroutine to resume
  };
  static void Run(Item& item) noexcept;

  mutable std::mutex mutex_;
  std::vector<Item> items_;
  std::vector<Item> spare_;  // the other buffer, kept for its capacity
  bool draining_ = false;
};

}  // namespace platform::tasks
