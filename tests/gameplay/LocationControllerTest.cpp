// The location controller in the Ui scene as bound, over the Game scene's level flow and tutorial: the
// start-up, taps on models through UI automation, floors bought with rubies, the choose-model step and
// what happens when a model cannot be loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gameplay/LocationSceneFixture.h"
#include "gameplay/location/ChooseModelButton.h"
#include "gameplay/location/CurrentModelButton.h"
#include "platform/core/Log.h"

namespace {

using game::gameplay::ModelState;
using game::gameplay::TutorialData;
using leveltest::LevelScene;
using locationtest::LocationScene;
using locationtest::Shelf;

// The choose-model step is behind the player (so no model is locked by it).
void ChoseBefore(LevelScene& l) { l.Player().tutorialData.IsChooseModelTutorialDone = true; }

// The id must have a progress entry, because the result is used without a null check. The save
// with the id Gone therefore writes lastLevelId itself and does not come through here.
void SetState(LevelScene& l, const std::string& id, ModelState state) { l.Data().FindModelProgress(id)->state = state; }

// A save whose current model is `id` (in progress), past the first start.
std::function<void(LevelScene&)> PlayingModel(const std::string& id) {
  // The id is copied into the closure, because the returned function may run after the argument
  // string is gone.
  return [id](LevelScene& l) {
    ChoseBefore(l);
    l.Player().isFirstStart = false;
    l.Player().lastLevelId = id;
    SetState(l, id, ModelState::InProgress);
  };
}

// The cast to int lets the counts be compared with plain int literals in ASSERT_EQ without mixing
// signed and unsigned.
int Count(const std::vector<economytest::TrackedEvent>& events) { return static_cast<int>(events.size()); }

TEST(LocationController, TheFirstStartOpensTheScreenAndEndsTheLoadingAtOnce) {
  LocationScene s(Shelf());
  EXPECT_TRUE(s.Shown());
  EXPECT_EQ(s.loadingFinished, 1) << "fired while the Ui scene started";
  EXPECT_TRUE(s.Controller().StartupDone());
  EXPECT_FALSE(s.View().currentModelButton->Interactable()) << "no model to go back to";
  EXPECT_EQ(s.level.Shown(), nullptr);
  // Two more seconds of frames would bring out a second finish signal, if something later in the
  // start-up fired one.
  s.Run(2.0);
  EXPECT_EQ(s.loadingFinished, 1) << "once";
}

TEST(LocationController, ALaterStartLoadsTheCurrentModelFirstAndKeepsTheScreenShut) {
  LocationScene s(Shelf(), PlayingModel("B"));
  EXPECT_FALSE(s.Shown());
  EXPECT_EQ(s.loadingFinished, 0) << "not before the model is loaded";
  // Template files are read on worker threads, so the loop sleeps between frames to give them real
  // time. The limit makes a stuck load fail the next check instead of hanging: 3000 rounds of 200
  // microseconds are at least 0.6 s of waiting.
  for (int i = 0; i < 3000 && s.loadingFinished == 0; ++i) {
    s.level.Frame();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  EXPECT_EQ(s.loadingFinished, 1);
  ASSERT_NE(s.level.Shown(), nullptr) << "the model is on the stage";
  EXPECT_FALSE(s.Shown());
  EXPECT_EQ(s.Player().lastLevelId, "B");
  // This start-up left the screen shut, so it has to be opened before its back button can be
  // tapped.
  s.Controller().OpenLocation();
  EXPECT_TRUE(s.Shown());
  EXPECT_TRUE(s.View().currentModelButton->Interactable());
  s.Tap("Canvas/LocationScreen/Screen/BackToModel");
  EXPECT_FALSE(s.Shown()) << "back to the model";
}

TEST(LocationController, AStartUpThatCannotLoadItsModelOpensTheScreenAndStillEndsTheLoading) {
  struct Case {
    const char* name;
    std::function<void(LevelScene&)> save;
  };
  const Case cases[] = {
      {"the saved model left the catalogue",
       [](LevelScene& l) {
         ChoseBefore(l);
         l.Player().isFirstStart = false;
         // No model of the shelf has this id, so the start-up fails at the lookup, before there is
         // a file to read.
         l.Player().lastLevelId = "Gone";
       }},
      {"the model's template cannot be read",
       [](LevelScene& l) {
         PlayingModel("B")(l);
         // The LevelScene constructor has already written the model files, so removing this one
         // leaves B in the catalogue with valid progress, and only the reading of its template
         // fails.
         std::filesystem::remove(l.dir.Path() / "content" / "models" / "B.json");
       }},
  };
  for (const Case& c : cases) {
    // The capture is made before the scene so that it is active while the scene's constructor runs
    // the start-up, and it outlives the scene.
    platform::log::LogCapture log;
    LocationScene s(Shelf(), c.save);
    for (int i = 0; i < 3000 && s.loadingFinished == 0; ++i) {
      s.level.Frame();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(s.loadingFinished, 1) << c.name;
    EXPECT_TRUE(s.Shown()) << c.name;
    // The finish signal must not come again after the failure has been handled, so the count is
    // read once more a second later.
    s.Run(1.0);
    EXPECT_EQ(s.loadingFinished, 1) << c.name;
  }
}

TEST(LocationController, ATapDoesWhatTheModelsStateAllows) {
  struct Case {
    const char* name;
    std::function<void(LevelScene&)> save;
    int floor, index;
    const char* id;
    const char* help;  // shown for a moment, or "" when the model starts
    ModelState after;  // the tapped model's state
    bool firstStartAfter;
  };
  const auto finishedA = [](LevelScene& l) {
    ChoseBefore(l);
    SetState(l, "A", ModelState::Finished);
  };
  // Unlike PlayingModel, this leaves isFirstStart at true, so the screen is open after the
  // start-up and there is a model to tap. It also lets the table show that resuming a model does
  // not clear the flag.
  const auto playingA = [](LevelScene& l) {
    ChoseBefore(l);
    SetState(l, "A", ModelState::InProgress);
  };
  // Only the tap that takes a model from Unlocked to InProgress clears isFirstStart. Reopening a
  // model in progress or a finished one starts it but changes neither its state nor the flag.
  const Case cases[] = {
      {"locked", ChoseBefore, 1, 0, "D", "Unlock the floor", ModelState::Locked, true},
      {"unlocked", ChoseBefore, 0, 1, "B", "", ModelState::InProgress, false},
      {"unlocked while another is in progress", playingA, 0, 1, "B", "Finish the current model", ModelState::Unlocked,
       true},
      {"in progress", playingA, 0, 0, "A", "", ModelState::InProgress, true},
      {"finished", finishedA, 0, 0, "A", "", ModelState::Finished, true},
  };
  for (const Case& c : cases) {
    LocationScene s(Shelf(), c.save);
    ASSERT_TRUE(s.Shown()) << c.name;
    s.Tap(s.ModelPath(c.floor, c.index));
    s.Settle();
    EXPECT_EQ(s.State(c.id), c.after) << c.name;
    EXPECT_EQ(s.Player().isFirstStart, c.firstStartAfter) << c.name;
    // Converting to std::string compares the characters; comparing the two const char pointers
    // would compare addresses.
    const bool starts = std::string(c.help).empty();
    EXPECT_EQ(s.Shown(), !starts) << c.name;
    if (starts) {
      EXPECT_EQ(s.Player().lastLevelId, c.id) << c.name;
      EXPECT_NE(s.level.Shown(), nullptr) << c.name;
      EXPECT_LT(s.HelpAlpha(), 0.01f) << c.name << ": the loading box is closed";
    } else {
      EXPECT_EQ(s.HelpText(), c.help) << c.name;
      EXPECT_EQ(s.level.Shown(), nullptr) << c.name << ": nothing was loaded";
      // The hint is temporary, so its text is checked first and the fade only after this wait.
      s.Run(1.5);
      EXPECT_LT(s.HelpAlpha(), 0.01f) << c.name << ": the hint fades out";
    }
  }
}

TEST(LocationController, ASecondTapWhileAModelLoadsIsIgnored) {
  LocationScene s(Shelf(), ChoseBefore);
  // The controller is called directly and no frame is run before the next calls, so B is still
  // loading when the tap on C and the close arrive.
  s.Controller().OnModelClickCheck("B");
  EXPECT_TRUE(s.Controller().IsLoading());
  EXPECT_EQ(s.HelpText(), "Loading");
  s.Controller().OnModelClickCheck("C");
  s.Controller().OnCloseClick();
  EXPECT_TRUE(s.Shown()) << "the close button waits too";
  s.Settle();
  EXPECT_EQ(s.Player().lastLevelId, "B");
  EXPECT_EQ(s.State("B"), ModelState::InProgress);
  // The tap on C was dropped, not queued: C is still Unlocked after B has finished loading.
  EXPECT_EQ(s.State("C"), ModelState::Unlocked);
  EXPECT_FALSE(s.Shown());
}

TEST(LocationController, AModelThatCannotBeStartedLeavesTheScreenReadyForTheNextTap) {
  platform::log::LogCapture log;
  LocationScene s(Shelf(), [](LevelScene& l) {
    ChoseBefore(l);
    std::filesystem::remove(l.dir.Path() / "content" / "models" / "B.json");
  });
  s.Tap(s.ModelPath(0, 1));
  s.Settle();
  EXPECT_TRUE(s.Shown());
  EXPECT_FALSE(s.Controller().IsLoading());
  EXPECT_LT(s.HelpAlpha(), 0.01f) << "the loading box is closed";
  // The state and the first-start flag may change only once the load has succeeded; otherwise a
  // failed B would count as the model in progress and block the tap on C below.
  EXPECT_EQ(s.State("B"), ModelState::Unlocked);
  EXPECT_TRUE(s.Player().isFirstStart);
  s.Tap(s.ModelPath(0, 2));
  s.Settle();
  EXPECT_EQ(s.State("C"), ModelState::InProgress);
  EXPECT_FALSE(s.Shown());
}

TEST(LocationController, AFailedStartDuringTheChoiceRedrawsTheShelfAsItIsNow) {
  platform::log::LogCapture log;
  LocationScene s(Shelf(),
                  [](LevelScene& l) { std::filesystem::remove(l.dir.Path() / "content" / "models" / "A.json"); });
  s.Run(0.15);  // the choose-model step locks B and C
  // This reads the state drawn on the button, not the saved progress, because the test is about
  // the shelf being redrawn.
  EXPECT_EQ(s.View().FloorViews()[0]->ChooseModelButtons()[1]->GetModelState(), ModelState::Locked);
  s.Tap(s.ModelPath(0, 0));
  s.Settle();
  EXPECT_TRUE(s.Shown());
  EXPECT_TRUE(s.Player().tutorialData.IsChooseModelTutorialDone) << "the choice was made";
  // Tapping A ended the step and unlocked B and C, although A itself could not load. Without a
  // redraw after the failure these buttons would still show Locked.
  for (int i : {1, 2})
    EXPECT_EQ(s.View().FloorViews()[0]->ChooseModelButtons()[i]->GetModelState(), ModelState::Unlocked) << i;
  s.Tap(s.ModelPath(0, 1));
  s.Settle();
  EXPECT_EQ(s.State("B"), ModelState::InProgress);
}

TEST(LocationController, TheNextFloorIsBoughtWithRubiesWhenThePriceIsCovered) {
  // The two amounts sit on either side of the price of 25: 25 buys the floor and leaves 0, while
  // 24 is one short, stays untouched and raises NotEnoughCrystals once.
  for (const double rubies : {25.0, 24.0}) {
    LocationScene s(Shelf(), ChoseBefore);
    s.SetRubies(rubies);
    int notEnough = 0;
    s.level.Get<game::economy::EconomyController>().NotEnoughCrystals.Add([&] { ++notEnough; });
    ASSERT_TRUE(s.View().FloorViews()[1]->unlockPanel->ActiveSelf()) << "floor 1 offers itself";
    EXPECT_FALSE(s.View().FloorViews()[2]->unlockPanel->ActiveSelf());
    s.Tap(s.UnlockPath(1));
    const bool bought = rubies >= 25.0;
    EXPECT_EQ(s.Rubies(), bought ? 0.0 : rubies) << rubies;
    EXPECT_EQ(notEnough, bought ? 0 : 1) << rubies;
    for (const char* id : {"D", "E", "F"})
      EXPECT_EQ(s.State(id), bought ? ModelState::Unlocked : ModelState::Locked) << rubies << " " << id;
    const auto reports = s.level.analyticsService.Named("game_decrease_currency");
    // This has to be an ASSERT, because reports[0] is read below.
    ASSERT_EQ(Count(reports), bought ? 1 : 0) << rubies;
    if (!bought) continue;
    EXPECT_EQ(platform::core::ParamMap::TextOf(*reports[0].params.Find("item_name")), "floor_unlock");
    EXPECT_EQ(platform::core::ParamMap::TextOf(*reports[0].params.Find("gems_minus")), "25");
    EXPECT_FALSE(s.View().FloorViews()[1]->unlockPanel->ActiveSelf()) << "an open floor";
    EXPECT_TRUE(s.View().FloorViews()[2]->unlockPanel->ActiveSelf()) << "now the floor above offers itself";
  }
}

TEST(LocationController, OnlyAFloorOfTheCatalogueWithAValidPriceCanBeBought) {
  platform::log::LogCapture log;
  // The position in the list is the floor: floor 0 costs 0, floor 1 costs 25, and floor 2 has no
  // entry.
  LocationScene s(Shelf(), ChoseBefore, {{"floors_unlock_cost", std::string(R"({"value": [0, 25]})")}});
  s.SetRubies(1000);
  s.Controller().OnUnlockFloorClick(nullptr);  // not a floor of the view: index -1
  // Floor 2 shows no panel to tap, so the handler is called directly to check that it refuses by
  // itself.
  s.Controller().OnUnlockFloorClick(s.View().FloorViews()[2]);
  EXPECT_EQ(s.Rubies(), 1000.0) << "floor 2 has no price";
  EXPECT_EQ(s.State("G"), ModelState::Locked);
  s.Controller().OnUnlockFloorClick(s.View().FloorViews()[1]);
  // 1000 - 25 = 975, so the two refused calls before this one took nothing.
  EXPECT_EQ(s.Rubies(), 975.0);
  EXPECT_FALSE(s.View().FloorViews()[2]->unlockPanel->ActiveSelf()) << "no price: no panel";
  EXPECT_EQ(s.View().FloorViews()[2]->floorCost->GetText(), "");
}

TEST(LocationController, ANewPriceIsShownAndChargedOnceTheRemoteConfigurationUpdates) {
  LocationScene s(Shelf(), ChoseBefore);
  // The markup is stripped so that only the visible text is compared, and the label is read afresh
  // on each call.
  auto label = [&] { return platform::widgets::StripRichText(s.View().FloorViews()[1]->floorCost->GetText()); };
  EXPECT_EQ(label(), "25");
  s.level.provider.values.insert_or_assign("floors_unlock_cost", std::string(R"({"value": [0, 1500, 3000]})"));
  s.level.remote.UpdateFields(false);
  // No frame is run after the update, so the label must follow the new configuration at once, with
  // the screen still open.
  EXPECT_EQ(label(), "1.5K");
  s.SetRubies(1499);
  // 1499 is one ruby short of the new price but far above the old 25, so a charge at the old price
  // would unlock the floor here.
  s.Tap(s.UnlockPath(1));
  EXPECT_EQ(s.State("D"), ModelState::Locked) << "the price shown is the price asked";
  s.SetRubies(1500);
  s.Tap(s.UnlockPath(1));
  EXPECT_EQ(s.State("D"), ModelState::Unlocked);
  EXPECT_EQ(s.Rubies(), 0.0);
}

TEST(LocationController, TheChooseModelStepLeavesOnlyTheFirstModelToTap) {
  LocationScene s(Shelf());
  std::vector<std::string> tapButton;
  s.level.Bus().Subscribe<game::foundation::OnTapButtonTutorial>([&](const auto& signal) {
    tapButton.push_back(signal.TutorialState == game::foundation::TutorialStateEnum::Start ? "Start" : "Finish");
  });
  s.Run(0.15);
  EXPECT_EQ(s.State("A"), ModelState::Unlocked);
  EXPECT_EQ(s.State("B"), ModelState::Locked);
  EXPECT_EQ(s.State("C"), ModelState::Locked);
  for (auto* floor : s.View().FloorViews()) EXPECT_FALSE(floor->unlockPanel->ActiveSelf());
  // B is on the open floor 0 and is locked only by the step, yet it gives the same hint as a model
  // on a locked floor.
  s.Tap(s.ModelPath(0, 1));
  EXPECT_EQ(s.HelpText(), "Unlock the floor");
  s.Tap(s.ModelPath(0, 0));
  // B and C are unlocked by the tap itself, before the wait for A's model to load.
  EXPECT_EQ(s.State("B"), ModelState::Unlocked);
  EXPECT_EQ(s.State("C"), ModelState::Unlocked);
  EXPECT_TRUE(s.Player().tutorialData.IsChooseModelTutorialDone);
  s.Settle();
  EXPECT_EQ(s.State("A"), ModelState::InProgress);
  EXPECT_FALSE(s.Player().isFirstStart);
  EXPECT_EQ(tapButton, std::vector<std::string>{"Start"}) << "the next step follows";
  const auto steps = s.level.analyticsService.Named("tutorial_complete_step");
  // The refused tap on B must not be reported as a completed step; only the tap on A counts.
  ASSERT_EQ(Count(steps), 1);
  EXPECT_EQ(platform::core::ParamMap::TextOf(*steps[0].params.Find("step_name")), "model_tap");
}

TEST(LocationController, TheChooseModelStepNeverTakesBackAStartedModel) {
  for (const ModelState started : {ModelState::InProgress, ModelState::Finished}) {
    // The choice is not marked as done in this save, so the step is still pending when the scene
    // starts and meets models that were already started.
    LocationScene s(Shelf(), [started](LevelScene& l) {
      SetState(l, "A", started);
      SetState(l, "B", ModelState::Finished);
    });
    // This is well past the 0.15 s after which the other tests find B and C locked, so a lock that
    // was going to come would show by now.
    s.Run(0.5);
    EXPECT_EQ(s.State("A"), started);
    EXPECT_EQ(s.State("B"), ModelState::Finished);
    EXPECT_EQ(s.State("C"), ModelState::Unlocked);
    EXPECT_TRUE(s.Player().tutorialData.IsChooseModelTutorialDone) << "the step is over at once";
  }
}

}  // namespace
