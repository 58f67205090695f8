/*
 * Chains the boot scenes one load at a time. BootLoading keeps the current load in operation_ and
 * its meaning in stage_, and the two change together: Initialize sets the first pair, and Tick
 * polls it and swaps in the next.
 */
#include "frame/BootFlow.h"

#include "frame/SceneType.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/engine/SceneManager.h"
#include "services/analytics/GameAnalytics.h"
#include "services/analytics/IAnalytics.h"

namespace game::frame {
namespace {

namespace engine = platform::engine;
namespace log = platform::log;

}  // namespace

void BootSplash::Initialize() { engine::GetSceneManager().LoadScene(SceneName(SceneType::Loading)); }

BootLoading::BootLoading(services::GameAnalytics& gameAnalytics, services::IAnalyticsService& analytics)
    : gameAnalytics_(gameAnalytics), analytics_(analytics) {}

void BootLoading::Initialize() {
  gameAnalytics_.TrackLoadingScreen();
  // Stands in for the consent check until it is there: the choice stored by the consent dialog, and
  // sharing when the dialog was never shown.
  const auto& preferences = platform::core::GetPreferences();
  // Dialog shown with a stored share value of 0 gives false; with 1 it gives true. If the dialog
  // value is not 1, the share value is not read.
  analytics_.ShareData(preferences.GetInt("DialogShown") != 1 ||
                       preferences.GetInt("ShareAnalyticsAndSupportData") == 1);
  gameAnalytics_.TrackInstall();
  stage_ = Stage::LoadingGame;
  operation_ = engine::GetSceneManager().LoadSceneAsync(SceneName(SceneType::Game), engine::LoadSceneMode::Additive);
}

void BootLoading::Tick() {
  // The pointer is null before Initialize, after a failure and once unloading starts, so Tick
  // idles then.
  if (!operation_ || !operation_->IsDone()) return;
  if (operation_->Failed()) {
    log::Error("Boot: the scene \"{}\" could not be loaded; the game does not start",
               SceneName(stage_ == Stage::LoadingGame ? SceneType::Game : SceneType::Ui));
    // Set after the log line, which reads stage_ to name the scene that failed.
    stage_ = Stage::Stopped;
    operation_.reset();
    return;
  }
  auto& scenes = engine::GetSceneManager();
  if (stage_ == Stage::LoadingGame) {
    stage_ = Stage::LoadingUi;
    operation_ = scenes.LoadSceneAsync(SceneName(SceneType::Ui), engine::LoadSceneMode::Additive);
  } else if (stage_ == Stage::LoadingUi) {
    stage_ = Stage::Unloading;
    operation_.reset();
    scenes.UnloadSceneAsync(SceneName(SceneType::Loading));
  }
}

}  // namespace game::frame
