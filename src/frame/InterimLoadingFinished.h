#pragma once
// INTERIM stand-in for the location controller's start, until it is there: fires OnStartLoadingFinished
// when the Ui scene's context initialises, as the location controller does once the first model or the
// model-selection screen is ready, so that the loading scene unloads. Bound in the Ui scene's location
// step; it goes when LocationController fires the signal itself.
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace platform::di {
class SignalBus;
}

namespace game::frame {

class InterimLoadingFinished : public platform::di::IInitializable {
 public:
  using Deps = platform::di::Deps<platform::di::SignalBus&>;
  explicit InterimLoadingFinished(platform::di::SignalBus& signalBus) : signalBus_(signalBus) {}

  void Initialize() override;

 private:
  platform::di::SignalBus& signalBus_;
};

}  // namespace game::frame
