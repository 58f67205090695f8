// The play screen's list of build buttons in the game's Game and Ui scenes, on the shipped models: the
// list built for each loaded model, the purchase road from a tap, the refreshes after a detail and a
// wallet change, the unlock stages, the finish, and the tap and hold hints of the tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiWorld.h"
#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "economy/EconomyController.h"
#include "foundation/DoubleExtension.h"
#include "foundation/Signals.h"
#include "gameplay/LevelData.h"
#include "gameplay/ModelView.h"
#include "gameplay/OneTypeBlockView.h"
#include "gameplay/RequiredData.h"
#include "gameplay/buildbutton/ButtonView.h"
#include "gameplay/buildbutton/HelpBoxView.h"
#include "gameplay/data/ModelProgressData.h"
#include "gameplay/data/PlayerData.h"
#include "platform/core/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"

namespace {

namespace engine = platform::engine;
using game::foundation::TutorialStateEnum;
using game::gameplay::ButtonView;

// Runs the real screen in an opened UiWorld. Tests set up a situation by writing to the saved
// progress and the wallet, then tap, call the screen or let frames pass, and compare the buttons
// with what the model's templates and the economy say. Ids sent by click signals collect in
// clicked.
class GameScreenTest : public ::testing::Test {
 protected:
  uitest::UiWorld u;

  GameScreenTest() {
    u.Open();
    clicks = u.Get<platform::di::SignalBus>().Subscribe<game::foundation::OnButtonViewClickSignal>(
        [this](const game::foundation::OnButtonViewClickSignal& s) { clicked.push_back(s.Id); });
  }
  // The handler captures this, so it has to leave the bus before clicked is destroyed; members die
  // in reverse order, which means clicked goes before the world that owns the bus.
  ~GameScreenTest() override { u.Get<platform::di::SignalBus>().TryUnsubscribe(clicks); }

  game::gameplay::DataController& Data() { return u.Get<game::gameplay::DataController>(); }
  game::economy::EconomyController& Economy() { return u.Get<game::economy::EconomyController>(); }
  game::common::BaseUserProfileModel& Wallet() { return u.Get<game::common::BaseUserProfileModel>(); }
  // Sets an absolute balance, not a change: the reset makes the result independent of earlier
  // calls, and for zero coins the reset alone is enough.
  void SetCoins(double coins) {
    Wallet().ResetWallet(game::common::Currencies::COINS);
    if (coins > 0) Wallet().TryUpdateWallet(game::common::Currencies::COINS, coins);
  }
  // The current model's block types, in template order.
  std::vector<game::gameplay::OneTypeBlockView*> Blocks() {
    auto load = Data().CurrentLevel()->GetModelView();
    // EXPECT is used because ASSERT cannot return from a function with a result. An unfinished or
    // failed load gives an empty list, so callers get a test failure instead of a null access.
    EXPECT_TRUE(load.IsCompleted());
    return load.IsCompleted() && load.Result() ? load.Result()->BlockDatas()
                                               : std::vector<game::gameplay::OneTypeBlockView*>{};
  }
  // Returns null after recording a failure, so a caller that goes on to use the pointer has to
  // assert it first.
  game::gameplay::OneTypeBlockView* Block(const std::string& id) {
    for (auto* block : Blocks())
      if (block->id == id) return block;
    ADD_FAILURE() << "no block type " << id;
    return nullptr;
  }
  // Gives the live saved indexes, so writing to them changes the player's progress directly
  // without a purchase. The id needs a progress entry, because the lookup's result is dereferenced
  // at once.
  game::gameplay::BlockIndexes& Indexes(const std::string& id) {
    return Data().CurrentModelProgress().GetBlockProgressData(id)->GetBlockIndexes();
  }
  ButtonView* Button(const std::string& id) { return u.ScreenView().GetButtonView(id); }
  static std::vector<std::string> Ids(const std::vector<ButtonView*>& buttons) {
    std::vector<std::string> ids;
    for (const ButtonView* b : buttons) ids.push_back(b->Id());
    return ids;
  }
  std::vector<std::string> TemplateIds() {
    std::vector<std::string> ids;
    for (auto* block : Blocks()) ids.push_back(block->id);
    return ids;
  }
  // The template order with the finished types moved behind the others.
  std::vector<std::string> RowOrder() {
    std::vector<std::string> ids = TemplateIds();
    std::stable_partition(ids.begin(), ids.end(), [&](const std::string& id) { return !Indexes(id).IsFinished(); });
    return ids;
  }
  // Counts by name over what the recorder holds, so a test that wants a count for one step clears
  // the recorder first.
  int Sent(const std::string& event) {
    const auto names = u.w.analytics.product.Recorder().SentNames();
    return static_cast<int>(std::count(names.begin(), names.end(), event));
  }
  // The task is dropped, not awaited. Tests read the buttons right after this call, so they depend
  // on the update reaching them before it returns. The flag tells play from other refreshes; a
  // finish found with false is not reported.
  void Refresh(bool isInGame) { u.Screen().UpdateButtonsStates(isInGame).Forget(); }

