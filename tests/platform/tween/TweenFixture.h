#pragma once
// Shared set-up of the tween tests: a fresh task scheduler, tween manager and engine world with its
// frame driver, the tween update installed in the Tweens phase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Tweens.h"

namespace tweentest {

using namespace platform::tween;
using platform::engine::GameObject;
using platform::engine::Transform;

// Frames of 0.25 s keep the arithmetic exact.
inline constexpr float kDt = 0.25f;

class TweenTest : public ::testing::Test {
 protected:
  platform::tasks::ScopedScheduler scheduler;
  ScopedTweenManager tweens;
  platform::engine::World world;
  platform::engine::Runtime runtime{world};

  TweenTest() { Install(runtime); }

  TweenManager& Manager() { return tweens.Get(); }
  // Whole engine frames: the tween update, then the posted continuations, then destruction.
  void Frame(int count = 1, float dt = kDt) {
    for (int i = 0; i < count; ++i) runtime.RunFrame(dt);
  }
  // Only the tween update.
  void Step(int count = 1, float dt = kDt) {
    for (int i = 0; i < count; ++i) Manager().Update(dt);
  }
  void OpenScene() {
    world.Scenes().Register("Test", [](platform::engine::SceneSetup&) {});
    world.Scenes().LoadSceneAsync("Test", platform::engine::LoadSceneMode::Additive);
    runtime.RunFrame(kDt);
  }
};

// A float with a getter and setter for value tweens.
struct Value {
  float v = 0.0f;
  Tweener To(float end, float duration) {
    return platform::tween::To([this] { return v; }, [this](float x) { v = x; }, end, duration);
  }
};

// Sets a flag when destroyed: shows that a coroutine frame holding it was reclaimed.
struct Sentinel {
  bool* destroyed;
  ~Sentinel() { *destroyed = true; }
};

// Awaits a tween's completion, then marks `resumed`.
inline platform::tasks::Task<> AwaitTween(Tween tween, bool* resumed, bool* frameDestroyed) {
  Sentinel sentinel{frameDestroyed};
  co_await tween.AwaitCompletion();
  *resumed = true;
}

}  // namespace tweentest
