#pragma once
// CanvasGroup: alpha and input switches for an object and everything below it.
//
//   - alpha (0..1) multiplies the alpha of every graphic below, nested groups multiplying in turn;
//     a group at alpha 0 still takes raycasts (fade a panel out and switch blocksRaycasts off too if
//     it should let touches through).
//   - interactable false makes every selectable below non-interactable (Selectable::IsInteractable).
//   - blocksRaycasts false takes every graphic below out of raycasts.
// Only an active and enabled group has an effect. An animator on the same object drives its alpha
// (engine::IAlphaAnimatable), which is how windows fade with their animation clips.
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"

namespace platform::widgets {

class CanvasGroup : public engine::Component, public engine::IAlphaAnimatable {
 public:
  void SetAnimatedAlpha(float alpha) override { SetAlpha(alpha); }
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  // The combined effect of the active groups at and above `t`.
  static float GroupAlpha(const engine::Transform& t);
  static bool GroupsAllowInteraction(const engine::Transform& t);
  static bool GroupsBlockRaycasts(const engine::Transform& t);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace platform::widgets
