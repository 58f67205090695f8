/*
 * Turns a click on a scene button into a mining request followed by a press animation on the same
 * node. The container hands over the economy controller through Construct, Awake hooks the click,
 * and OnDestroy unhooks it.
 */
#include "ui/hud/MineButtonWidget.h"

#include <exception>

#include "economy/EconomyController.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"

namespace game::ui {

namespace tween = platform::tween;

void MineButtonWidget::Construct(economy::EconomyController& economy) { economyController = &economy; }

void MineButtonWidget::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &MineButtonWidget::Construct);
}

void MineButtonWidget::Awake() {
  if (!button) return;
  button->onClick.Add(this, &MineButtonWidget::OnClick);
  // Records that the handler was added, so OnDestroy touches the button only when Awake found one.
  bound_ = true;
}

void MineButtonWidget::OnDestroy() {
  if (bound_) button->onClick.Remove(this, &MineButtonWidget::OnClick);
  bound_ = false;
}

void MineButtonWidget::OnClick() {
  const int id = GetGameObject().GetHashCode();
  tween::Kill(id);
  platform::engine::Transform& node = rectTransform ? *rectTransform : GetTransform();
  try {
    if (!economyController) throw std::logic_error("the mine button was not injected");
    economyController->MineGold(platform::widgets::Canvas::ScreenOffsetFor(node) + glm::vec2(node.Position()));
  } catch (const std::exception& e) {
    platform::log::Error("MineButtonWidget: {}", e.what());
    throw;
  }
  // Only x and y are squeezed; z keeps its value, so a node at (1, 1, 1) drops to (0.8, 0.8, 1)
  // before the tween starts.
  const glm::vec3 scale = node.LocalScale();
  node.SetLocalScale({kPressedScale, kPressedScale, scale.z});
  tween::Scale(node, 1.0f, kSpringSeconds).SetId(id);
}

}  // namespace game::ui
