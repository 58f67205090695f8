// The simulated ad SDK's full-screen panel on the desktop renderer: a rewarded video four seconds into
// its ten-second countdown, over a scene that must not show through.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/render/Image.h"
#include "platform/sdk/ads/AdsSdk.h"
#include "platform/widgets/Automation.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace rendertest {
namespace {

namespace widgets = platform::widgets;
using platform::sdk::AdsSdk;

class AdPanelRenderTest : public UiRenderTest {
 protected:
  // The SDK goes first, while the runtime its panel is shown in still exists; the base class then
  // takes the rest down.
  void TearDown() override {
    sdk.reset();
    UiRenderTest::TearDown();
  }

  // A missing object fails the test but gives an empty rectangle, so the remaining checks still
  // run without a null pointer.
  static Rect ScreenRectOf(const char* path) {
    GameObject* object = widgets::Automation::Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? widgets::AsRect(object->GetTransform())->ScreenRect() : Rect{};
  }

  std::unique_ptr<AdsSdk> sdk;
};

TEST_F(AdPanelRenderTest, ARewardedVideoShowsItsKindCountdownAndCloseButtonOverEverything) {
  AddCamera().backgroundColor = Color(1.0f, 0.0f, 0.0f);  // a red game behind the panel
  platform::sdk::AdsSdkSettings settings;
  settings.rewardedSeconds = 10;
  sdk = std::make_unique<AdsSdk>(settings);
  sdk->Init("0000000b", {platform::sdk::AdUnit::RewardedVideo});
  runtime.RunFrame();
  sdk->ShowRewardedVideo();
  // 40 frames of 0.1 s make 4 s, which leaves 6 of the 10 seconds.
  for (int i = 0; i < 40; ++i) runtime.RunFrame(0.1f);
  const std::filesystem::path file = content.Path() / "ad-panel.png";
  window->RequestScreenshot(file);
  // The requested screenshot is written when a frame is drawn. A step of zero draws one without
  // moving the countdown on.
  runtime.RunFrame(0.0f);
  const auto shot = platform::render::LoadPng(file);
  ASSERT_TRUE(shot);
  EXPECT_EQ(window->LastFrame().ui.missing, 0);

  const Rgba backdrop = Pixel(*shot, 2, 2);
  EXPECT_LE(ChannelDistance(backdrop, ToRgba(Color(0.09f, 0.10f, 0.17f))), 3) << "the backdrop, not the game";

  const Rect card = ScreenRectOf("AdsSdkPanel/Card");
  // Screen rectangles have their origin at the bottom left, so this point lies 4 % above the
  // card's lower edge, away from its texts and bar.
  const Rgba cardBottom =
      Pixel(*shot, static_cast<int>(card.Center().x), static_cast<int>(card.y + card.height * 0.04f));
  EXPECT_GT(std::min({cardBottom[0], cardBottom[1], cardBottom[2]}), 235) << "the white card";

  const Rect close = ScreenRectOf("AdsSdkPanel/Close");
  EXPECT_GT(close.x + close.width, kWidth - 40) << "at the top right";
  EXPECT_GT(close.y, kHeight * 0.85f);
  // Samples a fifth of the way in from the left at middle height: inside the round shape but
  // beside the mark in its centre.
  EXPECT_GT(
      ChannelDistance(Pixel(*shot, static_cast<int>(close.x + close.width * 0.2f), static_cast<int>(close.Center().y)),
                      backdrop),
      60)
      << "the round button";

  // The countdown reads six seconds left, drawn dark on the card; the bar is 40 % full.
  auto* countdown = widgets::Automation::Find("AdsSdkPanel/Card/Countdown");
  ASSERT_NE(countdown, nullptr);
  EXPECT_NE(countdown->GetComponent<widgets::Text>()->GetText().find("Reward in 6 s"), std::string::npos);
  const Rect text = ScreenRectOf("AdsSdkPanel/Card/Countdown");
  // Counts pixels whose red is below 120. On a white card only the glyphs are that dark, so this
  // shows that the text was really drawn, while the check above reads only the component's string.
  int dark = 0;
  for (int y = static_cast<int>(text.y); y < static_cast<int>(text.YMax()); ++y)
    for (int x = static_cast<int>(text.x); x < static_cast<int>(text.XMax()); ++x) dark += Pixel(*shot, x, y)[0] < 120;
  EXPECT_GT(dark, 40);
  EXPECT_NEAR(ScreenRectOf("AdsSdkPanel/Card/Bar/Fill").width / ScreenRectOf("AdsSdkPanel/Card/Bar").width, 0.4f,
              0.02f);
}

}  // namespace
}  // namespace rendertest
