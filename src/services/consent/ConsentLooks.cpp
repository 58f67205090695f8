/*
 * Keeps a button's picture in step with its interactable state, and plays a popup's entrance each
 * time its object is enabled.
 */
#include "services/consent/ConsentLooks.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Selectable.h"

namespace game::services {

void LockedButtonLook::Update() {
  platform::widgets::Selectable* button = control.Get();
  platform::widgets::Image* picture = image.Get();
  if (!button || !picture) return;
  picture->SetSprite(button->Interactable() ? sprite : lockedSprite);
}

void PopupAppear::OnEnable() {
  auto* group = GetComponent<platform::widgets::CanvasGroup>();
  if (!group) group = &GetGameObject().AddComponent<platform::widgets::CanvasGroup>();
  // The start values are set before the tweens begin, so a popup enabled again starts transparent
  // and small, not from its finished state. OutBack grows slightly past full size before it
  // settles.
  group->SetAlpha(0.0f);
  GetTransform().SetLocalScale(glm::vec3(0.92f));
  platform::tween::Fade(*group, 1.0f, kSeconds).SetEase(platform::engine::Ease::OutQuad);
  platform::tween::Scale(GetTransform(), 1.0f, kSeconds).SetEase(platform::engine::Ease::OutBack);
}

}  // namespace game::services
