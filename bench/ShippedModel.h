#pragma once
// The shipped model that the benchmarks of the heaviest case take: the one with the most details,
// from the shipped location's floors.
#include <string>

#include "gameplay/LocationData.h"
#include "gameplay/ModelFile.h"
#include "platform/core/DataFolder.h"

namespace benchsupport {

// The shipped model with the most details: its id and its file's address.
struct ShippedModel {
  std::string id;
  std::string reference;
};
inline ShippedModel LargestShippedModel() {
  const auto content = platform::core::ContentFolder();
  auto location = game::gameplay::LocationData::Load(content / game::gameplay::LocationData::kContentPath);
  ShippedModel best;
  int most = -1;
  for (const auto& floor : location->FloorData())
    for (const auto& level : floor.LevelDatas()) {
      game::gameplay::ModelFile file;
      const auto text = platform::core::ReadTextFile(content / level->reference);
      if (!text || !game::gameplay::ReadModelFile(*text, file)) continue;
      if (file.DetailCount() > most) most = file.DetailCount(), best = {level->ModelId(), level->reference};
    }
  return best;
}

}  // namespace benchsupport
