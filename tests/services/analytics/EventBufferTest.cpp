/*
 * Checks a buffer that stores named events with their parameters, and the flusher that replays
 * them into a network's Track in arrival order. Recording networks stand at the receiving end, and
 * one variant changes the buffer or throws in the middle of a replay. The tests compare what was
 * replayed with what the buffer holds afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "services/analytics/EventBuffer.h"
#include "services/analytics/RecordingNetwork.h"

using analyticstest::RecordingNetwork;
using game::services::EventBuffer;
using game::services::EventFlusher;
using platform::core::ParamMap;
using platform::core::ParamValue;

namespace {

// A target that does something to the buffer it is replayed from.
class MeddlingTarget : public RecordingNetwork {
 public:
  // Keeps a reference to the buffer, so the buffer must outlive this target.
  MeddlingTarget(EventBuffer& buffer, std::function<void(EventBuffer&, std::string_view)> meddle)
      : buffer_(buffer), meddle_(std::move(meddle)) {}
  void Track(std::string_view eventName, ParamMap* parameters) override {
    // Records before meddling, so an event whose callback throws still shows up in Names().
    RecordingNetwork::Track(eventName, parameters);
    meddle_(buffer_, eventName);
  }

 private:
  EventBuffer& buffer_;
  std::function<void(EventBuffer&, std::string_view)> meddle_;
};

// Each map dies at the end of its pass, which works because Add copies the parameters.
void Fill(EventBuffer& buffer, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    ParamMap p{{"name", std::string(name)}};
    buffer.Add(name, &p);
  }
}

TEST(EventBuffer, FlushReplaysInArrivalOrderThenEmpties) {
  // The empty list checks that flushing an empty buffer calls the target zero times.
  for (const auto& names : {std::vector<const char*>{}, std::vector<const char*>{"a", "b", "c"}}) {
    EventBuffer buffer;
    for (const char* name : names) {
      ParamMap p{{"name", std::string(name)}};
      buffer.Add(name, &p);
    }
    RecordingNetwork target;
    EventFlusher().FlushEvents(buffer, target);
    ASSERT_EQ(target.events.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(target.events[i].name, names[i]);
      EXPECT_EQ(*target.events[i].params.Find("name"), ParamValue(std::string(names[i])));
    }
    EXPECT_EQ(buffer.Count(), 0u);
  }
}

TEST(EventBuffer, KeepsItsOwnCopyOfTheParameters) {
  EventBuffer buffer;
  ParamMap callers{{"coins", std::string("1K")}};
  buffer.Add("bi_install", &callers);
  buffer.Add("no_params", nullptr);
  // Changes the caller's map after Add; the stored entry must still read "1K".
  callers.Set("coins", "changed later");
  const auto items = buffer.Buffer();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Parameters, (ParamMap{{"coins", std::string("1K")}}));
  // A null map is stored as an empty one, so readers of the buffer needn't handle null.
  EXPECT_TRUE(items[1].Parameters.Empty());
}

TEST(EventBuffer, WhatTheTargetDoesToTheBufferDuringAFlushIsSafe) {
  struct Case {
    const char* what;
    std::function<void(EventBuffer&, std::string_view)> meddle;
    std::vector<std::string> replayed;
    std::vector<std::string> left;
  };
  // Events added during a flush wait for the next one; replaying them at once would never end in
  // the first case. Clearing at "a" also cancels "b" and "c", which were still to come. An
  // exception on "b" costs only that event: "c" is still replayed, and "b" isn't put back.
  const Case cases[] = {
      {"buffers each event again",
       [](EventBuffer& b, std::string_view name) { b.Add(name, nullptr); },
       {"a", "b", "c"},
       {"a", "b", "c"}},
      {"buffers a new event",
       [](EventBuffer& b, std::string_view name) {
         if (name == "b") b.Add("late", nullptr);
       },
       {"a", "b", "c"},
       {"late"}},
      {"clears the buffer",
       [](EventBuffer& b, std::string_view name) {
         if (name == "a") b.ClearBuffer();
       },
       {"a"},
       {}},
      {"throws on one event",
       [](EventBuffer&, std::string_view name) {
         if (name == "b") throw std::runtime_error("target broke");
       },
       {"a", "b", "c"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EventBuffer buffer;
    Fill(buffer, {"a", "b", "c"});
    MeddlingTarget target(buffer, c.meddle);
    platform::log::LogCapture capture;
    // Must return normally in the throwing case too, since an escaping exception would fail the
    // test.
    EventFlusher().FlushEvents(buffer, target);
    EXPECT_EQ(target.Names(), c.replayed);
    std::vector<std::string> left;
    for (const auto& item : buffer.Buffer()) left.push_back(item.EventName);
    EXPECT_EQ(left, c.left);
  }
}

TEST(EventBuffer, ItsLockCanBeTakenAgainOnTheSameThread) {
  EventBuffer buffer;
  // Held until the test ends, so Add, Count and the flush all run under it. With a lock that its
  // own thread can't take again, Add would already hang.
  auto lock = buffer.Lock();
  buffer.Add("while_locked", nullptr);
  EXPECT_EQ(buffer.Count(), 1u);
  RecordingNetwork target;
  EventFlusher().FlushEvents(buffer, target);
  EXPECT_EQ(target.Names(), std::vector<std::string>{"while_locked"});
}

}  // namespace
