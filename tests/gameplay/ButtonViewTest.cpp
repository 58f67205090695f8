// The build button from its template, in the Game scene as the game binds it, with a stand-in for the
// play screen: it sets the button up, turns every request into OnButtonViewClickSignal and makes the
// button interactable exactly when the coins are above the next detail's cost. Touches go through the
// real pointer rules; frames are fixed steps of simulated time.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "economy/EconomyController.h"
#include "economy/balance/BalanceProvider.h"
#include "foundation/FPSProvider.h"
#include "gameplay/LevelScene.h"
#include "gameplay/blockplacing/BlockPlacingSettings.h"
#include "gameplay/blockplacing/BlockPlacingSettingsModel.h"
#include "gameplay/blockplacing/HoldButtonListener.h"
#include "gameplay/buildbutton/BuildButtonTemplates.h"
#include "gameplay/buildbutton/ButtonEventsProvider.h"
#include "gameplay/buildbutton/ButtonView.h"
#include "gameplay/buildbutton/HelpBoxView.h"
#include "platform/engine/Input.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/widgets/Automation.h"
#include "platform/widgets/Widgets.h"
#include "services/audio/AudioManager.h"

namespace {

namespace widgets = platform::widgets;
using game::foundation::BuildButtonHoldSignal;
using game::foundation::ButtonHoldState;
using game::gameplay::ButtonView;
using leveltest::LevelScene;
using modeltest::BlockSpec;
using Events = std::vector<std::string>;

class PlayScreenStandIn {
 public:
  explicit PlayScreenStandIn(LevelScene& s, const std::string& id = "A", game::foundation::FPSProvider* fps = nullptr)
      : s_(s), id_(id) {
    widgets::RectTransform& canvas = widgets::CreateUiObject("Canvas", nullptr);
    canvas.GetGameObject().AddComponent<widgets::Canvas>();
    canvas.GetGameObject().AddComponent<widgets::CanvasScaler>();
    // A vertical list around the button, as the play screen holds its buttons.
    widgets::RectTransform& list = widgets::CreateUiObject("List", &canvas);
    list.SetSizeDelta({1000.0f, 900.0f});
    list.GetGameObject().AddComponent<widgets::Image>().SetColor({1, 1, 1, 0.2f});
    scroll = &list.GetGameObject().AddComponent<widgets::ScrollRect>();
    scroll->SetHorizontal(false);
    content = &widgets::CreateUiObject("Content", &list);
    content->SetSizeDelta({1000.0f, 2000.0f});
    scroll->SetContent(content);
    view = &platform::engine::GetTemplates()
                .Find(game::gameplay::BuildButtonTemplates::kBuildButton)
                .Instantiate<ButtonView>(content);
    view->SetupSettings(s.Get<game::gameplay::BlockPlacingSettingsModel>(),
                        fps ? *fps : s.Get<game::foundation::FPSProvider>(), s.Get<game::services::AudioManager>(),
                        s.Bus());
    view->SetLabelAndId(id);
    view->ClickButton.Add([this](std::string id) {
      requests.push_back(platform::core::GetClock().FrameCount());
      events.push_back("ClickButton");
      if (!s_.Indexes(id).IsFinished()) s_.Bus().Fire(game::foundation::OnButtonViewClickSignal{id});
    });
    view->ClickTutorialFinished.Add([this] { events.push_back("ClickTutorialFinished"); });
    view->HoldTutorialFinished.Add([this] { events.push_back("HoldTutorialFinished"); });
    view->FinishButton.Add([this] { events.push_back("FinishButton"); });
    holdToken_ = s.Bus().Subscribe<BuildButtonHoldSignal>([this](const BuildButtonHoldSignal& signal) {
      holds.push_back(signal.HoldState == ButtonHoldState::StartHold ? "StartHold" : "StopHold");
    });
    moneyToken_ = s.Get<game::economy::EconomyController>().MoneyUpdated.Add([this](double) { Refresh(); });
    Refresh();
    canvas_ = &canvas.GetGameObject();
    s.Frame();
  }
  // The buttons go before the services they were given, as the Ui scene ends before the Game scene.
  ~PlayScreenStandIn() {
    platform::engine::DestroyImmediate(canvas_);
    s_.Bus().TryUnsubscribe(holdToken_);
    s_.Get<game::economy::EconomyController>().MoneyUpdated.Remove(moneyToken_);
  }

