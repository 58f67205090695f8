/*
 * Takes one broadcaster instance through a scene load and a trip to the background and back,
 * collecting what its two events report in one shared log.
 */
#include <gtest/gtest.h>

#include "frame/MonoEventsBroadcaster.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/Template.h"

namespace {

using game::frame::MonoEventsBroadcaster;

class MonoEventsBroadcasterTest : public enginetest::EngineTest {};

TEST_F(MonoEventsBroadcasterTest, ReraisesFocusAndPauseAndOutlivesSceneChanges) {
  OpenScene("First");
  MonoEventsBroadcaster::RegisterTemplate();
  auto& broadcaster =
      platform::engine::GetTemplates().Find(MonoEventsBroadcaster::kResourcePath).Instantiate<MonoEventsBroadcaster>();
  enginetest::Log events;
  broadcaster.ApplicationFocus.Add([&](bool f) { events.push_back(f ? "focus:true" : "focus:false"); });
  broadcaster.ApplicationPause.Add([&](bool p) { events.push_back(p ? "pause:true" : "pause:false"); });

  EXPECT_TRUE(broadcaster.GetGameObject().IsPersistent());
  // The second scene is empty, so events raised after the load can only come from the instance
  // created before it.
  world.Scenes().Register("Second", [](platform::engine::SceneSetup&) {});
  world.Scenes().LoadScene("Second");
  Frame(2);

  auto& app = world.GetApplication();
  app.EnterBackground();
  app.ReturnToForeground();
  // The whole log is compared, so order and count both matter: pause precedes focus in each
  // direction.
  EXPECT_EQ(events, (enginetest::Log{"pause:true", "focus:false", "pause:false", "focus:true"}));
}

}  // namespace
