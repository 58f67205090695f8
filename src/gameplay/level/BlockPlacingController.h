#pragma once
// The fly-in of every bought detail: the detail starts `offset` (0.1) units along its own up direction
// above its place and moves into it over the model's current placing time with the settings' ease (the
// time is read when the fly-in starts, so later speed-ups do not change it). When it lands, the detail
// and its direct children are flagged static, and every vfxPlayCountCondition-th landing (counted
// across models) plays the placement effect at the place, for 2 s.
//
// A fly-in belongs to its detail and to this controller: a detail destroyed mid-flight (a model
// changed) ends its fly-in quietly, without landing. A Game-scene service. Main thread only.
#include <glm/glm.hpp>

#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"

namespace platform::engine {
class GameObject;
}

namespace game::gameplay {

class BlockPlacingSettingsModel;
class BlockPlacingView;
struct BlockPlacingSettings;

class BlockPlacingController {
 public:
  static constexpr float kVfxLifetime = 2.0f;

  using Deps = platform::di::Deps<BlockPlacingSettingsModel&, BlockPlacingSettings&, BlockPlacingView&>;
  BlockPlacingController(BlockPlacingSettingsModel& model, BlockPlacingSettings& settings, BlockPlacingView& view);

  void PlayAnimation(platform::engine::GameObject& block, glm::vec3 targetPos);

  int CurrentLegoCount() const { return currentLegoCount; }

  float offset = 0.1f;

 private:
  void OnLanded(platform::engine::GameObject* block, glm::vec3 targetPos);

  BlockPlacingSettingsModel& model;
  BlockPlacingSettings& settings;
  BlockPlacingView& view;
  int currentLegoCount = 0;
  platform::core::Lifetime lifetime_;
};

}  // namespace game::gameplay
