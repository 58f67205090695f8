#pragma once
// One unlock stage of a block type (RequiredData) and the counting rules that keep a stage list
// consistent (ClampStageCounts, shared by the component's validation and the content tool).
//
// A stage reads: once RequiredCount details of requiredBlock are placed, the block type may be built
// up to TotalAvailableBlocksCount details. requiredBlock may be empty (null).
#include <vector>

namespace game::gameplay {

class OneTypeBlockView;

class RequiredData {
 public:
  OneTypeBlockView* requiredBlock = nullptr;
  int RequiredCount = 0;
  int TotalAvailableBlocksCount = 0;

  OneTypeBlockView* RequiredBlock() const { return requiredBlock; }
};

// The counts of one stage as the validation rules see them.
struct StageCounts {
  bool hasRequiredBlock = false;
  int requiredBlockDetails = 0;  // detail count of the required block type
  int requiredCount = 0;
  int totalAvailable = 0;
};

// The validation rules of a stage list, in place: counts clamped to the detail counts, a total of 0
// meaning "all of this type", totals never decreasing along the list and required counts never below
// the previous stage's (the lower bound wins when the bounds cross). An empty list stays as it is.
void ClampStageCounts(std::vector<StageCounts>& stages, int ownDetails);

}  // namespace game::gameplay
