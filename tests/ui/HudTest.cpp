// The HUD of the Ui scene as built: counts from the wallet, the income with its multiplier and timer,
// the level-up bar, the mine button; and the play screen's income and screen-tap hint that feed it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "UiWorld.h"
#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "common/CustomCurrencies.h"
#include "economy/EconomyController.h"
#include "economy/LevelupModel.h"
#include "foundation/DoubleExtension.h"
#include "foundation/Signals.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/hud/HudController.h"
#include "ui/hud/HudModel.h"
#include "ui/hud/HudView.h"
#include "ui/hud/LevelupBarWidget.h"
#include "ui/hud/MineButtonWidget.h"
#include "ui/hud/ResourceWidgetView.h"

namespace {

namespace engine = platform::engine;
using game::common::Currencies;
using game::common::CustomCurrencies;
using platform::core::TimeSpan;

// Object paths from the canvas down. TextAt answers a missing object or text with a marker string
// that names the path, so a renamed object fails here as a text mismatch and not as a crash.
constexpr const char* kCoins = "Canvas/Hud/Coins/Count";
constexpr const char* kCrystals = "Canvas/Hud/Crystals/Count";
constexpr const char* kIncome = "Canvas/Hud/Income/Count";

// A new world is opened for each test in the constructor, so the play screen is already up when
// the body starts. A fatal failure inside Open returns from Open alone, but GoogleTest then skips
// the test body.
class HudTest : public ::testing::Test {
 protected:
  uitest::UiWorld u;

  HudTest() { u.Open(); }

