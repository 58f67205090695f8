#pragma once
// RunOnWorker(fn): runs fn on a worker thread; the returned task completes with fn's result (or its
// exception) and its awaiters resume on the main thread, through the main-thread queue:
//     auto body = co_await RunOnWorker([url] { return http.Get(url); });
// fn must not touch main-thread state. The scheduler joins its workers when it shuts down, so fn must
// end by itself (give blocking calls a deadline). fn is copied into the worker.
#include <exception>
#include <type_traits>
#include <utility>

#include "platform/tasks/Scheduler.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform::tasks {

template <class F>
auto RunOnWorker(F fn) -> Task<std::invoke_result_t<F&>> {
  using R = std::invoke_result_t<F&>;
  TaskCompletionSource<R> source;
  CurrentScheduler().StartWorker([source, fn = std::move(fn)]() mutable {
    try {
      if constexpr (std::is_void_v<R>) {
        fn();
        source.TrySetResult();
      } else {
        source.TrySetResult(fn());
      }
    } catch (...) {
      source.TrySetException(std::current_exception());
    }
  });
  return source.GetTask();
}

}  // namespace platform::tasks
