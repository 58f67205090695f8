/*
 * Pins down when component callbacks run, using probes that write their name and the callback into
 * a shared log. Frames are stepped by hand, so each expected list shows what a single frame, an
 * activation change or an application event adds. The cases cover late additions, disabled
 * components, pause and focus changes, and shutdown.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Clock.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"

namespace enginetest {
namespace {

class ComponentTest : public EngineTest {};

TEST_F(ComponentTest, CallbacksFollowTheLifeOfTheComponent) {
  OpenScene();
  GameObject& go = GameObject::Create("Go");
  go.AddComponent<Probe>(log, "A");
  EXPECT_EQ(log, (Log{"A:Awake", "A:OnEnable"}));  // at once: the object is active
  Frame();
  EXPECT_EQ(log, (Log{"A:Awake", "A:OnEnable", "A:Start", "A:Update", "A:LateUpdate"}));
  log.clear();
  Frame();
  EXPECT_EQ(log, (Log{"A:Update", "A:LateUpdate"}));
  log.clear();
  go.SetActive(false);
  Frame();  // no updates while inactive
  go.SetActive(true);
  Frame();  // Start does not run again
  Destroy(&go);
  Frame();  // still updated in the frame of the Destroy call, gone at its end
  EXPECT_EQ(log, (Log{"A:OnDisable", "A:OnEnable", "A:Update", "A:LateUpdate", "A:Update", "A:LateUpdate",
                      "A:OnDisable", "A:OnDestroy"}));
}

// Adds a probe to its object during its first Update.
class Spawner : public Component {
 public:
  explicit Spawner(Log& log) : log_(log) {}

 protected:
  // Adds its probe once; the flag keeps later frames from adding more, which would spoil the
  // second list.
  void Update() override {
    if (spawned_) return;
    spawned_ = true;
    GetGameObject().AddComponent<Probe>(log_, "New");
  }

 private:
  Log& log_;
  bool spawned_ = false;
};

TEST_F(ComponentTest, AComponentAddedDuringUpdateStartsInTheNextFrame) {
  OpenScene();
  GameObject& go = GameObject::Create("Go");
  // The spawner exists before the frame begins, so its own Update runs in that frame, while the
  // probe it adds has to wait for the next.
  go.AddComponent<Spawner>(log);
  Frame();
  EXPECT_EQ(log, (Log{"New:Awake", "New:OnEnable"}));  // no Start, Update or LateUpdate yet
  log.clear();
  Frame();
  EXPECT_EQ(log, (Log{"New:Start", "New:Update", "New:LateUpdate"}));
}

TEST_F(ComponentTest, StartWaitsUntilTheComponentIsEnabled) {
  OpenScene();
  GameObject& go = GameObject::Create("Go");
  Probe& probe = go.AddComponent<Probe>(log, "A");
  // Awake and OnEnable already ran inside AddComponent; disabling now comes before the first frame
  // and so holds back Start.
  probe.SetEnabled(false);
  Frame(2);
  EXPECT_EQ(log, (Log{"A:Awake", "A:OnEnable", "A:OnDisable"}));
  log.clear();
  probe.SetEnabled(true);
  Frame();
  EXPECT_EQ(log, (Log{"A:OnEnable", "A:Start", "A:Update", "A:LateUpdate"}));
}

TEST_F(ComponentTest, ApplicationCallbacksReachActiveEnabledComponents) {
  OpenScene();
  GameObject& on = GameObject::Create("On");
  on.AddComponent<Probe>(log, "On").recordUpdates = false;
  GameObject& off = GameObject::Create("Off");
  off.AddComponent<Probe>(log, "Off");
  off.SetActive(false);
  log.clear();
  Application& app = world.GetApplication();
  app.SetFocus(true);  // already focused: nothing
  app.EnterBackground();
  app.EnterBackground();  // nothing changes: nothing raised
  app.ReturnToForeground();
  // Going to the background raises pause before the loss of focus, and coming back ends the pause
  // before focus returns.
  EXPECT_EQ(log, (Log{"On:Pause:true", "On:Focus:false", "On:Pause:false", "On:Focus:true"}));
  log.clear();
  runtime.Shutdown();
  // The inactive object gets neither Quit nor a second OnDisable, but it is still destroyed.
  EXPECT_EQ(log, (Log{"On:Quit", "On:OnDisable", "On:OnDestroy", "Off:OnDestroy"}));
}

TEST_F(ComponentTest, GameTicksStopWhilePaused) {
  OpenScene();
  GameObject& go = GameObject::Create("Go");
  go.AddComponent<Probe>(log, "A");
  Frame();
  log.clear();
  auto& clock = platform::core::GetClock();
  // Two notions of time are sampled: game time, which must stand still during the pause, and wall
  // time, which must go on.
  const double gameTime = clock.TimeSinceStart();
  const auto wall = clock.UtcNow();
  world.GetApplication().SetPause(true);
  // Three frames pass without an Update or LateUpdate entry.
  Frame(3);
  EXPECT_EQ(log, (Log{"A:Pause:true"}));
  EXPECT_EQ(clock.TimeSinceStart(), gameTime);
  EXPECT_GT(clock.UtcNow(), wall);  // the background still sees time pass
  world.GetApplication().SetPause(false);
  Frame();
  // Updates resume in the next frame, and Start does not run again.
  EXPECT_EQ(log, (Log{"A:Pause:true", "A:Pause:false", "A:Update", "A:LateUpdate"}));
}

}  // namespace
}  // namespace enginetest
