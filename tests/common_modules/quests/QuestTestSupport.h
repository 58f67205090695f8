#pragma once
// Shared helpers of the quest module's tests: small settings records, a banner command that records
// what the counters ask for, and the whole "quests-demo" scene on a headless runtime (a project context
// with a save container in a temporary folder and the wallet), with UI automation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/BaseUserProfileModel.h"
#include "common/DataContainer.h"
#include "common/SaveTypes.h"
#include "common_modules/quests/AchievementsConfig.h"
#include "common_modules/quests/DailyQuestsConfig.h"
#include "common_modules/quests/QuestNotificationView.h"
#include "common_modules/quests/QuestsDemoScene.h"
#include "common_modules/quests/QuestsDemoStart.h"
#include "common_modules/quests/ShowNotificationCommand.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "platform/widgets/Automation.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Text.h"
#include "support/SceneWorld.h"
#include "support/TestEnvironment.h"

namespace queststest {

using namespace game::common_modules::quests;

// A task of `kind` with one stage per target, each paying `coins` coins (unless rewards are given).
inline TaskData Task(int id, EventType kind, std::vector<int> targets, std::vector<RewardData> rewards = {},
                     std::string description = "Do it {0} times") {
  TaskData task;
  task.Id = id;
  task.MetaData = {"Task " + std::to_string(id), std::move(description)};
  task.TriggerData = TriggerData{kind, false, std::nullopt};
  for (int target : targets) task.ConditionData.push_back({target});
  if (rewards.empty())
    for (std::size_t i = 0; i < targets.size(); ++i) rewards.push_back({"coins", 10 * static_cast<int>(i + 1)});
  task.RewardData = std::move(rewards);
  return task;
}

inline CategoryData Category(int size, std::vector<std::pair<int, TaskData>> weightedTasks) {
  CategoryData category;
  category.Size = size;
  for (auto& [weight, task] : weightedTasks) category.Items.push_back({weight, std::move(task)});
  return category;
}

// A banner command that only records the requests (the counters' side of the banner).
class RecordingNotifications : public ShowNotificationCommand {
 public:
  using ShowNotificationCommand::ShowNotificationCommand;
  struct Request {
    NotificationType type;
    int id;
    int stage;
    bool operator==(const Request&) const = default;
  };
  void ShowNotification(NotificationType type, const TaskData& cfg, int stage) override {
    requests.push_back({type, cfg.Id, stage});
  }
  std::vector<Request> requests;
};

// A world with one open scene, for classes that need a scene component.
using testsupport::SceneWorld;

// The save container and the wallet of a test, in a temporary folder.
struct Saves {
  Saves() {
    container.RegisterSaveable(std::make_unique<game::common::UserInventory>())
        .RegisterSaveable(std::make_unique<game::common::UserData>());
  }
  testsupport::TempDir dir;
  game::common::DataContainer container{dir.Path() / "Saves", game::common::SaveTypes()};
  game::common::BaseUserProfileModel profile{container};
};

// The "quests-demo" scene as the program runs it, headless on a 1080 x 1920 screen (canvas scale 1).
class QuestsDemo : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  // A fixed start of the wall clock (UTC), so that runs repeat.
  void SetUp() override {
    platform::core::SetClock(std::make_unique<platform::core::Clock>(
        platform::core::Clock::Mode::Simulated,
        platform::core::DateTime(2030, 6, 1, 12, 0, 0, 0, platform::core::DateTimeKind::Utc)));
    Start();
  }
  void TearDown() override { Stop(); }

  // Starts the project context and loads the scene; the saves folder stays between a Stop and a Start.
  void Start() {
    scheduler = std::make_unique<platform::tasks::ScopedScheduler>();
    world = std::make_unique<platform::engine::World>();
    runtime = std::make_unique<platform::engine::Runtime>(*world);
    events = std::make_unique<platform::widgets::EventSystem>(runtime.get());
    ui = std::make_unique<platform::widgets::Automation>(*runtime);
    world->GetInput().SetScreenSize(1080, 1920);
    project = std::make_unique<platform::di::Context>("Project");
    StartQuestsDemo(*world, *project, saves.Path() / "Saves");
    Frames(3);
  }
  // Ends the run like the program does: the scene goes, then the project context (which saves).
  void Stop() {
    if (!world) return;
    runtime->Shutdown();
    project->GetContainer().Resolve<game::common::DataContainer>().Save();
    project->End();
    ui.reset();
    events.reset();
    runtime.reset();
    world.reset();
    project.reset();
    scheduler.reset();
  }
  void Restart() {
    Stop();
    Start();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime->RunFrame(kFrame);
  }
  void Seconds(double s) { runtime->RunFor(s, kFrame); }
  // Moves the wall clock to a quarter second past a whole second, so a few frames stay in it.
  static void AlignWallClock() {
    constexpr std::int64_t kSecond = platform::core::kTicksPerSecond;
    const std::int64_t into = platform::core::GetClock().UtcNow().Ticks() % kSecond;
    platform::core::GetClock().JumpWall(static_cast<double>(kSecond - into) / kSecond + 0.25);
  }

  platform::di::Container& Scene() {
    platform::engine::Scene* scene = world->Scenes().GetSceneByName(kQuestsDemoScene);
    return world->Scenes().ContextOf(*scene)->GetContainer();
  }
  template <class T>
  T& Get() {
    return Scene().Resolve<T>();
  }
  game::common::DataContainer& Container() { return Scene().Resolve<game::common::DataContainer>(); }
  game::common::BaseUserProfileModel& Profile() { return Scene().Resolve<game::common::BaseUserProfileModel>(); }

  void Tap(const std::string& path) {
    const platform::widgets::AutomationResult result = ui->Tap(path);
    ASSERT_TRUE(result.ok) << path << ": " << result.error;
    ASSERT_TRUE(result.onTarget) << path << " is covered by " << result.hitPath;
  }
  std::string TextOf(const std::string& path) {
    platform::engine::GameObject* go = platform::widgets::Automation::Find(path);
    if (!go) return "<no " + path + ">";
    auto* text = go->GetComponent<platform::widgets::Text>();
    return text ? text->GetText() : "<no text at " + path + ">";
  }
  bool Shown(const std::string& path) {
    platform::engine::GameObject* go = platform::widgets::Automation::Find(path);
    return go && go->ActiveInHierarchy();
  }

  static constexpr const char* kDriver = "DriverCanvas/ExampleQuestContoller/";
  static constexpr const char* kAchievements = "Canvas/AchievementsWindow/Root/Panel/";
  static constexpr const char* kDaily = "Canvas/DailyQuestWindow/Root/Panel/";

 protected:
  testsupport::TempDir saves;
  std::unique_ptr<platform::tasks::ScopedScheduler> scheduler;
  std::unique_ptr<platform::engine::World> world;
  std::unique_ptr<platform::engine::Runtime> runtime;
  std::unique_ptr<platform::widgets::EventSystem> events;
  std::unique_ptr<platform::widgets::Automation> ui;
  std::unique_ptr<platform::di::Context> project;
};

}  // namespace queststest
