#pragma once
// Feedback for any UI button: placed next to a button, every click gives a haptic tick of the
// designer's `impact` (through TapticController, so the switch and the rate limit apply) and then the
// click sound (always). Without a button on its object it does nothing.
#include "platform/di/Deps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "services/haptics/VibrationSettings.h"

namespace platform::widgets {
class Button;
}

namespace game::services {

class AudioManager;
class TapticController;

class ButtonRequiredComponent : public platform::engine::Component, public platform::di::IInjectable {
 public:
  DiscreteTapticType impact = DiscreteTapticType::Light;  // designer-set

  void InjectDependencies(platform::di::Injector& injector) override;
  void Construct(TapticController& tapticController, AudioManager& audioManager);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnClick();

  TapticController* tapticController = nullptr;
  AudioManager* audioManager = nullptr;
  platform::engine::Ref<platform::widgets::Button> button;
};

}  // namespace game::services
