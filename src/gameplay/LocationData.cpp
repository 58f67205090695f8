/*
 * Turns catalogue text into LocationData in two steps: the JSON is first read into plain records,
 * then each level is checked and copied into a LevelData. The result is all or nothing, since the
 * first bad level drops everything built so far and gives null with a reason. Load adds the file
 * reading and logs that reason.
 */
#include "gameplay/LocationData.h"

#include <spdlog/fmt/fmt.h>

#include <set>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/json/Readers.h"

namespace game::gameplay {

namespace {

struct LevelRecord {
  std::string levelId;
  std::string reference;
  std::string boxFloorSprite;
  std::string finishFloorSprite;
  // Kept as a plain number so that a value outside the enum reaches the range check in FromJson.
  int initialState = static_cast<int>(ModelState::Locked);

  static void Describe(platform::json::Members<LevelRecord>& m) {
    m.Field("levelId", &LevelRecord::levelId);
    m.Field("reference", &LevelRecord::reference);
    m.Field("boxFloorSprite", &LevelRecord::boxFloorSprite);
    m.Field("finishFloorSprite", &LevelRecord::finishFloorSprite);
    m.Field("initialState", &LevelRecord::initialState);
  }
};

struct FloorRecord {
  std::vector<LevelRecord> levelDatas;
  static void Describe(platform::json::Members<FloorRecord>& m) { m.Field("levelDatas", &FloorRecord::levelDatas); }
};

struct LocationRecord {
  std::vector<FloorRecord> floorData;
  static void Describe(platform::json::Members<LocationRecord>& m) { m.Field("floorData", &LocationRecord::floorData); }
};

platform::engine::Sprite FloorSprite(std::string name) {
  return {std::move(name), glm::vec2(LocationData::kFloorSpriteSize), 100.0f};
}

}  // namespace

std::shared_ptr<LocationData> LocationData::FromJson(std::string_view text, std::string* error) {
  // The caller may pass no error string; the reason is then dropped and only the null tells of the
  // failure.
  auto fail = [&](std::string why) -> std::shared_ptr<LocationData> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  LocationRecord record;
  if (const platform::json::Status status = platform::json::ReadExact(text, record); !status)
    return fail(status.Error().ToString());

  auto location = std::make_shared<LocationData>();
  // One set serves the whole location, so an id may not come back on another floor either.
  std::set<std::string> ids;
  for (std::size_t f = 0; f < record.floorData.size(); ++f) {
    gameplay::FloorData& floor = location->floorData.emplace_back();
    for (std::size_t m = 0; m < record.floorData[f].levelDatas.size(); ++m) {
      const LevelRecord& level = record.floorData[f].levelDatas[m];
      // Both numbers count from zero: the third model of the second floor is reported as "floor 1,
      // model 2".
      const std::string where = fmt::format("floor {}, model {}", f, m);
      if (level.levelId.empty()) return fail(where + ": the level id is empty");
      if (!ids.insert(level.levelId).second) return fail(where + ": level id \"" + level.levelId + "\" is used twice");
      // The test takes InProgress as the lowest and Unlocked as the highest state; a state added
      // outside that range would be refused until the bounds move.
      if (level.initialState < static_cast<int>(ModelState::InProgress) ||
          level.initialState > static_cast<int>(ModelState::Unlocked))
        return fail(fmt::format("{}: initial state {} is not a model state", where, level.initialState));
      auto data = std::make_shared<LevelData>();
      data->levelId = level.levelId;
      data->reference = level.reference;
      data->boxFloorSprite = FloorSprite(level.boxFloorSprite);
      data->finishFloorSprite = FloorSprite(level.finishFloorSprite);
      data->initialState = static_cast<ModelState>(level.initialState);
      floor.levelDatas.push_back(std::move(data));
    }
  }
  return location;
}

std::shared_ptr<LocationData> LocationData::Load(const std::filesystem::path& file) {
  std::string why;
  const std::optional<std::string> text = platform::core::ReadTextFile(file, &why);
  // Null comes back for an unreadable file and for a bad catalogue alike; only the log tells them
  // apart.
  if (!text) {
    platform::log::Error("Location data {} cannot be read: {}", file.string(), why);
    return nullptr;
  }
  std::shared_ptr<LocationData> location = FromJson(*text, &why);
  if (!location) platform::log::Error("Location data {} is not a catalogue: {}", file.string(), why);
  return location;
}

}  // namespace game::gameplay
