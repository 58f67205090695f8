#pragma once
// The coin-flight reward: every reward a popup pays out is credited through it. A burst of coin (15)
// or ruby (5) icons springs out around the popup's anchor, the icons fly one after another to the HUD
// counter, and each landing credits its share of the amount to the wallet ("coins" or "ruby") with a
// light haptic tick. While any flight runs, the input-blocking canvas "UIRaycastLock" is active, so
// every touch of the UI (and of the scene behind it) is ignored.
//
// ExecuteWithManyCoins(from, to, coins, type), the timeline with the designer's settings:
//   1. the lock goes on; n = 15 (Coin) or 5 (Ruby); each icon's share is coins / n;
//   2. the burst: n icons from the pool, each placed at `from` and tweened (library default ease) over
//      FirstStepAnimationDuration to scale 1 and to `from` + (dx, dy), dx in [-XRandomInterval,
//      XRandomInterval) and dy in [-YRandomInterval, YRandomInterval), whole units (0 when the range
//      is empty); then a pause of DelayBetweenAnimations;
//   3. the currency's sound (volume 1 for coins, 0.2 for rubies), SecondStepAnimationDuration x 0.85
//      seconds later, cut to whole milliseconds;
//   4. the launches, DelayBetweenMoving ms apart: each icon flies to where `to` is at its launch (cubic
//      ease-in) and shrinks to 0.8, over SecondStepAnimationDuration; its landing returns it to the
//      pool, ticks the haptics, credits its share and counts it;
//   5. the task completes once all n have landed, the wallet holding the whole amount; the lock goes
//      off when no other flight runs.
// `from` and `to` are UI transforms (any canvas: positions are taken through the screen); `to` may go
// away during the flight (the icons then fly to where it was last).
//
// What a caller may rely on beyond that:
//   - Every launched icon credits its share whether or not its object still exists when its flight
//     ends: a killed flight tween or a destroyed icon lands at once (an icon gone before its launch
//     lands at its launch). Only the return to the pool needs the icon alive.
//   - Each flight keeps its own icons and counters, and the lock stays on while any flight runs: an
//     overlapping call neither resets another's count nor unlocks early.
//   - The lock goes off on every path: completion, failure, a task dropped or reclaimed, teardown.
//   - A negative (or not-a-number) delay, duration, interval or scatter of the settings counts as 0.
//   - An amount that is NaN or infinite is refused before anything flies (logged; no lock taken): the
//     task is already completed.
//   - The task is tied to the command: after Dispose (the Ui scene ends) it is reclaimed, canceled for
//     whoever awaits it, and nothing more is credited.
// A Ui-scene service (with its interfaces, created at start). Main thread only.
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

namespace platform::engine {
class GameObject;
class Transform;
}  // namespace platform::engine
namespace game::common {
class BaseUserProfileModel;
}
namespace game::services {
class AudioManager;
class TapticController;
}  // namespace game::services

namespace game::gameplay {

class FlyMoneyMemoryPool;
struct CollectMoneyAnimationSettings;

class CollectMoneyCommand : public platform::di::IInjectable, public platform::di::IDisposable {
 public:
  enum class CollectType { Ruby = 0, Coin = 1 };
  enum class CoinsAnimationsCount { Small = 5, Medium = 10, Large = 15 };

  using Deps = platform::di::Deps<FlyMoneyMemoryPool&, CollectMoneyAnimationSettings&, common::BaseUserProfileModel&,
                                  services::TapticController&, services::AudioManager&>;
  CollectMoneyCommand(FlyMoneyMemoryPool& pool, CollectMoneyAnimationSettings& settings,
                      common::BaseUserProfileModel& userProfile, services::TapticController& tapticController,
                      services::AudioManager& audioManager);
  ~CollectMoneyCommand() override;
  CollectMoneyCommand(const CollectMoneyCommand&) = delete;
  CollectMoneyCommand& operator=(const CollectMoneyCommand&) = delete;

  // Takes the input-blocking canvas bound under the id "UIRaycastLock".
  void InjectDependencies(platform::di::Injector& injector) override;
  void Dispose() override;

  platform::tasks::Task<> ExecuteWithManyCoins(platform::engine::Transform& from, platform::engine::Transform& to,
                                               double coins, CollectType type);
  void PlaySound(CollectType type, float delay);

 private:
  struct Flight;
  struct LockState;
  class LockHold;

  platform::tasks::Task<> Fly(platform::engine::Transform& from, platform::engine::Ref<platform::engine::Transform> to,
                              double coins, CollectType type);
  platform::tasks::Task<> FirstSpawnCoins(Flight& flight, glm::vec3 fromScreen, int animCoins, CollectType type);
  platform::tasks::Task<> PlayAnimation(std::shared_ptr<Flight> flight,
                                        platform::engine::Ref<platform::engine::Transform> to, glm::vec3 toScreen,
                                        int animCoins, float stepDuration);
  void Launch(const std::shared_ptr<Flight>& flight, int index, glm::vec3 toScreen, float stepDuration);
  void Land(Flight& flight, int index);
  // Lands the launched icons whose flight ended without completing (killed, or the icon destroyed).
  void LandCutShort(Flight& flight);

  FlyMoneyMemoryPool& pool_;
  CollectMoneyAnimationSettings& settings_;
  common::BaseUserProfileModel& userProfile_;
  services::TapticController& tapticController_;
  services::AudioManager& audioManager_;
  std::shared_ptr<LockState> lock_;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::gameplay
