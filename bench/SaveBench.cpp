// Cost of DataContainer::Save() for a full set of records of realistic size: the wallet, the profile,
// the analytics record and a player record with 10 models of 10 block types each, a bonus queue and a
// quest chain. Serialization alone (what the game pays on the main thread before any disk work) and a
// whole save with its atomic writes (temporary file, fsync, rename, fsync of the folder; on the
// container's writer thread, waited for), reported apart. The files go to a folder under the working
// directory (set MORVELL_BENCH_DIR to choose another disk); fsync costs depend on it.
//
// BM_Frame is what the main thread pays for one frame of a small headless world (1,000 objects, a
// tenth of them turning), ordinary (argument 0) or with an autosave in it (argument 1), as the
// progress service saves every 30 s and at every focus loss: the hitch a player sees.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/Currencies.h"
#include "common/CustomCurrencies.h"
#include "common/DataContainer.h"
#include "common/SaveTypes.h"
#include "common/UserData.h"
#include "common/UserInventory.h"
#include "gameplay/data/PlayerData.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/json/Serializer.h"
#include "platform/tasks/Scheduler.h"
#include "quests/BuildDetailsQuest.h"
#include "services/analytics/AnalyticsData.h"

namespace fs = std::filesystem;
using namespace game::gameplay;

namespace {

void Fill(PlayerData& p) {
  for (int m = 0; m < 10; ++m) {
    ModelProgressData& model = p.allModelProgressData.emplace_back();
    model.modelId = "model_" + std::to_string(m);
    model.state = m < 4 ? ModelState::Finished : (m == 4 ? ModelState::InProgress : ModelState::Locked);
    model.isStartLevelTrack = m <= 4;
    model.lastPercentTrack = m <= 4 ? 0.5f : 0.0f;
    model.currentLevelBlocksCount = 40 * m;
    auto& blocks = model.allLevelBlockProgress.emplace();
    for (int b = 0; b < 10; ++b) {
      CurrentLevelBlockProgress& block = blocks.emplace_back();
      block.SetId("model_" + std::to_string(m) + "_block_" + std::to_string(b));
      block.isUnlockStageTrack = true;
      block.isFinishStageTrack = m < 4;
      block.SetBlockIndexes({60 + 7 * b, m < 4 ? 60 + 7 * b : 3 * b});
    }
  }
  for (int i = 0; i < 4; ++i) p.economyData.AddNewBonusDataInOrder(i % 2 ? 2 : 5, 120.5 * (i + 1));
  for (int i = 0; i < 4; ++i) {
    auto quest =
        std::make_unique<game::quests::BuildDetailsQuest>(game::quests::BuildDetailsQuestData{i, 30}, 25, 4 - i);
    quest->detailStringId = "model_4_block_" + std::to_string(i);
    p.questsData.currentQuests->push_back(std::move(quest));
  }
  auto done = std::make_unique<game::quests::BuildDetailsQuest>(game::quests::BuildDetailsQuestData{5, 30}, 50, 6);
  done->SetCurrentPoints(30);
  p.questsData.completedQuests->push_back(std::move(done));
  p.lastLevelId = "model_4";
  p.level = 5;
  p.isFirstStart = false;
}

struct Fixture {
  fs::path folder;
  std::unique_ptr<game::common::DataContainer> container;

  Fixture() {
    platform::log::SetConsoleEnabled(false);
    const char* base = std::getenv("MORVELL_BENCH_DIR");
    folder = fs::path(base ? base : fs::current_path()) / ("save-bench-" + std::to_string(::getpid()));
    container = std::make_unique<game::common::DataContainer>(folder / "Saves", game::common::SaveTypes());
    container->RegisterSaveable(std::make_unique<game::common::UserInventory>())
        .RegisterSaveable(std::make_unique<game::common::UserData>())
        .RegisterSaveable(std::make_unique<game::services::AnalyticsData>())
        .RegisterSaveable(std::make_unique<PlayerData>());
    auto& inventory = container->GetData<game::common::UserInventory>();
    (void)inventory.TryUpdateItem(game::common::Currencies::COINS, 123456789.25);
    (void)inventory.TryUpdateItem(game::common::CustomCurrencies::RUBY, 340);
    Fill(container->GetData<PlayerData>());
  }
  ~Fixture() {
    container.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  std::size_t SerializeAll() const {
    const auto& types = game::common::SaveTypes();
    return container->GetData<game::common::UserInventory>().SerializeData(types).size() +
           container->GetData<game::common::UserData>().SerializeData(types).size() +
           container->GetData<game::services::AnalyticsData>().SerializeData(types).size() +
           container->GetData<PlayerData>().SerializeData(types).size();
  }
};

void BM_SerializeAllRecords(benchmark::State& state) {
  Fixture f;
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = f.SerializeAll();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SerializeAllRecords)->Unit(benchmark::kMicrosecond);

// The whole save, until the writer has every file on disk.
void BM_SaveWithFsync(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    f.container->Save();
    f.container->WaitForWrites();
  }
  state.counters["files"] = 4;
}
BENCHMARK(BM_SaveWithFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

class Spinner : public platform::engine::Component {
 protected:
  void Update() override {
    GetTransform().Rotate(platform::engine::math::kUp, 30.0f * platform::core::GetClock().DeltaTime());
  }
};

void BM_Frame(benchmark::State& state) {
  const bool autosave = state.range(0) != 0;
  platform::core::SetClock(std::make_unique<platform::core::Clock>(platform::core::Clock::Mode::Simulated));
  platform::tasks::ScopedScheduler scheduler;
  Fixture f;
  {
    namespace engine = platform::engine;
    engine::World world;
    engine::Runtime runtime(world);
    world.Scenes().Register("Bench", [](engine::SceneSetup&) {
      for (int i = 0; i < 1000; ++i) {
        engine::GameObject& go = engine::GameObject::Create("Detail");
        if (i % 10 == 0) go.AddComponent<Spinner>();
      }
    });
    world.Scenes().LoadSceneAsync("Bench", engine::LoadSceneMode::Additive);
    for (int i = 0; i < 3; ++i) runtime.RunFrame();
    const std::uint64_t hook = runtime.AddHook(platform::engine::FramePhase::Late, [&] {
      if (autosave) f.container->Save();
    });
    for (auto _ : state) runtime.RunFrame();
    runtime.RemoveHook(hook);
    runtime.Shutdown();
  }
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
