#pragma once
// The quests demo's scene as the program runs it: the project context (the player's profile over a save
// container in `saves`) started, then the scene loaded; the caller runs its first frames. Header only,
// with no test framework in it, so that a benchmark may use it too.
#include <filesystem>
#include <memory>

#include "common_modules/quests/QuestsDemoScene.h"
#include "platform/di/Context.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "support/ProfileProjectInstaller.h"

namespace queststest {

inline void StartQuestsDemo(platform::engine::World& world, platform::di::Context& project,
                            const std::filesystem::path& saves) {
  namespace quests = game::common_modules::quests;
  project.AddInstaller(std::make_unique<testsupport::ProfileProjectInstaller>(saves));
  world.Scenes().StartProjectContext(project);
  world.Scenes().Register(quests::kQuestsDemoScene, quests::BuildQuestsDemoScene);
  world.Scenes().LoadScene(quests::kQuestsDemoScene);
}

}  // namespace queststest
