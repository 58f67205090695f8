/*
 * Checks the queue that carries work to the main thread: first in, first out, never run inside
 * Post, and drained by whichever thread calls Drain. Most tests use a bare MainThreadQueue; the
 * last goes through PostToMain and the current scheduler. Items post further items or call Drain
 * themselves, so the traces show what one drain does with work that arrives while it runs.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tasks/MainThreadQueue.h"
#include "platform/tasks/Scheduler.h"

using namespace platform::tasks;
using platform::log::Level;
using platform::log::LogCapture;

TEST(MainThreadQueue, RunsItemsInOrderIncludingThosePostedDuringTheDrain) {
  MainThreadQueue queue;
  std::vector<std::string> trace;
  queue.Post([&] {
    trace.push_back("a");
    queue.Post([&] {
      trace.push_back("c");
      queue.Post([&] { trace.push_back("e"); });
    });
  });
  queue.Post([&] { trace.push_back("b"); });
  // Posts "d" only when it runs, by which time "a" has already queued "c". The queue then holds c,
  // d, and "e" joins behind them.
  queue.Post([&] { queue.Post([&] { trace.push_back("d"); }); });
  EXPECT_TRUE(trace.empty());  // never inline
  queue.Drain();
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(queue.Pending(), 0u);
}

TEST(MainThreadQueue, AThrowingItemIsLoggedAndTheDrainGoesOn) {
  MainThreadQueue queue;
  LogCapture capture;
  int ran = 0;
  // Placed first so that `ran` shows whether the drain survived the exception.
  queue.Post([] { throw std::runtime_error("item failed"); });
  queue.Post([&] { ++ran; });
  queue.Drain();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(capture.Contains("item failed", Level::Error));
}

TEST(MainThreadQueue, ADrainFromInsideADrainReturnsAtOnce) {
  MainThreadQueue queue;
  std::vector<int> trace;
  queue.Post([&] {
    trace.push_back(1);
    queue.Post([&] { trace.push_back(3); });
    queue.Drain();  // must not run item 3 ahead of item 2
    trace.push_back(10);
  });
  queue.Post([&] { trace.push_back(2); });
  queue.Drain();
  // Item 1 finishes with 10 before anything else runs. The nested Drain left item 2 at the head
  // and item 3 behind it.
  EXPECT_EQ(trace, (std::vector<int>{1, 10, 2, 3}));
}

TEST(MainThreadQueue, PostsFromManyThreadsAllRunOnTheDrainingThread) {
  MainThreadQueue queue;
  constexpr int kThreads = 4, kEach = 2000;
  const auto mainId = std::this_thread::get_id();
  // Atomic because a queue that ran items on the posting threads would touch both counters from
  // several threads at once.
  std::atomic<int> ran{0};
  std::atomic<int> offMain{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < kEach; ++i)
        queue.Post([&] {
          ++ran;
          if (std::this_thread::get_id() != mainId) ++offMain;
        });
    });
  // Drain while the others post, until every item has run.
  while (ran.load() < kThreads * kEach) {
    // Draining while posts arrive exercises both sides of the queue together. The loop ends once 4
    // * 2000 = 8000 items have run.
    queue.Drain();
    std::this_thread::yield();
  }
  for (auto& th : threads) th.join();
  // Nothing should be left here; an item run twice would push the count above 8000.
  queue.Drain();
  EXPECT_EQ(ran.load(), kThreads * kEach);
  EXPECT_EQ(offMain.load(), 0);
}

TEST(MainThreadQueue, ClearDropsWaitingItemsUnrun) {
  MainThreadQueue queue;
  int ran = 0;
  queue.Post([&] { ++ran; });
  queue.Clear();
  queue.Drain();
  EXPECT_EQ(ran, 0);
}

TEST(MainThreadQueue, PostToMainUsesTheCurrentSchedulersQueue) {
  ScopedScheduler scheduler;
  int ran = 0;
  PostToMain([&] { ++ran; });
  EXPECT_EQ(&MainQueue(), &scheduler.Get().Queue());
  // Still pending, so PostToMain queued the item even though it was called on the main thread.
  EXPECT_EQ(MainQueue().Pending(), 1u);
  MainQueue().Drain();
  EXPECT_EQ(ran, 1);
}
