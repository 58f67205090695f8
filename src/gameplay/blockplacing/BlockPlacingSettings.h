#pragma once
// The designer's settings of buying details: the fly-in time of a placed detail (basePlacingTime when a
// hold starts, shrinking to minPlacingTime while the player holds a build button) and its ease, the hold
// repeat's starting rate (baseHoldCount purchases per second, the lowest rate), and the placement effect
// (vfxPrefab) played once per vfxPlayCountCondition placements.
//
// Shipped() holds the game's values: a hold starts at 4 purchases a second with a 0.45 s drop-in that
// settles with a small overshoot, speeding up to 0.12 s; every fifth placed detail sparkles. Bound in
// the Game scene's context as one held instance.
#include "platform/engine/Ease.h"
#include "platform/engine/Template.h"

namespace game::gameplay {

struct BlockPlacingSettings {
  float basePlacingTime = 0.45f;  // seconds
  float minPlacingTime = 0.12f;   // seconds
  platform::engine::Ease ease = platform::engine::Ease::OutBack;
  int baseHoldCount = 4;  // requests per second
  platform::engine::Template vfxPrefab;
  int vfxPlayCountCondition = 5;

  float BasePlacingTime() const { return basePlacingTime; }
  float MinPlacingTime() const { return minPlacingTime; }
  platform::engine::Ease GetEase() const { return ease; }
  int BaseHoldCount() const { return baseHoldCount; }
  const platform::engine::Template& VfxPrefab() const { return vfxPrefab; }
  int VfxPlayCountCondition() const { return vfxPlayCountCondition; }

  // The game's values, with the placement effect template of the Game scene's stage (GameStage.h),
  // which must be registered first.
  static BlockPlacingSettings Shipped();
};

}  // namespace game::gameplay
