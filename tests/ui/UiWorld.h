#pragma once
// The game's Game and Ui scenes as the game builds them (frame::BuildGameScene, frame::BuildUiScene with
// the HUD, the window system and the play screen) over the project context as the frame composes it
// (frametest::FrameWorld: simulated SDKs, a temporary data folder, the tests' clock), with the sounds
// of the content folder and an event system for taps.
//
//   uitest::UiWorld u;
//   u.Views().appViews.push_back("TestPopup");   // extra window templates, before Open
//   u.Open();                                    // Game, then Ui (the play screen opens)
//   u.Get<game::ui::WindowsController>().ShowModalWindow<TestPopup>();
//   u.StartModel("House");                       // as the model selection does: loaded, in progress
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "frame/FrameWorld.h"
#include "frame/GameScenes.h"
#include "frame/SettingsAsset.h"
#include "gameplay/DataController.h"
#include "gameplay/buildbutton/ButtonView.h"
#include "gameplay/data/ModelProgressData.h"
#include "gameplay/level/GameController.h"
#include "gameplay/location/LocationController.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Automation.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Text.h"
#include "services/analytics/IAnalytics.h"
#include "services/audio/AudioSetup.h"
#include "services/audio/SoundLibrary.h"
#include "support/TestEnvironment.h"
#include "ui/gamescreen/GameScreenWindowController.h"
#include "ui/windows/WindowsController.h"
#include "ui/windows/WindowsViewContainer.h"

namespace uitest {

class UiWorld {
 public:
  UiWorld() {
    game::services::SoundLibrary::RegisterSoundClips(w.world.GetResources(), testsupport::ContentDir());
    game::services::AudioSetup::RegisterSoundSourceTemplate();
    w.world.Scenes().Register("Game", game::frame::BuildGameScene);
    w.world.Scenes().Register("Ui", game::frame::BuildUiScene, {.parentScene = "Game"});
  }

  // The views asset the Ui scene's window system reads (add test templates before Open).
  game::ui::WindowsViewContainer& Views() {
    return game::frame::LoadSettingsAsset<game::ui::WindowsViewContainer>(game::ui::WindowsViewContainer::kResourceName,
                                                                          game::ui::WindowsViewContainer::kContentPath);
  }

  void Open() {
    w.Start();
    // The player's consent as a confirmed first-run dialog leaves it: analytics send.
    w.Project().Resolve<game::services::IAnalyticsService>().ShareData(true);
    w.world.Scenes().LoadSceneAsync("Game", platform::engine::LoadSceneMode::Additive);
    w.Frames(0.05);
    w.world.Scenes().LoadSceneAsync("Ui", platform::engine::LoadSceneMode::Additive);
    w.Frames(0.05);
    ASSERT_NE(w.SceneContext("Ui"), nullptr) << "the Ui scene did not start";
  }

  platform::di::Container& Ui() { return w.SceneContext("Ui")->GetContainer(); }
  template <class T>
  T& Get() {
    return Ui().Resolve<T>();
  }
  void Frames(double seconds) { w.Frames(seconds); }

  // Starts a model as the model selection does (the level flow loads it on workers, in real time;
  // once started it is in progress, and the location screen closes), then lets the screen settle.
  void StartModel(const std::string& id) {
    auto task = Get<game::gameplay::GameController>().StartLevel(id, false);
    for (int i = 0; i < 3000 && !task.IsCompleted(); ++i) {
      w.Frames(1.0 / 60.0);
      if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(task.IsCompletedSuccessfully()) << "StartLevel(" << id << ") did not finish";
    auto& data = Get<game::gameplay::DataController>();
    if (data.CurrentModelProgress().state != game::gameplay::ModelState::Finished)
      data.CurrentModelProgress().state = game::gameplay::ModelState::InProgress;
    Get<game::gameplay::LocationController>().CloseLocation();
    w.Frames(0.25);
  }

  game::ui::GameScreenWindowController& Screen() {
    return *Get<game::ui::WindowsController>().Find<game::ui::GameScreenWindowController>();
  }
  game::ui::GameScreenWindowView& ScreenView() { return Screen().WindowView(); }
  // The shown build buttons, in the row's order.
  std::vector<game::gameplay::ButtonView*> Row() {
    std::vector<game::gameplay::ButtonView*> row;
    platform::engine::GameObject* content = At("Canvas/Views/GameScreenWindow/List/Viewport/Content");
    if (!content) return row;
    for (platform::engine::Transform* child : content->GetTransform().Children())
      if (auto* button = child->GetGameObject().GetComponent<game::gameplay::ButtonView>();
          button && child->GetGameObject().ActiveSelf())
        row.push_back(button);
    return row;
  }

  // The object at a UI path (Automation::Find, inactive ones too), or null.
  static platform::engine::GameObject* At(const std::string& path) { return platform::widgets::Automation::Find(path); }
  static std::string TextAt(const std::string& path) {
    platform::engine::GameObject* found = At(path);
    auto* text = found ? found->GetComponent<platform::widgets::Text>() : nullptr;
    return text ? text->GetText() : std::string("<no text at " + path + ">");
  }
  static bool ActiveAt(const std::string& path) {
    platform::engine::GameObject* found = platform::widgets::Automation::Find(path);
    return found && found->ActiveInHierarchy();
  }
  platform::widgets::AutomationResult Tap(const std::string& path) {
    return platform::widgets::Automation(w.runtime).Tap(path);
  }

  frametest::FrameWorld w;
  platform::widgets::EventSystem events{&w.runtime};
};

}  // namespace uitest
