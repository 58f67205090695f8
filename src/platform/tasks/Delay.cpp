/*
 * Provides the awaitable waits: for a time, for the next frame and for a condition. Each function
 * creates a shared task state, hands it to the current scheduler and returns a task on the same
 * state. The scheduler then drives it through OnTimer or Poll, where true means the waiter is
 * finished. A delay can also be ended by its token, and whichever of the two comes first decides
 * the result.
 */
#include "platform/tasks/Delay.h"

#include <mutex>

#include "platform/core/Clock.h"
#include "platform/tasks/Scheduler.h"

namespace platform::tasks {
namespace {

class DelayState final : public detail::State<void>, public detail::TimerTarget {
 public:
  void OnTimer(std::uint64_t) override { TrySucceed(); }

  void SetRegistration(CancellationRegistration registration) {
    {
      std::lock_guard lock(Mutex());
      if (!IsDone()) {
        registration_ = std::move(registration);
        return;
      }
    }
    // The delay may finish before its registration arrives here, for instance when the token fires
    // during Register. OnCompleted then found nothing to remove, so the late registration is taken
    // off here.
    registration.Dispose();
  }

 protected:
  // A finished delay leaves nothing behind on a long-lived token.
  void OnCompleted() override {
    CancellationRegistration registration;
    {
      std::lock_guard lock(Mutex());
      // Moved out under the lock and disposed after it, because Dispose takes the mutex of the
      // cancellation state.
      registration = std::move(registration_);
    }
    registration.Dispose();
  }

 private:
  CancellationRegistration registration_;
};

class NextFrameState final : public detail::State<void>, public detail::FrameWaiter {
 public:
  explicit NextFrameState(std::int64_t frame) : frame_(frame) {}
  bool Poll(std::int64_t frameCount) override {
    if (IsDone()) return true;
    // A wait started in frame 10 stays pending when polled in frame 10 and completes in frame 11.
    if (frameCount <= frame_) return false;
    TrySucceed();
    return true;
  }

 private:
  std::int64_t frame_;
};

class WaitUntilState final : public detail::State<void>, public detail::FrameWaiter {
 public:
  explicit WaitUntilState(std::function<bool()> predicate) : predicate_(std::move(predicate)) {}
  bool Poll(std::int64_t frameCount) override {
    if (IsDone()) return true;
    // The predicate runs at most once per frame, however often Poll is called. The tested_ flag is
    // needed because lastFrame_ starts at 0, which would otherwise make a first poll in frame 0
    // look like a repeat.
    if (tested_ && frameCount == lastFrame_) return false;
    tested_ = true;
    lastFrame_ = frameCount;
    try {
      if (!predicate_()) return false;
      // Dropping the predicate frees what it captured, even if someone keeps the finished task.
      predicate_ = nullptr;
      TrySucceed();
    } catch (...) {
      predicate_ = nullptr;
      // An exception from the predicate becomes the task's failure instead of escaping into the
      // scheduler's polling.
      TryFail(std::current_exception());
    }
    return true;
  }

 private:
  std::function<bool()> predicate_;
  std::int64_t lastFrame_ = 0;
  bool tested_ = false;
};

}  // namespace

Task<void> Delay(std::int64_t ms, CancellationToken token) {
  // Cancellation is tested before the time, so a cancelled token gives a cancelled task even for 0
  // ms.
  if (token.IsCancellationRequested()) return FromCanceled<void>();
  if (ms <= 0) return CompletedTask();
  auto state = std::make_shared<DelayState>();
  const double due = core::GetClock().TimeSinceStart() + static_cast<double>(ms) / 1000.0;
  CurrentScheduler().AddTimer(due, state, 0);
  if (token.CanBeCanceled()) {
    // The callback holds the delay weakly, so the token does not keep it alive.
    std::weak_ptr<DelayState> weak = state;
    state->SetRegistration(token.Register([weak] {
      if (auto s = weak.lock()) s->TryCancel();
    }));
  }
  return Task<void>(std::move(state));
}

Task<void> NextFrame() {
  auto state = std::make_shared<NextFrameState>(core::GetClock().FrameCount());
  CurrentScheduler().AddFrameWaiter(state);
  return Task<void>(std::move(state));
}

Task<void> WaitUntil(std::function<bool()> predicate) {
  // An empty predicate throws here at the call, not through the returned task.
  if (!predicate) throw std::invalid_argument("WaitUntil needs a predicate");
  auto state = std::make_shared<WaitUntilState>(std::move(predicate));
  CurrentScheduler().AddFrameWaiter(state);
  return Task<void>(std::move(state));
}

}  // namespace platform::tasks
