// The location screen's views as the templates build them, over the real progress service: the model
// button's state table and build fraction, a floor's open rule, where an unlock panel may show, the
// first scroll and the help box's fades.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gameplay/LocationSceneFixture.h"
#include "gameplay/location/ChooseModelButton.h"
#include "gameplay/location/FloorPrice.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollRect.h"

namespace {

using game::gameplay::ChooseModelButton;
using game::gameplay::FloorView;
using game::gameplay::ModelState;
using leveltest::LevelScene;
using locationtest::LocationScene;
using locationtest::Shelf;
using platform::engine::Color;

// Passed as the fixture's `before`, so the flag is set while the Game scene runs and the Ui scene
// has not started; the screen is then built with the choose-model tutorial already done.
void ChoseBefore(LevelScene& l) { l.Player().tutorialData.IsChooseModelTutorialDone = true; }

// A null widget reads as an empty string, so a missing text shows up as a failed comparison and
// not as a crash.
std::string Text(const platform::widgets::Text* text) {
  return text ? platform::widgets::StripRichText(text->GetText()) : "";
}

// One button goes through all the rows in turn, so a row also proves that parts left on by the row
// before it are switched off. For example, "finished" must clear the lock and shadow that "locked"
// has just shown.
TEST(ChooseModelButton, EachStateShowsItsParts) {
  struct Parts {
    // The rows below fill these flags by position. The locked row, for instance, sets boxModel,
    // lock, box, shadow and dimmed, so a new flag in the middle would shift every row.
    bool finish, boxModel, inProgress, lock, box, light, arrow, shadow, dimmed;
  };
  struct Case {
    const char* name;
    ModelState state;
    bool anotherInProgress;
    Parts parts;
  };
  const Case cases[] = {
      {"in progress", ModelState::InProgress, false, {false, true, true, false, true, true, false, true, false}},
      {"locked", ModelState::Locked, false, {false, true, false, true, true, false, false, true, true}},
      {"finished", ModelState::Finished, false, {true, false, false, false, false, false, false, false, false}},
      {"unlocked", ModelState::Unlocked, false, {false, true, false, false, true, true, true, true, false}},
      {"unlocked, another in progress",
       ModelState::Unlocked,
       true,
       {false, true, false, false, true, false, false, true, true}},
  };
  LocationScene s(Shelf(), ChoseBefore);
  ChooseModelButton& button = *s.View().FloorViews()[0]->ChooseModelButtons()[0];
  ASSERT_EQ(button.Id(), "A");
  for (const Case& c : cases) {
    s.level.Data().FindModelProgress("A")->state = c.state;
    // The last two rows give the button the same Unlocked state and differ only in C's record, so
    // the record has to be written before UpdateState runs. Writing Unlocked in the other rows
    // keeps an earlier InProgress from leaking into them.
    s.level.Data().FindModelProgress("C")->state = c.anotherInProgress ? ModelState::InProgress : ModelState::Unlocked;
    button.UpdateState(c.state);
    EXPECT_EQ(button.GetModelState(), c.state) << c.name;
    const Parts& p = c.parts;
    EXPECT_EQ(button.finishModelImage->IsEnabled(), p.finish) << c.name;
    EXPECT_EQ(button.boxModelImage->IsEnabled(), p.boxModel) << c.name;
    EXPECT_EQ(button.inProgressObject->ActiveSelf(), p.inProgress) << c.name;
    EXPECT_EQ(button.lockImageObject->ActiveSelf(), p.lock) << c.name;
    EXPECT_EQ(button.boxImageObject->ActiveSelf(), p.box) << c.name;
    EXPECT_EQ(button.lightImage->ActiveSelf(), p.light) << c.name;
    EXPECT_EQ(button.arrowImage->IsEnabled(), p.arrow) << c.name;
    EXPECT_EQ(button.shadowObject->ActiveSelf(), p.shadow) << c.name;
    // One colour is expected on both the model picture and the box. It is checked even where a
    // part is hidden: a finished model must go back to white after the dimmed locked row.
    const Color colour = p.dimmed ? button.lockColor : Color::White();
    EXPECT_EQ(button.boxModelImage->GetColor(), colour) << c.name;
    EXPECT_EQ(button.boxImage->GetColor(), colour) << c.name;
  }
}

// Rounding down keeps an unfinished model from reading 100%: 119 of 120 is 99.17% and shows "99%".
// The fill keeps the exact fraction, and 130 of 120 is held at 1.
TEST(ChooseModelButton, AModelInProgressShowsItsBuildFractionRoundedDown) {
  struct Case {
    int placed, all;
    const char* text;
    float fill;
  };
  for (const Case c : {Case{37, 120, "30%", 37.0f / 120.0f}, Case{0, 120, "0%", 0.0f}, Case{120, 120, "100%", 1.0f},
                       Case{119, 120, "99%", 119.0f / 120.0f}, Case{130, 120, "100%", 1.0f}}) {
    // Each case needs its own scene, because the record must be in place before the Ui scene
    // builds the button. No UpdateState call follows; the first drawing alone has to show the
    // fraction.
    LocationScene s(Shelf(), [c](LevelScene& l) {
      ChoseBefore(l);
      auto& a = *l.Data().FindModelProgress("A");
      a.state = ModelState::InProgress;
      game::gameplay::CurrentLevelBlockProgress block;
      block.SetId("T");
      // The placed count is capped here but not in currentLevelBlocksCount below. In the 130 of
      // 120 case the block record holds 120 and only the model's own count is too high.
      block.SetBlockIndexes({c.all, std::min(c.placed, c.all)});
      a.allLevelBlockProgress = std::deque<game::gameplay::CurrentLevelBlockProgress>{block};
      a.currentLevelBlocksCount = c.placed;
    });
    const ChooseModelButton& button = *s.View().FloorViews()[0]->ChooseModelButtons()[0];
    EXPECT_EQ(Text(button.progressText), c.text) << c.placed << " of " << c.all;
    EXPECT_NEAR(button.progressFillImage->FillAmount(), c.fill, 1e-4) << c.placed << " of " << c.all;
  }
}

// One Unlocked or InProgress model opens a floor whatever the others are, as {P, L, F} shows.
// Finished models alone open it only when all three are finished, so {F, L, L} stays closed.
TEST(FloorView, AFloorIsOpenWithAModelToPlayOrAllFinished) {
  struct Case {
    std::vector<ModelState> states;
    bool open;
  };
  const auto F = ModelState::Finished, L = ModelState::Locked, U = ModelState::Unlocked, P = ModelState::InProgress;
  const Case cases[] = {
      {{F, F, F}, true}, {{F, L, L}, false}, {{L, L, L}, false}, {{U, L, L}, true}, {{P, L, F}, true},
  };
  LocationScene s(Shelf(), ChoseBefore);
  FloorView& floor = *s.View().FloorViews()[1];
  for (const Case& c : cases) {
    // The states go straight to the buttons, and SetFloorState is called afterwards because the
    // floor's look depends on what its buttons hold at that moment.
    for (std::size_t i = 0; i < 3; ++i) floor.ChooseModelButtons()[i]->UpdateState(c.states[i]);
    floor.SetFloorState(true);
    EXPECT_EQ(floor.IsOpen(), c.open);
    EXPECT_EQ(floor.unlockPanel->ActiveSelf(), !c.open) << "a closed floor offered for sale shows its panel";
    EXPECT_EQ(floor.shelfImage->GetColor(), c.open ? Color::White() : floor.floorDarkColor);
    for (auto* button : floor.ChooseModelButtons()) EXPECT_EQ(button->modelName->GetGameObject().ActiveSelf(), c.open);
    // With false, the panel stays hidden on a closed floor too: being closed is not enough, the
    // floor must also be offered for sale.
    floor.SetFloorState(false);
    EXPECT_FALSE(floor.unlockPanel->ActiveSelf());
  }
}

// The panel belongs to floor current + 1, if that floor exists and is closed. With floor 1 current
// it is floor 2's; with floor 2 current there is no floor 3, so no panel shows.
TEST(LocationView, OnlyTheClosedFloorRightAboveTheCurrentOneShowsItsPanel) {
  struct Case {
    const char* name;
    std::vector<std::string> open;  // models Unlocked beyond floor 0's
    int current;                    // the progress service's current floor index
    std::vector<bool> panels;
  };
  const Case cases[] = {
      {"floor 0 current", {}, 0, {false, true, false}},
      {"floor 1 bought", {"D", "E", "F"}, 1, {false, false, true}},
      {"all open", {"D", "E", "F", "G", "H", "I"}, 2, {false, false, false}},
      {"no current floor", {}, -1, {false, false, false}},
  };
  for (const Case& c : cases) {
    LocationScene s(Shelf(), ChoseBefore);
    // These records change after the screen was built, so the views are out of date until
    // UpdateFloors draws them again below.
    for (const std::string& id : c.open) s.level.Data().FindModelProgress(id)->state = ModelState::Unlocked;
    // The index is handed to the view by hand, so it is first checked against what the service
    // works out from the same records. The -1 case skips this, as it only tests the view's
    // handling of the value.
    if (c.current >= 0) {
      EXPECT_EQ(s.level.Data().CurrentFloorIndex(), c.current) << c.name;
    }
    s.View().UpdateFloors(s.Player().allModelProgressData, false, false, c.current);
    for (std::size_t f = 0; f < 3; ++f)
      EXPECT_EQ(s.View().FloorViews()[f]->unlockPanel->ActiveSelf(), c.panels[f]) << c.name << ", floor " << f;
  }
}

TEST(LocationView, ShortFloorsAndModelsWithoutARecordAreDrawnFromTheCatalogue) {
  auto models = Shelf();
  // Index 5 is "F", so floor 1 keeps D and E while floor 2 still has three models.
  models.erase(models.begin() + 5);  // floor 1: D, E
  LocationScene s(models, [](LevelScene& l) {
    ChoseBefore(l);
    auto& records = l.Player().allModelProgressData;
    // B stays in the catalogue and loses only its saved record, before the Ui scene reads the
    // records to draw the buttons.
    std::erase_if(records, [](const auto& r) { return r.modelId == "B"; });
    l.Data().FindModelProgress("D")->state = ModelState::Finished;
    l.Data().FindModelProgress("E")->state = ModelState::Finished;
  });
  FloorView& floor1 = *s.View().FloorViews()[1];
  EXPECT_FALSE(floor1.ChooseModelButtons()[2]->GetGameObject().ActiveSelf()) << "a button beyond the floor's models";
  EXPECT_TRUE(floor1.IsOpen()) << "both of its models are finished";
  const ChooseModelButton& b = *s.View().FloorViews()[0]->ChooseModelButtons()[1];
  EXPECT_EQ(b.Id(), "B");
  EXPECT_EQ(b.GetModelState(), ModelState::Unlocked) << "its catalogue state";
  s.Tap(s.ModelPath(0, 1));  // a tap on it starts nothing
  // Half a second of frames runs before the check, so that a screen closing because of the tap
  // would have time to show.
  s.Run(0.5);
  EXPECT_TRUE(s.Shown());
}

TEST(LocationView, TheFirstShowScrollsToFloorZeroAndLaterOnesKeepTheScroll) {
  LocationScene s(Shelf());
  auto& scroll = *s.View().scrollRect;
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.0f, 1e-3) << "the bottom, where floor 0 is";
  // The top is the opposite end from the first show's position, so a second scroll to floor 0 on
  // reopening could not go unnoticed.
  scroll.SetVerticalNormalizedPosition(1.0f);
  s.Controller().CloseLocation();
  EXPECT_FALSE(s.Shown());
  s.Controller().OpenLocation();
  s.Run(0.1);
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-3) << "where the player left it";
}

