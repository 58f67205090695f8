/*
 * Implements cancellation around one shared CancelState, which sources and tokens own together and
 * registrations hold weakly. Cancel sets the flag and then runs the callbacks one by one outside
 * the lock. Linked sources are built from the same parts: each parent gets a callback that cancels
 * the child, and the child keeps the registrations so that Dispose can remove them. Timers carry a
 * tag, and only the latest tag can still cancel.
 */
#include "platform/tasks/Cancellation.h"

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Guard.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/TaskState.h"

namespace platform::tasks {
namespace detail {

class CancelState : public TimerTarget, public std::enable_shared_from_this<CancelState> {
 public:
  bool IsCanceled() const { return canceled_.load(std::memory_order_acquire); }

  void Cancel() {
    {
      std::lock_guard lock(mutex_);
      if (canceled_.load()) return;
      // The flag changes under the same lock that Add holds while testing it. A callback is
      // therefore either in the map before the loop below empties it, or sees the flag and runs in
      // Add; none falls between the two.
      canceled_.store(true, std::memory_order_release);
    }
    // One at a time, so a callback that disposes a later registration keeps it from running.
    for (;;) {
      std::function<void()> callback;
      {
        std::lock_guard lock(mutex_);
        if (callbacks_.empty()) break;
        // The lowest id is the oldest registration. The callback leaves the map under the lock but
        // runs after its release, so it can register or dispose on this same state without
        // deadlocking.
        auto node = callbacks_.extract(callbacks_.begin());
        callback = std::move(node.mapped());
      }
      Guarded("cancellation callback", callback);
    }
  }

  // Returns 0 when already canceled: the callback has run.
  std::uint64_t Add(std::function<void()> callback) {
    {
      std::lock_guard lock(mutex_);
      if (!canceled_.load()) {
        const std::uint64_t id = nextId_++;
        callbacks_.emplace_hint(callbacks_.end(), id, std::move(callback));
        return id;
      }
    }
    Guarded("cancellation callback", callback);
    return 0;
  }

  void Remove(std::uint64_t id) {
    // Locals are destroyed in reverse order, so declaring this before the lock guard lets the
    // mutex go first. Whatever the callback captured may then run its own destructor, even one
    // that comes back to this state.
    std::function<void()> removed;  // destroyed outside the lock
    std::lock_guard lock(mutex_);
    auto it = callbacks_.find(id);
    if (it == callbacks_.end()) return;
    removed = std::move(it->second);
    callbacks_.erase(it);
  }

  void SetParents(std::vector<CancellationRegistration> parents) {
    std::lock_guard lock(mutex_);
    parents_ = std::move(parents);
  }

  std::uint64_t NextTimerTag() {
    std::lock_guard lock(mutex_);
    // Each new tag outdates the ones before it: after two CancelAfter calls the tags are 1 and 2,
    // and the timer carrying 1 is ignored in OnTimer.
    return ++timerTag_;
  }

  // Leaves the flag and the callbacks alone, so a disposed source can still be cancelled by hand.
  // The parents are swapped out first because disposing each one locks that parent's mutex, which
  // should not happen while this one is held.
  void Dispose() {
    std::vector<CancellationRegistration> parents;
    {
      std::lock_guard lock(mutex_);
      parents.swap(parents_);
      ++timerTag_;  // a pending CancelAfter no longer fires
    }
    for (auto& p : parents) p.Dispose();
  }

  void OnTimer(std::uint64_t tag) override {
    {
      std::lock_guard lock(mutex_);
      // The lock ends with this block because Cancel takes the same mutex, which is not recursive.
      if (tag != timerTag_) return;
    }
    Cancel();
  }

 private:
  mutable std::mutex mutex_;
  std::atomic<bool> canceled_{false};
  std::uint64_t nextId_ = 1;
  std::map<std::uint64_t, std::function<void()>> callbacks_;  // by id: registration order
  std::vector<CancellationRegistration> parents_;
  std::uint64_t timerTag_ = 0;
};

}  // namespace detail

void CancellationRegistration::Dispose() {
  if (auto state = state_.lock()) state->Remove(id_);
  state_.reset();
  id_ = 0;
}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->IsCanceled(); }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_ || !callback) return {};
  const std::uint64_t id = state_->Add(std::move(callback));
  // Ids start at 1, so 0 is free to mean that the callback has already run and there is nothing to
  // unregister.
  if (id == 0) return {};
  return CancellationRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}

CancellationTokenSource::~CancellationTokenSource() { Dispose(); }

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : state_(std::move(other.state_)) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
  if (this != &other) {
    // Without this the old state would keep its parent registrations and a pending timer after
    // being replaced.
    Dispose();
    state_ = std::move(other.state_);
  }
  return *this;
}

CancellationTokenSource CancellationTokenSource::CreateLinked(std::initializer_list<CancellationToken> parents) {
  CancellationTokenSource source;
  std::vector<CancellationRegistration> registrations;
  // The parents' callbacks hold the child weakly, so a long-lived parent does not keep it in
  // memory. If a parent has already fired, Register runs the callback on the spot and the source
  // is returned cancelled.
  std::weak_ptr<detail::CancelState> weak = source.state_;
  for (const auto& parent : parents) {
    registrations.push_back(parent.Register([weak] {
      if (auto state = weak.lock()) state->Cancel();
    }));
  }
  source.state_->SetParents(std::move(registrations));
  return source;
}

bool CancellationTokenSource::IsCancellationRequested() const { return state_ && state_->IsCanceled(); }

void CancellationTokenSource::Cancel() {
  if (state_) state_->Cancel();
}

void CancellationTokenSource::CancelAfter(std::int64_t ms) {
  if (!state_) return;
  // The tag is taken before ms is looked at, so a call with 0 also outdates an earlier timer.
  // Times are in seconds: 1500 ms is due 1.5 s from now.
  const std::uint64_t tag = state_->NextTimerTag();
  if (ms <= 0) {
    state_->Cancel();
    return;
  }
  CurrentScheduler().AddTimer(core::GetClock().TimeSinceStart() + static_cast<double>(ms) / 1000.0, state_, tag);
}

void CancellationTokenSource::Dispose() {
  if (state_) state_->Dispose();
}

}  // namespace platform::tasks
