#pragma once
// TaskCompletionSource<T>: a task completed by hand (an SDK callback, a tween's completion, a
// dialog's answer). T may be void, bool, std::string or any value type.
//
// A caller may rely on:
//   - The first TrySet* completes the task and returns true; later ones return false and change
//     nothing. SetResult/SetException/SetCanceled do the same but log a warning when the source was
//     already completed (a second set is ignored, never thrown).
//   - Completion posts the awaiters to the main-thread queue (never resumes them inline), from any
//     thread: a worker may complete a source and the awaiters still run on the main thread.
//   - TrySetException with an OperationCanceledException cancels, like TrySetCanceled.
//   - A source that is never completed leaves its task pending; whatever awaits it is reclaimed with
//     its owner (see Task.h).
//   - The source is a shared handle: copies complete the same task.
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/Log.h"
#include "platform/tasks/Task.h"

namespace platform::tasks {

template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state_(std::make_shared<detail::State<T>>()) {}

  Task<T> GetTask() const { return Task<T>(state_); }
  bool IsCompleted() const { return state_->IsDone(); }

  template <class U = T>
  requires(!std::is_void_v<T>) bool TrySetResult(U&& value) const { return state_->TrySucceed(std::forward<U>(value)); }
  bool TrySetResult() const requires std::is_void_v<T> { return state_->TrySucceed(); }
  bool TrySetException(std::exception_ptr error) const { return state_->TryFail(std::move(error)); }
  bool TrySetCanceled() const { return state_->TryCancel(); }

  template <class U = T>
  requires(!std::is_void_v<T>) void SetResult(U&& value) const {
    if (!TrySetResult(std::forward<U>(value))) LogIgnored("SetResult");
  }
  void SetResult() const requires std::is_void_v<T> {
    if (!TrySetResult()) LogIgnored("SetResult");
  }
  void SetException(std::exception_ptr error) const {
    if (!TrySetException(std::move(error))) LogIgnored("SetException");
  }
  void SetCanceled() const {
    if (!TrySetCanceled()) LogIgnored("SetCanceled");
  }

 private:
  static void LogIgnored(const char* what) { log::Warning("TaskCompletionSource already completed: {} ignored", what); }
  std::shared_ptr<detail::State<T>> state_;
};

}  // namespace platform::tasks
