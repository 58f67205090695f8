#pragma once
// Cooperative cancellation. A CancellationTokenSource cancels; the CancellationTokens it hands out
// observe it, and awaitables that take a token end in OperationCanceledException when it fires.
//
// A caller may rely on:
//   - A default CancellationToken (CancellationToken::None()) never fires.
//   - Cancel() fires once; later calls do nothing. Callbacks run on the cancelling thread, in the
//     order they were registered, each a catch-and-log boundary. A callback registered on a token that
//     has already fired runs at once, inside Register.
//   - Register returns a registration; Dispose() takes the callback off (a callback not run yet is
//     then never run). Dropping a registration does not unregister it.
//   - CreateLinked(parents) makes a source that fires when any parent fires (at once if one has).
//   - CancelAfter(ms) fires on game time, from the frame step (main thread); a later call replaces the
//     earlier time; ms <= 0 cancels at once.
//   - Dispose() (and the destructor) detaches a linked source from its parents and stops its timer;
//     it does not cancel. The tokens keep their state.
// Cancel, IsCancellationRequested and Register are thread-safe; CancelAfter belongs to the main thread.
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>

namespace platform::tasks {

class OperationCanceledException : public std::exception {
 public:
  const char* what() const noexcept override { return "The operation was canceled."; }
};

namespace detail {
class CancelState;
}

class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  // Removes the callback if it has not run. Idempotent.
  void Dispose();

 private:
  friend class CancellationToken;
  CancellationRegistration(std::weak_ptr<detail::CancelState> state, std::uint64_t id)
      : state_(std::move(state)), id_(id) {}
  std::weak_ptr<detail::CancelState> state_;
  std::uint64_t id_ = 0;
};

class CancellationToken {
 public:
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const;
  bool CanBeCanceled() const { return state_ != nullptr; }
  void ThrowIfCancellationRequested() const;
  CancellationRegistration Register(std::function<void()> callback) const;

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancelState> state) : state_(std::move(state)) {}
  std::shared_ptr<detail::CancelState> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource();
  ~CancellationTokenSource();
  CancellationTokenSource(CancellationTokenSource&& other) noexcept;
  // Disposes this source first; the moved-from source is empty (its token never fires).
  CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

  static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> parents);

  CancellationToken Token() const { return CancellationToken(state_); }
  bool IsCancellationRequested() const;
  void Cancel();
  void CancelAfter(std::int64_t ms);
  void Dispose();

 private:
  std::shared_ptr<detail::CancelState> state_;
};

}  // namespace platform::tasks
