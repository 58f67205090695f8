/*
 * Feeds scripted touches to the touch input source and compares the hold, drag and end events that
 * its listeners record. The source follows one main finger by its id, with -1 for none; that
 * finger's moves and rests give the drags and holds, while a lift of any finger gives an end.
 * Positions and offsets arrive as fractions of the 1000 x 2000 screen. Each Frame runs the engine
 * first and ticks the source after it, so the tick sees that frame's touches.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "common_modules/input/TouchPushPlayerInput.h"
#include "platform/core/Log.h"

namespace inputtest {
namespace {

class TouchPushPlayerInputTest : public InputTest {
 protected:
  TouchPushPlayerInput source;
  PlayerInputSettings settings;  // 0.01 and 0.2

  TouchPushPlayerInputTest() {
    source.Inject(settings);
    source.Subscribe(static_cast<IInputListener&>(listener));
  }
  // One frame of `dt` seconds, then the input's tick.
  void Frame(float dt = 0.05f) {
    runtime.RunFrame(dt);
    source.Tick();
  }
};

TEST_F(TouchPushPlayerInputTest, ARestingFingerHoldsOnlyAfterTheDelayAndThenEveryFrame) {
  input().TouchDown(0, {500, 1000});
  Frame();                              // Began
  for (int i = 0; i < 4; ++i) Frame();  // rests 0.2 s
  EXPECT_TRUE(listener.Take().empty()) << "0.2 s is not more than the delay";
  Frame();
  Frame();
  EXPECT_EQ(listener.Take(), (Log{"hold(0.500,0.500)", "hold(0.500,0.500)"})) << "screen fractions";
  input().TouchUp(0, {500, 1000});
  Frame();
  EXPECT_EQ(listener.Take(), Log{"end"});
  EXPECT_EQ(source.MainTouchId(), -1);
}

TEST_F(TouchPushPlayerInputTest, SmallMovesNeverDragButKeepRestartingTheHoldDelay) {
  input().TouchDown(0, {100, 1000});
  Frame();
  for (int i = 1; i <= 12; ++i) {  // 0.5 % of the width per frame for 0.6 s
    // Each step is 5 / 1000 = 0.005, under the drag threshold of 0.01, yet still a movement that
    // sets the hold delay back to zero.
    input().TouchMove(0, {100.0f + 5.0f * static_cast<float>(i), 1000});
    Frame();
  }
  EXPECT_TRUE(listener.Take().empty()) << "no drag, no hold";
  // The finger stood at 100 + 12 x 5 = 160, so this step is 20 / 1000 = 0.02.
  input().TouchMove(0, {180, 1000});  // 2 %
  Frame();
  EXPECT_EQ(listener.Take(), Log{"drag(0.020,0.000)"}) << "the last frame's movement only, never added up";
  input().TouchMove(0, {180, 1100});  // 5 % of the height
  Frame();
  EXPECT_EQ(listener.Take(), Log{"drag(0.000,0.050)"});
}

TEST_F(TouchPushPlayerInputTest, OnlyTheMainFingerCountsButEveryLiftEnds) {
  input().TouchDown(0, {100, 100});
  Frame();
  input().TouchDown(1, {800, 800});
  Frame();
  input().TouchMove(1, {900, 1800});
  Frame();
  EXPECT_TRUE(listener.Take().empty()) << "the second finger is ignored";

  input().TouchUp(0, {100, 100});
  input().TouchUp(1, {900, 1800});
  Frame();
  EXPECT_EQ(listener.Take(), (Log{"end", "end"})) << "two fingers lifted in one frame";
  EXPECT_EQ(source.MainTouchId(), -1);

  input().TouchDown(2, {500, 500});
  input().TouchDown(3, {600, 600});
  Frame();
  EXPECT_EQ(source.MainTouchId(), 2) << "the first finger that begins becomes main";
  input().TouchCancel(2);
  Frame();
  EXPECT_TRUE(listener.Take().empty()) << "a cancelled touch ends nothing";
  EXPECT_EQ(source.MainTouchId(), -1);
  // A step of 100 / 1000 = 0.1 would be a drag if finger 3 had become the main one.
  input().TouchMove(3, {700, 700});
  Frame();
  EXPECT_EQ(source.MainTouchId(), -1) << "a finger already down does not take over";
  EXPECT_TRUE(listener.Take().empty());
}

TEST_F(TouchPushPlayerInputTest, AVanishedMainFingerIsReleasedAndTheNextOneTakesOver) {
  input().TouchDown(0, {100, 100});
  Frame();
  input().TouchUp(0, {100, 100});
  // Without a tick the source misses the lift and still holds id 0, which the next tick can no
  // longer find among the touches.
  runtime.RunFrame(0.05f);  // its end falls in a frame the input does not tick (a paused app)
  input().TouchDown(1, {200, 200});
  platform::log::LogCapture log;
  Frame();
  EXPECT_TRUE(log.Contains("Cannot find touch by fingerId: 0", platform::log::Level::Error));
  EXPECT_EQ(source.MainTouchId(), 1);
  input().TouchMove(1, {300, 200});
  Frame();
  EXPECT_EQ(listener.Take(), Log{"drag(0.100,0.000)"}) << "the input is not dead";
}

TEST_F(TouchPushPlayerInputTest, SubscriptionsCountAndKindsComeAndGoApart) {
  Recorder holds;
  source.Subscribe(static_cast<IHoldListener&>(holds));
  source.Subscribe(static_cast<IHoldListener&>(holds));
  // The cast picks the overload and so the kind of event: only the drag part of the earlier
  // IInputListener subscription goes, and holds and ends still arrive.
  source.Unsubscribe(static_cast<IDragListener&>(listener));
  input().TouchDown(0, {500, 1000});
  Frame();
  input().TouchMove(0, {600, 1000});
  Frame();
  // The move in the frame before restarted the delay, and 0.3 s in a single frame is past 0.2 s,
  // so the hold comes at once, at 600 / 1000 and 1000 / 2000.
  Frame(0.3f);
  EXPECT_EQ(holds.Take(), (Log{"hold(0.600,0.500)", "hold(0.600,0.500)"})) << "subscribed twice, heard twice";
  EXPECT_EQ(listener.Take(), Log{"hold(0.600,0.500)"}) << "its drag was unsubscribed";

  source.Unsubscribe(static_cast<IInputListener&>(listener));
  source.Unsubscribe(static_cast<IHoldListener&>(holds));
  Frame();
  EXPECT_TRUE(listener.Take().empty());
  EXPECT_EQ(holds.Take(), Log{"hold(0.600,0.500)"}) << "one unsubscribe takes one subscription";
}

}  // namespace
}  // namespace inputtest
