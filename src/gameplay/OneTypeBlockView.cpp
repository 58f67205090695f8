/*
 * Shows, hides and merges the details of one block type and brings its authored data into a
 * consistent form. Awake hides the details, ShowDetail turns them on one at a time, and
 * MergeCompleteRanges later swaps a finished run for a single object. The merge turns a range's
 * two end pointers into positions through GetDetailIndex.
 */
#include "gameplay/OneTypeBlockView.h"

#include <algorithm>

#include "gameplay/DetailView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game::gameplay {

using platform::engine::GameObject;

void OneTypeBlockView::Awake() {
  for (DetailView* detail : details)
    if (detail) detail->GetGameObject().SetActive(false);
}

int OneTypeBlockView::GetDetailIndex(const DetailView* detail) const {
  auto it = std::find(details.begin(), details.end(), detail);
  return it == details.end() ? -1 : static_cast<int>(it - details.begin());
}

bool OneTypeBlockView::ShowDetail(int index) {
  if (index < 0 || index >= static_cast<int>(details.size()) || !details[index]) return false;
  details[index]->GetGameObject().SetActive(true);
  return true;
}

int OneTypeBlockView::MergeCompleteRanges(int nextDetailIndex) {
  if (!optimizationDataList) return 0;
  int merged = 0;
  for (OptimizationData& range : *optimizationDataList) {
    if (range.IsOptimized() || !range.optimizedObject) continue;
    const int start = GetDetailIndex(range.startOptimizationDetail);
    const int finish = GetDetailIndex(range.finishOptimizationDetail);
    // A range over positions 2 to 4 is skipped while the next index is 4 (4 < 5) and merged once
    // it is 5. An end that is not in details gives -1 and skips the range too.
    if (start < 0 || finish < 0 || nextDetailIndex < finish + 1) continue;
    range.SetIsOptimized(true);
    range.optimizedObject->SetActive(true);
    for (int i = start; i <= finish; ++i)
      if (details[i]) details[i]->GetGameObject().SetActive(false);
    for (GameObject* other : range.objectsForDisable)
      if (other) other->SetActive(false);
    ++merged;
  }
  return merged;
}

void OneTypeBlockView::CustomValidate() {
  if (!id.empty()) GetGameObject().SetName(id);
  // The list is filled before the stages are clamped, because its length is the upper bound of
  // their totals.
  if (parent && details.empty()) {
    for (platform::engine::Transform* child : parent->Children())
      if (auto* detail = child->GetGameObject().GetComponent<DetailView>()) details.push_back(detail);
  }
  ValidateRequiredData();
}

void OneTypeBlockView::ValidateRequiredData() {
  std::vector<StageCounts> counts;
  counts.reserve(requiredDataList.size());
  // The required block's detail count is read as it stands now, so a list still empty there gives
  // an upper bound of 0.
  for (const RequiredData& stage : requiredDataList)
    counts.push_back({stage.requiredBlock != nullptr,
                      stage.requiredBlock ? static_cast<int>(stage.requiredBlock->details.size()) : 0,
                      stage.RequiredCount, stage.TotalAvailableBlocksCount});
  ClampStageCounts(counts, static_cast<int>(details.size()));
  for (std::size_t i = 0; i < counts.size(); ++i) {
    requiredDataList[i].RequiredCount = counts[i].requiredCount;
    requiredDataList[i].TotalAvailableBlocksCount = counts[i].totalAvailable;
  }
}

}  // namespace game::gameplay
