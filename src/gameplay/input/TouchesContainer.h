#pragma once
// The touches the classifier tracks this frame: up to MaxTouchesCount records, filled in the order the
// platform lists the frame's touches, leaving out every touch that began over the UI until it ends.
//
// UpdateTouches, once per frame: each platform touch is tested against the UI (`overUi`, once per
// touch). One that is over the UI in its Began phase is remembered as begun over the UI and not
// tracked; one remembered so is not tracked either, and is forgotten in its Ended or Canceled phase;
// every other touch is written into the next slot (TouchModel::UpdateValue). Touches beyond the tenth
// tracked one of a frame are not tracked. Length() is the number of slots filled this frame, and
// operator[] with an index outside [0, Length()) is a programming error (std::out_of_range).
// The slots are made once and reused every frame.
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "gameplay/input/TouchModel.h"
#include "platform/engine/Input.h"

namespace game::gameplay {

class TouchesContainer {
 public:
  static constexpr int MaxTouchesCount = 10;
  using UiTest = std::function<bool(glm::vec2 screenPosition)>;

  explicit TouchesContainer(double now = 0.0);

  void UpdateTouches(const std::vector<platform::engine::Touch>& touches, const UiTest& overUi, double now);

  int Length() const { return length_; }
  TouchModel& operator[](int index);
  const std::vector<int>& FingerIdsWhichStartOverUI() const { return fingerIdsWhichStartOverUI; }

 private:
  std::array<TouchModel, MaxTouchesCount> touches;
  std::vector<int> fingerIdsWhichStartOverUI;
  int length_ = 0;
};

}  // namespace game::gameplay
