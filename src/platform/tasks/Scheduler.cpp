/*
 * Advances the main thread's asynchronous work one step per frame. Timers and frame waiters are
 * held weakly, so a wait that nobody holds simply lapses, while detached tasks are held strongly
 * until they complete or Shutdown abandons them. Fired timers and finished polls lead to posted
 * resumptions, and draining the queue last runs those in the same step.
 */
#include "platform/tasks/Scheduler.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Clock.h"
#include "platform/core/Guard.h"
#include "platform/core/WorkInFlight.h"

namespace platform::tasks {
namespace {

std::atomic<Scheduler*> currentScheduler{nullptr};

Scheduler& ProcessScheduler() {
  static Scheduler scheduler;
  return scheduler;
}

// Min-heap order for std::push_heap/pop_heap: the earliest due (then the earliest added) on top.
struct Later {
  template <class T>
  bool operator()(const T& a, const T& b) const {
    // The heap algorithms keep the greatest element on top, so later must compare as greater. Of
    // two timers due at 2.0 with seq 3 and 5, seq 3 fires first.
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
  }
};

}  // namespace

Scheduler::~Scheduler() { Shutdown(); }

void Scheduler::Step() {
  FireDueDelays();
  StepFrameWaiters();
  queue_.Drain();
}

void Scheduler::AddTimer(double dueGameTime, std::weak_ptr<detail::TimerTarget> target, std::uint64_t tag) {
  timers_.push_back(Timer{dueGameTime, nextTimerSeq_++, std::move(target), tag});
  std::push_heap(timers_.begin(), timers_.end(), Later{});
}

void Scheduler::FireDueDelays() {
  const double now = core::GetClock().TimeSinceStart();
  // With the clock starting at 0 and frames of 0.1 s, a timer due at 0.25 fires in the third
  // frame. One added by OnTimer with a due time already reached fires in this same loop.
  while (!timers_.empty() && timers_.front().due <= now) {
    std::pop_heap(timers_.begin(), timers_.end(), Later{});
    // Taken off the heap before OnTimer runs, because that call may add timers and reallocate the
    // vector.
    Timer timer = std::move(timers_.back());
    timers_.pop_back();
    if (auto target = timer.target.lock()) Guarded("timer", [&] { target->OnTimer(timer.tag); });
  }
}

void Scheduler::AddFrameWaiter(std::weak_ptr<detail::FrameWaiter> waiter) {
  frameWaiters_.push_back(std::move(waiter));
}

void Scheduler::StepFrameWaiters() {
  const std::int64_t frame = core::GetClock().FrameCount();
  std::vector<std::weak_ptr<detail::FrameWaiter>> polled;
  // Waiters added during the poll go into the emptied member, so they neither disturb this loop
  // nor get polled before the next step.
  polled.swap(frameWaiters_);
  std::vector<std::weak_ptr<detail::FrameWaiter>> kept;
  kept.reserve(polled.size());
  for (auto& weak : polled) {
    auto waiter = weak.lock();
    if (!waiter) continue;  // nobody waits any more
    // Stays true when Poll throws, so a failing waiter is dropped instead of being polled again
    // every frame.
    bool finished = true;
    Guarded("frame wait", [&] { finished = waiter->Poll(frame); });
    if (!finished) kept.push_back(std::move(weak));
  }
  // Waits started by a predicate during the poll come after the older ones.
  kept.insert(kept.end(), std::make_move_iterator(frameWaiters_.begin()), std::make_move_iterator(frameWaiters_.end()));
  frameWaiters_.swap(kept);
}

void Scheduler::AdoptDetached(std::shared_ptr<detail::StateBase> state) {
  std::lock_guard lock(detachedMutex_);
  detail::StateBase* key = state.get();
  detached_.emplace(key, std::move(state));
}

void Scheduler::ReleaseDetached(detail::StateBase* state) {
  std::shared_ptr<detail::StateBase> released;  // dropped outside the lock: it may free a frame
  {
    std::lock_guard lock(detachedMutex_);
    auto it = detached_.find(state);
    if (it == detached_.end()) return;
    released = std::move(it->second);
    detached_.erase(it);
  }
}

std::size_t Scheduler::DetachedCount() const {
  std::lock_guard lock(detachedMutex_);
  return detached_.size();
}

void Scheduler::StartWorker(std::function<void()> fn) {
  std::lock_guard lock(workersMutex_);
  // Finished threads are reaped at each start, so the list does not grow with past work. The flag
  // is a thread's last act, so join waits for little more than its exit.
  std::erase_if(workers_, [](Worker& w) {
    if (!w.done->load()) return false;
    w.thread.join();
    return true;
  });
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([fn = std::move(fn), done] {
    Guarded("worker", fn);
    done->store(true);
  });
  workers_.push_back(Worker{std::move(thread), std::move(done)});
}

void Scheduler::JoinWorkers() {
  std::vector<Worker> workers;
  {
    std::lock_guard lock(workersMutex_);
    workers.swap(workers_);
  }
  for (auto& w : workers)
    if (w.thread.joinable()) w.thread.join();
}

void Scheduler::Shutdown() {
  // Joined first, so that whatever the workers post while ending is in the queue before it is
  // cleared below.
  JoinWorkers();
  // Reclaim detached tasks. Abandoning one may cancel others (their awaiters): repeat until none.
  for (;;) {
    std::unordered_map<detail::StateBase*, std::shared_ptr<detail::StateBase>> detached;
    {
      std::lock_guard lock(detachedMutex_);
      detached.swap(detached_);
    }
    if (detached.empty()) break;
    for (auto& [key, state] : detached) {
      // The local map owns the state now, so the state must stop naming this scheduler as its
      // keeper before Abandon completes it.
      state->ClearDetached();
      state->Abandon();
    }
  }
  // Dropping timers, waiters and queued items may release more tasks; repeat until all are empty.
  while (!timers_.empty() || !frameWaiters_.empty() || queue_.Pending() != 0) {
    std::vector<Timer> timers;
    timers.swap(timers_);
    std::vector<std::weak_ptr<detail::FrameWaiter>> waiters;
    waiters.swap(frameWaiters_);
    queue_.Clear();
  }
}

Scheduler& CurrentScheduler() {
  Scheduler* current = currentScheduler.load(std::memory_order_acquire);
  return current ? *current : ProcessScheduler();
}

MainThreadQueue& MainQueue() { return CurrentScheduler().Queue(); }

void PostToMain(std::function<void()> fn) { CurrentScheduler().Post(std::move(fn)); }

ScopedScheduler::ScopedScheduler() : previous_(currentScheduler.exchange(&scheduler_)) {}

ScopedScheduler::~ScopedScheduler() {
  // Shut down while still current, so resumptions posted by abandoned tasks land in this queue and
  // are dropped, not run by the previous scheduler.
  scheduler_.Shutdown();
  currentScheduler.store(previous_);
}

void RunFrame(float dt) {
  core::WorkInFlight::Settle();
  core::GetClock().BeginFrame(dt);
  CurrentScheduler().Step();
}

}  // namespace platform::tasks
