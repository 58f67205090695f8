#pragma once
// QuestsBoardsContainer: the designer boards of the quest chains after the first model's
// (content/Quests/QuestsBoardsContainer.json). A board holds the templates of its chain's first quests,
// in chain order; the chains take the boards in turn. The Game scene's installer binds it.
//
// The file: {"boards": [{"quests": [{"type": "<template kind>", "questName": ..., <the kind's fields>},
// ...]}, ...]}, the kinds and fields of QuestSO.h ("BuildDetailsQuestSO" with "detailId" and
// "countDetailsToBuild", "BuildModelQuestSO" with "targetPercent", "PlaceNBlocksQuestSO" with
// "blocksCount", "BoostMinerQuestSO", "UpgradeLevelQuestSO"). FromJson reads it with the exact-name
// mapping; a template of another "type" is kept as a plain QuestSO (logged as an error), so the chain
// it would start is refused when it is made. A text that is not such a document gives null and the
// reason.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "quests/QuestSO.h"

namespace game::quests {

struct QuestBoard {
  std::vector<std::shared_ptr<const QuestSO>> quests;
  const std::vector<std::shared_ptr<const QuestSO>>& Quests() const { return quests; }
};

class QuestsBoardsContainer {
 public:
  static constexpr const char* kResourceName = "QuestsBoardsContainer";
  static constexpr const char* kContentPath = "Quests/QuestsBoardsContainer.json";

  std::vector<QuestBoard> boards;
  const std::vector<QuestBoard>& Boards() const { return boards; }

  static std::shared_ptr<QuestsBoardsContainer> FromJson(std::string_view text, std::string* error = nullptr);
  // Reads the file; null (logged as an error naming the file) when it cannot be read or is no such document.
  static std::shared_ptr<QuestsBoardsContainer> Load(const std::filesystem::path& file);
};

}  // namespace game::quests
