/*
 * Feeds scripted touches, wheel turns and clock jumps to the mobile input classifier and compares
 * the gestures it pushes with expected texts. One table covers how tap, hold, swipe and zoom are
 * told apart; the other tests cover disabling, subscribing by gesture kind and the limit on
 * tracked touches.
 */
#include <gtest/gtest.h>

#include "InputScript.h"
#include "gameplay/input/MobilePlayerInput.h"

namespace inputtest {
namespace {

using MobilePlayerInputTest = InputScene<game::gameplay::MobilePlayerInput>;

TEST_F(MobilePlayerInputTest, ScriptedTouchesGiveTheirGestures) {
  // The frame that reports a finger down adds nothing to its age: four later frames of 0.05 s make
  // 0.2 s and a hold, while 0.05 + 0.05 + 0.05 + 0.04 = 0.19 s still taps. Zoom is the loss of
  // finger distance over the screen height: 200 to 240 px gives -40/960 = -0.0417, and 200 to 104
  // px gives 0.1. The two-frame swipe runs from (160,510) to (220,530), hence (60,20).
  const Case cases[] = {
      {"a touch of 0.19 s and 49 px path taps once, at its end",
       {{0.05f, {Down(0, 100, 500)}},
        {0.05f, {Move(0, 149, 500)}},
        {0.05f, {}},
        {0.05f, {}},
        {0.04f, {Up(0, 149, 500)}}},
       {"tap(149,500)"}},
      {"a touch of 0.2 s is a hold, not a tap",
       {{0.05f, {Down(0, 100, 500)}}, {0.05f, {}}, {0.05f, {}}, {0.05f, {}}, {0.05f, {Up(0, 100, 500)}}},
       {"hold(0,0)"}},
      {"a touch of 50 px path holds and swipes its last two frames on release",
       {{0.02f, {Down(0, 100, 500)}}, {0.02f, {Move(0, 150, 500)}}, {0.02f, {Up(0, 150, 500)}}},
       {"hold(50,0)", "hold(0,0)", "swipe(50,0)"}},
      {"a swipe is the displacement over the last two frames",
       {{0.02f, {Down(0, 100, 500)}},
        {0.02f, {Move(0, 130, 500)}},
        {0.02f, {Move(0, 160, 510)}},
        {0.02f, {Move(0, 190, 520)}},
        {0.02f, {Up(0, 220, 530)}}},
       {"hold(30,10)", "hold(30,10)", "hold(30,10)", "swipe(60,20)"}},
      {"a cancelled short touch taps too", {{0.05f, {Down(0, 100, 500)}}, {0.05f, {Cancel(0)}}}, {"tap(100,500)"}},
      {"a resting finger holds (0, 0) every frame",
       {{0.1f, {Down(0, 100, 500)}}, {0.1f, {}}, {0.1f, {}}, {0.1f, {}}, {0.1f, {Up(0, 100, 500)}}},
       {"hold(0,0)", "hold(0,0)", "hold(0,0)"}},
      {"two fingers zoom instead of swiping; the summed hold comes first",
       {{0.25f, {Down(0, 100, 500), Down(1, 300, 500)}},
        {0.25f, {}},
        {0.02f, {Move(0, 80, 500), Move(1, 320, 500)}},
        {0.02f, {Up(1, 340, 500)}}},
       {"hold(0,0)", "zoom(0.0000)", "hold(0,0)", "zoom(-0.0417)", "hold(20,0)", "zoom(-0.0208)"}},
      {"pinching together zooms positive",
       {{0.25f, {Down(0, 100, 500), Down(1, 300, 500)}}, {0.25f, {}}, {0.02f, {Move(0, 148, 500), Move(1, 252, 500)}}},
       {"hold(0,0)", "zoom(0.0000)", "hold(0,0)", "zoom(0.1000)"}},
      {"no hold, zoom or swipe for 0.15 s after a tap, even of another finger",
       {{0.02f, {Down(1, 300, 500)}},
        {0.25f, {Down(0, 100, 500)}},
        {0.05f, {Up(0, 100, 500)}},
        {0.05f, {}},
        {0.05f, {}},
        {0.04f, {}},
        {0.02f, {}}},
       {"hold(0,0)", "tap(100,500)", "hold(0,0)"}},
      {"a touch that begins on the UI is ignored until it ends, even on the scene",
       {{0.05f, {Down(0, 100, 100)}},
        {0.1f, {Move(0, 100, 400)}},
        {0.2f, {Move(0, 100, 600)}},
        {0.05f, {Up(0, 100, 600)}},
        {0.05f, {Down(0, 100, 600)}},
        {0.05f, {Up(0, 100, 600)}}},
       {"finished", "finished", "finished", "finished", "tap(100,600)"}},
      {"a touch that begins on the scene keeps its gestures over the UI",
       {{0.25f, {Down(0, 100, 400)}}, {0.02f, {Move(0, 100, 150)}}, {0.02f, {Up(0, 100, 150)}}},
       {"hold(0,-250)", "hold(0,0)", "swipe(0,-250)"}},
      {"no touch: input finished every frame", {{0.02f, {}}, {0.02f, {}}}, {"finished", "finished"}},
      {"the wheel over the scene zooms by a fifth of a notch, negated; over the UI it does not",
       {{0.02f, {WheelAt(200, 500, 1)}}, {0.02f, {WheelAt(200, 100, 1)}}},
       {"zoom(-0.2000)", "finished", "finished"}},
      {"moving the wall clock an hour, forward mid-touch or back after a tap, changes no gesture",
       {{0.05f, {Down(0, 100, 500)}},
        {0.05f, {WallJump(3600)}},
        {0.05f, {Up(0, 100, 500)}},
        {0.05f, {WallJump(-3600), Down(0, 300, 500)}},
        {0.25f, {}},
        {0.02f, {Up(0, 300, 500)}}},
       {"tap(100,500)", "hold(0,0)", "hold(0,0)"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Play(c.script), c.expected) << c.name;
    // Some rows end with fingers still down or just after a tap, which would otherwise change the
    // gestures of the next row.
    LiftAll();
  }
}

TEST_F(MobilePlayerInputTest, DisabledInputReachesNoListenerButKeepsTracking) {
  input.SetIsDisabled(true);
  EXPECT_TRUE(
      Play({{0.25f, {Down(0, 100, 500)}}, {0.02f, {Move(0, 200, 500)}}, {0.02f, {Up(0, 200, 500)}}, {0.02f, {}}})
          .empty());
  input.SetIsDisabled(false);
  // The touch ended while input was disabled. A lone "finished" shows that its release was
  // followed and that no late hold or swipe is delivered.
  EXPECT_EQ(Play({{0.02f, {}}}), Gestures{"finished"});
}

TEST_F(MobilePlayerInputTest, ListenersComeAndGoPerGestureKind) {
  Recorder tapsOnly;
  input.SubscribeTap(tapsOnly);
  input.UnsubscribeTap(recorder);  // a whole-listener subscription can be undone kind by kind
  // 0.05 s between down and up makes a tap, and the empty last frame gives the "finished" that the
  // recorder still hears.
  const std::vector<Frame> tap{{0.05f, {Down(0, 100, 500)}}, {0.05f, {Up(0, 100, 500)}}, {0.02f, {}}};
  EXPECT_EQ(Play(tap), Gestures{"finished"});
  EXPECT_EQ(tapsOnly.heard, Gestures{"tap(100,500)"});

  // The tap kind was already removed above, so this also covers undoing a subscription that is
  // only partly there.
  input.Unsubscribe(recorder);
  input.UnsubscribeTap(tapsOnly);
  // Play clears only the fixture's recorder, so this one has to be emptied by hand.
  tapsOnly.heard.clear();
  EXPECT_TRUE(Play(tap).empty());
  EXPECT_TRUE(tapsOnly.heard.empty());
}

TEST_F(MobilePlayerInputTest, TouchesPastTheTenthTrackedOneAreNotTracked) {
  std::vector<Frame::Feed> downs;
  // Eleven fingers at x = 20, 60, up to 420, all above the UI bar, so that only the limit can keep
  // one out.
  for (int f = 0; f < 11; ++f) downs.push_back(Down(f, 40.0f * f + 20, 500));
  // The second frame makes the touches 0.25 s old, past the tap limit, so they count as holds.
  Play({{0.25f, downs}, {0.25f, {}}});
  EXPECT_EQ(input.Touches().Length(), 10);
  // The eleventh finger moves, the tracked ten rest: the hold is their sum, untouched by it.
  EXPECT_EQ(Play({{0.02f, {Move(10, 460, 520)}}}), (Gestures{"hold(0,0)", "zoom(0.0000)"}));
}

}  // namespace
}  // namespace inputtest
