#pragma once
// The progress of one block type: how many details its template has and how many are placed. Saved
// inside CurrentLevelBlockProgress and passed with the level flow's block-placed event.
// Invariant kept by the progress service and the level flow: 0 <= currentBlockIndex <= allBlockCount;
// the details 0 .. currentBlockIndex - 1 are placed, currentBlockIndex is the next one.
#include "platform/json/Members.h"

namespace game::gameplay {

struct BlockIndexes {
  int allBlockCount = 0;
  int currentBlockIndex = 0;

  bool IsFinished() const { return currentBlockIndex >= allBlockCount; }

  static void Describe(platform::json::Members<BlockIndexes>& m) {
    m.Field("allBlockCount", &BlockIndexes::allBlockCount);
    m.Field("currentBlockIndex", &BlockIndexes::currentBlockIndex);
    m.ReadOnly("IsFinished", &BlockIndexes::IsFinished);  // written, never read back
  }
};

}  // namespace game::gameplay
