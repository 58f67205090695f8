/*
 * Looks up a quest's texts by its offer's name; a source without a name gives null before any
 * search.
 */
#include "quests/AdsQuestsDataStorage.h"

#include "quests/AdsQuest.h"

namespace game::quests {

const AdsQuestData* AdsQuestsDataStorage::Find(foundation::MonetizationAcceptedSignalSources source) const {
  const char* name = SourceName(source);
  if (!name) return nullptr;
  for (const AdsQuestData& entry : quests)
    if (entry.source == name) return &entry;
  return nullptr;
}

}  // namespace game::quests
