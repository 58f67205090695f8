#pragma once
// The designer templates of the quests of the chains after the first (QuestsBoardsContainer): one kind
// of template per quest kind a board may hold. questName is the designer's label, read by no rule.
//   BuildDetailsQuestSO  detailId, countDetailsToBuild -> GenerateQuestData(): BuildDetailsQuestData
//   BuildModelQuestSO    targetPercent                 -> GenerateData(): BuildModelQuestData
//   PlaceNBlocksQuestSO  blocksCount                   -> GenerateData(): PlaceNBlocksQuestData
//   BoostMinerQuestSO, UpgradeLevelQuestSO              no fields
// A plain QuestSO is a template of no known kind: the chain refuses it ("Unknown Quest SO").
#include <string>

#include "quests/BuildDetailsQuest.h"
#include "quests/BuildModelQuest.h"
#include "quests/PlaceNBlocksQuest.h"

namespace game::quests {

class QuestSO {
 public:
  QuestSO() = default;
  explicit QuestSO(std::string name) : questName(std::move(name)) {}
  virtual ~QuestSO() = default;

  std::string questName;
};

class BuildDetailsQuestSO : public QuestSO {
 public:
  int detailId = 0;
  int countDetailsToBuild = 0;
  BuildDetailsQuestData GenerateQuestData() const { return {detailId, countDetailsToBuild}; }
};

class BuildModelQuestSO : public QuestSO {
 public:
  float targetPercent = 0.0f;
  BuildModelQuestData GenerateData() const { return {targetPercent}; }
};

class PlaceNBlocksQuestSO : public QuestSO {
 public:
  int blocksCount = 0;
  PlaceNBlocksQuestData GenerateData() const { return {blocksCount}; }
};

class BoostMinerQuestSO : public QuestSO {};

class UpgradeLevelQuestSO : public QuestSO {};

}  // namespace game::quests
