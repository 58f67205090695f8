#pragma once
// The shared state behind Task<T> and TaskCompletionSource<T>. Internal to the tasks module: game code
// uses Task, TaskCompletionSource, Delay and friends, never these types.
//
// Ownership, in one place:
//   - A state is shared (std::shared_ptr) by every Task copy, every coroutine awaiting it, the
//     scheduler's list of detached (forgotten) tasks and a completion source. Nothing it waits for holds
//     it strongly, so a task that never completes is freed with whatever waits on it.
//   - A coroutine's state owns its frame. The frame destroys itself when the body ends; a frame still
//     suspended is destroyed when its state goes (the last Task copy dropped) or when it is abandoned
//     (its owner's lifetime ended, or the scheduler shut down). A frame is never destroyed while it runs:
//     an abandon during a run takes effect when the run reaches its next suspension.
//   - Awaiters are held weakly (frame state + suspension number). A completion posts their resumptions
//     to the main-thread queue; a resumption whose frame has gone, or that belongs to an earlier
//     suspension, is dropped when the queue reaches it.
// Completion (TrySucceed/TryFail/TryCancel, AddWaiter) is thread-safe; frames, Detach, Bind and Abandon
// belong to the main thread.
#include <atomic>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Lifetime.h"

namespace platform::tasks {

class Scheduler;

enum class TaskStatus : std::uint8_t { Pending, Succeeded, Faulted, Canceled };

namespace detail {

// Called by the scheduler's timer heap when the due game time is reached.
class TimerTarget {
 public:
  virtual void OnTimer(std::uint64_t tag) = 0;

 protected:
  ~TimerTarget() = default;
};

// Polled once per frame step (NextFrame, WaitUntil). Returns true when finished (then dropped).
class FrameWaiter {
 public:
  virtual bool Poll(std::int64_t frameCount) = 0;

 protected:
  ~FrameWaiter() = default;
};

class StateBase;

// A suspended coroutine to resume: its state, and which of its suspensions this resumption is for.
struct Waiter {
  std::weak_ptr<StateBase> frame;
  std::uint64_t generation = 0;
};

// True when `error` holds an OperationCanceledException.
bool IsCancellation(const std::exception_ptr& error);
std::exception_ptr MakeCanceled();

class StateBase : public std::enable_shared_from_this<StateBase> {
 public:
  StateBase() = default;
  StateBase(const StateBase&) = delete;
  StateBase& operator=(const StateBase&) = delete;
  virtual ~StateBase() = default;

  TaskStatus Status() const { return status_.load(std::memory_order_acquire); }
  bool IsDone() const { return Status() != TaskStatus::Pending; }
  // The failure once faulted or canceled; null otherwise.
  std::exception_ptr Error() const;
  // Throws the failure of a faulted or canceled state; std::logic_error while pending.
  void RethrowIfFailed() const;

  // Registers the suspending coroutine `awaiting`; false when this is already done (continue inline).
  bool AddWaiter(StateBase& awaiting);

  // Faulted, or Canceled when the error is an OperationCanceledException. False when already done.
  bool TryFail(std::exception_ptr error);
  bool TryCancel() { return TryFail(MakeCanceled()); }

  // Keeps the state (and its frame) alive in the current scheduler until it completes; a failure is
  // then logged. Logs at once when already done.
  void Detach();
  // Abandons the state when `owner` ends before it completes.
  void Bind(const core::LifetimeRef& owner);
  // Destroys the frame (deferred while it runs) and completes the state as canceled.
  void Abandon();
  // The scheduler drops it from its detached list without logging (shutdown).
  void ClearDetached();

  // Coroutine frames (main thread).
  void AttachFrame(std::coroutine_handle<> frame) { frame_ = frame; }
  std::uint64_t BeginSuspend();
  void CancelSuspend() { suspended_ = false; }
  void ResumeIf(std::uint64_t generation);
  void StoreFrameError(std::exception_ptr error) { frameError_ = std::move(error); }
  void FinishFrame(std::coroutine_handle<> frame) noexcept;

 protected:
  // Completes once: under the lock `store` runs (it sets the value), then the status is published and
  // the awaiters are posted. False when already done.
  template <class F>
  bool Complete(TaskStatus status, std::exception_ptr error, F&& store) {
    std::vector<Waiter> waiters;
    std::vector<Binding> bindings;
    Scheduler* detached = nullptr;
    {
      std::lock_guard lock(mutex_);
      if (Status() != TaskStatus::Pending) return false;
      store();
      error_ = std::move(error);
      status_.store(status, std::memory_order_release);
      waiters.swap(waiters_);
      bindings.swap(bindings_);
      detached = std::exchange(detachedIn_, nullptr);
    }
    AfterComplete(std::move(waiters), std::move(bindings), detached);
    return true;
  }
  // Runs after completion, outside the lock (e.g. a delay disposes its token registration).
  virtual void OnCompleted() {}
  // For the most-derived destructor: destroys a frame that is still suspended.
  void DestroyFrame() noexcept;
  std::mutex& Mutex() const { return mutex_; }

 private:
  struct Binding {
    core::LifetimeRef owner;
    std::uint64_t id = 0;
  };
  void AfterComplete(std::vector<Waiter> waiters, std::vector<Binding> bindings, Scheduler* detached);
  void LogForgotten() const;

  mutable std::mutex mutex_;
  std::atomic<TaskStatus> status_{TaskStatus::Pending};
  std::exception_ptr error_;
  std::vector<Waiter> waiters_;
  std::vector<Binding> bindings_;
  Scheduler* detachedIn_ = nullptr;

  // Main thread only: the frame this state owns and where it stands.
  std::coroutine_handle<> frame_;
  std::exception_ptr frameError_;
  std::uint64_t suspendGeneration_ = 0;
  int running_ = 0;
  bool suspended_ = false;
  bool abandonRequested_ = false;
};

template <class T>
class State : public StateBase {
 public:
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  ~State() override { DestroyFrame(); }

  // A coroutine's co_return, before its frame finishes.
  template <class... U>
  void StoreValue(U&&... value) {
    value_.emplace(std::forward<U>(value)...);
  }
  template <class... U>
  bool TrySucceed(U&&... value) {
    return Complete(TaskStatus::Succeeded, nullptr, [&] { value_.emplace(std::forward<U>(value)...); });
  }

  // The value of a succeeded state; rethrows a failure; std::logic_error while pending.
  const Stored& Value() const {
    RethrowIfFailed();
    return *value_;
  }
  // What co_await yields: a copy, so any number of awaiters get the value (a move-only value moves
  // out to the first).
  Stored TakeForAwait() {
    RethrowIfFailed();
    if constexpr (std::is_copy_constructible_v<Stored>)
      return *value_;
    else
      return std::move(*value_);
  }

 private:
  std::optional<Stored> value_;
};

}  // namespace detail
}  // namespace platform::tasks
