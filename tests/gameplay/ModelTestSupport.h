#pragma once
// Shared set-up of the model tests: a world with its frame driver and scheduler, a scene to put
// objects in, a temporary content folder the template loader reads, and small model files written
// into it.
#include <gtest/gtest.h>
#include <spdlog/fmt/fmt.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "gameplay/ModelTemplateLoader.h"
#include "platform/core/DataFolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "support/TestEnvironment.h"

namespace modeltest {

struct StageSpec {
  std::string requiredBlock;
  int requiredCount = 0;
  int totalAvailable = 0;
};

struct BlockSpec {
  BlockSpec(std::string id_, int details_ = 1, std::string color_ = "#FF0000",
            std::vector<std::pair<int, int>> merges_ = {}, std::vector<StageSpec> stages_ = {})
      : id(std::move(id_)),
        details(details_),
        color(std::move(color_)),
        merges(std::move(merges_)),
        stages(std::move(stages_)) {}
  std::string id;
  int details;
  std::string color;
  std::vector<std::pair<int, int>> merges;
  std::vector<StageSpec> stages;
};

// A model file whose block type i lays its details along x in row y = i. All block types share one
// triangle shape.
inline std::string ModelJson(const std::string& id, const std::vector<BlockSpec>& blocks) {
  std::string out = fmt::format(
      R"({{"format": 1, "id": "{}", "detailSize": 1, "origin": [0, 0, 0],
  "shapes": [{{"name": "Tri", "positions": [0, 0, 0, 1, 0, 0, 0, 1, 0], "normals": [0, 0, -1, 0, 0, -1, 0, 0, -1],
              "triangles": [0, 1, 2]}}],
  "blocks": [)",
      id);
  for (std::size_t b = 0; b < blocks.size(); ++b) {
    const BlockSpec& block = blocks[b];
    std::string details, merges, stages;
    for (int k = 0; k < block.details; ++k) details += fmt::format("{}[{}, {}, 0]", k ? ", " : "", k, b);
    for (std::size_t m = 0; m < block.merges.size(); ++m)
      merges += fmt::format(R"({}{{"start": {}, "finish": {}}})", m ? ", " : "", block.merges[m].first,
                            block.merges[m].second);
    for (std::size_t s = 0; s < block.stages.size(); ++s)
      stages +=
          fmt::format(R"({}{{"requiredBlock": "{}", "requiredCount": {}, "totalAvailable": {}}})", s ? ", " : "",
                      block.stages[s].requiredBlock, block.stages[s].requiredCount, block.stages[s].totalAvailable);
    out += fmt::format(
        R"({}{{"id": "{}", "color": "{}", "shape": 0, "viewSprite": "models/{}", "details": [{}], "stages": [{}],
   "merges": [{}]}})",
        b ? ", " : "", block.id, block.color, block.id, details, stages, merges);
  }
  return out + "]}";
}

class ModelWorldTest : public ::testing::Test {
 protected:
  testsupport::TempDir content;
  platform::tasks::ScopedScheduler scheduler;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};

  void SetUp() override {
    game::gameplay::ModelTemplateLoader::Current().SetContentRoot(content.Path());
    world.Scenes().Register("Test", [](platform::engine::SceneSetup&) {});
    world.Scenes().LoadSceneAsync("Test", platform::engine::LoadSceneMode::Additive);
    runtime.RunFrame();
  }

  game::gameplay::ModelTemplateLoader& Loader() { return game::gameplay::ModelTemplateLoader::Current(); }

  void WriteModel(const std::string& address, const std::string& text) {
    ASSERT_TRUE(platform::core::WriteTextFile(content.Path() / address, text));
  }

  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) runtime.RunFrame();
  }

  // Runs frames until the task is done; answers how many frames it took. File reads run on worker
  // threads, so a frame that finds the task pending gives them a moment; a task still pending after
  // 2000 frames fails the test instead of hanging it.
  template <class T>
  int RunUntilDone(const platform::tasks::Task<T>& task, int limit = 2000) {
    int frames = 0;
    while (!task.IsCompleted() && frames < limit) {
      Frame();
      ++frames;
      if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(task.IsCompleted()) << "the task did not finish within " << limit << " frames";
    return frames;
  }
};

}  // namespace modeltest
