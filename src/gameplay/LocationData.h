#pragma once
// The model catalogue: LocationData holds the floors of the model-selection screen in order (floor 0
// is the first, tutorial floor), each FloorData the models of one floor, left to right.
//
// The catalogue is content: Location/LocationData.json under the content folder,
//   {"floorData": [{"levelDatas": [{"levelId": "House", "reference": "models/House.json",
//                                    "boxFloorSprite": "models/House_box",
//                                    "finishFloorSprite": "models/House_finish",
//                                    "initialState": 3}, ...]}, ...]}
// with initialState a ModelState value. FromJson and Load never throw: a text that is not a catalogue,
// an empty or repeated model id or an initial state outside the enumeration gives null with the
// reason (Load logs it). Entries are shared: the catalogue keeps one LevelData per model for the
// whole process.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/LevelData.h"

namespace game::gameplay {

class FloorData {
 public:
  std::vector<std::shared_ptr<LevelData>> levelDatas;

  const std::vector<std::shared_ptr<LevelData>>& LevelDatas() const { return levelDatas; }
};

class LocationData {
 public:
  static constexpr const char* kContentPath = "Location/LocationData.json";
  // Pixel size of the floor pictures (finished and boxed).
  static constexpr float kFloorSpriteSize = 256.0f;

  std::vector<gameplay::FloorData> floorData;

  const std::vector<gameplay::FloorData>& FloorData() const { return floorData; }

  static std::shared_ptr<LocationData> FromJson(std::string_view text, std::string* error = nullptr);
  static std::shared_ptr<LocationData> Load(const std::filesystem::path& file);
};

}  // namespace game::gameplay
