/*
 * Runs the loading bar on a simulated clock and checks how many segments it shows and when it
 * reports that it is full. The fixture builds a bar with a chosen number of parts and notes the
 * time of each filled event; the tests then call UpdateProgress and step frames. A fill takes
 * about one second, so the waits of 1.1 s end just after it. The tween manager has to be installed
 * in the runtime before bars are made, as the constructor does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/engine/EngineFixture.h"
#include "platform/tween/TweenManager.h"
#include "ui/LoadingBarWidget.h"

namespace {

using namespace platform::engine;
using game::ui::LoadingBarWidget;

constexpr float kDt = 1.0f / 60.0f;

class LoadingBarWidgetTest : public enginetest::EngineTest {
 protected:
  platform::tween::ScopedTweenManager tweens;

  LoadingBarWidgetTest() {
    platform::tween::Install(runtime);
    OpenScene();
  }

  // A bar with `segments` parts, awake (its parts hidden), counting its filled events with their times.
  LoadingBarWidget& MakeBar(int segments) {
    auto& root = GameObject::Create("Bar");
    // Inactive until the parts and the handler are in place: the bar hides its parts when it
    // wakes, so they must be in the list by then.
    root.SetActive(false);
    auto& bar = root.AddComponent<LoadingBarWidget>();
    for (int i = 0; i < segments; ++i) {
      auto& part = GameObject::Create("Part" + std::to_string(i), &root.GetTransform());
      bar.loadingParts.push_back(&part);
    }
    bar.OnProgressBarFilled.Add([this] { filledAt.push_back(Now()); });
    root.SetActive(true);
    return bar;
  }
  static double Now() { return platform::core::GetClock().TimeSinceStart(); }
  void Wait(double seconds) { runtime.RunFor(seconds, kDt); }

  std::vector<double> filledAt;
};

TEST_F(LoadingBarWidgetTest, FillsSegmentsAndReportsOnlyFillsTowardFull) {
  struct Call {
    double after;  // seconds waited before the call
    float fill;
  };
  struct Case {
    const char* what;
    int segments;
    std::vector<Call> calls;
    int shown;                     // 1.1 s after the last call
    std::vector<double> eventsAt;  // seconds after the first call
  };
  // Times add up from the first call: a full fill requested at 1.1 s reports at 2.1 s, and one
  // restarted at 0.5 s reports at 1.5 s. Shown parts round down: 0.9 of 4 is 3.6, so 3; 0.95 of 3
  // is 2.85, so 2, although 0.95 already reports full.
  const Case cases[] = {
      {"0.9 shows three of four and is not full", 4, {{0, 0.9f}}, 3, {}},
      {"then 1 shows all and is full once", 4, {{0, 0.9f}, {1.1, 1.0f}}, 4, {2.1}},
      {"a second 1 restarts the fill: one event, 1 s after it", 4, {{0, 1.0f}, {0.5, 1.0f}}, 4, {1.5}},
      {"no segments: nothing shown, the event still comes", 0, {{0, 0.9f}, {1.1, 1.0f}}, 0, {2.1}},
      {"0.95 counts as full", 3, {{0, 0.95f}}, 2, {1.0}},
      {"a lower fill later hides nothing", 4, {{0, 1.0f}, {1.1, 0.5f}}, 4, {1.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    filledAt.clear();
    LoadingBarWidget& bar = MakeBar(c.segments);
    EXPECT_EQ(bar.ShownParts(), 0) << "hidden when it wakes";
    const double start = Now();
    for (const Call& call : c.calls) {
      Wait(call.after);
      bar.UpdateProgress(call.fill);
    }
    Wait(1.1);
    EXPECT_EQ(bar.ShownParts(), c.shown);
    ASSERT_EQ(filledAt.size(), c.eventsAt.size());
    // Fills and waits end on whole frames, so a time may be off by up to two and a half of them,
    // about 42 ms.
    for (std::size_t i = 0; i < c.eventsAt.size(); ++i) EXPECT_NEAR(filledAt[i] - start, c.eventsAt[i], 2.5 * kDt);
    Destroy(&bar.GetGameObject());
    Frame();
  }
}

TEST_F(LoadingBarWidgetTest, AFullBarShowsEverySegmentWhateverTheirNumber) {
  // Many of these counts, such as 3 or 7, have no exact float fraction, so a rounding slip could
  // lose the last segment for some of them.
  for (int segments = 1; segments <= 24; ++segments) {
    LoadingBarWidget& bar = MakeBar(segments);
    bar.UpdateProgress(1.0f);
    Wait(1.1);
    EXPECT_EQ(bar.ShownParts(), segments) << segments << " segments";
    Destroy(&bar.GetGameObject());
    Frame();
  }
}

TEST_F(LoadingBarWidgetTest, SegmentsComeOnInOrderDuringTheFill) {
  LoadingBarWidget& bar = MakeBar(10);
  bar.UpdateProgress(1.0f);
  int last = 0;
  // 70 frames are about 1.17 s, longer than the fill. In each frame the lit segments must be the
  // first ones in the list, with no gaps.
  for (int frame = 0; frame < 70; ++frame) {
    runtime.RunFrame(kDt);
    const int shown = bar.ShownParts();
    EXPECT_GE(shown, last);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(bar.loadingParts[i]->ActiveSelf(), i < shown) << "segment " << i;
    last = shown;
  }
  EXPECT_EQ(last, 10);
  EXPECT_FLOAT_EQ(bar.Progress(), 1.0f);
}

TEST_F(LoadingBarWidgetTest, ADestroyedBarStopsItsFillWithoutReporting) {
  LoadingBarWidget& bar = MakeBar(4);
  bar.UpdateProgress(1.0f);
  Wait(0.5);
  Destroy(&bar.GetGameObject());
  // Reaches 1.5 s after the call, well past the 1 s mark at which a living bar would have
  // reported.
  Wait(1.0);
  EXPECT_TRUE(filledAt.empty());
}

}  // namespace
