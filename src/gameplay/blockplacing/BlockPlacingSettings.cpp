/*
 * Fills in the placement effect by template lookup; the other values stay at their member
 * defaults.
 */
#include "gameplay/blockplacing/BlockPlacingSettings.h"

#include "gameplay/GameStage.h"

namespace game::gameplay {

BlockPlacingSettings BlockPlacingSettings::Shipped() {
  BlockPlacingSettings settings;
  settings.vfxPrefab = platform::engine::GetTemplates().Find(GameStage::kPlacementVfx);
  return settings;
}

}  // namespace game::gameplay
