#pragma once
// OneTypeBlockView: one block type of a model template. Its id is also the id of the type's build
// button and of its saved BlockIndexes.
//
// What a caller may rely on:
//   - details are in build order (position 0 is bought first); a fresh instance of a template shows
//     none of them (Awake hides every detail, even one active in the template).
//   - GetDetailIndex is the position of a detail in `details`, -1 when it is not there.
//   - ShowDetail(i) places detail i (activates it); an index outside the list changes nothing and
//     answers false.
//   - MergeCompleteRanges(next) merges every range whose last detail lies below `next` (the type's
//     next-detail index): the merged object is shown, the range's details and objectsForDisable are
//     hidden, and the range is marked. A merged range, or one without a merged object, is skipped, so
//     a second pass changes nothing.
//   - Validate runs CustomValidate: the object takes the id as its name, an empty detail list is
//     filled from the direct children of `parent`, and the stages are clamped (ClampStageCounts). The
//     running game never calls it; templates are stored in validated form.
#include <optional>
#include <string>
#include <vector>

#include "gameplay/OptimizationData.h"
#include "gameplay/RequiredData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"

namespace platform::engine {
class Transform;
}

namespace game::gameplay {

class DetailView;

class OneTypeBlockView final : public platform::engine::Component {
 public:
  platform::engine::Transform* parent = nullptr;  // read only by Validate
  std::vector<DetailView*> details;
  std::string id;
  std::vector<RequiredData> requiredDataList;
  std::optional<std::vector<OptimizationData>> optimizationDataList;
  platform::engine::Sprite viewSprite;

  const platform::engine::Sprite& ViewSprite() const { return viewSprite; }
  const std::string& OneTypeId() const { return id; }
  const std::vector<DetailView*>& Details() const { return details; }
  const std::vector<RequiredData>& RequiredDataList() const { return requiredDataList; }
  // Null when the type has no merge ranges.
  std::vector<OptimizationData>* OptimizationDataList() {
    return optimizationDataList ? &*optimizationDataList : nullptr;
  }
  const std::vector<OptimizationData>* OptimizationDataList() const {
    return optimizationDataList ? &*optimizationDataList : nullptr;
  }

  int GetDetailIndex(const DetailView* detail) const;
  bool ShowDetail(int index);
  // Answers how many ranges this pass merged.
  int MergeCompleteRanges(int nextDetailIndex);

  void Validate() override { CustomValidate(); }
  void CustomValidate();
  void ValidateRequiredData();

 protected:
  void Awake() override;
};

}  // namespace game::gameplay