TEST(LocationHelpBox, AHintReplacesTheLoadingBoxAndTheDotsKeepTheirPlace) {
  LocationScene s(Shelf(), ChoseBefore);
  auto& box = *s.View().locationHelpBox;
  s.View().ShopLoadingBox();
  s.Run(0.5);
  EXPECT_NEAR(s.HelpAlpha(), 1.0f, 1e-4);
  EXPECT_EQ(s.HelpText(), "Loading");
  EXPECT_TRUE(box.fadeImage->ActiveSelf());
  for (auto* dot : box.dots) EXPECT_TRUE(dot->GetGameObject().ActiveSelf());
  // The dots bounce once a second by bounceHeight and always come back to where they rest.
  auto lowAndHigh = [&](double seconds) {
    // Tracks the first dot's lowest and highest y over the given time in frames of 0.01 s, so one
    // second gives 100 samples, enough to cover a whole bounce.
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < static_cast<int>(seconds * 100); ++i) {
      s.level.Frame(0.01f);
      low = std::min(low, box.dots[0]->Position().y);
      high = std::max(high, box.dots[0]->Position().y);
    }
    return std::pair{low, high};
  };
  const auto first = lowAndHigh(1.0);
  // Two more seconds of bouncing pass between the measurements. If each bounce started from where
  // the last one ended, and not from the resting place, the error would add up and show in
  // `later`.
  lowAndHigh(2.0);
  const auto later = lowAndHigh(1.0);
  EXPECT_NEAR(first.second - first.first, box.bounceHeight, 0.5f);
  EXPECT_NEAR(later.first, first.first, 0.05f) << "no drift";
  EXPECT_NEAR(later.second, first.second, 0.05f);

  // The hint is asked for while the loading box is still up, and the checks up to the text run
  // before any frame, so the switch cannot wait for an animation.
  s.View().ShowHelpBox("Unlock the floor");
  EXPECT_FALSE(box.fadeImage->ActiveSelf()) << "at once";
  for (auto* dot : box.dots) EXPECT_FALSE(dot->GetGameObject().ActiveSelf());
  EXPECT_EQ(s.HelpText(), "Unlock the floor");
  s.Run(1.2);
  EXPECT_NEAR(s.HelpAlpha(), 1.0f, 1e-4) << "held";
  // This brings the total to 1.2 + 0.5 = 1.7 s, just past the end of the fade, while the check
  // before it falls inside the time the hint is held.
  s.Run(0.5);
  EXPECT_LT(s.HelpAlpha(), 0.01f) << "faded out 1.6 s after it was asked for";
}

// A price of 0 is a real price and differs from no price at all. The list has five entries, so
// index 5 is the first one past the end and -1 lies before the start.
TEST(FloorPrice, OnlyAFiniteNonNegativeEntryIsAPrice) {
  const std::vector<double> prices{0.0, 25.0, -1.0, std::nan(""), INFINITY};
  struct Case {
    int index;
    std::optional<double> price;
  };
  for (const Case c : {Case{0, 0.0}, Case{1, 25.0}, Case{2, std::nullopt}, Case{3, std::nullopt}, Case{4, std::nullopt},
                       Case{5, std::nullopt}, Case{-1, std::nullopt}})
    EXPECT_EQ(game::gameplay::FloorPrice(prices, c.index), c.price) << c.index;
}

}  // namespace
