#pragma once
// WhenAll: one task for several.
//
// A caller may rely on:
//   - It completes once every task has completed (none is abandoned half-way because another failed).
//   - When some failed, it fails with the exception of the first failed task in list order (a
//     cancellation leaves it canceled); otherwise WhenAll of Task<T> yields the results in list order.
//   - An empty list completes at once.
#include <exception>
#include <utility>
#include <vector>

#include "platform/tasks/Task.h"

namespace platform::tasks {

Task<void> WhenAll(std::vector<Task<void>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<T> results;
  results.reserve(tasks.size());
  std::exception_ptr first;
  for (auto& task : tasks) {
    try {
      results.push_back(co_await task);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
  co_return results;
}

}  // namespace platform::tasks
