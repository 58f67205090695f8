// The coin-flight reward as the player sees it: a reward popup in the middle of the screen and the
// HUD's coin counter at the top; the coins burst around the popup's claim button, fly one by one to
// the counter and are gone when the last has landed. Screenshots go to $MORVELL_SHOTS when set.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RenderFixture.h"
#include "gameplay/FlightRig.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/AudioScene.h"
#include "services/audio/AudioPlaybackLog.h"
#include "services/audio/AudioSetup.h"

namespace rendertest {
namespace {

namespace widgets = platform::widgets;
using game::gameplay::CollectMoneyCommand;

class CoinFlightRenderTest : public TweenedUiRenderTest {
 protected:
  void SetUp() override {
    TweenedUiRenderTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    world.GetAudio().SetBackend(&sound);
    world.GetResources().Add<AudioClip>("coins", std::make_shared<AudioClip>("coins", 1.5f));
    game::services::AudioSetup::RegisterSoundSourceTemplate();
    rig.settings.XRandomInterval = 40;  // the window is half the game's
    rig.settings.YRandomInterval = 40;
    world.Scenes().Register("Ui", [this](SceneSetup& s) {
      game::services::AudioSetup::BuildAudioManager<audiotest::TestAudioManager>();
      BuildStage();
      rig.BuildLayers();
      s.context.AddInstaller(std::make_unique<audiotest::AudioInstaller>(
          s.scene, player, [this](platform::di::Container& c) { rig.Bind(c); }));
    });
    world.Scenes().LoadSceneAsync("Ui", LoadSceneMode::Additive);
    runtime.RunFrame();
    command =
        &world.Scenes().ContextOf(*world.Scenes().GetSceneByName("Ui"))->GetContainer().Resolve<CollectMoneyCommand>();
  }
  void TearDown() override {
    runtime.Shutdown();  // the scene goes before the records it uses
    TweenedUiRenderTest::TearDown();
    world.GetAudio().SetBackend(nullptr);
  }

  static widgets::RectTransform& Place(const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 size,
                                       glm::vec2 offset = {0.0f, 0.0f}) {
    widgets::RectTransform& rt = widgets::CreateUiObject(name, &parent);
    rt.SetAnchors(anchor, anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(offset);
    return rt;
  }
  static widgets::Image& Sprite(widgets::RectTransform& rt, const char* sprite) {
    auto& image = rt.GetGameObject().AddComponent<widgets::Image>();
    image.SetSprite(sprite);
    return image;
  }
  static void Label(widgets::RectTransform& rt, const char* text, float size, Color color) {
    auto& t = rt.GetGameObject().AddComponent<widgets::Text>();
    t.SetText(text);
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetAlignment(widgets::Alignment::MiddleCenter);
  }

  // The sky, the HUD's coin pill at the top left, a dimmed backdrop and the reward popup with its
  // claim button.
  void BuildStage() {
    widgets::RectTransform& canvas = widgets::CreateUiObject("Canvas", nullptr);
    canvas.GetGameObject().AddComponent<widgets::Canvas>();
    canvas.GetGameObject().AddComponent<widgets::CanvasScaler>();
    widgets::RectTransform& sky = Place("Sky", canvas, {0.5f, 0.5f}, {1080.0f, 1920.0f});
    Sprite(sky, "backdrop");
    widgets::RectTransform& pill = Place("CoinsPill", canvas, {0.0f, 1.0f}, {360.0f, 110.0f}, {220.0f, -110.0f});
    Sprite(pill, "pill");
    hudCoin = &Place("Coin", pill, {0.0f, 0.5f}, {96.0f, 96.0f}, {54.0f, 0.0f});
    Sprite(*hudCoin, "coin");
    Label(Place("Count", pill, {0.6f, 0.5f}, {220.0f, 90.0f}), "1.2K", 56.0f, Color(0.25f, 0.25f, 0.28f));
    Sprite(Place("Dim", canvas, {0.5f, 0.5f}, {1080.0f, 1920.0f}), "").SetColor(Color(0.0f, 0.0f, 0.0f, 0.45f));
    popup = &Place("Popup", canvas, {0.5f, 0.5f}, {820.0f, 760.0f});
    Sprite(*popup, "panel");
    Label(Place("Title", *popup, {0.5f, 0.88f}, {700.0f, 100.0f}), "Time travel", 64.0f, Color(0.25f, 0.25f, 0.28f));
    Sprite(Place("Reward", *popup, {0.5f, 0.66f}, {180.0f, 180.0f}), "coin").SetPreserveAspect(true);
    widgets::RectTransform& claim = Place("Claim", *popup, {0.5f, 0.2f}, {460.0f, 150.0f});
    Sprite(claim, "button_green");
    Label(Place("Text", claim, {0.5f, 0.5f}, {420.0f, 120.0f}), "Claim 1.5K", 48.0f, Color::White());
    anchor = &claim;
  }

  // Gold coin pixels inside a screen rectangle (bottom-left origin).
  static int GoldPixels(const Image& image, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) {
        const Rgba p = Pixel(image, x, y);
        n += p[0] > 200 && p[1] > 140 && p[1] < 225 && p[2] < 110 ? 1 : 0;
      }
    return n;
  }
  glm::ivec2 ScreenPoint(const Transform& t) const { return glm::ivec2(glm::vec2(t.Position())); }

