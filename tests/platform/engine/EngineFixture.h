#pragma once
// Shared set-up of the engine tests: a fresh world with its frame driver and task scheduler, and a
// component that records its callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"

namespace enginetest {

using namespace platform::engine;

using Log = std::vector<std::string>;

// Records "<tag>:<callback>" for every callback.
class Probe : public Component {
 public:
  Probe(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  bool recordUpdates = true;

 protected:
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void Update() override {
    if (recordUpdates) Add("Update");
  }
  void LateUpdate() override {
    if (recordUpdates) Add("LateUpdate");
  }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }
  void OnApplicationFocus(bool f) override { Add(f ? "Focus:true" : "Focus:false"); }
  void OnApplicationPause(bool p) override { Add(p ? "Pause:true" : "Pause:false"); }
  void OnApplicationQuit() override { Add("Quit"); }

 private:
  void Add(const char* what) { log_.push_back(tag_ + ":" + what); }
  Log& log_;
  std::string tag_;
};

class EngineTest : public ::testing::Test {
 protected:
  platform::tasks::ScopedScheduler scheduler;
  Log log;  // before the world: probes write to it while the world tears down
  World world;
  Runtime runtime{world};

  // A scene named "Test" loaded and activated, so new roots are active in the hierarchy.
  Scene& OpenScene(const std::string& name = "Test") {
    if (!world.Scenes().IsRegistered(name)) world.Scenes().Register(name, [](SceneSetup&) {});
    world.Scenes().LoadSceneAsync(name, LoadSceneMode::Additive);
    runtime.RunFrame();
    return *world.Scenes().GetSceneByName(name);
  }
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) runtime.RunFrame();
  }
};

}  // namespace enginetest