  std::vector<std::string> clicked;
  platform::di::SignalToken clicks;
};

// Follows one set of buttons through four model starts. The type counts go 8, 7, 9, 8, so the list
// has to shrink and grow again, while reused buttons must neither keep old labels nor collect a
// second click handler.
TEST_F(GameScreenTest, EachLoadedModelGetsOneButtonPerTypeHookedOnceAndReusesTheOthers) {
  // Before any model: the five initial buttons, hidden.
  EXPECT_EQ(u.ScreenView().Views().size(), 5u);
  EXPECT_TRUE(u.Row().empty());
  EXPECT_TRUE(u.Screen().IsLevelLoading());

  u.StartModel("House");
  EXPECT_FALSE(u.Screen().IsLevelLoading()) << "the model's load finished after the screen was wired";
  EXPECT_EQ(Ids(u.Row()), TemplateIds());
  ASSERT_EQ(u.Row().size(), 8u);
  ButtonView& foundation = *u.Row().front();
  EXPECT_EQ(foundation.countText->GetText(), "0/96");
  EXPECT_EQ(foundation.nameText->GetText(), "Foundation");
  EXPECT_EQ(foundation.blockImage->Sprite(), "models/House_Foundation");
  EXPECT_EQ(foundation.incomeText->GetText(), "0.07/sec");
  EXPECT_EQ(foundation.costText->GetText(),
            game::foundation::DoubleExtension::AbbreviateNumber(
                Economy().GetCost("Foundation"), game::foundation::DoubleExtension::RoundExtensionType::None, 1));
  // The House's Foundation finished sinks to the end of the row.
  SetCoins(1e12);
  // 95 of 96 details are placed, so the single tap below buys the last one and finishes the type.
  Indexes("Foundation").currentBlockIndex = 95;
  ASSERT_TRUE(u.Tap("Canvas/Views/GameScreenWindow/List/Viewport/Content/BuildButton/Button").ok);
  u.Frames(0.1);
  EXPECT_EQ(u.Row().back(), &foundation);
  // The tracked reference turns false once its object is destroyed. The plain reference above
  // cannot show that and must not be used after the Tree has loaded.
  const engine::Ref<ButtonView> sunk(&foundation);

  struct Step {
    const char* model;
    std::size_t types;
  };
  for (const Step step : {Step{"Tree", 7}, Step{"Car", 9}, Step{"House", 8}}) {
    SCOPED_TRACE(step.model);
    u.StartModel(step.model);
    u.Frames(0.05);
    // RowOrder is used instead of TemplateIds because a type finished earlier may still be
    // finished when its model comes back.
    EXPECT_EQ(Ids(u.Row()), RowOrder()) << "re-labelled in template order, the finished ones last";
    EXPECT_EQ(u.ScreenView().Views().size(), step.types);
    for (ButtonView* button : u.ScreenView().Views()) {
      // A count of 2 would mean that a reused button was hooked again, and one tap would then send
      // two requests.
      EXPECT_EQ(button->ClickButton.Count(), 1u) << button->Id();
      EXPECT_EQ(button->ClickBlockedButton.Count(), 1u) << button->Id();
    }
    if (std::string(step.model) == "Tree") {
      // The Tree needs 7 buttons and the House had 8, so one is removed from the end of the row,
      // where the finished Foundation had sunk.
      EXPECT_FALSE(sunk) << "the button shown last went";
    }
  }
}

TEST_F(GameScreenTest, ATapBuysADetailAndTheScreenFollowsTheWallet) {
  u.StartModel("House");
  ButtonView& foundation = *Button("Foundation");
  const double cost = Economy().GetCost("Foundation");
  struct Case {
    double coins;
    bool interactable;
  };
  // Having exactly the cost is not enough: the button opens only above it. The order also switches
  // the button on and off repeatedly, so each case has to undo the one before it.
  for (const Case c : {Case{cost, false}, Case{cost + 1.0, true}, Case{0.0, false}, Case{cost * 100.0, true}}) {
    SetCoins(c.coins);
    u.Frames(0.02);
    EXPECT_EQ(foundation.button->Interactable(), c.interactable) << c.coins << " coins for a cost of " << cost;
  }
  // A tap: the signal, a placed detail, the count, the new cost, the HUD.
  ASSERT_TRUE(u.Tap("Canvas/Views/GameScreenWindow/List/Viewport/Content/BuildButton/Button").ok);
  u.Frames(0.05);
  EXPECT_EQ(clicked, std::vector<std::string>{"Foundation"});
  EXPECT_EQ(Indexes("Foundation").currentBlockIndex, 1);
  EXPECT_EQ(foundation.countText->GetText(), "1/96");
  EXPECT_EQ(foundation.costText->GetText(),
            game::foundation::DoubleExtension::AbbreviateNumber(
                Economy().GetCost("Foundation"), game::foundation::DoubleExtension::RoundExtensionType::None, 1));
  // A request for a finished type buys nothing; neither does one for a type without saved progress.
  clicked.clear();
  // An index equal to the block count means finished; the last valid position is one less.
  Indexes("Path").currentBlockIndex = Indexes("Path").allBlockCount;
  u.Screen().ButtonClickInvoke("Path");
  u.Screen().ButtonClickInvoke("NoSuchType");
  EXPECT_TRUE(clicked.empty());
  // A finished type's button is not touched by a wallet change.
  Refresh(false);
  // Switched on by hand as a marker. With zero coins an update that touched this button would
  // switch it off, so finding it still on shows that it was skipped. The refresh before it lets
  // the button take its finished state first.
  Button("Path")->SetButtonInteractable(true);
  SetCoins(0.0);
  EXPECT_TRUE(Button("Path")->button->Interactable());
}

TEST_F(GameScreenTest, WhileAModelLoadsTheOldButtonsAreLeftAlone) {
  u.StartModel("House");
  ButtonView& first = *Button("Foundation");
  SetCoins(1e9);
  ASSERT_TRUE(first.button->Interactable());
  // The load is deliberately not awaited, so the checks below run between its start and its end.
  auto loading = u.Get<game::gameplay::GameController>().StartLevel("Tree", false);
  ASSERT_TRUE(u.Screen().IsLevelLoading()) << "StartLoading came at once";
  SetCoins(0.0);
  // The wallet change above may already reach the screen; the direct call makes sure that the
  // loading guard itself is tried.
  u.Screen().OnMoneyUpdate(0.0);
  EXPECT_TRUE(first.button->Interactable()) << "no refresh while loading";
  EXPECT_EQ(first.Id(), "Foundation");
  // Gives up after 3000 rounds, which is 50 simulated seconds, so a stuck load fails the test
  // instead of hanging it. The sleep grants real time to work that simulated frames do not
  // advance.
  for (int i = 0; i < 3000 && !loading.IsCompleted(); ++i) {
    u.Frames(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  u.Frames(0.1);
  EXPECT_EQ(Ids(u.Row()), TemplateIds());
}

// A stage holds a block type, the number of it needed, and how many of the locked type may be
// placed under that stage. The first stage whose allowance is not used up decides the lock. With
// stages {lawn, 5, 2} and {foundation, 10, 4} and two paths placed, the first is used up, so the
// second decides: 4 foundations of 10 leave 6 missing.
TEST_F(GameScreenTest, TheUnlockStagesLockAndUnlockTheButtonInTheirOrder) {
  u.StartModel("House");
  game::gameplay::OneTypeBlockView* path = Block("Path");
  game::gameplay::OneTypeBlockView* lawn = Block("Lawn");
  game::gameplay::OneTypeBlockView* foundation = Block("Foundation");
  auto& strangerObject = engine::GameObject::Create("Stranger");
  strangerObject.SetActive(false);
  auto& stranger = strangerObject.AddComponent<game::gameplay::OneTypeBlockView>();  // a type of no model
  stranger.id = "Stranger";
  // The pointers go into the stage lists below, where a null would silently become the case of a
  // stage without a type.
  ASSERT_TRUE(path && lawn && foundation);
  using Stage = game::gameplay::RequiredData;
  struct Case {
    const char* what;
    std::vector<Stage> stages;
    int lawnPlaced, foundationPlaced, pathPlaced;
    bool lockedBefore;  // the lock as the previous refresh left it
    bool locked;
    // A value of -1 marks the case where no stage is left to supply a number, so label and picture
    // are not compared.
    int missing;  // shown on the lock
    const char* picture;
    // Passing the first stage is enough for the report: it is expected even where the second stage
    // then locks the button.
    bool unlockReported;
  };
  const Case cases[] = {
      {"no stages: open", {}, 0, 0, 0, true, false, 0, "", true},
      {"5 of 20 lawn needed, 2 built", {{lawn, 5, 4}}, 2, 0, 0, false, true, 3, "models/House_Lawn", false},
      {"the fifth built: open", {{lawn, 5, 4}}, 5, 0, 0, true, false, 0, "", true},
      {"more needed than the type has: all of it", {{lawn, 50, 4}}, 20, 0, 0, true, false, 0, "", true},
      {"first allowance used up: the second stage locks",
       {{lawn, 5, 2}, {foundation, 10, 4}},
       5,
       4,
       2,
       false,
       true,
       6,
       "models/House_Foundation",
       true},
      {"first allowance used up: the second stage opens",
       {{lawn, 5, 2}, {foundation, 10, 4}},
       5,
       10,
       2,
       true,
       false,
       0,
       "",
       true},
      {"a stage without a type is skipped",
       {{nullptr, 5, 4}, {lawn, 5, 4}},
       2,
       0,
       0,
       false,
       true,
       3,
       "models/House_Lawn",
       false},
      {"a type the model lacks is skipped", {{&stranger, 5, 4}, {lawn, 5, 4}}, 5, 0, 0, true, false, 0, "", true},
      {"every allowance used: the lock stays open", {{lawn, 5, 2}}, 5, 0, 2, false, false, 0, "", true},
      {"every allowance used: the lock stays shut", {{lawn, 5, 2}}, 5, 0, 2, true, true, -1, "", true},
  };
  // Captures across all cases, so the single warning expected at the end covers both refreshes of
  // the unknown type; a stage with a null type adds none.
  platform::log::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing the flag lets each case report an unlock again; otherwise an earlier case would
    // silence the later ones.
    Data().CurrentModelProgress().GetBlockProgressData("Path")->isUnlockStageTrack = false;
    u.w.analytics.product.Recorder().Clear();
    path->requiredDataList = c.stages;
    Indexes("Lawn").currentBlockIndex = c.lawnPlaced;
    Indexes("Foundation").currentBlockIndex = c.foundationPlaced;
    Indexes("Path").currentBlockIndex = c.pathPlaced;
    ButtonView& button = *Button("Path");
    // Starts from the lock state the case names, which matters when every allowance is used and
    // the lock must stay as it was. The dummy count and empty picture keep values of the previous
    // case from passing the checks.
    button.SetRequiredDataState(c.lockedBefore);
    button.SetRequiredButtonData(-1, {});
    Refresh(false);
    Refresh(false);  // a second refresh reports nothing more
    EXPECT_EQ(button.requiredObject->ActiveSelf(), c.locked);
    // The label and picture matter only on a closed lock, so open cases skip them.
    if (c.missing >= 0 && c.locked) {
      EXPECT_EQ(button.requiredCountLabel->GetText(), std::to_string(c.missing));
      EXPECT_EQ(button.requiredImage->Sprite(), c.picture);
    }
    EXPECT_EQ(Sent("game_unlock_item"), c.unlockReported ? 1 : 0);
  }
  EXPECT_EQ(log.Count(platform::log::Level::Warning), 1) << "the missing type is logged once";
  // A locked button's tap shows the help box with the missing count and picture.
  path->requiredDataList = {{lawn, 5, 4}};
  Indexes("Lawn").currentBlockIndex = 2;
  Indexes("Path").currentBlockIndex = 0;
  Refresh(false);
  ASSERT_TRUE(u.Tap("Canvas/Views/GameScreenWindow/List/Viewport/Content/BuildButton[2]/Required").ok);
  auto* help = u.ScreenView().helpBoxView;
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->IsPlaying());
  EXPECT_EQ(help->requiredBlockText->GetText(), "3 details");
  EXPECT_EQ(help->requiredBlockImage->Sprite(), "models/House_Lawn");
}

TEST_F(GameScreenTest, AFinishInPlayIsReportedOnceWithItsPlaceAndSinks) {
  u.StartModel("House");
  SetCoins(1e12);
  // One detail is left, so the request below buys it and finishes the type during play.
  Indexes("Lawn").currentBlockIndex = Indexes("Lawn").allBlockCount - 1;
  u.Screen().ButtonClickInvoke("Lawn");
  u.Frames(0.05);
  EXPECT_EQ(Sent("game_complete_step"), 1);
  const auto events = u.w.analytics.product.Recorder().Sent();
  const auto step =
      std::find_if(events.begin(), events.end(), [](const auto& e) { return e.name == "game_complete_step"; });
  ASSERT_NE(step, events.end());
  // Returns a visible placeholder for a missing parameter, so the comparison fails with a readable
  // text instead of following a null pointer.
  auto param = [&](const char* key) {
    const platform::core::ParamValue* value = step->params.Find(key);
    return value ? platform::core::ParamMap::TextOf(*value) : std::string("<none>");
  };
  EXPECT_EQ(param("step_name"), "Lawn");
  // The place counts from one in template order: Lawn comes right after Foundation. It does not
  // follow the row, where Lawn has already sunk to the end.
  EXPECT_EQ(param("step_number"), "2");
  EXPECT_TRUE(Button("Lawn")->IsFinished());
  EXPECT_EQ(u.Row().back()->Id(), "Lawn");
  // Refreshes after it, in play or not, report nothing more.
  u.Screen().ButtonClickInvoke("Foundation");
  Refresh(false);
  Refresh(true);
  EXPECT_EQ(Sent("game_complete_step"), 1);
  // Finished outside play: the look, no report.
  Indexes("Path").currentBlockIndex = Indexes("Path").allBlockCount;
  Refresh(false);
  EXPECT_TRUE(Button("Path")->IsFinished());
  EXPECT_EQ(Sent("game_complete_step"), 1);
}

// The state is written straight into the progress and no signal is fired, so the arrow has to
// follow the state by itself within the next frames, in both directions.
TEST_F(GameScreenTest, TheArrowShowsWhileNoModelIsInProgressAndTheLocationButtonOpensTheShelf) {
  u.StartModel("House");
  const char* arrow = "Canvas/Views/GameScreenWindow/Arrow";
  EXPECT_FALSE(u.ActiveAt(arrow));
  Data().CurrentModelProgress().state = game::gameplay::ModelState::Finished;
  u.Frames(0.05);
  EXPECT_TRUE(u.ActiveAt(arrow)) << "the House is done: the way to the next model";
  EXPECT_FALSE(u.ActiveAt("Canvas/LocationScreen/Screen"));
  ASSERT_TRUE(u.Tap("Canvas/Views/GameScreenWindow/LocationButton").ok);
  u.Frames(0.05);
  EXPECT_TRUE(u.ActiveAt("Canvas/LocationScreen/Screen"));
  Data().CurrentModelProgress().state = game::gameplay::ModelState::InProgress;
  u.Frames(0.05);
  EXPECT_FALSE(u.ActiveAt(arrow));
}

// Adds the tutorial hints to the fixture. The same signal type asks for a hint and announces its
// end, so the handlers count only those in the Finish state. The large balance keeps a purchase
// from failing for lack of coins.
class HintTest : public GameScreenTest {
 protected:
  HintTest() {
    u.StartModel("House");
    SetCoins(1e12);
    u.Get<platform::di::SignalBus>().Subscribe<game::foundation::OnTapButtonTutorial>(
        [this](const auto& s) { tapFinished += s.TutorialState == TutorialStateEnum::Finish ? 1 : 0; });
    u.Get<platform::di::SignalBus>().Subscribe<game::foundation::OnHoldButtonTutorial>(
        [this](const auto& s) { holdFinished += s.TutorialState == TutorialStateEnum::Finish ? 1 : 0; });
  }
  // Sends a default signal as the request. Its state is not Finish, so the request itself leaves
  // the counters alone.
  void Fire(bool hold) {
    if (hold)
      u.Get<platform::di::SignalBus>().Fire(game::foundation::OnHoldButtonTutorial{});
    else
      u.Get<platform::di::SignalBus>().Fire(game::foundation::OnTapButtonTutorial{});
  }
  bool Scrolls() { return u.ScreenView().scrollRect->IsEnabled(); }
  // Leaves one detail and buys it through the screen, so the type finishes in play and not just in
  // the saved data.
  void FinishType(const std::string& id) {
    Indexes(id).currentBlockIndex = Indexes(id).allBlockCount - 1;
    u.Screen().ButtonClickInvoke(id);
    u.Frames(0.05);
  }
  const char* kFirst = "Canvas/Views/GameScreenWindow/List/Viewport/Content/BuildButton/Button";
  int tapFinished = 0;
  int holdFinished = 0;
};

TEST_F(HintTest, TheTapHintEndsWithTheThirdTapOrTheFinishOfItsType) {
  ButtonView& first = *Button("Foundation");
  Fire(false);
  EXPECT_TRUE(first.clickTutorialObject->ActiveSelf());
  EXPECT_FALSE(Scrolls());
  for (int tap = 1; tap <= 3; ++tap) {
    ASSERT_TRUE(u.Tap(kFirst).ok);
    // The counter has to stay at 0 after taps 1 and 2 and reach 1 exactly at tap 3.
    EXPECT_EQ(tapFinished, tap == 3 ? 1 : 0) << "after tap " << tap;
  }
  EXPECT_FALSE(first.clickTutorialObject->ActiveSelf());
  EXPECT_TRUE(Scrolls());
  EXPECT_EQ(Indexes("Foundation").currentBlockIndex, 3) << "the third tap bought its detail too";
  // Again, ended by the finish of the hinted type: the hint goes and Finish comes once.
  Fire(false);
  ASSERT_TRUE(first.clickTutorialObject->ActiveSelf());
  FinishType("Foundation");
  EXPECT_EQ(tapFinished, 2);
  EXPECT_FALSE(first.clickTutorialObject->ActiveSelf());
  EXPECT_TRUE(Scrolls());
  // The next hint goes to the first unfinished button; with every button finished there is none.
  Fire(false);
  EXPECT_TRUE(Button("Lawn")->clickTutorialObject->ActiveSelf());
  // This finishes the hinted Lawn in the data alone; the refresh that follows has to notice it and
  // end the hint.
  for (auto* block : Blocks()) Indexes(block->id).currentBlockIndex = Indexes(block->id).allBlockCount;
  Refresh(false);
  EXPECT_EQ(tapFinished, 3) << "Lawn's finish ended that hint";
  // With no unfinished button a tap request is dropped without a Finish, unlike a hold request,
  // which is answered with one at once.
  Fire(false);
  u.Frames(0.1);
  for (ButtonView* button : u.Row()) EXPECT_FALSE(button->clickTutorialObject->ActiveSelf());
  EXPECT_TRUE(Scrolls());
  EXPECT_EQ(tapFinished, 3) << "nothing to hint: no Finish";
}

TEST_F(HintTest, TheHoldHintEndsWithATwoSecondHoldOrTheFinishOfItsType) {
  auto& tutorial = Data().PlayerData().tutorialData;
  ButtonView& first = *Button("Foundation");
  Fire(true);
  EXPECT_TRUE(first.holdTutorialObject->ActiveSelf());
  EXPECT_FALSE(Scrolls());
  // One second is below the two-second limit and 2.2 is just above it. The short hold comes first,
  // so it also shows that a broken-off hold does not end the hint.
  ASSERT_TRUE(platform::widgets::Automation(u.w.runtime).Hold(kFirst, 1.0f).ok);
  EXPECT_EQ(holdFinished, 0) << "a short hold is not enough";
  ASSERT_TRUE(platform::widgets::Automation(u.w.runtime).Hold(kFirst, 2.2f).ok);
  EXPECT_EQ(holdFinished, 1);
  EXPECT_FALSE(first.holdTutorialObject->ActiveSelf());
  EXPECT_TRUE(Scrolls());
  // Ended by the finish of the hinted type: the flag is saved and Finish still comes, once.
  tutorial.IsHoldButtonTutorialDone = false;
  Fire(true);
  FinishType("Foundation");
  EXPECT_EQ(holdFinished, 2);
  EXPECT_TRUE(tutorial.IsHoldButtonTutorialDone);
  EXPECT_FALSE(first.holdTutorialObject->ActiveSelf());
  Refresh(true);
  EXPECT_EQ(holdFinished, 2);
  // Nothing left to hold: the hint ends at once.
  for (auto* block : Blocks()) Indexes(block->id).currentBlockIndex = Indexes(block->id).allBlockCount;
  Refresh(false);
  // Cleared again so that the true value below can come only from the request that finds nothing
  // to hold.
  tutorial.IsHoldButtonTutorialDone = false;
  Fire(true);
  EXPECT_EQ(holdFinished, 3);
  EXPECT_TRUE(tutorial.IsHoldButtonTutorialDone);
  EXPECT_TRUE(Scrolls());
}

}  // namespace

