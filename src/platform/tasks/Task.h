#pragma once
// Task<T>: the game's asynchronous operations, as C++20 coroutines.
//
// A caller may rely on:
//   - Hot start: calling a Task coroutine runs its body at once, up to its first real suspension
//     (or to its end), before the call returns.
//   - Awaiting a task that has already completed continues inline, in the same call.
//   - Completing a pending task never resumes its awaiters inline: their resumptions are posted to the
//     main-thread queue, which the frame drains (step 7). So code that completes a task and then
//     raises an event lets the awaiters see the event's effects.
//   - A failure reaches every awaiter as the exception; cancellation is an OperationCanceledException
//     and leaves the task Canceled rather than Faulted.
//   - A Task is a shared handle: copies refer to one operation and any number of coroutines may await
//     it (each gets a copy of the result). A second load while one runs can simply await the first.
//
// Lifetime of a coroutine's frame (no frame runs on a dead owner, none leaks):
//   - The frame lives while anything holds the task: a Task copy, an awaiting coroutine, or the
//     detached list of Forget(). When the last holder lets go of a pending task, its frame is destroyed
//     at its suspension point (the locals' destructors run, nothing after the suspension runs). Task is
//     [[nodiscard]]: keep it, co_await it, or Forget() it.
//   - Forget(): fire and forget. The current scheduler keeps the task until it completes; a failure is
//     logged as an error, a cancellation at debug level. Frames still suspended are reclaimed when the
//     scheduler shuts down (program teardown, or the end of a test's ScopedScheduler).
//   - BindTo(owner): when the owner's lifetime (platform::core::LifetimeRef: an object or a context)
//     ends before the task completes, the frame is destroyed (so it is never resumed; a queued
//     resumption is dropped) and the task ends canceled for any other awaiter. A frame running at
//     that moment is destroyed when it next suspends. Typical use in game code:
//         Run().BindTo(lifetime.Ref()).Forget();
//     A pending operation that never completes (a killed tween, a silent referrer) is thus reclaimed
//     with its owner at the latest.
//   - A lambda coroutine keeps its captures in the lambda object, not in the frame: the lambda must
//     outlive the task, or pass what the body needs as parameters.
//
// Tasks belong to the main thread (a TaskCompletionSource may be completed from any thread). Only
// Task coroutines can await these awaitables.
#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/core/Lifetime.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/TaskState.h"

namespace platform::tasks {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct ResultRef {
  using type = const T&;
};
template <>
struct ResultRef<void> {
  using type = void;
};

struct PromiseBase {
  StateBase* state = nullptr;

  std::suspend_never initial_suspend() const noexcept { return {}; }

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    // Completes the state and destroys the frame (this awaiter included) before returning.
    template <class P>
    void await_suspend(std::coroutine_handle<P> frame) const noexcept {
      frame.promise().state->FinishFrame(frame);
    }
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() const noexcept { return {}; }

  void unhandled_exception() noexcept { state->StoreFrameError(std::current_exception()); }
};

template <class T>
struct Promise : PromiseBase {
  Task<T> get_return_object();
  template <class U = T>
  void return_value(U&& value) {
    static_cast<State<T>*>(state)->StoreValue(std::forward<U>(value));
  }
};

template <>
struct Promise<void> : PromiseBase {
  Task<void> get_return_object();
  void return_void() noexcept {}
};

template <class T>
class TaskAwaiter {
 public:
  explicit TaskAwaiter(std::shared_ptr<State<T>> awaited) : awaited_(std::move(awaited)) {}

  bool await_ready() const {
    if (!awaited_) throw std::logic_error("awaiting an empty Task");
    return awaited_->IsDone();
  }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> frame) {
    static_assert(std::is_base_of_v<PromiseBase, P>, "tasks can only be awaited from a Task coroutine");
    return awaited_->AddWaiter(*frame.promise().state);
  }
  T await_resume() {
    if constexpr (std::is_void_v<T>)
      awaited_->RethrowIfFailed();
    else
      return awaited_->TakeForAwait();
  }

 private:
  std::shared_ptr<State<T>> awaited_;
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;
  using StateType = detail::State<T>;

  // An empty task: Valid() is false; awaiting it is a programming error.
  Task() = default;
  // Used by the module's own awaitables (completion sources, delays, frame waits).
  explicit Task(std::shared_ptr<StateType> state) : state_(std::move(state)) {}

  bool Valid() const { return state_ != nullptr; }
  TaskStatus Status() const { return state_ ? state_->Status() : TaskStatus::Pending; }
  bool IsCompleted() const { return state_ && state_->IsDone(); }
  bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  // The failure of a faulted or canceled task; null otherwise.
  std::exception_ptr Exception() const { return state_ ? state_->Error() : nullptr; }

  // The result of a succeeded task; rethrows a failure; std::logic_error while pending or empty.
  typename detail::ResultRef<T>::type Result() const {
    if (!state_) throw std::logic_error("the result of an empty Task");
    if constexpr (std::is_void_v<T>)
      state_->RethrowIfFailed();
    else
      return state_->Value();
  }

  void Forget() const {
    if (state_) state_->Detach();
  }

  const Task& BindTo(const core::LifetimeRef& owner) const& {
    if (state_) state_->Bind(owner);
    return *this;
  }
  Task BindTo(const core::LifetimeRef& owner) && {
    if (state_) state_->Bind(owner);
    return std::move(*this);
  }

  detail::TaskAwaiter<T> operator co_await() const& noexcept { return detail::TaskAwaiter<T>(state_); }
  detail::TaskAwaiter<T> operator co_await() && noexcept { return detail::TaskAwaiter<T>(std::move(state_)); }

 private:
  std::shared_ptr<StateType> state_;
};

namespace detail {

template <class T>
Task<T> Promise<T>::get_return_object() {
  auto s = std::make_shared<State<T>>();
  s->AttachFrame(std::coroutine_handle<Promise>::from_promise(*this));
  state = s.get();
  return Task<T>(std::move(s));
}

inline Task<void> Promise<void>::get_return_object() {
  auto s = std::make_shared<State<void>>();
  s->AttachFrame(std::coroutine_handle<Promise>::from_promise(*this));
  state = s.get();
  return Task<void>(std::move(s));
}

}  // namespace detail

// Already completed tasks.
inline Task<void> CompletedTask() {
  auto s = std::make_shared<detail::State<void>>();
  s->TrySucceed();
  return Task<void>(std::move(s));
}

template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
  auto s = std::make_shared<detail::State<std::decay_t<T>>>();
  s->TrySucceed(std::forward<T>(value));
  return Task<std::decay_t<T>>(std::move(s));
}

template <class T = void>
Task<T> FromException(std::exception_ptr error) {
  auto s = std::make_shared<detail::State<T>>();
  s->TryFail(std::move(error));
  return Task<T>(std::move(s));
}

template <class T = void>
Task<T> FromCanceled() {
  return FromException<T>(detail::MakeCanceled());
}

}  // namespace platform::tasks
