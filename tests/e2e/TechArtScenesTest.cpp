// Every tech-art demo scene starts with --scene in the real program, headless, runs and ends cleanly.
#include <gtest/gtest.h>

#include "app/Program.h"
#include "app/SceneCatalog.h"
#include "platform/core/Log.h"
#include "support/TestEnvironment.h"
#include "techart/demo/TechArtDemoScenes.h"

namespace {

// Supplies the parameter list, so a scene added to DemoScenes() gets a test without a change here.
std::vector<std::string> TechArtScenes() {
  std::vector<std::string> names;
  for (const auto& scene : game::techart::demo::DemoScenes()) names.push_back(scene.name);
  return names;
}

class TechArtScenesTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TechArtScenesTest, StartsWithSceneAndRunsWithoutErrors) {
  testsupport::TempDir dir;
  app::Options options;
  options.headless = true;
  options.dataDir = (dir.Path() / "data").string();
  options.seconds = 3.0;
  options.scene = GetParam();
  const app::SceneCatalog catalog = app::GameCatalog();
  // Stops before the run if the name is not a demo scene of the catalog passed to RunProgram.
  ASSERT_TRUE(catalog.HasDemoScene(GetParam()));
  // Must exist before RunProgram so that errors logged while the scene starts are counted too.
  platform::log::LogCapture log;
  const app::RunResult result = app::RunProgram(options, catalog);
  EXPECT_EQ(result.exitCode, 0) << result.error;
  EXPECT_EQ(log.Count(platform::log::Level::Error), 0);
  // The count alone does not say what went wrong, so the text of each error becomes a failure.
  for (const auto& entry : log.Entries())
    if (entry.level == platform::log::Level::Error) ADD_FAILURE() << entry.text;
}

INSTANTIATE_TEST_SUITE_P(TechArt, TechArtScenesTest, ::testing::ValuesIn(TechArtScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // gtest accepts only letters, digits and underscores here and needs
                           // unique names, so two scenes differing only in '-' and '_' would
                           // clash.
                           std::string name = info.param;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
