// Real work in flight: answered at once where nothing settles, and settled in begin order, on the
// settling thread, up to each item's deadline where answers are settled.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/WorkInFlight.h"

namespace {

using namespace std::chrono_literals;
using platform::core::ScopedWorkMode;
using platform::core::WorkInFlight;
using Mode = WorkInFlight::Mode;

// What the answers did, in order, and on which thread.
struct Answers {
  // Needed because in Free mode an answer runs on whichever thread finishes the item.
  std::mutex mutex;
  std::vector<std::string> order;
  std::vector<std::thread::id> threads;
  // Returns a function that records the name only when it is run, so order shows when answers ran
  // and not when they were handed over. It keeps a pointer to this object, which must outlive
  // every answer.
  std::function<void()> Record(std::string name) {
    return [this, name] {
      std::lock_guard lock(mutex);
      order.push_back(name);
      threads.push_back(std::this_thread::get_id());
    };
  }
};

TEST(WorkInFlight, WhereNothingSettlesAnAnswerRunsAtOnceOnTheFinishingThread) {
  ScopedWorkMode free(Mode::Free);
  Answers answers;
  // Counts are compared with this starting value, so other work in flight in the process does not
  // upset the test.
  const std::size_t before = WorkInFlight::InFlight();
  WorkInFlight::Item item = WorkInFlight::Begin("a worker", 10s);
  const WorkInFlight::Item copy = item;
  EXPECT_EQ(WorkInFlight::InFlight(), before + 1);
  std::thread::id worker;
  // Joining at once makes the worker's writes to worker and answers visible here and puts its
  // Finish before the second one.
  std::thread([&] {
    worker = std::this_thread::get_id();
    copy.Finish(answers.Record("first"));
  }).join();
  item.Finish(answers.Record("second"));  // a copy finishes the same item: ignored
  EXPECT_EQ(answers.order, std::vector<std::string>{"first"});
  EXPECT_EQ(answers.threads, std::vector<std::thread::id>{worker});
  EXPECT_EQ(WorkInFlight::InFlight(), before);

  // An item whose handles are gone ends without an answer.
  { const WorkInFlight::Item dropped = WorkInFlight::Begin("stopped worker", 10s); }
  // Dropping the last handle takes the item out of the count, so abandoned work cannot hold up a
  // settle.
  EXPECT_EQ(WorkInFlight::InFlight(), before);
}

TEST(WorkInFlight, SettleWaitsAndRunsTheAnswersInBeginOrderOnItsThread) {
  ScopedWorkMode settled(Mode::Settled);
  Answers answers;
  // Begun first, finished last: the real order of completion is the reverse of the begin order.
  std::vector<std::thread> workers;
  const std::pair<const char*, std::chrono::milliseconds> jobs[] = {{"a", 80ms}, {"b", 40ms}, {"c", 0ms}};
  for (const auto& [name, takes] : jobs) {
    // Begin runs on the test thread, which fixes the order a, b, c before any worker can finish.
    WorkInFlight::Item item = WorkInFlight::Begin(name, 10s);
    workers.emplace_back([&answers, item, name = std::string(name), takes = takes] {
      std::this_thread::sleep_for(takes);
      item.Finish(answers.Record(name));
    });
  }
  // Called before the joins, so Settle itself has to wait for the slowest worker, about 80 ms.
  const WorkInFlight::SettleReport report = WorkInFlight::Settle();
  for (auto& w : workers) w.join();
  EXPECT_EQ(report.answered, 3);
  EXPECT_EQ(report.overdue, 0);
  EXPECT_EQ(answers.order, (std::vector<std::string>{"a", "b", "c"}));
  for (const auto& id : answers.threads) EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_EQ(WorkInFlight::Settle().answered, 0) << "each answer runs once";
}

TEST(WorkInFlight, WorkBegunByAnAnswerSettlesInTheSameSettle) {
  ScopedWorkMode settled(Mode::Settled);
  Answers answers;
  std::vector<std::thread> workers;
  // Begins an item and finishes it from a new thread; the optional then runs inside the answer,
  // after the name is recorded. An answer may add to workers without a lock only because Settle
  // runs it on the test thread.
  auto start = [&](std::string name, std::function<void()> then) {
    WorkInFlight::Item item = WorkInFlight::Begin(name, 10s);
    workers.emplace_back([&answers, item, name, then] {
      std::this_thread::sleep_for(10ms);
      item.Finish([&answers, name, then] {
        answers.Record(name)();
        if (then) then();
      });
    });
  };
  // A readiness check whose answer starts a fetch, as the backend's does.
  start("ready", [&] { start("fetched", nullptr); });
  // Two answers in one call: the second item did not exist when the settle started.
  EXPECT_EQ(WorkInFlight::Settle().answered, 2);
  // Joined only after the settle, since the second worker is added while it runs.
  for (auto& w : workers) w.join();
  EXPECT_EQ(answers.order, (std::vector<std::string>{"ready", "fetched"}));
}

TEST(WorkInFlight, WorkPastItsDeadlineIsLoggedOnceAndItsLateAnswerComesAtALaterSettle) {
  ScopedWorkMode settled(Mode::Settled);
  platform::log::LogCapture log;
  Answers answers;
  // Holds the worker back until the test lets it go, so the item is overdue however fast the
  // machine is.
  std::atomic<bool> release{false};
  WorkInFlight::Item item = WorkInFlight::Begin("the stuck look-up", 20ms);
  std::thread worker([&answers, &release, item] {
    while (!release) std::this_thread::sleep_for(1ms);
    item.Finish(answers.Record("late"));
  });
  // Returns once the 20 ms deadline has passed, although the worker is still held back.
  const WorkInFlight::SettleReport first = WorkInFlight::Settle();
  EXPECT_EQ(first.overdue, 1);
  EXPECT_EQ(first.answered, 0);
  EXPECT_TRUE(
      log.Contains("the stuck look-up is still running after its deadline of 20 ms", platform::log::Level::Warning));
  EXPECT_EQ(WorkInFlight::Settle().overdue, 0) << "logged once";

  release = true;
  // After the join, Finish has certainly been called, so an empty order means that the answer is
  // waiting and not that the work is unfinished.
  worker.join();
  EXPECT_TRUE(answers.order.empty()) << "kept for the settle";
  EXPECT_EQ(WorkInFlight::Settle().answered, 1);
  EXPECT_EQ(answers.order, std::vector<std::string>{"late"});
}

TEST(WorkInFlight, LeavingTheSettledModeDropsTheKeptAnswers) {
  Answers answers;
  {
    ScopedWorkMode settled(Mode::Settled);
    // The work is finished, but no Settle runs in this scope, so its answer is still waiting when
    // the mode ends.
    WorkInFlight::Begin("finished work", 10s).Finish(answers.Record("dropped"));
  }
  // Entering the mode again must start with nothing kept; an old answer could otherwise run after
  // the objects it refers to are gone.
  ScopedWorkMode settled(Mode::Settled);
  EXPECT_EQ(WorkInFlight::Settle().answered, 0);
  EXPECT_TRUE(answers.order.empty());
}

}  // namespace
