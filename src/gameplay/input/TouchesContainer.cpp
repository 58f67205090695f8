/*
 * Packs each frame's eligible touches into the first slots and remembers across frames which
 * fingers began over the UI.
 */
#include "gameplay/input/TouchesContainer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace game::gameplay {

using platform::engine::TouchPhase;

TouchesContainer::TouchesContainer(double now) {
  for (TouchModel& t : touches) t.Reset(now);
}

void TouchesContainer::UpdateTouches(const std::vector<platform::engine::Touch>& platformTouches, const UiTest& overUi,
                                     double now) {
  int i = 0;
  for (const platform::engine::Touch& touch : platformTouches) {
    const bool isOverUi = overUi && overUi(touch.position);
    // Only the Began phase counts: a touch that starts on the scene and slides onto the UI stays
    // tracked.
    if (isOverUi && touch.phase == TouchPhase::Began) {
      fingerIdsWhichStartOverUI.push_back(touch.fingerId);
      continue;
    }
    auto startedOverUi = std::find(fingerIdsWhichStartOverUI.begin(), fingerIdsWhichStartOverUI.end(), touch.fingerId);
    if (startedOverUi != fingerIdsWhichStartOverUI.end()) {
      // The id must be forgotten when the touch ends, since platforms reuse finger ids and a later
      // touch would otherwise be ignored.
      if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
        fingerIdsWhichStartOverUI.erase(startedOverUi);
      continue;
    }
    // Skips instead of leaving the loop, so touches after the limit still pass through the UI
    // bookkeeping above.
    if (i >= MaxTouchesCount) continue;
    touches[static_cast<std::size_t>(i)].UpdateValue(touch, now);
    ++i;
  }
  // Slots from this index on keep data of earlier frames, which is why operator[] checks against
  // length_ and not the array size.
  length_ = i;
}

TouchModel& TouchesContainer::operator[](int index) {
  if (index < 0 || index >= length_)
    throw std::out_of_range("touch slot " + std::to_string(index) + " of " + std::to_string(length_));
  return touches[static_cast<std::size_t>(index)];
}

}  // namespace game::gameplay