  game::services::AudioPlaybackLog sound;
  game::gameplay::PlayerData player;
  flighttest::FlightRig rig{player};
  CollectMoneyCommand* command = nullptr;
  widgets::RectTransform* hudCoin = nullptr;
  widgets::RectTransform* anchor = nullptr;
  widgets::RectTransform* popup = nullptr;
};

TEST_F(CoinFlightRenderTest, CoinsBurstAroundThePopupAndFlyOneByOneToTheCounter) {
  runtime.RunFrame();
  const glm::ivec2 from = ScreenPoint(*anchor);
  const glm::ivec2 to = ScreenPoint(*hudCoin);
  const Image before = Shot("coin-flight-0-before");
  EXPECT_EQ(window->LastFrame().ui.missing, 0) << "every sprite is in the content";
  // Around the claim button: the burst's reach (scatter and half an icon) and nothing gold before.
  const int reach = 40 + 20;
  auto aroundButton = [&](const Image& image) {
    return GoldPixels(image, from.x - reach, from.y - reach, from.x + reach, from.y + reach);
  };
  // The lane between the popup's top and the counter.
  const int popupTop = static_cast<int>(popup->ScreenRect().y + popup->ScreenRect().height);
  auto lane = [&](const Image& image) { return GoldPixels(image, 0, popupTop + 2, kWidth, to.y - 20); };
  EXPECT_EQ(aroundButton(before), 0);
  EXPECT_EQ(lane(before), 0);

  auto flight = command->ExecuteWithManyCoins(*anchor, *hudCoin, 1500, CollectMoneyCommand::CollectType::Coin);
  runtime.RunFor(0.32);
  const Image burst = Shot("coin-flight-1-burst");
  EXPECT_GT(aroundButton(burst), 600) << "15 coins stand around the claim button";
  EXPECT_EQ(lane(burst), 0) << "none has left yet";

  runtime.RunFor(0.62);
  const Image flying = Shot("coin-flight-2-flying");
  EXPECT_GT(lane(flying), 40) << "coins on their way up";
  EXPECT_GT(aroundButton(flying), 100) << "the later ones still wait";

  while (!flight.IsCompleted()) runtime.RunFrame();
  runtime.RunFrame();
  const Image after = Shot("coin-flight-3-landed");
  EXPECT_EQ(aroundButton(after), 0);
  EXPECT_EQ(lane(after), 0);
  EXPECT_DOUBLE_EQ(rig.profile.GetCurrencyCount("coins"), 1500.0);
}

}  // namespace
}  // namespace rendertest
