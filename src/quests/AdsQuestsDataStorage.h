#pragma once
// AdsQuestsDataStorage: the designer asset (content/Quests/AdsQuestsDataStorage.json) with the name and
// description of the advertisement quest of each reward offer, keyed by the offer's name ("TimeTravel",
// "FortuneWheel", "ParachuteGift", "X5"). The Game scene's installer binds it.
//
// Find(source) is the indexer: the entry, or null when the asset has none for that offer (the quest then
// shows an empty text, logged). The first entry of an offer counts.
#include <string>
#include <vector>

#include "foundation/Signals.h"
#include "platform/json/Members.h"

namespace game::quests {

struct AdsQuestData {
  std::string source;  // the offer's name
  std::string name;
  std::string description;

  static void Describe(platform::json::Members<AdsQuestData>& m) {
    m.Field("source", &AdsQuestData::source);
    m.Field("name", &AdsQuestData::name);
    m.Field("description", &AdsQuestData::description);
  }
};

struct AdsQuestsDataStorage {
  static constexpr const char* kResourceName = "AdsQuestsDataStorage";
  static constexpr const char* kContentPath = "Quests/AdsQuestsDataStorage.json";

  std::vector<AdsQuestData> quests;

  const AdsQuestData* Find(foundation::MonetizationAcceptedSignalSources source) const;

  static void Describe(platform::json::Members<AdsQuestsDataStorage>& m) {
    m.Field("quests", &AdsQuestsDataStorage::quests);
  }
};

}  // namespace game::quests
