/*
 * Checks how raw touch, mouse and key events become the input state of a frame. Each test feeds
 * events to an Input of its own, calls BeginFrame and reads the getters, with no world or runtime
 * needed. Events that arrive between two frames must all show up in the next ones, and results
 * that belong to one frame, such as a press or the wheel's turn, must be gone after a further
 * BeginFrame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/Input.h"

namespace {

using platform::engine::Input;
using platform::engine::KeyCode;
using platform::engine::TouchPhase;

TEST(Input, TouchPhasesFollowTheFingerFrameByFrame) {
  Input in;
  in.TouchDown(0, {10, 20});
  in.BeginFrame();
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(0, 0));

  // No event came in between, so the finger rests: Began lasts one frame only.
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);

  in.TouchMove(0, {15, 20});
  in.TouchMove(0, {18, 26});  // moves between frames add up
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
  // Measured from the last frame's place: (18, 26) - (10, 20) = (8, 6).
  EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(8, 6));
  EXPECT_EQ(in.GetTouch(0).position, glm::vec2(18, 26));

  in.TouchUp(0, {19, 26});
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  // The place given with the release counts as movement too: 19 - 18 = 1. The ended touch is
  // reported for this frame and dropped by the next.
  EXPECT_EQ(in.GetTouch(0).deltaPosition, glm::vec2(1, 0));
  in.BeginFrame();
  EXPECT_EQ(in.TouchCount(), 0);
  EXPECT_THROW(in.GetTouch(0), std::out_of_range);
}

TEST(Input, AQuickTapBetweenFramesIsNotLost) {
  Input in;
  in.TouchDown(0, {5, 5});
  in.TouchUp(0, {5, 5});
  in.TouchDown(0, {50, 50});  // a second tap of the same finger, still before the frame
  in.TouchUp(0, {50, 50});
  std::vector<TouchPhase> phases;
  std::vector<glm::vec2> places;
  // Two taps make four phases at one phase per frame; the fifth frame must add nothing.
  for (int frame = 0; frame < 5; ++frame) {
    in.BeginFrame();
    for (const auto& t : in.Touches()) {
      phases.push_back(t.phase);
      places.push_back(t.position);
    }
  }
  EXPECT_EQ(phases,
            (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}));
  // Entry 2 is the Began of the second tap, which must keep its own place and not the first tap's.
  EXPECT_EQ(places[2], glm::vec2(50, 50));
}

TEST(Input, FingersKeepPlatformOrderAndCancelIsReported) {
  Input in;
  in.TouchDown(3, {1, 1});
  in.TouchDown(1, {2, 2});
  in.BeginFrame();
  ASSERT_EQ(in.TouchCount(), 2);
  // Touches are listed in the order they went down and not by finger id.
  EXPECT_EQ(in.GetTouch(0).fingerId, 3);
  EXPECT_EQ(in.GetTouch(1).fingerId, 1);
  in.TouchCancel(3);
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Stationary);
  in.TouchMove(9, {0, 0});  // an unknown finger is ignored
  in.BeginFrame();
  // The cancelled finger was reported once and is gone, and the move of finger 9 created no touch,
  // so finger 1 is alone.
  EXPECT_EQ(in.TouchCount(), 1);
}

TEST(Input, MouseButtonsAndWheel) {
  Input in;
  in.MouseButton(0, true);
  in.MouseMove({100, 200});
  in.MouseWheel({0, 1});
  in.MouseWheel({0, 2});
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButton(0));
  EXPECT_FALSE(in.GetMouseButtonUp(0));
  EXPECT_EQ(in.MouseScrollDelta(), glm::vec2(0, 3));
  EXPECT_EQ(in.MousePosition(), glm::vec2(100, 200));
  in.BeginFrame();
  EXPECT_FALSE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButton(0));
  EXPECT_EQ(in.MouseScrollDelta(), glm::vec2(0, 0));
  // The button is still held from the first frame. Release, press and release leave both the down
  // and the up flag set for one frame, with the button up at the end.
  in.MouseButton(0, false);
  in.MouseButton(0, true);
  in.MouseButton(0, false);  // a whole click between two frames
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_FALSE(in.GetMouseButton(0));
  EXPECT_FALSE(in.GetMouseButton(7));  // no such button
  // Sizes below 1 become 1, and this takes effect without a BeginFrame.
  in.SetScreenSize(0, -5);
  EXPECT_EQ(in.ScreenWidth(), 1);
  EXPECT_EQ(in.ScreenHeight(), 1);
}

TEST(Input, KeysAreDownUpAndHeldLikeTheButtons) {
  Input in;
  in.Key(KeyCode::F12, true);
  in.Key(KeyCode::F12, true);  // a held key's repeat
  in.BeginFrame();
  EXPECT_TRUE(in.GetKeyDown(KeyCode::F12));
  EXPECT_TRUE(in.GetKey(KeyCode::F12));
  in.BeginFrame();
  EXPECT_FALSE(in.GetKeyDown(KeyCode::F12)) << "the repeat is no second press";
  EXPECT_TRUE(in.GetKey(KeyCode::F12));
  in.Key(KeyCode::F12, false);
  in.Key(KeyCode::F12, true);
  in.Key(KeyCode::F12, false);  // a whole press between two frames
  in.BeginFrame();
  EXPECT_TRUE(in.GetKeyUp(KeyCode::F12));
  EXPECT_TRUE(in.GetKeyDown(KeyCode::F12));
  EXPECT_FALSE(in.GetKey(KeyCode::F12));
  // The key is already up, so this release is no change and must not raise a second GetKeyUp.
  in.Key(KeyCode::F12, false);  // released again: nothing
  in.BeginFrame();
  EXPECT_FALSE(in.GetKeyUp(KeyCode::F12));
}

}  // namespace