  game::common::BaseUserProfileModel& Wallet() { return u.Get<game::common::BaseUserProfileModel>(); }
  game::ui::ResourceWidgetView& Counters() { return *u.Get<game::ui::HudView>().resourceWidgetView; }
  game::economy::LevelupModel& Levelup() { return u.Get<game::economy::LevelupModel>(); }
};

TEST_F(HudTest, CountsFollowTheWalletAndARubyChangeRewritesBothLabels) {
  // Right from the start.
  EXPECT_EQ(uitest::UiWorld::TextAt(kCoins),
            game::foundation::DoubleExtension::AbbreviateNumber(Wallet().GetCurrencyCount(Currencies::COINS)));
  EXPECT_EQ(uitest::UiWorld::TextAt(kCrystals), "0");
  // A crystal change alone writes the coins label too, coins first.
  Wallet().ResetWallet(Currencies::COINS);
  // The wallet takes an amount to add, so the reset keeps the opening balance out of the sum: 1234
  // is 1.234 thousand and reads "1.23K".
  Wallet().TryUpdateWallet(Currencies::COINS, 1234.0);
  // Written straight into the label, past the wallet and the model, so "1.23K" can come back only
  // if the ruby change rewrites the coins label.
  Counters().coinsLabel->SetText("stale");
  std::string order;
  auto& model = u.Get<game::ui::HudModel>();
  // Records the currency of each raise with a space after it. One ruby change must raise the event
  // twice, which gives "coins ruby ".
  const auto token = model.UpdateResource.Add([&](double, std::string currency) { order += currency + " "; });
  Wallet().TryUpdateWallet(CustomCurrencies::RUBY, 25.0);
  // The handler refers to a local string while the model outlives this body, so it has to go
  // before the string does.
  model.UpdateResource.Remove(token);
  EXPECT_EQ(order, "coins ruby ");
  EXPECT_EQ(uitest::UiWorld::TextAt(kCoins), "1.23K");
  EXPECT_EQ(uitest::UiWorld::TextAt(kCrystals), "25");
  // A refused change writes nothing.
  Counters().coinsLabel->SetText("stale");
  // Taking 100 from 25 rubies is refused, and the label that stays "stale" shows that no rewrite
  // followed.
  EXPECT_FALSE(Wallet().TryUpdateWallet(CustomCurrencies::RUBY, -100.0));
  EXPECT_EQ(uitest::UiWorld::TextAt(kCoins), "stale");
}

TEST_F(HudTest, TheIncomeShowsTheMultiplierAndItsTimeOnlyAboveOne) {
  // The last two texts are compared only when boosted is true; in the other rows their empty
  // strings are fillers, not expectations.
  struct Case {
    double income;
    double multiplier;
    TimeSpan remaining;
    std::string incomeText;
    bool boosted;
    std::string multiplierText;
    std::string timerText;
  };
  // Every ordered comparison with NaN is false, so a condition written as "not at most one" would
  // wrongly turn the boost on, while "above one" keeps it off.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The rows switch the boost on, keep it on and switch it off again, so leftovers of an earlier
  // row would show. The first has 30 s left but a multiplier of 1, so the time alone must not show
  // the timer. 249 s reads "04m 09s"; 3725 s is 1 h 2 min 5 s and reads "02m 05s", as the hours
  // are dropped. 12345 rounds up to "12.35K", and 1500 loses its trailing zero.
  const Case cases[] = {
      {12.0, 1.0, TimeSpan::FromSeconds(30), "12/sec", false, "", ""},
      {1500.0, 2.5, TimeSpan::FromSeconds(4 * 60 + 9), "1.5K/sec", true, "x2.5", "04m 09s"},
      {12345.0, 5.0, TimeSpan::FromSeconds(3600 + 2 * 60 + 5), "12.35K/sec", true, "x5", "02m 05s"},
      {7.0, 0.5, TimeSpan::Zero(), "7/sec", false, "", ""},
      {7.0, nan, TimeSpan::Zero(), "7/sec", false, "", ""},
  };
  auto& hud = u.Get<game::ui::HudController>();
  game::ui::ResourceWidgetView& view = Counters();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.multiplier));
    // No frame runs between this call and the checks, so the play screen's own income tick cannot
    // overwrite the values under test.
    hud.UpdateIncome(c.income, c.multiplier, c.remaining);
    EXPECT_EQ(uitest::UiWorld::TextAt(kIncome), c.incomeText);
    EXPECT_EQ(uitest::UiWorld::ActiveAt("Canvas/Hud/Multiplier"), c.boosted);
    EXPECT_EQ(uitest::UiWorld::ActiveAt("Canvas/Hud/Timer"), c.boosted);
    EXPECT_EQ(view.multiplierVFX->IsPlaying(), c.boosted);
    EXPECT_EQ(view.coinBackImage->Sprite(), c.boosted ? view.multiplierSprite : view.generalSprite);
    EXPECT_EQ(view.IsPulseActive(), c.boosted);
    if (c.boosted) {
      EXPECT_EQ(uitest::UiWorld::TextAt("Canvas/Hud/Multiplier/Text"), c.multiplierText);
      EXPECT_EQ(uitest::UiWorld::TextAt("Canvas/Hud/Timer/Text"), c.timerText);
    }
  }
  EXPECT_EQ(view.coinsObject->GetTransform().LocalScale(), glm::vec3(1.0f)) << "the pulse ended at scale 1";
}

TEST_F(HudTest, ThePulseRunsOnceAndStopsBackAtScaleOne) {
  // A counters widget of its own (the HUD's follows the economy's real multiplier every second).
  auto& root = engine::GameObject::Create("Counters", &uitest::UiWorld::At("Canvas/Hud")->GetTransform());
  auto& view = root.AddComponent<game::ui::ResourceWidgetView>();
  view.coinsObject = &engine::GameObject::Create("Coins", &root.GetTransform());
  engine::Transform& coins = view.coinsObject->GetTransform();
  u.Frames(0.02);
  // Stopping without a pulse leaves a designer's scale alone.
  coins.SetLocalScale(glm::vec3(0.7f));
  view.StopAnimation();
  EXPECT_EQ(coins.LocalScale(), glm::vec3(0.7f));
  coins.SetLocalScale(glm::vec3(1.0f));
  // The scene may have tweens of its own, so the test compares the count before and after the two
  // activations and expects a difference of one.
  const int tweensBefore = platform::tween::TweenManager::Current().ActiveCount();
  view.ActivateAnimation();
  view.ActivateAnimation();
  EXPECT_EQ(platform::tween::TweenManager::Current().ActiveCount(), tweensBefore + 1) << "one pulse";
  // The checks follow one swing: past 1.02 at 0.5 s, about 1.1 at 1 s, about 1.0 at 2 s. The
  // tolerance is there because frames need not land exactly on the turning points.
  u.Frames(0.5);
  EXPECT_GT(coins.LocalScale().x, 1.02f);
  u.Frames(0.5);
  EXPECT_NEAR(coins.LocalScale().x, 1.1f, 0.01f);
  u.Frames(1.0);
  EXPECT_NEAR(coins.LocalScale().x, 1.0f, 0.01f) << "one pulse: 1 s out, 1 s back";
  view.StopAnimation();
  // Kill returns how many tweens it ended for the id, so zero means that StopAnimation had already
  // removed the pulse. The scale is then compared exactly, since the stop has to set 1 and not
  // merely come near it.
  EXPECT_EQ(platform::tween::Kill(view.TweenId()), 0) << "no pulse tween is left";
  EXPECT_EQ(coins.LocalScale(), glm::vec3(1.0f));
}

