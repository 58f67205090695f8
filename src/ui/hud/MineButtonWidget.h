#pragma once
// A button that mines: a click stops the widget's own tweens, asks EconomyController::MineGold with the
// button's place on the screen, then squeezes the widget to 0.8 and springs it back to 1 in 0.1 s (a
// second click within that restarts from 0.8). When MineGold fails, the failure is logged as an error
// and passed on; the squeeze then does not run. Whether a scene holds one is scene data: it works
// wherever it is placed. A UI component; button and rectangle are scene data. Main thread only.
#include "platform/di/Deps.h"
#include "platform/engine/Component.h"

namespace platform::widgets {
class Button;
class RectTransform;
}  // namespace platform::widgets
namespace game::economy {
class EconomyController;
}

namespace game::ui {

class MineButtonWidget : public platform::engine::Component, public platform::di::IInjectable {
 public:
  static constexpr float kPressedScale = 0.8f;
  static constexpr float kSpringSeconds = 0.1f;

  platform::widgets::RectTransform* rectTransform = nullptr;
  platform::widgets::Button* button = nullptr;

  void Construct(economy::EconomyController& economyController);
  void InjectDependencies(platform::di::Injector& injector) override;

  void OnClick();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  economy::EconomyController* economyController = nullptr;
  bool bound_ = false;
};

}  // namespace game::ui
