// The quest module's costs: the weighted draw of a daily period, one logged event (an achievement and
// the daily tasks of its kind counted), and opening the achievements window of the demo scene with its
// rows taken from the pool and returned.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "common/BaseUserProfileModel.h"
#include "common/DataContainer.h"
#include "common/SaveTypes.h"
#include "common_modules/quests/AchievementDataProvider.h"
#include "common_modules/quests/AchievementsWindow.h"
#include "common_modules/quests/DailyQuestsDataProvider.h"
#include "common_modules/quests/DailyTaskDataProvider.h"
#include "common_modules/quests/EventsLogger.h"
#include "common_modules/quests/ProgressCounters.h"
#include "common_modules/quests/QuestNotificationView.h"
#include "common_modules/quests/QuestSaveData.h"
#include "common_modules/quests/QuestServices.h"
#include "common_modules/quests/QuestsDemoScene.h"
#include "common_modules/quests/QuestsDemoStart.h"
#include "common_modules/quests/ShowNotificationCommand.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "platform/widgets/EventSystem.h"

namespace {

using namespace game::common_modules::quests;

// Builds a task with one condition, reaching `target`, and a reward of 10 coins. The event kind in
// its trigger is what ties it to the events a benchmark logs.
TaskData Task(int id, EventType kind, int target) {
  TaskData task;
  task.Id = id;
  task.MetaData = {"Task", "Do it {0} times"};
  task.TriggerData = TriggerData{kind, false, std::nullopt};
  task.ConditionData = {{target}};
  task.RewardData = {{"coins", 10}};
  return task;
}

// Two categories of ten weighted tasks, drawing three of each.
DailyQuestsConfig TwoCategories() {
  DailyQuestsConfig config;
  config.RefreshInterval = 86400;
  // Ids are 100 to 109 in the first category and 200 to 209 in the second, so they stay unique
  // across the config; more than 100 items in a category would make them collide. The weights 1 +
  // (i * 7) % 5 run 1, 3, 5, 2, 4 and then repeat, so each category sums to 30 with uneven
  // chances.
  for (int c = 0; c < 2; ++c) {
    CategoryData category;
    category.Size = 3;
    for (int i = 0; i < 10; ++i)
      category.Items.push_back({1 + (i * 7) % 5, Task(100 * (c + 1) + i, EventType::TestType, 5)});
    config.Categories.push_back(category);
  }
  config.ExtraReward = {{"coins", 100}};
  return config;
}

// Clears what an earlier run left and returns the path without creating the folder. Each benchmark
// passes its own name, so one doesn't delete the other's files.
std::filesystem::path BenchFolder(const char* name) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / (std::string("morvell-bench-") + name);
  std::filesystem::remove_all(folder);
  return folder;
}

void BM_DailyDraw(benchmark::State& state) {
  // A fixed seed, set before anything is drawn, makes the sequence of draws repeatable from run to
  // run.
  platform::core::SetRandom(std::make_unique<platform::core::Random>(7));
  const DailyQuestsConfig config = TwoCategories();
  const DailyTaskDataProvider draw(config);
  for (auto _ : state) benchmark::DoNotOptimize(draw.GetTasks({}));
}
BENCHMARK(BM_DailyDraw);

void BM_LogEvent(benchmark::State& state) {
  platform::log::SetConsoleEnabled(false);
  platform::tasks::ScopedScheduler scheduler;
  platform::engine::World world;
  const std::filesystem::path folder = BenchFolder("log-event");
  game::common::DataContainer container(folder, game::common::SaveTypes());
  // Both records must be registered before the loop below fetches DailyQuestData from the
  // container.
  container.RegisterSaveable(std::make_unique<AchievementsData>()).RegisterSaveable(std::make_unique<DailyQuestData>());
  AchievementsConfig achievements;
  // The target is far beyond what the loop will log, so the achievement stays unfinished and its
  // share of the cost stays the same.
  achievements.TasksData = {Task(1, EventType::TestType, 1'000'000'000)};
  DailyQuestsConfig daily = TwoCategories();
  // Activates all 2 x 10 = 20 tasks with fresh progress, not the 3 + 3 a draw would pick. All of
  // them listen for TestType, so each logged event concerns all 20, which is the number reported
  // below. That counter is a literal and must follow any change to TwoCategories.
  for (const auto& category : daily.Categories)
    for (const auto& item : category.Items)
      container.GetData<DailyQuestData>().ActiveQuests.emplace_back(item.TaskData.Id, QuestData{});
  // The objects are wired by hand from the bottom up: banner, notification command, data
  // providers, counters, logger. The world has to exist first because the banner is a game object.
  auto& view = platform::engine::GameObject::Create("Banner").AddComponent<QuestNotificationView>();
  ShowNotificationCommand notifications(view);
  AchievementDataProvider achievementData(container);
  DailyQuestsDataProvider dailyData(container, daily);
  AchievementProgressCounter achievementCounter(notifications, achievementData);
  DailyQuestProgressCounter dailyCounter(notifications, dailyData);
  EventsLogger logger(dailyCounter, achievementCounter, achievements, daily);
  for (auto _ : state) logger.LogEvent(EventType::TestType);
  state.counters["daily tasks"] = 20;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LogEvent);

// ShowWithData of the demo's achievements (rows from the pool, scrolled into place) and the rows back.
void BM_OpenAchievementsWindow(benchmark::State& state) {
  platform::log::SetConsoleEnabled(false);
  platform::core::SetClock(std::make_unique<platform::core::Clock>(platform::core::Clock::Mode::Simulated));
  const std::filesystem::path folder = BenchFolder("achievements-window");
  {
    // The inner block ends the lifetime of the scene, runtime and scheduler before the save folder
    // is deleted, so nothing of the demo is still alive when its files go.
    platform::tasks::ScopedScheduler scheduler;
    platform::engine::World world;
    platform::engine::Runtime runtime(world);
    platform::widgets::EventSystem events(&runtime);
    world.GetInput().SetScreenSize(1080, 1920);
    platform::di::Context project("Project");
    queststest::StartQuestsDemo(world, project, folder);
    // Gives the demo scene a few frames to load and start. The lookup below dereferences the scene
    // by name without a check, so it must be present by then.
    for (int i = 0; i < 3; ++i) runtime.RunFrame();
    auto& scene = world.Scenes().ContextOf(*world.Scenes().GetSceneByName(kQuestsDemoScene))->GetContainer();
    auto& window = scene.Resolve<AchievementsWindow>();
    // A reference into the scene's container, so it may only be used before the shutdown below;
    // the row counter is read from it in time.
    const auto& tasks = scene.Resolve<AchievementsConfig>().TasksData;
    for (auto _ : state) window.ShowWithData(tasks);  // an open window returns its rows first
    state.counters["rows"] = static_cast<double>(tasks.size());
    // The runtime stops first, then the project context ends, both while the world still exists.
    runtime.Shutdown();
    project.End();
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OpenAchievementsWindow);

}  // namespace
