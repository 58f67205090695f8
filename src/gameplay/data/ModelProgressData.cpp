#include "gameplay/data/ModelProgressData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game::gameplay {

CurrentLevelBlockProgress* ModelProgressData::GetBlockProgressData(std::string_view id) {
  if (!allLevelBlockProgress) return nullptr;
  for (auto& block : *allLevelBlockProgress) {
    if (block.Id() == id) return &block;
  }
  return nullptr;
}

const CurrentLevelBlockProgress* ModelProgressData::GetBlockProgressData(std::string_view id) const {
  return const_cast<ModelProgressData*>(this)->GetBlockProgressData(id);
}

int ModelProgressData::allLevelBlocksCount() const {
  // The counts come from the save file: sum wide and clamp, so no edited file can overflow an int.
  std::int64_t sum = 0;
  if (allLevelBlockProgress) {
    for (const auto& block : *allLevelBlockProgress) sum += block.GetBlockIndexes().allBlockCount;
  }
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game::gameplay
