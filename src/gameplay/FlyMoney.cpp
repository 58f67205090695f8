/*
 * Keeps the scale the icon woke with and restores it on Reinitialize; Awake must run first, or the
 * scale falls back to 1.
 */
#include "gameplay/FlyMoney.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"

namespace game::gameplay {

void FlyMoney::SetSprite(const std::string& sprite) {
  if (image) image->SetSprite(sprite);
}

void FlyMoney::Reinitialize() { GetTransform().SetLocalScale(startScale_); }

void FlyMoney::Awake() {
  startScale_ = GetTransform().LocalScale();
  GetGameObject().SetActive(false);
}

}  // namespace game::gameplay