  void Refresh() {
    auto& economy = s_.Get<game::economy::EconomyController>();
    view->SetButtonInteractable(s_.Coins() > economy.GetCost(id_));
  }
  glm::vec2 Centre() const { return *widgets::Automation::ScreenCentre(view->button->GetGameObject()); }
  // Requests per frame, from the first one on.
  std::vector<int> PerFrame() const {
    std::map<std::int64_t, int> counts;
    for (auto frame : requests) ++counts[frame];
    std::vector<int> out;
    for (auto [frame, n] : counts) out.push_back(n);
    return out;
  }
  bool TileSounding() const {
    for (const auto& p : s_.sound.Sounding())
      if (p.clip == game::services::SoundIds::TileLoop) return true;
    return false;
  }

  LevelScene& s_;
  std::string id_;
  widgets::ScrollRect* scroll = nullptr;
  widgets::RectTransform* content = nullptr;
  ButtonView* view = nullptr;
  std::vector<std::int64_t> requests;  // the frame of each request
  Events events;
  Events holds;

 private:
  platform::engine::GameObject* canvas_ = nullptr;
  platform::di::SignalToken holdToken_;
  platform::EventToken moneyToken_;
};

struct ButtonScene {
  explicit ButtonScene(economytest::RemoteValues values = {}, int details = 400)
      : s({{"M", {BlockSpec("A", details), BlockSpec("B", 3)}}}, values) {
    s.Open();
    s.Start("M");
    s.SetCoins(1e12);
  }
  void Press(glm::vec2 at) {
    s.world.GetInput().TouchDown(0, at);
    s.Frame(dt);
  }
  void Release(glm::vec2 at) {
    s.world.GetInput().TouchUp(0, at);
    s.Frame(dt);
  }
  void Hold(double seconds) { s.Run(seconds, dt); }
  LevelScene s;
  float dt = 1.0f / 60.0f;
};

// A press released within 0.1 s is the click alone; a longer one repeats from 0.1 s on, one request
// every 1 / R seconds and a frame while R rises, with the tile sound looping, and clicks once more on
// release over the button.
TEST(ButtonView, AHeldButtonRepeatsAfterATenthOfASecondAndSpeedsUp) {
  ButtonScene b({{"max_block_placing_frequency", 10}, {"block_placing_change_speed", 0.5f}});
  PlayScreenStandIn screen(b.s);
  auto& model = b.s.Get<game::gameplay::BlockPlacingSettingsModel>();
  ASSERT_EQ(b.s.Get<game::gameplay::BlockPlacingSettings>().baseHoldCount, 4);

  b.Press(screen.Centre());
  b.Hold(0.05);
  b.Release(screen.Centre());
  EXPECT_EQ(screen.requests.size(), 1u);
  EXPECT_EQ(b.s.Indexes("A").currentBlockIndex, 1);
  EXPECT_FALSE(screen.TileSounding());

  screen.requests.clear();
  const std::int64_t pressed = platform::core::GetClock().FrameCount() + 1;
  b.Press(screen.Centre());
  EXPECT_TRUE(screen.TileSounding());
  b.Hold(1.5);
  // The frames between requests: 0.1 s first, then 1 / R s and one frame, R growing by 0.5 each time.
  std::vector<std::int64_t> gaps;
  for (std::size_t i = 0; i < screen.requests.size(); ++i)
    gaps.push_back(screen.requests[i] - (i == 0 ? pressed : screen.requests[i - 1]));
  const std::vector<std::int64_t> expected = {6, 16, 15, 13, 12, 12};  // 0.1 s; 1/4, 1/4.5, 1/5, 1/5.5, 1/6 s + 1
  ASSERT_GE(gaps.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(gaps[i], expected[i], 1) << "gap " << i;
  EXPECT_GT(model.CurrentHoldCount(), 4.0f);
  const std::size_t held = screen.requests.size();
  b.Release(screen.Centre());
  EXPECT_EQ(screen.requests.size(), held + 1) << "the release over the button clicks";
  EXPECT_FALSE(screen.TileSounding());
  EXPECT_EQ(model.CurrentHoldCount(), 4.0f) << "the rate is back at its base";
  EXPECT_EQ(b.s.Indexes("A").currentBlockIndex, static_cast<int>(1 + held + 1));
}

// At or above the frame rate a pass makes k = floor(R / F) requests a frame and 2k every n-th frame,
// n = ceil(1 / fraction) in single precision (in double 24 / 20 would double every 6th frame).
TEST(ButtonView, AFastHoldMakesSeveralRequestsAFrame) {
  struct Case {
    int rate;
    float fps;
    std::vector<int> perFrame;
  };
  const Case cases[] = {
      {72, 32.0f, {2, 2, 2, 4, 2, 2, 2, 4}},
      {24, 20.0f, {1, 1, 1, 1, 2, 1, 1, 1, 1, 2}},
      {60, 20.0f, {3, 3, 3, 3, 3, 3}},
  };
  for (const Case& c : cases) {
    ButtonScene b({{"max_block_placing_frequency", c.rate}, {"block_placing_change_speed", 0.0f}});
    b.dt = 1.0f / c.fps;
    b.s.Get<game::gameplay::BlockPlacingSettings>().baseHoldCount = c.rate;
    PlayScreenStandIn screen(b.s);
    b.Press(screen.Centre());
    b.Hold(0.1 + 0.5);
    std::vector<int> counts = screen.PerFrame();
    ASSERT_GE(counts.size(), c.perFrame.size()) << c.rate << "/s at " << c.fps;
    counts.resize(c.perFrame.size());
    EXPECT_EQ(counts, c.perFrame) << c.rate << "/s at " << c.fps;
    b.Release(screen.Centre());
  }
  // A frame-rate source that reads 0 (it has not ticked) counts as 60 frames a second.
  ButtonScene b({{"max_block_placing_frequency", 72}, {"block_placing_change_speed", 0.0f}});
  b.s.Get<game::gameplay::BlockPlacingSettings>().baseHoldCount = 72;
  game::foundation::FPSProvider idle;
  PlayScreenStandIn screen(b.s, "A", &idle);
  b.Press(screen.Centre());
  b.Hold(0.6);
  std::vector<int> counts = screen.PerFrame();
  ASSERT_GE(counts.size(), 5u);
  counts.resize(5);
  EXPECT_EQ(counts, (std::vector<int>{1, 1, 1, 1, 2})) << "72 / 60 = 1.2";
  b.Release(screen.Centre());
}

// Running out of coins ends the repeat at its next pass and silences the tile sound; a locked button
// starts a hold (the signal) but repeats nothing.
TEST(ButtonView, TheRepeatEndsWhenTheButtonIsNotInteractable) {
  ButtonScene b;
  PlayScreenStandIn screen(b.s);
  auto& economy = b.s.Get<game::economy::EconomyController>();
  // The cost of the next five details, and one coin.
  auto& balance = b.s.Get<game::economy::BalanceProvider>();
  double five = 0;
  for (int i = 0; i < 5; ++i) five += balance.CalculateCost("M", "A", i, 400, b.s.Player().economyData.finishedIncome);
  b.s.SetCoins(five + 1.0);
  ASSERT_GT(b.s.Coins(), economy.GetCost("A"));
  b.Press(screen.Centre());
  b.Hold(3.0);
  EXPECT_EQ(b.s.Indexes("A").currentBlockIndex, 5);
  EXPECT_EQ(screen.requests.size(), 5u) << "no refused request: the next pass saw the button off";
  EXPECT_FALSE(screen.TileSounding());
  b.s.SetCoins(0.0);  // the idle income would make it affordable again
  b.Release(screen.Centre());
  EXPECT_EQ(screen.requests.size(), 5u) << "a button that is not interactable does not click";

  b.s.SetCoins(1e12);
  screen.Refresh();
  screen.view->SetRequiredDataState(true);
  screen.holds.clear();
  screen.requests.clear();
  widgets::PointerEventData press;
  screen.view->buttonEventsProvider->OnPointerDown(press);  // the lock overlay covers the button itself
  b.Hold(1.0);
  EXPECT_EQ(screen.holds, Events{"StartHold"});
  EXPECT_TRUE(screen.requests.empty());
}

// A finger dragged off a held button stops the hold at once, back onto it starts it again with the rate
// at its base, and released off it fires nothing more; a drag along the list scrolls the list.
TEST(ButtonEventsProvider, DraggingOffTheButtonStopsTheHoldAndBackOnStartsIt) {
  ButtonScene b({{"max_block_placing_frequency", 10}, {"block_placing_change_speed", 0.5f}});
  PlayScreenStandIn screen(b.s);
  auto& model = b.s.Get<game::gameplay::BlockPlacingSettingsModel>();
  auto& input = b.s.world.GetInput();
  const glm::vec2 on = screen.Centre();
  const glm::vec2 off = on + glm::vec2(400.0f, 0.0f);
  ASSERT_EQ(screen.view->buttonEventsProvider->ScrollRectParent(), screen.scroll);

  b.Press(on);
  b.Hold(1.0);
  EXPECT_GT(model.CurrentHoldCount(), 4.0f);
  input.TouchMove(0, off);
  b.s.Frame(b.dt);
  EXPECT_EQ(screen.holds, (Events{"StartHold", "StopHold"}));
  const std::size_t madeOn = screen.requests.size();
  b.Hold(0.5);
  EXPECT_EQ(screen.requests.size(), madeOn) << "no repeat while off";
  input.TouchMove(0, on);
  b.s.Frame(b.dt);
  EXPECT_EQ(screen.holds, (Events{"StartHold", "StopHold", "StartHold"}));
  EXPECT_EQ(model.CurrentHoldCount(), 4.0f);
  input.TouchMove(0, off);
  b.s.Frame(b.dt);
  b.Release(off);
  EXPECT_EQ(screen.holds, (Events{"StartHold", "StopHold", "StartHold", "StopHold"}));
  EXPECT_EQ(screen.requests.size(), madeOn) << "no click off the button";

  const float before = screen.content->AnchoredPosition().y;
  b.Press(on);
  for (int i = 1; i <= 10; ++i) {
    input.TouchMove(0, on + glm::vec2(0.0f, 20.0f * i));
    b.s.Frame(b.dt);
  }
  EXPECT_GT(screen.content->AnchoredPosition().y, before + 100.0f) << "the list follows the finger";
  b.Release(on + glm::vec2(0.0f, 200.0f));
}

// With the tap hint on, the third request (taps and repeats alike) ends the hint before its
// ClickButton; the hold hint ends after 2 s of holding without a stop, and the hold is heard.
TEST(ButtonView, TutorialHintsEndOnTheThirdRequestAndAfterTwoSecondsOfHolding) {
  ButtonScene b;
  PlayScreenStandIn screen(b.s);
  ButtonView& view = *screen.view;
  view.EnableClickTutorial();
  EXPECT_TRUE(view.clickTutorialObject->ActiveSelf());
  widgets::Automation ui(b.s.runtime);
  ui.Tap(view.button->GetGameObject());
  b.Press(screen.Centre());
  b.Hold(0.12);  // one repeat
  b.Release(screen.Centre());
  EXPECT_EQ(screen.events, (Events{"ClickButton", "ClickButton", "ClickTutorialFinished", "ClickButton"}));
  EXPECT_FALSE(view.IsClickTutorialActive());
  EXPECT_FALSE(view.clickTutorialObject->ActiveSelf());

  int holdActions = 0;
  b.s.Get<game::gameplay::HoldButtonListener>().HoldAction.Add([&] { ++holdActions; });
  view.EnableHoldTutorial();
  screen.events.clear();
  struct Step {
    double seconds;
    bool hintDone;
    int holdActions;
  };
  for (const Step step : {Step{1.9, false, 0}, Step{2.1, true, 1}}) {
    b.Press(screen.Centre());
    b.Hold(step.seconds);
    b.Release(screen.Centre());
    EXPECT_EQ(!view.IsHoldTutorialActive(), step.hintDone) << step.seconds;
    EXPECT_EQ(view.holdTutorialObject->ActiveSelf(), !step.hintDone) << step.seconds;
    EXPECT_EQ(holdActions, step.holdActions) << step.seconds;
  }
  EXPECT_EQ(std::count(screen.events.begin(), screen.events.end(), "HoldTutorialFinished"), 1);
}

// The shown figures, the finished look (raised on every call) and the lock overlay.
TEST(ButtonView, ShowsCountsCostsAndItsLockedAndFinishedLooks) {
  ButtonScene b;
  PlayScreenStandIn screen(b.s);
  ButtonView& view = *screen.view;
  struct Count {
    int current, all;
    const char* text;
    float fill;
  };
  for (const Count c : {Count{3, 12, "3/12", 0.25f}, Count{12, 12, "12/12", 1.0f}, Count{0, 0, "0/0", 1.0f}}) {
    view.SetCount(c.current, c.all);
    EXPECT_EQ(view.countText->GetText(), c.text);
    EXPECT_FLOAT_EQ(view.fillImage->FillAmount(), c.fill) << c.text;
  }
  view.SetIncome("1.5K");
  EXPECT_EQ(view.incomeText->GetText(), "1.5K/sec");
  view.SetCost("12.3K");
  EXPECT_EQ(view.costText->GetText(), "12.3K");
  view.SetButtonInteractable(false);
  EXPECT_EQ(view.costText->GetColor(), view.nonInteractableCostColor);
  view.SetButtonInteractable(true);
  EXPECT_EQ(view.costText->GetColor(), view.interactableCostColor);

  view.SetRequiredButtonData(5, platform::engine::Sprite{"models/B"});
  view.SetRequiredDataState(true);
  EXPECT_EQ(view.requiredCountLabel->GetText(), "5");
  std::vector<std::pair<std::string, int>> blocked;
  view.ClickBlockedButton.Add(
      [&](platform::engine::Sprite sprite, int count) { blocked.emplace_back(sprite.name, count); });
  widgets::Automation ui(b.s.runtime);
  const auto tap = ui.Tap(view.button->GetGameObject());
  EXPECT_EQ(blocked, (std::vector<std::pair<std::string, int>>{{"models/B", 5}})) << tap.hitPath;
  EXPECT_TRUE(screen.requests.empty()) << "the overlay takes the tap";
  view.SetRequiredDataState(false);

  b.Press(screen.Centre());
  b.Hold(0.5);
  EXPECT_TRUE(screen.TileSounding());
  view.SetFinishedState(true);
  EXPECT_FALSE(screen.TileSounding());
  EXPECT_TRUE(view.IsFinished());
  EXPECT_FALSE(view.button->GetGameObject().ActiveSelf());
  const std::size_t made = screen.requests.size();
  b.Hold(0.5);
  EXPECT_EQ(screen.requests.size(), made) << "the repeat stopped";
  b.Release(screen.Centre());
  view.SetFinishedState(true);
  EXPECT_EQ(std::count(screen.events.begin(), screen.events.end(), "FinishButton"), 2) << "on every call";
  view.SetFinishedState(false);
  EXPECT_FALSE(view.IsFinished());
  EXPECT_TRUE(view.button->GetGameObject().ActiveInHierarchy());
}

// The help box fades in, stays and fades out in about 1.6 s; a call while it shows changes nothing.
TEST(HelpBoxView, ShowsOnceAtATime) {
  ButtonScene b;
  auto& canvas = widgets::CreateUiObject("Canvas", nullptr);
  canvas.GetGameObject().AddComponent<widgets::Canvas>();
  auto& box = platform::engine::GetTemplates()
                  .Find(game::gameplay::BuildButtonTemplates::kHelpBox)
                  .Instantiate<game::gameplay::HelpBoxView>(&canvas);
  EXPECT_EQ(box.canvasGroup->Alpha(), 0.0f);
  EXPECT_FALSE(box.canvasGroup->BlocksRaycasts());
  box.SetupAndShow(5, platform::engine::Sprite{"models/A"});
  b.s.Run(0.5);
  EXPECT_EQ(box.canvasGroup->Alpha(), 1.0f);
  box.SetupAndShow(7, platform::engine::Sprite{"models/B"});
  EXPECT_EQ(box.requiredBlockText->GetText(), "5 details");
  EXPECT_EQ(box.requiredBlockImage->Sprite(), "models/A");
  b.s.Run(1.0);
  EXPECT_TRUE(box.IsPlaying());
  EXPECT_LT(box.canvasGroup->Alpha(), 1.0f) << "fading out";
  b.s.Run(0.2);
  EXPECT_FALSE(box.IsPlaying());
  EXPECT_EQ(box.canvasGroup->Alpha(), 0.0f);
  box.SetupAndShow(7, platform::engine::Sprite{"models/B"});
  EXPECT_EQ(box.requiredBlockText->GetText(), "7 details");
}

}  // namespace
