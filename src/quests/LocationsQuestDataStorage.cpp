/*
 * Finds a model's quest texts by a linear, case-sensitive scan.
 */
#include "quests/LocationsQuestDataStorage.h"

namespace game::quests {

const LocationQuestData* LocationsQuestDataStorage::Find(std::string_view modelId) const {
  // The result points into the vector, so changing locations can leave it dangling.
  for (const LocationQuestData& entry : locations)
    if (entry.modelId == modelId) return &entry;
  return nullptr;
}

}  // namespace game::quests
