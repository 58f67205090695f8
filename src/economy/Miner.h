#pragma once
// The miner: every tap on the 3D scene (or on the play screen's mine button) earns coins, and a
// tap-progress bar that rises with fast tapping and sinks by itself multiplies what each tap earns.
//
// What a caller may rely on:
//   - Initialize subscribes to the touch input's taps, Dispose unsubscribes.
//   - OnTap(position) / Mine(position), in this order: a light haptic tick; the filling rises by the
//     settings' curve at the current filling x increaseSpeed; the credited tap income (computed with
//     the new filling) goes to "coins"; Tap(position) is raised.
//   - Tick: the filling sinks by reductionSpeed x the frame time, never below 0.
//   - ProgressBarFilling stays within [0, 1.3] (a value that is not a number is taken as 0).
//   - TapIncome = the current miner level's tap income x (1 + the number of leading incomeMultipliers
//     thresholds that the filling has reached: the first one not reached ends the count).
//   - CreditedTapIncome = TapIncome x the tap bonus factor that SetTapBonus installed (1 without one):
//     what a tap pays and what the economy shows for it, so the two never differ.
// A Game-scene service. Main thread only.
#include <functional>
#include <glm/vec2.hpp>

#include "gameplay/input/IInputListener.h"
#include "platform/core/Event.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::common {
class BaseUserProfileModel;
}
namespace game::gameplay {
class IPlayerInput;
}
namespace game::services {
class TapticController;
}

namespace game::economy {

class MinerLevelModel;
struct TapProgressBarSettings;

class Miner : public gameplay::ITapListener,
              public platform::di::IInitializable,
              public platform::di::IDisposable,
              public platform::di::ITickable {
 public:
  static constexpr float kMaxFilling = 1.3f;

  using Deps = platform::di::Deps<gameplay::IPlayerInput&, TapProgressBarSettings&, services::TapticController&,
                                  common::BaseUserProfileModel&, MinerLevelModel&>;
  Miner(gameplay::IPlayerInput& playerInput, TapProgressBarSettings& settings, services::TapticController& taptic,
        common::BaseUserProfileModel& profile, MinerLevelModel& levelModel);
  ~Miner() override;
  Miner(const Miner&) = delete;
  Miner& operator=(const Miner&) = delete;

  platform::Event<glm::vec2> Tap;

  void Initialize() override;
  void Dispose() override;
  void Tick() override;

  void OnTap(glm::vec2 position) override;
  void Mine(glm::vec2 position) { OnTap(position); }

  float ProgressBarFilling() const { return progressBarFilling; }
  void SetProgressBarFilling(float value);

  double TapIncome() const;
  double CreditedTapIncome() const;
  // The factor on every credited tap (the economy's five-fold bonus); empty: none.
  void SetTapBonus(std::function<double()> bonus) { tapBonus_ = std::move(bonus); }

 private:
  gameplay::IPlayerInput& playerInput_;
  TapProgressBarSettings& settings_;
  services::TapticController& taptic_;
  common::BaseUserProfileModel& profile_;
  MinerLevelModel& levelModel_;
  float progressBarFilling = 0.0f;
  std::function<double()> tapBonus_;
  bool subscribed_ = false;
};

}  // namespace game::economy
