/*
 * Drops a block onto its target with a tween, then marks it static and counts it towards the next
 * landing effect. PlayAnimation starts the tween and its completion calls OnLanded; the count is
 * shared by all blocks of this controller.
 */
#include "gameplay/level/BlockPlacingController.h"

#include <algorithm>

#include "gameplay/blockplacing/BlockPlacingSettings.h"
#include "gameplay/blockplacing/BlockPlacingSettingsModel.h"
#include "gameplay/level/BlockPlacingView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TransformTweens.h"

namespace game::gameplay {

using platform::engine::GameObject;

BlockPlacingController::BlockPlacingController(BlockPlacingSettingsModel& model_, BlockPlacingSettings& settings_,
                                               BlockPlacingView& view_)
    : model(model_), settings(settings_), view(view_) {}

void BlockPlacingController::PlayAnimation(GameObject& block, glm::vec3 targetPos) {
  platform::engine::Transform& t = block.GetTransform();
  t.SetPosition(t.Position() + t.Up() * offset);
  const float duration = std::max(0.0f, model.CurrentPlacingTime());
  // The block may be destroyed while it moves, so the callback holds a Ref and OnLanded tests the
  // pointer. The landing is counted either way.
  platform::engine::Ref<GameObject> landed(block);
  // The callback captures this, hence the link to the controller's lifetime_.
  platform::tween::Move(t, targetPos, duration)
      .SetEase(settings.ease)
      .SetLink(lifetime_.Ref())
      .OnComplete([this, landed, targetPos] { OnLanded(landed.Get(), targetPos); });
}

void BlockPlacingController::OnLanded(GameObject* block, glm::vec3 targetPos) {
  if (block) {
    block->SetStatic(true);
    for (platform::engine::Transform* child : block->GetTransform().Children()) child->GetGameObject().SetStatic(true);
  }
  currentLegoCount += 1;
  // With a condition of 3, the third landing plays the effect at its own target and restarts the
  // count; 1 or less plays it on every landing.
  if (currentLegoCount >= settings.vfxPlayCountCondition) {
    currentLegoCount = 0;
    view.PlayVfx(settings.vfxPrefab, targetPos, kVfxLifetime);
  }
}

}  // namespace game::gameplay
