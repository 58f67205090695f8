/*
 * Keeps a pool of toggles of which the first pagesCount_ stand for the current pages. Clearing
 * only resets that count and hides the dots, so adding pages afterwards walks the same vector from
 * index 0. Selecting goes through the toggle group when there is one, and sets the dot directly
 * too.
 */
#include "common_modules/utils/PageIndicator.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Toggle.h"

namespace game::common_modules::utils {

using platform::widgets::Toggle;
using platform::widgets::ToggleGroup;

void PageIndicator::Awake() { toggleGroup_ = GetComponent<ToggleGroup>(); }

ToggleGroup* PageIndicator::Group() {
  // Looks again when the cached reference is empty, so callers do not depend on Awake having found
  // the group.
  if (!toggleGroup_) toggleGroup_ = GetComponent<ToggleGroup>();
  if (!toggleGroup_ && !missingGroupLogged_) {
    missingGroupLogged_ = true;
    platform::log::Error("PageIndicator \"{}\": no toggle group on its object", GetName());
  }
  return toggleGroup_.Get();
}

void PageIndicator::Clear() {
  ToggleGroup* group = Group();
  for (const auto& ref : indicators_) {
    Toggle* dot = ref.Get();
    if (!dot) continue;
    dot->SetIsOn(false);
    if (group) group->UnregisterToggle(*dot);
    dot->GetGameObject().SetActive(false);
  }
  pagesCount_ = 0;
  // Page 0 counts as selected here although no dot is on; a dot lights only once SelectPage runs.
  selectedPage_ = 0;
}

void PageIndicator::AddPage() {
  const bool reuse = pagesCount_ < static_cast<int>(indicators_.size());
  Toggle* dot = reuse ? indicators_[pagesCount_].Get() : nullptr;
  if (!dot) {  // none made yet for this page, or it was destroyed by someone else
    if (!pageIndicatorTemplate) {
      platform::log::Error("PageIndicator \"{}\": no dot template", GetName());
      return;
    }
    dot = &pageIndicatorTemplate.Instantiate<Toggle>(&GetTransform());
    // A destroyed dot is replaced in its own slot, so the index of a dot stays its page number.
    if (reuse)
      indicators_[pagesCount_] = dot;
    else
      indicators_.emplace_back(dot);
  }
  dot->SetIsOn(false);
  dot->GetGameObject().SetActive(true);
  if (ToggleGroup* group = Group()) group->RegisterToggle(*dot);
  ++pagesCount_;
}

void PageIndicator::SelectPage(int pageNumber) {
  if (pageNumber < 0 || pageNumber >= pagesCount_) return;
  Toggle* dot = indicators_[pageNumber].Get();
  if (!dot) return;
  // A dot added while the group was missing was never registered, hence the Contains check.
  if (ToggleGroup* group = Group(); group && group->Contains(*dot)) group->NotifyToggleOn(*dot);
  dot->SetIsOn(true);
  selectedPage_ = pageNumber;
}

std::vector<Toggle*> PageIndicator::Indicators() const {
  std::vector<Toggle*> out;
  for (const auto& ref : indicators_) out.push_back(ref.Get());
  return out;
}

}  // namespace game::common_modules::utils
