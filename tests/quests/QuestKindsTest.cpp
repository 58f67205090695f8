// The quest kinds in the Game scene as bound (QuestScene.h): what each counts, when it completes, that it
// completes once and lets go of its event, and what it does with bad data.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/LevelupModel.h"
#include "economy/MinerBoostModel.h"
#include "gameplay/LevelData.h"
#include "platform/core/Log.h"
#include "quests/AdsQuest.h"
#include "quests/BoostMinerQuest.h"
#include "quests/BuildDetailsQuest.h"
#include "quests/BuildModelQuest.h"
#include "quests/FinishModelQuest.h"
#include "quests/HoldButtonQuest.h"
#include "quests/PlaceNBlocksQuest.h"
#include "quests/QuestScene.h"
#include "quests/UpgradeLevelQuest.h"

namespace {

using namespace game::quests;
using game::foundation::OnHoldButtonTutorial;
using game::foundation::TutorialStateEnum;
using game::gameplay::BlockIndexes;
using questtest::Quest;
using questtest::QuestScene;
using questtest::Source;

struct Step {
  std::function<void(QuestScene&)> raise;
  int points;  // after the step
};

struct KindCase {
  std::string kind;
  std::function<std::unique_ptr<Quest>()> make;
  std::vector<Step> steps;  // the last one reaches the target
  std::function<std::size_t(QuestScene&)> listeners;
  std::string description;  // once resolved
};

void Placed(QuestScene& s, const char* id, int count) { s.Game().BlockPlaced().Raise(id, BlockIndexes{40, count}); }

std::vector<KindCase> Kinds() {
  const auto hold = [](TutorialStateEnum state) {
    return [state](QuestScene& s) { s.Bus().Fire(OnHoldButtonTutorial{state}); };
  };
  const auto claim = [](Source source) { return [source](QuestScene& s) { s.Claim(source); }; };
  const auto placed = [](const char* id, int count) { return [=](QuestScene& s) { Placed(s, id, count); }; };
  const auto progress = [](float fraction) {
    return [fraction](QuestScene& s) { s.Game().UpdateLevelProgress.Raise(fraction); };
  };
  const auto blockListeners = [](QuestScene& s) { return s.Game().BlockPlaced().Count(); };
  return {
      {"HoldButtonQuest",
       [] { return std::make_unique<HoldButtonQuest>(2, 1); },
       {{hold(TutorialStateEnum::Start), 0}, {hold(TutorialStateEnum::Finish), 1}},
       [](QuestScene& s) { return s.Bus().SubscriberCount<OnHoldButtonTutorial>(); },
       "Hold build button to place multiple bricks"},
      {"BuildDetailsQuest",
       [] {
         auto q = std::make_unique<BuildDetailsQuest>(BuildDetailsQuestData{3, 30}, 3, 2);
         q->detailStringId = "D";
         return q;
       },
       {{placed("A", 29), 0}, {placed("D", 29), 29}, {placed("D", 30), 30}},
       blockListeners,
       "Build 30 bricks for D"},
      {"BoostMinerQuest",
       [] { return std::make_unique<BoostMinerQuest>(3, 3); },
       {{[](QuestScene& s) { s.Get<game::economy::MinerBoostModel>().MinerBoosted.Raise(); }, 1}},
       [](QuestScene& s) { return s.Get<game::economy::MinerBoostModel>().MinerBoosted.Count(); },
       "Up tap income"},
      {"UpgradeLevelQuest",
       [] { return std::make_unique<UpgradeLevelQuest>(UpgradeLevelQuestSO(), 4, 2); },
       {{[](QuestScene& s) { s.Get<game::economy::LevelupModel>().LevelupIncreased.Raise(); }, 1}},
       [](QuestScene& s) { return s.Get<game::economy::LevelupModel>().LevelupIncreased.Count(); },
       "Level up and get a gift"},
      {"FinishModelQuest (another model's finish counts)",
       [] { return std::make_unique<FinishModelQuest>("N", 10, 6); },
       {{[](QuestScene& s) { s.Game().ModelFinished.Raise(); }, 1}},
       [](QuestScene& s) { return s.Game().ModelFinished.Count(); },
       "Finish the Red Barn model"},
      {"AdsQuest (another offer changes nothing)",
       [] { return std::make_unique<AdsQuest>(Source::ParachuteGift, 5, 3); },
       {{claim(Source::X5), 0}, {claim(Source::TimeTravel), 0}, {claim(Source::ParachuteGift), 1}},
       [](QuestScene& s) { return s.Bus().SubscriberCount<game::foundation::MonetizationPopupAcceptedSignal>(); },
       "Catch a parachute gift"},
      {"PlaceNBlocksQuest (any block type)",
       [] { return std::make_unique<PlaceNBlocksQuest>(PlaceNBlocksQuestData{3}, 5, 1); },
       {{placed("A", 1), 1}, {placed("E", 1), 2}, {placed("A", 2), 3}},
       blockListeners,
       "Build 3 bricks"},
      {"BuildModelQuest (single-precision percent, cut)",
       [] { return std::make_unique<BuildModelQuest>(BuildModelQuestData{0.5f}, "M", 5, 5); },
       {{progress(0.3f), 30}, {progress(0.4999f), 49}, {progress(0.5f), 50}},
       [](QuestScene& s) { return s.Game().UpdateLevelProgress.Count(); },
       "Complete the Tall Tower model on 50%"},
  };
}

// Every kind: its event moves its points as the table says; the last step completes it, once; then it
// lets go of its event, and resolving it again (a restored complete quest) attaches nothing, so its
// points stay; a quest that is unresolved counts nothing.
TEST(QuestKinds, EachCountsItsEventCompletesOnceAndLetsGo) {
  QuestScene s;
  s.Open();  // no model started: no chain listens beside the quests of the table
  for (const KindCase& c : Kinds()) {
    SCOPED_TRACE(c.kind);
    const std::size_t before = c.listeners(s);
    std::unique_ptr<Quest> quest = c.make();
    int completions = 0;
    Quest* completedWith = nullptr;
    quest->AddQuestComplete([&](Quest& q) {
      ++completions;
      completedWith = &q;
    });
    quest->ResolveDependencies(s.Context());
    EXPECT_EQ(c.listeners(s), before + 1);
    EXPECT_EQ(quest->Description(), c.description);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      c.steps[i].raise(s);
      EXPECT_EQ(quest->CurrentPoints(), c.steps[i].points) << "after step " << i;
      EXPECT_EQ(completions, i + 1 == c.steps.size() ? 1 : 0) << "after step " << i;
    }
    EXPECT_TRUE(quest->IsCompleted());
    EXPECT_FLOAT_EQ(quest->Progress(), 1.0f);
    EXPECT_EQ(completedWith, quest.get());
    EXPECT_EQ(c.listeners(s), before) << "it let go of its event";

    quest->ResolveDependencies(s.Context());
    EXPECT_EQ(c.listeners(s), before) << "a complete quest takes no listener";
    for (const Step& step : c.steps) step.raise(s);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(quest->CurrentPoints(), c.steps.back().points);

    std::unique_ptr<Quest> unresolved = c.make();
    unresolved->ResolveDependencies(s.Context());
    unresolved->Unresolve();
    EXPECT_EQ(c.listeners(s), before);
    for (const Step& step : c.steps) step.raise(s);
    EXPECT_EQ(unresolved->CurrentPoints(), 0);
    unresolved->ResolveDependencies(s.Context());
    EXPECT_EQ(c.listeners(s), before + 1) << "resolved again, it listens again";
    unresolved.reset();
    EXPECT_EQ(c.listeners(s), before) << "a quest that goes takes its listener with it";
  }
}

