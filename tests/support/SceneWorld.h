#pragma once
// An engine world with one open, empty scene ("Test"), its runtime and the task scheduler: for the
// tests of classes that need a scene to put their objects in. A fixture may derive from it (beside
// ::testing::Test) to have `world` and `runtime` as its own.
#include "platform/engine/Runtime.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"

namespace testsupport {

struct SceneWorld {
  // Loads the scene and runs its first frame.
  SceneWorld();

  platform::tasks::ScopedScheduler scheduler;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};
};

}  // namespace testsupport
