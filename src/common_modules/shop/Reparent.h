#pragma once
// Re-parenting of the shop's nodes: UI rectangles through RectTransform::SetParent (which keeps the
// anchored position and size when the world position does not stay), other nodes through Transform.
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"

namespace game::common_modules::shop {

inline void Reparent(platform::engine::Transform& node, platform::engine::Transform* parent, bool worldPositionStays) {
  if (platform::widgets::RectTransform* rect = platform::widgets::AsRect(node))
    rect->SetParent(parent, worldPositionStays);
  else
    node.SetParent(parent, worldPositionStays);
}

}  // namespace game::common_modules::shop