TEST_F(HudTest, TheLevelupBarFollowsTheModelAtEveryProgressEvent) {
  game::economy::LevelupModel& model = Levelup();
  EXPECT_EQ(uitest::UiWorld::TextAt("Canvas/Hud/LevelupBar/Level"), "LEVEL 1");
  auto* widget = engine::FindObjectOfType<game::ui::LevelupBarWidget>();
  ASSERT_NE(widget, nullptr);
  const int required = model.RequiredBlocksCount();
  // With a requirement of 1 the first step, required / 2, would be 0 and so no different from the
  // last step.
  ASSERT_GT(required, 1);
  struct Step {
    int blocks;
    bool reward;
  };
  // The order matters: the reward state is entered from a half-filled bar and left again by
  // dropping to 0, so the last step checks that the button, the animation and the swollen scale
  // are all undone.
  for (const Step step : {Step{required / 2, false}, Step{required, true}, Step{0, false}}) {
    model.SetBlocksCount(step.blocks);
    // The widget is checked straight after the event. In the steps without a reward no frame runs
    // in between, so the handler itself must put the scale back to exactly 1.
    model.ProgressUpdated.Raise();
    EXPECT_FLOAT_EQ(widget->progressFillingImage->FillAmount(), model.ProgressPercent());
    EXPECT_EQ(uitest::UiWorld::ActiveAt("Canvas/Hud/LevelupBar/RewardButton"), step.reward);
    EXPECT_EQ(widget->IsAnimPlaying(), step.reward);
    if (step.reward) {
      u.Frames(0.5);
      EXPECT_GT(widget->rectTransform->LocalScale().x, 1.02f) << "the bar swells while the reward waits";
    } else {
      EXPECT_EQ(widget->rectTransform->LocalScale(), glm::vec3(1.0f));
    }
  }
  // A level-up rewrites the text.
  model.SetBlocksCount(required);
  // ProgressUpdated is not raised by hand this time: applying the reward must by itself lead to
  // the new level text and hide the button.
  model.ApplyReward();
  EXPECT_EQ(uitest::UiWorld::TextAt("Canvas/Hud/LevelupBar/Level"), "LEVEL 2");
  EXPECT_FALSE(uitest::UiWorld::ActiveAt("Canvas/Hud/LevelupBar/RewardButton"));
}

