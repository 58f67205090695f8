#pragma once
// The location screen as the game builds it: the Game scene (LevelScene, with its tutorial) and the Ui
// scene over it, on a small catalogue of the test's own. `before` runs once the Game scene started and
// before the Ui scene does (saved states, tutorial flags, wallet, as a save would hold them).
//
//   LocationScene s(Shelf(), [](leveltest::LevelScene& l) { l.Player().isFirstStart = false; });
//   s.Tap(s.ModelPath(0, 1));               // the second model of floor 0, through UI automation
//   EXPECT_EQ(s.HelpText(), "Unlock the floor");
#include <functional>
#include <string>
#include <vector>

#include "common/CustomCurrencies.h"
#include "gameplay/LevelScene.h"
#include "gameplay/location/FloorView.h"
#include "gameplay/location/LocationController.h"
#include "gameplay/location/LocationHelpBox.h"
#include "gameplay/location/LocationView.h"
#include "platform/widgets/Automation.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/Text.h"

namespace locationtest {

using game::gameplay::ModelState;

// Three floors: A B C (open), D E F, G H I (closed), each model of one block type of 4 details.
inline std::vector<leveltest::FixtureModel> Shelf() {
  std::vector<leveltest::FixtureModel> models;
  const char* ids[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
  for (int i = 0; i < 9; ++i) models.push_back({ids[i], {{"T", 4}}, i / 3, i < 3 ? 3 : 1});
  return models;
}

class LocationScene {
 public:
  explicit LocationScene(std::vector<leveltest::FixtureModel> models,
                         const std::function<void(leveltest::LevelScene&)>& before = {},
                         leveltest::RemoteValues values = {})
      : level(std::move(models), values), ui(level.runtime) {
    level.Open();
    level.Bus().Subscribe<game::foundation::OnStartLoadingFinished>([this] { ++loadingFinished; });
    if (before) before(level);
    level.OpenUi();
  }

  game::gameplay::LocationController& Controller() {
    return level.UiContext().Resolve<game::gameplay::LocationController>();
  }
  game::gameplay::LocationView& View() { return level.UiContext().Resolve<game::gameplay::LocationView>(); }
  game::gameplay::PlayerData& Player() { return level.Player(); }
  ModelState State(const std::string& id) { return level.Data().FindModelProgress(id)->state; }

  // Floors are listed from the top of the shelf: floor f of n is the (n - 1 - f)-th "Floor".
  std::string FloorPath(int floor) const {
    return "Canvas/LocationScreen/Screen/Shelf/Viewport/Floors/Floor[" + std::to_string(floorCount - 1 - floor) + "]";
  }
  std::string ModelPath(int floor, int index) const {
    return FloorPath(floor) + "/Model[" + std::to_string(index) + "]";
  }
  std::string UnlockPath(int floor) const { return FloorPath(floor) + "/Unlock/Button"; }

  void Tap(const std::string& path) {
    const auto result = ui.Tap(path);
    ASSERT_TRUE(result.ok) << path << ": " << result.error;
    ASSERT_TRUE(result.onTarget) << path << " is covered by " << result.hitPath;
  }
  void Run(double seconds) { level.Run(seconds); }
  // Runs until the location's current tap is carried out (model loads read files on worker threads).
  void Settle() {
    for (int i = 0; i < 3000 && Controller().IsLoading(); ++i) {
      level.Frame();
      if (Controller().IsLoading()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(Controller().IsLoading()) << "the tap was not carried out";
    level.Run(0.5);
  }

  std::string HelpText() {
    auto* box = View().locationHelpBox;
    return box && box->boxText ? platform::widgets::StripRichText(box->boxText->GetText()) : "";
  }
  float HelpAlpha() {
    auto* box = View().locationHelpBox;
    return box && box->canvasGroup ? box->canvasGroup->Alpha() : -1.0f;
  }
  bool Shown() { return View().IsShown(); }
  double Rubies() const { return level.profile.GetCurrencyCount(game::common::CustomCurrencies::RUBY); }
  void SetRubies(double amount) {
    level.profile.ResetWallet(game::common::CustomCurrencies::RUBY);
    if (amount > 0) level.profile.TryUpdateWallet(game::common::CustomCurrencies::RUBY, amount);
  }

  leveltest::LevelScene level;
  platform::widgets::Automation ui;
  int loadingFinished = 0;
  int floorCount = 3;
};

}  // namespace locationtest
