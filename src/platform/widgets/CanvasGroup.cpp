/*
 * Combines the canvas groups on an object and its ancestors into one alpha, one interaction flag
 * and one raycast flag. The three queries share a walk up the parents and recompute on each call,
 * so a changed group or a new parent needs no notification.
 */
#include "platform/widgets/CanvasGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace platform::widgets {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

namespace {
template <class F>
void ForEachGroup(const engine::Transform& t, F&& f) {
  // Starts at the object itself, so its own groups count too. Disabled or inactive groups are
  // skipped.
  for (const engine::Transform* p = &t; p; p = p->Parent())
    for (CanvasGroup* g : p->GetGameObject().GetComponents<CanvasGroup>())
      if (g->IsActiveAndEnabled()) f(*g);
}
}  // namespace

float CanvasGroup::GroupAlpha(const engine::Transform& t) {
  // Starts at 1, so an object under no group stays opaque; two nested groups at 0.5 give 0.25.
  float alpha = 1.0f;
  ForEachGroup(t, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
  return alpha;
}

bool CanvasGroup::GroupsAllowInteraction(const engine::Transform& t) {
  bool allowed = true;
  // One group that refuses is enough; a group nearer the object cannot allow it again.
  ForEachGroup(t, [&](const CanvasGroup& g) { allowed = allowed && g.Interactable(); });
  return allowed;
}

bool CanvasGroup::GroupsBlockRaycasts(const engine::Transform& t) {
  bool blocks = true;
  ForEachGroup(t, [&](const CanvasGroup& g) { blocks = blocks && g.BlocksRaycasts(); });
  return blocks;
}

}  // namespace platform::widgets
