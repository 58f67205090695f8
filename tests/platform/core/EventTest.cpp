#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

using platform::Event;
using platform::LatchedEvent;

namespace {
struct Listener {
  std::vector<int>* calls;
  int id;
  void OnValue(int v) { calls->push_back(id * 100 + v); }
};
}  // namespace

TEST(Event, CallsInAttachOrderAndDoubleAddTwice) {
  Event<int> e;
  std::vector<int> calls;
  e.Raise(1);  // empty raise is fine
  Listener a{&calls, 1}, b{&calls, 2};
  e.Add(&a, &Listener::OnValue);
  e.Add(&b, &Listener::OnValue);
  e.Add(&a, &Listener::OnValue);
  e.Raise(5);
  EXPECT_EQ(calls, (std::vector<int>{105, 205, 105}));
  calls.clear();
  e.Remove(&a, &Listener::OnValue);  // removes one of the two
  e.Remove(&b, &Listener::OnValue);
  e.Remove(&b, &Listener::OnValue);  // absent: no-op
  e.Raise(7);
  EXPECT_EQ(calls, (std::vector<int>{107}));
}

TEST(Event, RaiseUsesSnapshotAndSkipsRemovedHandlers) {
  Event<> e;
  std::vector<std::string> calls;
  platform::EventToken second;
  platform::EventToken self;
  self = e.Add([&] {
    calls.push_back("first");
    e.Remove(self);       // a handler may remove itself
    e.Remove(second);     // and others: not called in this raise
    e.Add([&] { calls.push_back("added"); });  // not called in this raise
  });
  second = e.Add([&] { calls.push_back("second"); });
  e.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  e.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(Event, ThrowingHandlerIsLoggedAndOthersRun) {
  platform::log::LogCapture capture;
  Event<> e;
  int after = 0;
  e.Add([] { throw std::runtime_error("boom"); });
  e.Add([&] { ++after; });
  e.Raise();
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(capture.Contains("boom", platform::log::Level::Error));
}

TEST(LatchedEvent, LateHandlerRunsAtOnceAndEveryHandlerExactlyOnce) {
  for (int round = 0; round < 50; ++round) {
    LatchedEvent<int> ready;
    std::atomic<int> calls{0};
    std::thread worker([&] { ready.Fire(3); });
    for (int i = 0; i < 100; ++i) ready.Add([&](int v) { calls += v; });
    worker.join();
    EXPECT_EQ(calls.load(), 300);
    EXPECT_FALSE(ready.Fire(4));
  }
}
