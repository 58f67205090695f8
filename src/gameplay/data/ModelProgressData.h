#pragma once
// The saved progress of one catalogue model (ModelProgressData) and of one block type inside it
// (CurrentLevelBlockProgress).
//
// Lists are std::deque, filled with emplace_back: elements keep their addresses as the list grows, so
// references that components keep to a model's or a block type's entry stay valid.
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "gameplay/data/BlockIndexes.h"
#include "gameplay/data/ModelState.h"
#include "platform/json/Members.h"

namespace game::gameplay {

class CurrentLevelBlockProgress {
 public:
  bool isUnlockStageTrack = false;  // the type's unlock was reported to analytics
  bool isFinishStageTrack = false;  // the type's completion was reported to analytics

  // The block type's id: its block component's id in the model template and its build button's id.
  const std::string& Id() const { return id; }
  void SetId(std::string value) { id = std::move(value); }
  BlockIndexes& GetBlockIndexes() { return blockIndexes; }
  const BlockIndexes& GetBlockIndexes() const { return blockIndexes; }
  void SetBlockIndexes(const BlockIndexes& value) { blockIndexes = value; }

  static void Describe(platform::json::Members<CurrentLevelBlockProgress>& m) {
    m.Field("isUnlockStageTrack", &CurrentLevelBlockProgress::isUnlockStageTrack);
    m.Field("isFinishStageTrack", &CurrentLevelBlockProgress::isFinishStageTrack);
    m.Property("Id", &CurrentLevelBlockProgress::id);
    m.Property("BlockIndexes", &CurrentLevelBlockProgress::blockIndexes);
  }

 private:
  std::string id;
  BlockIndexes blockIndexes;
};

class ModelProgressData {
 public:
  bool isStartLevelTrack = false;  // the model's first start was reported
  std::string modelId;
  ModelState state = ModelState::InProgress;
  float lastPercentTrack = 0;  // build fraction up to which the frame-rate report was sent
  int currentLevelBlocksCount = 0;
  // One entry per block type; empty (null in the file) until the model is first started.
  std::optional<std::deque<CurrentLevelBlockProgress>> allLevelBlockProgress;

  // The first block entry with exactly this id, or null.
  CurrentLevelBlockProgress* GetBlockProgressData(std::string_view id);
  const CurrentLevelBlockProgress* GetBlockProgressData(std::string_view id) const;
  // Sum of allBlockCount over the block entries; 0 when there are none.
  int allLevelBlocksCount() const;

  static void Describe(platform::json::Members<ModelProgressData>& m) {
    m.Field("isStartLevelTrack", &ModelProgressData::isStartLevelTrack);
    m.Field("modelId", &ModelProgressData::modelId);
    m.Field("state", &ModelProgressData::state);
    m.Field("lastPercentTrack", &ModelProgressData::lastPercentTrack);
    m.Field("currentLevelBlocksCount", &ModelProgressData::currentLevelBlocksCount);
    m.Field("allLevelBlockProgress", &ModelProgressData::allLevelBlockProgress);
    m.ReadOnly("allLevelBlocksCount", &ModelProgressData::allLevelBlocksCount);  // written, never read back
  }
};

}  // namespace game::gameplay