// The 30-detail quest of the first chain, made when 28 details of its type are placed: the type is
// looked up by index in the model's template; each detail of that type sets the points to the type's
// count, others change nothing.
TEST(QuestKinds, BuildDetailsCountsItsTypesPlacedDetailsFromTheTemplatesIndex) {
  QuestScene s;
  s.Open();
  s.Start("M");
  s.SetCoins(1e9);
  s.Buy("D", 28);
  BuildDetailsQuest quest(BuildDetailsQuestData{3, 30}, 3, 2);
  EXPECT_EQ(quest.Description(), "Build 30 bricks for ") << "before the type is known";
  int completions = 0;
  quest.AddQuestComplete([&](Quest&) { ++completions; });
  quest.ResolveDependencies(s.Context());
  ASSERT_EQ(quest.detailStringId, "D");
  EXPECT_EQ(quest.Description(), "Build 30 bricks for D");
  EXPECT_EQ(quest.CurrentPoints(), 0) << "placed details count from the next one on";

  s.Buy("A", 2);
  EXPECT_EQ(quest.CurrentPoints(), 0);
  s.Buy("D");
  EXPECT_EQ(quest.CurrentPoints(), 29);
  EXPECT_EQ(completions, 0);
  s.Buy("D");
  EXPECT_EQ(quest.CurrentPoints(), 30);
  EXPECT_EQ(completions, 1);
}

