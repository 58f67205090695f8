/*
 * Tracks work that runs in real time, so that a headless run can wait for it between frames. Begin
 * enters an item in one process-wide registry, and Finish either runs the answer at once or leaves
 * it there, depending on the mode. Settle waits for the entries, takes out the finished ones and
 * runs their answers in begin order until no new ones appear. One mutex guards the registry, and
 * answers run without it held, so they may begin or finish other work.
 */
#include "platform/core/WorkInFlight.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"

namespace platform::core {
namespace {

using SteadyClock = std::chrono::steady_clock;
// The cap also keeps the sum of now and the deadline within the clock's range.
constexpr std::chrono::milliseconds kLongestDeadline = std::chrono::hours(24);

struct Entry {
  std::string what;
  SteadyClock::time_point deadline;
  // The granted time, kept only for the warning in Settle.
  std::chrono::milliseconds allowed;
  // Set only when an answer is kept for Settle; other finished items are erased at once.
  bool finished = false;
  bool overdue = false;  // logged and no longer waited for
  std::function<void()> answer;
};

// The process's registry. Never destroyed: workers may finish their items during static teardown.
struct Registry {
  std::mutex mutex;
  std::condition_variable changed;
  WorkInFlight::Mode mode = WorkInFlight::Mode::Free;
  std::uint64_t nextSeq = 1;
  std::map<std::uint64_t, Entry> entries;  // by begin order
  // True while a Settle runs, so that one called from inside an answer returns at once.
  bool settling = false;
};

Registry& R() {
  static Registry* registry = new Registry;
  return *registry;
}

}  // namespace

// Shared by all copies of an Item, so its destructor runs when the last copy goes away.
struct WorkInFlight::Item::Handle {
  std::uint64_t seq = 0;
  std::atomic<bool> finished{false};

  // Ends the item; the answer runs now (Free) or is kept for Settle (Settled).
  void Finish(std::function<void()> answer) {
    // The atomic exchange lets exactly one caller through, even when copies finish on different
    // threads.
    if (finished.exchange(true)) return;
    Registry& r = R();
    bool runNow = false;
    {
      std::lock_guard lock(r.mutex);
      const auto it = r.entries.find(seq);
      if (it == r.entries.end()) return;
      // Without an answer there is nothing for Settle to run, so the entry goes in either mode.
      if (r.mode == Mode::Free || !answer) {
        r.entries.erase(it);
        runNow = static_cast<bool>(answer);
      } else {
        it->second.finished = true;
        it->second.answer = std::move(answer);
      }
    }
    // Wakes a waiting Settle, which then looks at all entries again.
    r.changed.notify_all();
    if (runNow) Guarded("answer of real work", answer);
  }

  // Does nothing if the item was finished before; otherwise it ends the item without an answer.
  ~Handle() { Finish({}); }
};

void WorkInFlight::Item::Finish(std::function<void()> answer) const {
  if (!handle_) {
    if (answer) Guarded("answer of real work", answer);
    return;
  }
  handle_->Finish(std::move(answer));
}

WorkInFlight::Item WorkInFlight::Begin(std::string what, std::chrono::milliseconds deadline) {
  deadline = std::clamp(deadline, std::chrono::milliseconds::zero(), kLongestDeadline);
  auto handle = std::make_shared<Item::Handle>();
  Registry& r = R();
  {
    std::lock_guard lock(r.mutex);
    // The number is taken and the entry added under one lock, so the map order is the begin order.
    handle->seq = r.nextSeq++;
    r.entries.emplace(handle->seq, Entry{std::move(what), SteadyClock::now() + deadline, deadline, false, false, {}});
  }
  return Item(std::move(handle));
}

void WorkInFlight::SetMode(Mode mode) {
  Registry& r = R();
  std::vector<std::function<void()>> dropped;  // destroyed outside the lock: they may hold items
  {
    std::lock_guard lock(r.mutex);
    r.mode = mode;
    if (mode == Mode::Settled) return;
    for (auto it = r.entries.begin(); it != r.entries.end();) {
      // Unfinished entries stay registered. With the mode now Free, their answers run directly on
      // the thread that finishes them.
      if (!it->second.finished) {
        ++it;
        continue;
      }
      dropped.push_back(std::move(it->second.answer));
      it = r.entries.erase(it);
    }
  }
  if (!dropped.empty()) log::Debug("{} answers of real work were not delivered: the run is over", dropped.size());
}

WorkInFlight::Mode WorkInFlight::GetMode() {
  Registry& r = R();
  std::lock_guard lock(r.mutex);
  return r.mode;
}

WorkInFlight::SettleReport WorkInFlight::Settle() {
  Registry& r = R();
  SettleReport report;
  {
    std::lock_guard lock(r.mutex);
    // Returns an empty report in Free mode or when a Settle is already running.
    if (r.settling || r.mode != Mode::Settled) return report;
    r.settling = true;
  }
  // Each pass waits, collects and runs. Answers may begin new work, so only a pass that collects
  // nothing ends the loop.
  for (;;) {
    std::vector<std::function<void()>> answers;
    std::vector<std::pair<std::string, std::chrono::milliseconds>> late;
    {
      std::unique_lock lock(r.mutex);
      for (;;) {
        // Waits for the earliest deadline among the items still awaited.
        std::optional<SteadyClock::time_point> next;
        const auto now = SteadyClock::now();
        for (auto& [seq, e] : r.entries) {
          if (e.finished || e.overdue) continue;
          // An overdue entry is marked once and stays in the map, so its answer can still be
          // collected later. A deadline of zero is overdue at the first look.
          if (now >= e.deadline) {
            e.overdue = true;
            late.emplace_back(e.what, e.allowed);
            ++report.overdue;
            continue;
          }
          if (!next || e.deadline < *next) next = e.deadline;
        }
        if (!next) break;
        // Wakes on any finish or at the earliest deadline, then checks everything afresh, so a
        // spurious wake-up does no harm. With deadlines of 100 and 500 ms it gives up the first
        // item at 100 and goes on waiting for the second.
        r.changed.wait_until(lock, *next);
      }
      // Also picks up overdue items that have finished since. The answers are moved out here and
      // run after the lock is released.
      for (auto it = r.entries.begin(); it != r.entries.end();) {
        if (!it->second.finished) {
          ++it;
          continue;
        }
        answers.push_back(std::move(it->second.answer));
        it = r.entries.erase(it);
      }
    }
    for (const auto& [what, allowed] : late)
      log::Warning("{} is still running after its deadline of {} ms; simulated time goes on without it", what,
                   allowed.count());
    if (answers.empty()) break;
    for (auto& answer : answers) Guarded("answer of real work", answer);
    report.answered += static_cast<int>(answers.size());
  }
  std::lock_guard lock(r.mutex);
  r.settling = false;
  return report;
}

std::size_t WorkInFlight::InFlight() {
  Registry& r = R();
  std::lock_guard lock(r.mutex);
  // Finished entries still waiting for Settle are not counted.
  return static_cast<std::size_t>(
      std::count_if(r.entries.begin(), r.entries.end(), [](const auto& e) { return !e.second.finished; }));
}

}  // namespace platform::core
