/*
 * Grows or shrinks one pool of buttons to the size asked for, and leaves it alone when the size
 * already fits. Construct stores the services that new buttons are set up with, so injection has
 * to come before the first GetButtons. The returned reference is the pool itself: a later call
 * changes what an earlier caller still holds.
 */
#include "ui/gamescreen/GameButtonsFabric.h"

#include <algorithm>

#include "foundation/FPSProvider.h"
#include "gameplay/blockplacing/BlockPlacingSettingsModel.h"
#include "gameplay/buildbutton/ButtonView.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/RectTransform.h"
#include "services/audio/AudioManager.h"

namespace game::ui {

void GameButtonsFabric::Construct(gameplay::BlockPlacingSettingsModel& settingsModel, foundation::FPSProvider& fps,
                                  services::AudioManager& audio, platform::di::SignalBus& bus) {
  // Only addresses are kept, so the services must outlive this component.
  model = &settingsModel;
  fpsProvider = &fps;
  audioManager = &audio;
  signalBus = &bus;
}

void GameButtonsFabric::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &GameButtonsFabric::Construct);
}

std::vector<gameplay::ButtonView*>& GameButtonsFabric::GetButtons(int count) {
  const std::size_t wanted = static_cast<std::size_t>(std::max(count, 0));
  if (!parent || !buttonTemplate) {
    if (!warned_) platform::log::Error("GameButtonsFabric: no build-button template or list to put it in");
    warned_ = true;
    return currentButtons;
  }
  if (wanted < currentButtons.size()) {
    // The loop works on its own copy of the list, because unparenting a child changes the parent's
    // children.
    const std::vector<platform::engine::Transform*> children = parent->Children();
    // With 5 children and 3 wanted, i runs 4, then 3. The index counts every child, so parent
    // should hold nothing but these buttons.
    for (std::size_t i = children.size(); i-- > wanted;) {
      platform::engine::GameObject& child = children[i]->GetGameObject();
      // The pointer leaves the pool before its object is destroyed, so callers are not handed a
      // dead button.
      if (auto* button = child.GetComponent<gameplay::ButtonView>()) std::erase(currentButtons, button);
      // Out of the row at once; the object itself goes at the end of the frame.
      child.SetActive(false);
      child.GetTransform().SetParent(nullptr);
      platform::engine::Destroy(&child);
    }
  }
  while (currentButtons.size() < wanted) {
    platform::engine::GameObject& copy = buttonTemplate.Instantiate(parent);
    copy.SetActive(false);
    auto* button = copy.GetComponent<gameplay::ButtonView>();
    if (!button) {
      platform::log::Error("GameButtonsFabric: template \"{}\" has no build button on its root", buttonTemplate.Name());
      platform::engine::Destroy(&copy);
      // Without this exit the loop would go on copying, since the pool would not grow.
      break;
    }
    // Setup needs all four services; if one is not set, the button joins the pool without it.
    if (model && fpsProvider && audioManager && signalBus)
      button->SetupSettings(*model, *fpsProvider, *audioManager, *signalBus);
    currentButtons.push_back(button);
  }
  return currentButtons;
}

}  // namespace game::ui
