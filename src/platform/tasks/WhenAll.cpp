/*
 * Awaits the tasks one after another in list order, so a failure is held until all have ended.
 */
#include "platform/tasks/WhenAll.h"

namespace platform::tasks {

Task<void> WhenAll(std::vector<Task<void>> tasks) {
  std::exception_ptr first;
  for (auto& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace platform::tasks
