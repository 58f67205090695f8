// The store review's card on the desktop, launched through the game's review service: it comes up over
// the game with its stars and buttons, reads as a white card on a dimmed screen, and a rating or "Not
// now" takes it away and ends the flow. Screenshots go to $MORVELL_SHOTS when set (to look at them).
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "frame/GameScenes.h"
#include "platform/sdk/review/StoreReview.h"
#include "platform/widgets/Automation.h"
#include "platform/widgets/RectTransform.h"
#include "services/review/NativeRateUsManager.h"

namespace rendertest {
namespace {

namespace widgets = platform::widgets;
using platform::sdk::StoreReview;

class ReviewCardTest : public TweenedUiRenderTest {
 protected:
  void SetUp() override {
    TweenedUiRenderTest::SetUp();
    if (!window) return;
    SDL_SetWindowSize(window->Handle(), 540, 960);  // the phone window, so the texts are their real size
    runtime.RunFrame();
  }
  void TearDown() override {
    RenderTest::TearDown();
    automation.reset();
    events.reset();
  }

  glm::ivec2 CentreOf(const std::string& path) {
    GameObject* object = widgets::Automation::Find(std::string(StoreReview::kCardName) + "/" + path);
    EXPECT_NE(object, nullptr) << path;
    if (!object) return {0, 0};
    const Rect r = static_cast<widgets::RectTransform&>(object->GetTransform()).ScreenRect();
    return {static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2)};
  }
  void Tap(const std::string& path) {
    ASSERT_TRUE(automation->Tap(std::string(StoreReview::kCardName) + "/" + path)) << path;
  }

  std::unique_ptr<widgets::Automation> automation = std::make_unique<widgets::Automation>(runtime);
  StoreReview store{{.requestFrames = 1, .launchFrames = 1, .showCard = true}};
};

TEST_F(ReviewCardTest, TheCardShowsOverTheGameAndARatingTakesItAway) {
  if (!window) GTEST_SKIP() << "no display";
  game::frame::BuildTitleScreen();  // something of the game behind the card
  game::services::NativeRateUsManager rateUs(store);
  rateUs.Initialize();
  const platform::tasks::Task<bool> launch = rateUs.LaunchReview();
  runtime.RunFor(0.6);
  ASSERT_TRUE(store.IsCardShown());
  const Image card = Shot("review-card");
  EXPECT_EQ(window->LastFrame().ui.missing, 0) << "every sprite is in the content";

  // A white card in the middle of a dimmed screen; the stars grey until one is chosen.
  const Rgba middle = Pixel(card, card.width / 2, CentreOf("Card/Stars/Star3").y - 70);  // below the stars
  EXPECT_GT(middle[0], 235);
  EXPECT_GT(middle[2], 235);
  const Rgba corner = Pixel(card, 6, 6);
  EXPECT_LT(corner[0] + corner[1] + corner[2], 3 * 120) << "the game behind is dimmed";
  const Rgba emptyStar = Pixel(card, CentreOf("Card/Stars/Star3").x, CentreOf("Card/Stars/Star3").y);
  EXPECT_LT(ChannelDistance(emptyStar, {200, 205, 215, 255}), 50) << "an empty star reads grey";

  Tap("Card/Stars/Star4");
  const Image rated = Shot("review-card-4-stars");
  const Rgba fullStar = Pixel(rated, CentreOf("Card/Stars/Star4").x, CentreOf("Card/Stars/Star4").y);
  EXPECT_GT(fullStar[0], fullStar[2] + 80) << "a chosen star reads gold";
  const Rgba submit = Pixel(rated, CentreOf("Card/Submit").x - 60, CentreOf("Card/Submit").y);
  EXPECT_GT(submit[1], submit[0] + 40) << "Submit turns green once a star is chosen";
  EXPECT_FALSE(launch.IsCompleted()) << "the flow waits for the player";

  Tap("Card/Submit");
  runtime.RunFor(0.1);
  ASSERT_TRUE(launch.IsCompleted());
  EXPECT_TRUE(launch.Result());
  EXPECT_FALSE(store.IsCardShown());
  const Image after = Shot("review-card-gone");
  EXPECT_GT(ChannelDistance(Pixel(after, 6, 6), corner), 40) << "the screen is no longer dimmed";
  EXPECT_EQ(store.Record().back(), "Card: 4 stars");
}

TEST_F(ReviewCardTest, NotNowDismissesTheCardAndTheFlowStillSucceeds) {
  if (!window) GTEST_SKIP() << "no display";
  game::services::NativeRateUsManager rateUs(store);
  rateUs.Initialize();
  const platform::tasks::Task<bool> launch = rateUs.LaunchReview();
  runtime.RunFor(0.6);
  Tap("Card/NotNow");
  runtime.RunFor(0.1);
  ASSERT_TRUE(launch.IsCompleted());
  EXPECT_TRUE(launch.Result()) << "the game never learns whether the player rated";
  EXPECT_EQ(widgets::Automation::Find(StoreReview::kCardName), nullptr);
}

}  // namespace
}  // namespace rendertest
