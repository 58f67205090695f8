/*
 * Reads the quest boards from a JSON document and turns them into typed quest templates. Load
 * reads the file and passes its text to FromJson, which parses it into plain records and builds
 * the container board by board through MakeTemplate. The records exist only during parsing; the
 * container holds the finished templates by shared pointer. An unreadable or malformed document
 * gives null, while an unknown template kind is logged and kept as a plain QuestSO.
 */
#include "quests/QuestsBoardsContainer.h"

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/json/Readers.h"

namespace game::quests {

namespace {

// One template as the file holds it: its kind and every kind's fields.
struct TemplateRecord {
  // Selects the kind in MakeTemplate, and with it which of the numeric fields below are copied;
  // the rest are ignored.
  std::string type;
  std::string questName;
  int detailId = 0;
  int countDetailsToBuild = 0;
  float targetPercent = 0.0f;
  int blocksCount = 0;

  static void Describe(platform::json::Members<TemplateRecord>& m) {
    m.Field("type", &TemplateRecord::type);
    m.Field("questName", &TemplateRecord::questName);
    m.Field("detailId", &TemplateRecord::detailId);
    m.Field("countDetailsToBuild", &TemplateRecord::countDetailsToBuild);
    m.Field("targetPercent", &TemplateRecord::targetPercent);
    m.Field("blocksCount", &TemplateRecord::blocksCount);
  }
};

struct BoardRecord {
  std::vector<TemplateRecord> quests;
  static void Describe(platform::json::Members<BoardRecord>& m) { m.Field("quests", &BoardRecord::quests); }
};

struct ContainerRecord {
  std::vector<BoardRecord> boards;
  static void Describe(platform::json::Members<ContainerRecord>& m) { m.Field("boards", &ContainerRecord::boards); }
};

// The type string is compared exactly, including case. The board and index serve only the error
// message.
std::shared_ptr<const QuestSO> MakeTemplate(const TemplateRecord& r, std::size_t board, std::size_t index) {
  // Generic so that it hands back the concrete pointer type: the callers can still set fields of
  // their kind before the result converts to a QuestSO pointer.
  auto named = [&r](auto so) {
    so->questName = r.questName;
    return so;
  };
  if (r.type == "BuildDetailsQuestSO") {
    auto so = named(std::make_shared<BuildDetailsQuestSO>());
    so->detailId = r.detailId;
    so->countDetailsToBuild = r.countDetailsToBuild;
    return so;
  }
  if (r.type == "BuildModelQuestSO") {
    auto so = named(std::make_shared<BuildModelQuestSO>());
    so->targetPercent = r.targetPercent;
    return so;
  }
  if (r.type == "PlaceNBlocksQuestSO") {
    auto so = named(std::make_shared<PlaceNBlocksQuestSO>());
    so->blocksCount = r.blocksCount;
    return so;
  }
  if (r.type == "BoostMinerQuestSO") return named(std::make_shared<BoostMinerQuestSO>());
  if (r.type == "UpgradeLevelQuestSO") return named(std::make_shared<UpgradeLevelQuestSO>());
  platform::log::Error("Quest boards: board {}, template {} is of no known kind (\"{}\")", board, index, r.type);
  // A placeholder keeps the positions of the board: if template 1 of three is unknown, the third
  // one is still at index 2.
  return named(std::make_shared<QuestSO>());
}

}  // namespace

std::shared_ptr<QuestsBoardsContainer> QuestsBoardsContainer::FromJson(std::string_view text, std::string* error) {
  ContainerRecord record;
  // A parse failure is handed to the caller as text and not logged here; the error pointer may be
  // null when the reason is not wanted.
  if (const platform::json::Status status = platform::json::ReadExact(text, record); !status) {
    if (error) *error = status.Error().ToString();
    return nullptr;
  }
  auto container = std::make_shared<QuestsBoardsContainer>();
  for (std::size_t b = 0; b < record.boards.size(); ++b) {
    // The reference is used only until the next emplace_back, which may move the boards.
    QuestBoard& board = container->boards.emplace_back();
    // Templates are appended in file order, so t is both the index in the document and the one on
    // the board.
    for (std::size_t t = 0; t < record.boards[b].quests.size(); ++t)
      board.quests.push_back(MakeTemplate(record.boards[b].quests[t], b, t));
  }
  return container;
}

std::shared_ptr<QuestsBoardsContainer> QuestsBoardsContainer::Load(const std::filesystem::path& file) {
  // No value means the file could not be read, which is logged apart from a parse failure.
  const std::optional<std::string> text = platform::core::ReadTextFile(file);
  if (!text) {
    platform::log::Error("Quest boards {} cannot be read", file.string());
    return nullptr;
  }
  std::string why;
  auto container = FromJson(*text, &why);
  // Both failures end in a null result, so the caller has to check for it; the log tells which one
  // happened.
  if (!container) platform::log::Error("Quest boards {} are not a board document: {}", file.string(), why);
  return container;
}

}  // namespace game::quests
