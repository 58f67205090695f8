#pragma once
// RunOnWorker(fn): runs fn on a worker thread; the returned task completes with fn's result (or its
// exception) and its awaiters resume on the main thread, through the main-thread queue:
//     auto body = co_await RunOnWorker([url] { return http.Get(url); });
// fn must not touch main-thread state. The scheduler joins its workers when it shuts down, so fn must
// end by itself (give blocking calls a deadline). fn is copied into the worker.
//
// The work is real work in flight (platform/core/WorkInFlight.h) under the name `what`, with
// `deadline` (default kDefaultWorkerDeadline): a headless run does not let simulated time pass
// while it runs, up to that deadline, and its result completes the task at the same frame in every
// run. Elsewhere the task completes from the worker as soon as fn returns.
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/core/WorkInFlight.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace platform::tasks {

inline constexpr std::chrono::milliseconds kDefaultWorkerDeadline{30'000};

template <class F>
auto RunOnWorker(F fn, std::string what = "work on a worker thread",
                 std::chrono::milliseconds deadline = kDefaultWorkerDeadline) -> Task<std::invoke_result_t<F&>> {
  using R = std::invoke_result_t<F&>;
  TaskCompletionSource<R> source;
  core::WorkInFlight::Item item = core::WorkInFlight::Begin(std::move(what), deadline);
  CurrentScheduler().StartWorker([source, item, fn = std::move(fn)]() mutable {
    try {
      if constexpr (std::is_void_v<R>) {
        fn();
        item.Finish([source] { source.TrySetResult(); });
      } else {
        // Held in a shared slot: the answer must be copyable, the result need not be.
        auto result = std::make_shared<std::optional<R>>(fn());
        item.Finish([source, result] { source.TrySetResult(std::move(**result)); });
      }
    } catch (...) {
      item.Finish([source, error = std::current_exception()] { source.TrySetException(error); });
    }
  });
  return source.GetTask();
}

}  // namespace platform::tasks
