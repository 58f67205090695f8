#pragma once
// The tween manager: plays every tween of the game, once per frame, in the frame's Tweens phase
// (after component updates, before due delays and continuations; see engine/Runtime.h), on game time.
//
//   tween::Install(runtime);                        // once, by the program (tests: their fixture)
//   Tweener t = tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f);
//   tween::Kill("moveGiftId");                      // every top-level tween with that id
//
// What a caller may rely on:
//   - Tweens update in the order they were created; a tween created during the update (in a callback)
//     waits for the next one. Finished tweens let go of their callbacks after the update.
//   - Kill, KillTarget and KillAll stop top-level tweens and sequences without completing them and
//     return how many they stopped; a tween inside a sequence is reached through its sequence.
//   - Current() is the manager of the innermost ScopedTweenManager, else the process-wide one. The
//     factory functions create their tweens in the current manager.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenId.h"

namespace platform::engine {
class Object;
class Runtime;
}  // namespace platform::engine

namespace platform::tween {

class TweenManager {
 public:
  TweenManager() = default;
  // Kills what is left, without callbacks.
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& Current();

  // Advances every tween by dt seconds.
  void Update(float dt);

  int Kill(const TweenId& id);
  int KillTarget(const engine::Object& target);
  int KillAll();
  // Top-level tweens and sequences still active.
  int ActiveCount() const;

  // For the factory functions: a tweener of `duration` seconds moving what the plugin writes.
  Tweener Create(std::unique_ptr<detail::Plugin> plugin, float duration);
  Sequence CreateSequence();

 private:
  void Add(std::shared_ptr<detail::Node> node);
  void Compact();

  std::vector<std::shared_ptr<detail::Node>> nodes_;
};

// Makes a fresh manager current for its lifetime; at the end it kills what is left and restores the
// previous one. For tests.
class ScopedTweenManager {
 public:
  ScopedTweenManager();
  ~ScopedTweenManager();
  ScopedTweenManager(const ScopedTweenManager&) = delete;
  ScopedTweenManager& operator=(const ScopedTweenManager&) = delete;
  TweenManager& Get() { return manager_; }

 private:
  TweenManager manager_;
  TweenManager* previous_;
};

// Hooks the current manager's update into the frame's Tweens phase with the clock's frame delta; call
// it once per runtime. Returns the hook id (Runtime::RemoveHook).
std::uint64_t Install(engine::Runtime& runtime);

// ---- the current manager's tweens

// A float from its getter's value (read at the start) to `end`; each step passes the value to the
// setter. It has no target unless one is set (SetTarget or SetLink tie it to its owner).
Tweener To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
// A new, empty sequence; it plays at once (so fill it right away).
Sequence MakeSequence();

int Kill(const TweenId& id);
int KillTarget(const engine::Object& target);

}  // namespace platform::tween
