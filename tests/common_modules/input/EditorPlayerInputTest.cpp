/*
 * Drives the editor's mouse input source with scripted moves and clicks and compares the events
 * its listener records. Each Frame feeds the mouse state through the runtime first and then ticks
 * the source, so the source sees that frame's input.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "common_modules/input/EditorPlayerInput.h"

namespace inputtest {
namespace {

class EditorPlayerInputTest : public InputTest {
 protected:
  EditorPlayerInput source;
  PlayerInputSettings settings;

  EditorPlayerInputTest() {
    source.Inject(settings);
    source.Subscribe(static_cast<IInputListener&>(listener));
  }
  void Frame(float dt = 0.05f) {
    runtime.RunFrame(dt);
    source.Tick();
  }
};

TEST_F(EditorPlayerInputTest, TheLeftButtonHoldsInPixelsDragsInFractionsAndEndsOnce) {
  input().MouseMove({250, 400});
  input().MouseButton(0, true);
  Frame();
  // The press frame does not count: four more frames of 0.05 s make 0.2 s, and the fifth makes
  // 0.25 s, past the delay.
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_TRUE(listener.Take().empty()) << "0.2 s is not more than the delay";
  Frame();
  EXPECT_EQ(listener.Take(), Log{"hold(250.000,400.000)"}) << "pixels, unlike the touch source";

  input().MouseMove({254, 400});  // 0.4 %: no drag, and unlike touch the hold delay goes on
  Frame();
  EXPECT_EQ(listener.Take(), Log{"hold(254.000,400.000)"});
  // 100 of the screen's 1000 pixels make a drag of 0.1.
  input().MouseMove({354, 400});
  Frame();
  EXPECT_EQ(listener.Take(), Log{"drag(0.100,0.000)"});
  Frame();
  EXPECT_TRUE(listener.Take().empty()) << "a drag restarts the delay";

  input().MouseButton(0, false);
  Frame();
  Frame();
  EXPECT_EQ(listener.Take(), Log{"end"});
}

}  // namespace
}  // namespace inputtest
