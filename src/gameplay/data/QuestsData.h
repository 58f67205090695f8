#pragma once
// The saved quest chain of the player (the questsData member of PlayerData).
//
// Both lists are queues whose front is their LAST element (foundation/ListExtensions.h): the last
// element of currentQuests is the current quest, index 0 the last quest of the chain; the last element
// of completedQuests is the oldest quest waiting for its reward to be claimed. Quests are held by
// pointer (each is the kind its "$type" names), so a quest keeps its address whatever the list does.
// A new record holds two empty lists; a file may hold null for either (written as null when absent),
// and the quest storage puts an empty list in its place at start (quests/QuestsStorage.h).
#include <deque>
#include <memory>
#include <optional>

#include "gameplay/data/Quest.h"
#include "platform/json/Members.h"

namespace game::gameplay {

struct QuestsData {
  using QuestList = std::deque<std::unique_ptr<Quest>>;

  std::optional<QuestList> currentQuests = QuestList();
  std::optional<QuestList> completedQuests = QuestList();

  static void Describe(platform::json::Members<QuestsData>& m) {
    m.Field("currentQuests", &QuestsData::currentQuests);
    m.Field("completedQuests", &QuestsData::completedQuests);
  }
};

}  // namespace game::gameplay
