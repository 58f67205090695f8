#pragma once
// Keeps the play screen's build buttons: exactly as many instances of the build-button template as
// asked for, under the list's content object (`parent`), in one list object handed out every time.
//
// GetButtons(count):
//   - fewer wanted than held: the children of `parent` are walked from the last down to index count
//     (their sibling order, which the list's ordering may have changed: the buttons shown last go), each
//     taken out of the list, of the row and then destroyed;
//   - more wanted: new copies of the template under `parent`, inactive until the screen fills them, each
//     given the hold-speed model, the frame-time source, the sound service and the signal bus
//     (ButtonView::SetupSettings), appended;
//   - the same list object is returned (buttons are reused from model to model).
// A negative count counts as 0; a fabric without a template or a parent makes nothing (logged once).
// A scene component of the play screen's template; template and parent are scene data, the services
// come from the container. Main thread only.
#include <vector>

#include "platform/di/Deps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"

namespace platform::di {
class SignalBus;
}
namespace platform::widgets {
class RectTransform;
}
namespace game::foundation {
class FPSProvider;
}
namespace game::gameplay {
class BlockPlacingSettingsModel;
class ButtonView;
}  // namespace game::gameplay
namespace game::services {
class AudioManager;
}

namespace game::ui {

class GameButtonsFabric : public platform::engine::Component, public platform::di::IInjectable {
 public:
  platform::engine::Template buttonTemplate;
  platform::widgets::RectTransform* parent = nullptr;

  void Construct(gameplay::BlockPlacingSettingsModel& model, foundation::FPSProvider& fpsProvider,
                 services::AudioManager& audioManager, platform::di::SignalBus& signalBus);
  void InjectDependencies(platform::di::Injector& injector) override;

  std::vector<gameplay::ButtonView*>& GetButtons(int count);

 private:
  gameplay::BlockPlacingSettingsModel* model = nullptr;
  foundation::FPSProvider* fpsProvider = nullptr;
  services::AudioManager* audioManager = nullptr;
  platform::di::SignalBus* signalBus = nullptr;
  std::vector<gameplay::ButtonView*> currentButtons;
  bool warned_ = false;
};

}  // namespace game::ui
