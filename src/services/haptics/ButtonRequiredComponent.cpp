/*
 * Ties a button's click to haptics and sound: the injector supplies both services through
 * Construct, Awake subscribes OnClick, and OnDestroy withdraws that subscription.
 */
#include "services/haptics/ButtonRequiredComponent.h"

#include "platform/di/Container.h"
#include "platform/widgets/Button.h"
#include "services/audio/AudioManager.h"
#include "services/haptics/TapticController.h"

namespace game::services {

void ButtonRequiredComponent::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &ButtonRequiredComponent::Construct);
}

void ButtonRequiredComponent::Construct(TapticController& taptic, AudioManager& audio) {
  tapticController = &taptic;
  audioManager = &audio;
}

void ButtonRequiredComponent::Awake() {
  button = GetComponent<platform::widgets::Button>();
  if (button) button->onClick.Add(this, &ButtonRequiredComponent::OnClick);
}

void ButtonRequiredComponent::OnDestroy() {
  // Names the same object and method as Add, so the button keeps no call into a destroyed
  // component.
  if (button) button->onClick.Remove(this, &ButtonRequiredComponent::OnClick);
}

void ButtonRequiredComponent::OnClick() {
  // Each service is tested on its own, so one works without the other.
  if (tapticController) tapticController->DiscreteVibrate(impact);
  if (audioManager) audioManager->PlayButtonClick();
}

}  // namespace game::services
