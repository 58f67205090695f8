#pragma once
// LocationsQuestDataStorage: the designer asset (content/Quests/LocationsQuestDataStorage.json) with
// each model's names in quest texts: beautifulLocationName, the model's display name ("the Cosy House"),
// and questName, the name of the model's finish quest. The Game scene's installer binds it.
//
// Find(model id) is the indexer: the entry, or null when the asset has none for that id (the quests then
// show an empty text, logged). The first entry of an id counts.
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Members.h"

namespace game::quests {

struct LocationQuestData {
  std::string modelId;
  std::string beautifulLocationName;
  std::string questName;

  static void Describe(platform::json::Members<LocationQuestData>& m) {
    m.Field("modelId", &LocationQuestData::modelId);
    m.Field("beautifulLocationName", &LocationQuestData::beautifulLocationName);
    m.Field("questName", &LocationQuestData::questName);
  }
};

struct LocationsQuestDataStorage {
  static constexpr const char* kResourceName = "LocationsQuestDataStorage";
  static constexpr const char* kContentPath = "Quests/LocationsQuestDataStorage.json";

  std::vector<LocationQuestData> locations;

  const LocationQuestData* Find(std::string_view modelId) const;

  static void Describe(platform::json::Members<LocationsQuestDataStorage>& m) {
    m.Field("locations", &LocationsQuestDataStorage::locations);
  }
};

}  // namespace game::quests