TEST_F(HudTest, TheMineButtonMinesAndSpringsBackFromItsSqueeze) {
  u.Get<game::gameplay::LocationController>().CloseLocation();  // the first start's screen covers the HUD
  auto& root = engine::GameObject::Create("MineButton", &uitest::UiWorld::At("Canvas/Hud")->GetTransform());
  auto& rect = platform::widgets::EnsureRect(root);
  rect.SetSizeDelta({200.0f, 200.0f});
  // The object stays inactive while it is put together, so the widget wakes only after its rect,
  // its button and its injected services are set.
  root.SetActive(false);
  auto& image = root.AddComponent<platform::widgets::Image>();
  (void)image;
  auto& widget = root.AddComponent<game::ui::MineButtonWidget>();
  widget.rectTransform = &rect;
  widget.button = &root.AddComponent<platform::widgets::Button>();
  u.Ui().Inject(widget);
  root.SetActive(true);

  auto& economy = u.Get<game::economy::EconomyController>();
  const double before = Wallet().GetCurrencyCount(Currencies::COINS);
  int taps = 0;
  const auto token = economy.Tap().Add([&](glm::vec2) { ++taps; });
  // This tap takes the whole way through the UI automation to the button, and must give one
  // economy tap, more coins and a squeezed button.
  ASSERT_TRUE(u.Tap("Canvas/Hud/MineButton").ok);
  EXPECT_EQ(taps, 1);
  EXPECT_GT(Wallet().GetCurrencyCount(Currencies::COINS), before);
  EXPECT_LT(rect.LocalScale().x, 1.0f) << "squeezed";
  u.Frames(0.05);
  // Called directly, in the middle of the spring back. The scale must jump to the pressed value
  // again and not shrink further from where it was; 0.2 s later it is back at 1.
  widget.OnClick();
  EXPECT_FLOAT_EQ(rect.LocalScale().x, game::ui::MineButtonWidget::kPressedScale) << "a second click restarts";
  u.Frames(0.2);
  EXPECT_FLOAT_EQ(rect.LocalScale().x, 1.0f);
  EXPECT_EQ(taps, 2);
  economy.Tap().Remove(token);
}

TEST_F(HudTest, ThePlayScreenShowsTheIncomeEveryEconomyTick) {
  auto& economy = u.Get<game::economy::EconomyController>();
  // Slightly more than one second, so that at least one income tick falls inside the wait. The
  // second wait, after the label is made stale, shows that the tick repeats.
  u.Frames(1.1);
  EXPECT_EQ(uitest::UiWorld::TextAt(kIncome),
            game::foundation::DoubleExtension::AbbreviateNumber(economy.IdleIncome()) + "/sec");
  Counters().incomeLabel->SetText("stale");
  u.Frames(1.1);
  EXPECT_NE(uitest::UiWorld::TextAt(kIncome), "stale");
}

TEST_F(HudTest, ThreeSceneTapsFinishTheScreenTapHintOnce) {
  auto& bus = u.Get<platform::di::SignalBus>();
  auto& economy = u.Get<game::economy::EconomyController>();
  int finished = 0;
  const auto token =
      bus.Subscribe<game::foundation::OnTapScreenTutorial>([&](const game::foundation::OnTapScreenTutorial& s) {
        finished += s.TutorialState == game::foundation::TutorialStateEnum::Finish ? 1 : 0;
      });
  const char* hint = "Canvas/Views/GameScreenWindow/TapScreenTutorial";
  EXPECT_FALSE(uitest::UiWorld::ActiveAt(hint));
  bus.Fire(game::foundation::OnTapScreenTutorial{game::foundation::TutorialStateEnum::Finish});  // ignored
  EXPECT_FALSE(uitest::UiWorld::ActiveAt(hint));
  finished = 0;
  bus.Fire(game::foundation::OnTapScreenTutorial{});
  bus.Fire(game::foundation::OnTapScreenTutorial{});  // a second Start while counting changes nothing
  EXPECT_TRUE(uitest::UiWorld::ActiveAt(hint));
  const double before = Wallet().GetCurrencyCount(Currencies::COINS);
  // Taps 1 and 2 leave the hint up with no finish signal, tap 3 hides it and sends one, and tap 4
  // must not send another.
  for (int tap = 1; tap <= 4; ++tap) {
    economy.MineGold({270.0f, 480.0f});
    EXPECT_EQ(finished, tap >= 3 ? 1 : 0) << "after tap " << tap;
    EXPECT_EQ(uitest::UiWorld::ActiveAt(hint), tap < 3);
  }
  EXPECT_GT(Wallet().GetCurrencyCount(Currencies::COINS), before) << "every tap earned, the third as well";
  // The handler writes to a local counter, so it may not stay subscribed after the body ends.
  bus.Unsubscribe(token);
}

}  // namespace
