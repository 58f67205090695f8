/*
 * Makes a stage list consistent in passes whose order matters, each building on the counts the
 * previous one left.
 */
#include "gameplay/RequiredData.h"

namespace game::gameplay {

namespace {
// Below lo gives lo, else above hi gives hi: when the bounds cross, the lower one wins.
int ClampLowFirst(int v, int lo, int hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}
}  // namespace

void ClampStageCounts(std::vector<StageCounts>& stages, int ownDetails) {
  if (stages.empty()) return;
  for (StageCounts& s : stages) {
    if (!s.hasRequiredBlock) continue;
    s.requiredCount = ClampLowFirst(s.requiredCount, 0, s.requiredBlockDetails);
    s.totalAvailable = ClampLowFirst(s.totalAvailable, 0, ownDetails);
  }
  // This must precede the non-decreasing pass, which would otherwise raise a 0 to the previous
  // total. With 10 own details, totals 4, 0, 2 become 4, 10, 2 here and 4, 10, 10 below.
  for (StageCounts& s : stages)
    if (s.totalAvailable == 0) s.totalAvailable = ownDetails;
  if (stages.size() < 2) return;
  for (std::size_t k = 1; k < stages.size(); ++k)
    stages[k].totalAvailable = ClampLowFirst(stages[k].totalAvailable, stages[k - 1].totalAvailable, ownDetails);
  for (std::size_t k = 1; k < stages.size(); ++k) {
    if (!stages[k].hasRequiredBlock) continue;
    stages[k].requiredCount =
        ClampLowFirst(stages[k].requiredCount, stages[k - 1].requiredCount, stages[k].requiredBlockDetails);
  }
}

}  // namespace game::gameplay
