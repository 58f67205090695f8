#pragma once
// The game's project context as the frame composes it (frame::ProjectInstallers, in their order), on
// simulated SDKs, in a temporary data folder, on the tests' manual clock: the machine of the frame's
// tests. Register scenes and add installers (Add) before Start(); Frames advances game time.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "frame/ProjectSdks.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Preferences.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/sdk/ads/AdsSdk.h"
#include "platform/sdk/analytics/AnalyticsSdks.h"
#include "platform/sdk/backend/BackendSdk.h"
#include "platform/sdk/haptics/Haptics.h"
#include "platform/sdk/notifications/LocalNotifications.h"
#include "platform/sdk/review/StoreReview.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "support/ConsentSeed.h"
#include "support/GameProject.h"
#include "support/TestEnvironment.h"

namespace frametest {

inline platform::sdk::BackendSdkSettings NeverReady() {
  platform::sdk::BackendSdkSettings settings;
  settings.readinessDelay = std::chrono::hours(1);  // no fetch starts during a test
  return settings;
}

// The data folder and preferences come first: the SDKs and the project read them when they are made.
// The player confirmed the consent dialog on an earlier launch, so the loading does not wait at it.
struct DataFolder {
  testsupport::TempDataFolder dir;
  DataFolder() {
    testsupport::SeedConfirmedConsent(dir.Path());
    platform::core::SetPreferences(std::make_unique<platform::core::Preferences>(dir.Path() / "preferences.json"));
  }
};

class FrameWorld {
 public:
  FrameWorld() { platform::tween::Install(runtime); }
  ~FrameWorld() {
    world.Scenes().UnloadAll();
    project.End();
  }

  void Add(std::unique_ptr<platform::di::Installer> installer) { extra_.push_back(std::move(installer)); }

  void Start() {
    testsupport::AddGameProjectInstallers(
        project, game::frame::ProjectSdks{backend, analytics, haptics, ads, notifications, review});
    for (auto& installer : extra_) project.AddInstaller(std::move(installer));
    world.Scenes().StartProjectContext(project);
  }

  platform::di::Container& Project() { return project.GetContainer(); }
  // The context of a loaded scene; null when it is not loaded.
  platform::di::Context* SceneContext(std::string_view name) {
    platform::engine::Scene* scene = world.Scenes().GetSceneByName(name);
    return scene ? world.Scenes().ContextOf(*scene) : nullptr;
  }
  void Frames(double seconds, float dt = 1.0f / 60.0f) { runtime.RunFor(seconds, dt); }

  DataFolder data;
  platform::tasks::ScopedScheduler scheduler;
  platform::tween::ScopedTweenManager tweens;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
  platform::sdk::BackendSdk backend{NeverReady()};
  platform::sdk::AnalyticsSdks analytics{platform::sdk::AnalyticsSdkSettings{{}, false, {}}};
  platform::sdk::Haptics haptics;
  platform::sdk::AdsSdk ads;
  platform::sdk::LocalNotifications notifications;
  platform::sdk::StoreReview review;
  platform::di::Context project{"Project"};

 private:
  std::vector<std::unique_ptr<platform::di::Installer>> extra_;
};

}  // namespace frametest
