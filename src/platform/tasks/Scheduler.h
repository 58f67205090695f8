#pragma once
// The main thread's scheduler: due delays, frame waits, posted continuations and detached tasks.
//
// The frame, in this order (the loop keeps it; this module serves step 7 and the frame waits):
//    1. platform events (focus, pause, quit, input);
//    2. input classification and UI pointer events;
//    3. fixed steps;
//    4. container ticks (project context, then scenes in load order, each in binding order);
//    5. Start of newly active components, then component updates;
//    6. tweens;
//    7. due delays and posted continuations: Scheduler::Step();
//    8. routines;
//    9. late ticks and late updates;
//   10. deferred destruction;
//   11. layout and render.
//
// Step() does, in order:
//   a. fires the delays whose game time (GetClock().TimeSinceStart()) has come, earliest first;
//   b. polls the frame waiters once: NextFrame() waiters from an earlier frame (by frame count)
//      complete, each WaitUntil() predicate is tested (at most once per frame);
//   c. drains the main-thread queue: the awaiters of everything completed in a and b and since the
//      last drain, and everything posted, including what is posted during the drain.
//
// CurrentScheduler() is the process-wide scheduler unless a ScopedScheduler is active (tests run each
// case on a fresh one). RunFrame(dt) advances the simulated clock by one frame and runs Step(), so
// tests and tools can drive frames without the engine.
//
// Shutdown() (also run by the destructor) reclaims every detached task still pending (its frame is
// destroyed, it ends canceled), joins the worker threads and drops queued work. The program calls it
// at teardown, before static destruction.
//
// Threads: Post/PostToMain may be called from any thread; everything else belongs to the main thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/TaskState.h"

namespace platform::tasks {

class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  MainThreadQueue& Queue() { return queue_; }
  void Post(std::function<void()> fn) { queue_.Post(std::move(fn)); }

  // Frame step 7: FireDueDelays(), StepFrameWaiters(), then Queue().Drain().
  void Step();
  void FireDueDelays();
  void StepFrameWaiters();

  void Shutdown();

  // Detached (forgotten) tasks still pending.
  std::size_t DetachedCount() const;

  // Used by the module itself (Delay, NextFrame, WaitUntil, Forget, RunOnWorker).
  void AddTimer(double dueGameTime, std::weak_ptr<detail::TimerTarget> target, std::uint64_t tag);
  void AddFrameWaiter(std::weak_ptr<detail::FrameWaiter> waiter);
  void AdoptDetached(std::shared_ptr<detail::StateBase> state);
  void ReleaseDetached(detail::StateBase* state);
  void StartWorker(std::function<void()> fn);

 private:
  struct Timer {
    double due;
    std::uint64_t seq;
    std::weak_ptr<detail::TimerTarget> target;
    std::uint64_t tag;
  };
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  void JoinWorkers();

  MainThreadQueue queue_;
  std::vector<Timer> timers_;  // min-heap on (due, seq)
  std::uint64_t nextTimerSeq_ = 0;
  std::vector<std::weak_ptr<detail::FrameWaiter>> frameWaiters_;
  mutable std::mutex detachedMutex_;
  std::unordered_map<detail::StateBase*, std::shared_ptr<detail::StateBase>> detached_;
  std::mutex workersMutex_;
  std::vector<Worker> workers_;
};

// The scheduler tasks use now: the process one, or the innermost ScopedScheduler's.
Scheduler& CurrentScheduler();
// The current scheduler's queue.
MainThreadQueue& MainQueue();
// Posts fn to the main thread (thread-safe); it runs in the next drain.
void PostToMain(std::function<void()> fn);

// Makes a fresh scheduler current for its lifetime; at the end it shuts it down and restores the
// previous one. For tests.
class ScopedScheduler {
 public:
  ScopedScheduler();
  ~ScopedScheduler();
  ScopedScheduler(const ScopedScheduler&) = delete;
  ScopedScheduler& operator=(const ScopedScheduler&) = delete;
  Scheduler& Get() { return scheduler_; }

 private:
  Scheduler scheduler_;
  Scheduler* previous_;
};

// Test and tool helper: settles the real work in flight (where answers are settled, WorkInFlight.h),
// begins a frame of dt seconds on the process clock (simulated mode) and runs the current scheduler's
// Step().
void RunFrame(float dt = 1.0f / 60.0f);

}  // namespace platform::tasks
