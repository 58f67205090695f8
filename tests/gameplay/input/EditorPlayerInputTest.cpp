/*
 * Plays scripted mouse input through the editor's input classifier and compares the gestures it
 * reports, written as text, with an expected list. The fixture puts the touch-end event into the
 * same list, so its place among the gestures is checked too. All rows share one classifier, which
 * is reset between them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "InputScript.h"
#include "gameplay/input/EditorPlayerInput.h"

namespace inputtest {
namespace {

// The mouse variant pushes a zoom every frame, mostly 0; the cases leave those out and record the
// touch-end event besides the gestures.
class EditorPlayerInputTest : public InputScene<game::gameplay::EditorPlayerInput> {
 protected:
  void SetUp() override {
    InputScene::SetUp();
    input.TouchEndEvent().Add([this](glm::vec2 p) { recorder.heard.push_back(Vec("touchEnd", p)); });
  }
  Gestures PlayWithoutStillZooms(const std::vector<Frame>& script) {
    Gestures heard = Play(script);
    // Both spellings are needed: negating a still wheel's zero gives negative zero, which prints
    // with a minus sign.
    std::erase_if(heard, [](const std::string& g) { return g == "zoom(0.0000)" || g == "zoom(-0.0000)"; });
    return heard;
  }
};

TEST_F(EditorPlayerInputTest, ScriptedMouseGivesItsGestures) {
  // Swipes are divided by the screen size: 54 of 540 and 96 of 960 pixels both give 0.1.
  const Case cases[] = {
      {"a short, still click taps where it is released",
       {{0.05f, {Press(100, 500)}}, {0.05f, {}}, {0.05f, {Release(102, 500)}}},
       {"touchEnd(102,500)", "finished", "tap(102,500)"}},
      {"a short drag swipes by fractions of the screen",
       {{0.05f, {Press(100, 500)}}, {0.1f, {Release(154, 596)}}},
       {"touchEnd(154,596)", "finished", "swipe(0.1,0.1)"}},
      {"a long press holds the mouse's movement every frame and ends without tap",
       {{0.1f, {Press(100, 500)}}, {0.15f, {}}, {0.1f, {MouseTo(110, 500)}}, {0.1f, {}}, {0.1f, {Release(110, 500)}}},
       {"hold(10,0)", "hold(0,0)", "touchEnd(110,500)", "finished"}},
      {"a press that begins over the UI does nothing until released, the wheel included",
       {{0.05f, {Press(100, 100)}}, {0.05f, {WheelAt(100, 100, 1)}}, {0.05f, {Release(100, 100)}}},
       {}},
      {"the wheel zooms by a fifth of a notch, negated", {{0.02f, {WheelAt(300, 500, 2)}}}, {"zoom(-0.4000)"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlayWithoutStillZooms(c.script), c.expected) << c.name;
    // Lets the tap lockout of one row pass before the next.
    LiftAll();
  }
}

}  // namespace
}  // namespace inputtest
