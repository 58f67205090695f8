#pragma once
// Result-or-error values: Error describes a failure, Try<T> (an Either<T, Error>) is the outcome of an
// operation that produced a T or failed. Try<T>::Run and RunAsync turn a function's exception, or a
// failed or cancelled task, into an error value.
//
// What a caller may rely on:
//   - Error values come only from FromException (Message = the exception's text) and FromKnownError
//     (no exception). A Try holds a success (IsSuccess, Result) or a failure (Error), fixed at creation.
//   - OnSuccess/OnError call their callback once when that outcome is held; OnAny always; an empty
//     callback does nothing; each returns the same value. OnAny(result, error) passes both, the one not
//     held being its type's default (an empty Error). A callback's exception passes to the caller.
//   - Run never lets an exception escape. RunAsync's task completes with a value in every case; it
//     resumes on the caller's context (the main thread).
//   - C++ cannot overload the class name, so the non-generic forwarders are the free functions TryRun
//     and TryRunAsync, which deduce T from the function.
#include <exception>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/Either.h"
#include "platform/core/Log.h"
#include "platform/tasks/Task.h"

namespace game::foundation {

class Error {
 public:
  static Error FromException(std::exception_ptr exception) {
    Error e;
    e.message_ = exception ? platform::log::Describe(exception) : std::string();
    e.exception_ = std::move(exception);
    return e;
  }
  static Error FromKnownError(std::string message) {
    Error e;
    e.message_ = std::move(message);
    return e;
  }

  // The exception that caused the failure; null for a failure the code reported itself.
  const std::exception_ptr& Exception() const { return exception_; }
  const std::string& Message() const { return message_; }

 private:
  template <class, class>
  friend class Either;
  Error() = default;

  std::exception_ptr exception_;
  std::string message_;
};

template <class T>
class Try : public Either<T, Error> {
  using Base = Either<T, foundation::Error>;

 public:
  static Try FromSuccess(T result) { return Try(LeftTag{}, std::move(result)); }
  static Try FromError(foundation::Error error) { return Try(RightTag{}, std::move(error)); }
  static Try FromKnownError(std::string message) {
    return FromError(foundation::Error::FromKnownError(std::move(message)));
  }
  static Try FromException(std::exception_ptr exception) {
    return FromError(foundation::Error::FromException(std::move(exception)));
  }

  template <class F>
  static Try Run(F&& function) {
    try {
      return FromSuccess(std::forward<F>(function)());
    } catch (...) {
      return FromException(std::current_exception());
    }
  }

  // `function` returns a platform::tasks::Task<T>.
  template <class F>
  static platform::tasks::Task<Try> RunAsync(F function) {
    std::exception_ptr failure;
    try {
      platform::tasks::Task<T> task = function();
      T value = co_await task;
      co_return FromSuccess(std::move(value));
    } catch (...) {
      failure = std::current_exception();
    }
    co_return FromException(std::move(failure));
  }

  bool IsSuccess() const { return this->IsLeft(); }
  const T& Result() const { return this->Left(); }
  const foundation::Error& Error() const { return this->Right(); }

  const Try& OnSuccess(const std::function<void(const T&)>& callback) const {
    this->OnLeft(callback);
    return *this;
  }
  const Try& OnError(const std::function<void(const foundation::Error&)>& callback) const {
    this->OnRight(callback);
    return *this;
  }
  const Try& OnAny(const std::function<void()>& callback) const {
    Base::OnAny(callback);
    return *this;
  }
  const Try& OnAny(const std::function<void(const T&, const foundation::Error&)>& callback) const {
    if (callback) callback(this->Left(), this->Right());
    return *this;
  }

 private:
  Try(LeftTag tag, T result) : Base(tag, std::move(result)) {}
  Try(RightTag tag, foundation::Error error) : Base(tag, std::move(error)) {}
};

namespace detail {
template <class>
struct TaskValue;
template <class T>
struct TaskValue<platform::tasks::Task<T>> {
  using type = T;
};
}  // namespace detail

template <class F>
auto TryRun(F&& function) {
  using T = std::invoke_result_t<F&>;
  return Try<T>::Run(std::forward<F>(function));
}

// `function` returns a platform::tasks::Task<T>; the result is a Task<Try<T>>.
template <class F>
auto TryRunAsync(F function) {
  using T = typename detail::TaskValue<std::invoke_result_t<F&>>::type;
  return Try<T>::RunAsync(std::move(function));
}

}  // namespace game::foundation