// The look-up awaits the template; a quest unresolved while it waits never resumes it.
TEST(QuestKinds, BuildDetailsLookUpThatWaitsForTheTemplateNeverResumesOnceUnresolved) {
  QuestScene s;
  s.Open();
  s.Player().lastLevelId = "M";  // current, but its template is not loaded
  const std::size_t before = s.Game().BlockPlaced().Count();
  BuildDetailsQuest waiting(BuildDetailsQuestData{1, 5}, 1, 1);
  BuildDetailsQuest dropped(BuildDetailsQuestData{1, 5}, 1, 2);
  waiting.ResolveDependencies(s.Context());
  dropped.ResolveDependencies(s.Context());
  EXPECT_FALSE(waiting.detailStringId.has_value()) << "the template is still loading";
  dropped.Unresolve();

  s.RunUntilDone(s.Data().CurrentLevel()->GetModelView());
  s.Frame();
  EXPECT_EQ(waiting.detailStringId, "B");
  EXPECT_FALSE(dropped.detailStringId.has_value());
  EXPECT_EQ(s.Game().BlockPlaced().Count(), before + 1) << "only the quest still resolved listens";
}

// Data a quest cannot use: logged as an error, an empty text, no completion; never a crash or a throw at
// the reader.
TEST(QuestKinds, UnusableDataIsLoggedAndGivesEmptyTextsAndNoCompletion) {
  QuestScene s;
  s.Open();
  s.Start("M");
  platform::log::LogCapture log;
  const std::size_t blockListeners = s.Game().BlockPlaced().Count();
  for (const int index : {5, -1, INT_MAX}) {
    SCOPED_TRACE(index);
    BuildDetailsQuest quest(BuildDetailsQuestData{index, 30}, 3, 2);
    quest.ResolveDependencies(s.Context());
    EXPECT_FALSE(quest.detailStringId.has_value());
    EXPECT_EQ(s.Game().BlockPlaced().Count(), blockListeners) << "it never listens";
    EXPECT_EQ(quest.Description(), "Build 30 bricks for ");
  }
  EXPECT_TRUE(log.Contains("has no block type 5", platform::log::Level::Error));

  log.Clear();
  FinishModelQuest unnamed("Gone", 10, 4);
  unnamed.ResolveDependencies(s.Context());
  EXPECT_EQ(unnamed.Name(), "");
  EXPECT_EQ(unnamed.Description(), "");
  EXPECT_EQ(log.Count(platform::log::Level::Error), 1) << "logged once, however often it is read";
  int completions = 0;
  unnamed.AddQuestComplete([&](Quest&) { ++completions; });
  s.Game().ModelFinished.Raise();
  EXPECT_EQ(completions, 1) << "the missing text changes nothing else";

  log.Clear();
  AdsQuest noOffer(static_cast<Source>(9), 5, 3);
  noOffer.ResolveDependencies(s.Context());
  EXPECT_TRUE(log.Contains("none of the four", platform::log::Level::Error));
  EXPECT_EQ(noOffer.Name(), "");
  for (const Source source : {Source::TimeTravel, Source::FortuneWheel, Source::ParachuteGift, Source::X5})
    s.Claim(source);
  EXPECT_FALSE(noOffer.IsCompleted());

  log.Clear();
  BuildModelQuest neverResolved(BuildModelQuestData{0.5f}, "M", 5, 5);
  EXPECT_EQ(neverResolved.Description(), "");
  EXPECT_TRUE(log.Contains("not resolved", platform::log::Level::Error));
}

// Targets and points from a template or a damaged save at the edges: the progress stays finite, a cast
// never leaves the int range, negative saved points count from 0.
TEST(QuestKinds, EdgeTargetsAndPointsStayInRange) {
  QuestScene s;
  s.Open();
  s.Start("M");
  const struct {
    const char* what;
    std::function<std::unique_ptr<Quest>()> make;
    int target;
    float progress;
  } cases[] = {
      {"no blocks to place", [] { return std::make_unique<PlaceNBlocksQuest>(PlaceNBlocksQuestData{0}, 1, 1); }, 0,
       1.0f},
      {"a negative count", [] { return std::make_unique<PlaceNBlocksQuest>(PlaceNBlocksQuestData{-5}, 1, 1); }, -5,
       1.0f},
      {"a huge percent", [] { return std::make_unique<BuildModelQuest>(BuildModelQuestData{1e30f}, "M", 1, 1); },
       INT_MAX, 0.0f},
      {"a hugely negative percent",
       [] { return std::make_unique<BuildModelQuest>(BuildModelQuestData{-1e30f}, "M", 1, 1); }, INT_MIN, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto quest = c.make();
    EXPECT_EQ(quest->TargetPoints(), c.target);
    EXPECT_FLOAT_EQ(quest->Progress(), c.progress);
  }

  platform::log::LogCapture log;
  PlaceNBlocksQuest damaged(PlaceNBlocksQuestData{3}, 1, 1);
  damaged.SetCurrentPoints(-1000000);
  damaged.ResolveDependencies(s.Context());
  EXPECT_EQ(damaged.CurrentPoints(), 0);
  EXPECT_TRUE(log.Contains("taken back to 0", platform::log::Level::Warning));
  for (int i = 0; i < 3; ++i) Placed(s, "A", i + 1);
  EXPECT_TRUE(damaged.IsCompleted());
}

}  // namespace
