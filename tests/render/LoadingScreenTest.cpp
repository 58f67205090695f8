// The loading screen as the player sees it: the title screen with the game's mark and name, and the
// segmented bar lighting up as it fills. Screenshots go to $MORVELL_SHOTS when set (to look at them).
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "frame/GameScenes.h"
#include "platform/widgets/RectTransform.h"
#include "ui/LoadingBarWidget.h"

namespace rendertest {
namespace {

namespace widgets = platform::widgets;

class LoadingScreenTest : public TweenedUiRenderTest {
 protected:
  // The centre of a segment on the screen, counted from the bottom left.
  glm::ivec2 CentreOf(game::ui::LoadingBarWidget& bar, int segment) {
    const Rect r = static_cast<widgets::RectTransform&>(bar.loadingParts[segment]->GetTransform()).ScreenRect();
    return {static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2)};
  }
};

TEST_F(LoadingScreenTest, TheBarLightsItsSegmentsAsItFills) {
  game::ui::LoadingBarWidget& bar = game::frame::BuildLoadingScreen();
  runtime.RunFrame();
  const Image empty = Shot("loading-empty");
  bar.UpdateProgress(0.9f);
  runtime.RunFor(1.1);
  const Image filling = Shot("loading-0.9");
  ASSERT_EQ(filling.width, kWidth);
  EXPECT_EQ(window->LastFrame().ui.missing, 0) << "every sprite is in the content";

  // Lit segments are green; the tenth is still the dark track at 0.9, as every one was at first.
  const Rgba first = Pixel(filling, CentreOf(bar, 0).x, CentreOf(bar, 0).y);
  const Rgba ninth = Pixel(filling, CentreOf(bar, 8).x, CentreOf(bar, 8).y);
  const Rgba tenth = Pixel(filling, CentreOf(bar, 9).x, CentreOf(bar, 9).y);
  for (const Rgba& lit : {first, ninth}) EXPECT_GT(lit[1], lit[0] + 40) << "a lit segment reads green";
  EXPECT_GT(ChannelDistance(first, tenth), 60);
  EXPECT_LE(ChannelDistance(tenth, Pixel(empty, CentreOf(bar, 9).x, CentreOf(bar, 9).y)), 3);
  EXPECT_LE(ChannelDistance(Pixel(empty, CentreOf(bar, 0).x, CentreOf(bar, 0).y), tenth), 3);

  bar.UpdateProgress(1.0f);
  runtime.RunFor(1.1);
  const Image full = Shot("loading-full");
  const Rgba last = Pixel(full, CentreOf(bar, 9).x, CentreOf(bar, 9).y);
  EXPECT_LE(ChannelDistance(last, first), 12) << "the last segment lights like the first";

  // The title screen around it: the sky backdrop at the top, the mark in the upper half.
  const Rgba sky = Pixel(full, kWidth / 2, kHeight - 4);
  EXPECT_GT(sky[2], sky[0] + 60) << "a blue sky";
  const Rgba mark = Pixel(full, kWidth / 2, static_cast<int>(kHeight * 0.62f));
  EXPECT_GT(ChannelDistance(mark, sky), 60) << "the game's mark stands out";
}

}  // namespace
}  // namespace rendertest