namespace {

TEST_F(GameScreenTest, BadModelDataIsLoggedAndNeverBreaksTheRow) {
  u.StartModel("House");
  // Capturing starts after the model has loaded, so the messages checked below come from the
  // rebuilds and requests that follow.
  platform::log::LogCapture log;
  // A block type whose saved progress is gone: its button stays hidden and its requests buy nothing.
  auto& entries = *Data().CurrentModelProgress().allLevelBlockProgress;
  entries.erase(std::find_if(entries.begin(), entries.end(), [](const auto& e) { return e.Id() == "Lawn"; }));
  // Rebuilds the row from the loaded model without loading it again, which would risk replacing
  // the data just damaged.
  u.Screen().RebuildUI();
  u.Frames(0.05);
  // The House has 8 types; Lawn drops out and the other 7 keep their buttons.
  EXPECT_EQ(u.Row().size(), 7u);
  EXPECT_EQ(Button("Lawn"), nullptr);
  EXPECT_TRUE(log.Contains("\"Lawn\" of model \"House\" has no saved progress", platform::log::Level::Error));
  u.Screen().ButtonClickInvoke("Lawn");
  EXPECT_TRUE(clicked.empty());
  // A model without block types empties the row.
  auto load = Data().CurrentLevel()->GetModelView();
  ASSERT_TRUE(load.IsCompleted() && load.Result());
  // Empties the loaded view itself, so from here on Blocks and the helpers built on it have
  // nothing to return.
  load.Result()->blockDatas.clear();
  u.Screen().RebuildUI();
  u.Frames(0.05);
  EXPECT_TRUE(u.Row().empty());
  EXPECT_TRUE(log.Contains("has no block types", platform::log::Level::Warning));
}

}  // namespace
