/*
 * Switches toggles on and off and keeps the toggles of a group exclusive. State changes go through
 * Toggle::Set, which settles the new value with the group, then updates the check mark, then
 * raises the event. The group switches its members through the same setters, so one click can run
 * Set several times, nested.
 */
#include "platform/widgets/Toggle.h"

#include <algorithm>
#include <stdexcept>

#include "platform/widgets/Graphic.h"

namespace platform::widgets {

// ---- Toggle --------------------------------------------------------------------------------------

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

// isOn_ is written before the group is asked, because AnyTogglesOn counts this toggle too. With A
// on and B clicked, B is already on when NotifyToggleOn switches A off, so A's nested Set finds a
// toggle on and lets A go off. With only A on and switching off disallowed, a click on A finds
// none on, and A is set back to on.
void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ToggleGroup* group = group_.Get();
  // Contains guards the call below, since NotifyToggleOn throws for a toggle that is not
  // registered.
  if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled() && group->Contains(*this)) {
    if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
      isOn_ = true;
      group->NotifyToggleOn(*this, notify);
    }
  }
  ShowState();
  if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::ShowState() {
  if (Graphic* mark = checkMark_.Get()) mark->SetFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get(); old && old != group) old->UnregisterToggle(*this);
  group_ = group;
  // A disabled toggle only remembers the group; OnEnable registers it later.
  if (group && IsActiveAndEnabled()) group->RegisterToggle(*this);
}

void Toggle::SetCheckMark(Graphic* graphic) {
  checkMark_ = graphic;
  ShowState();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = group_.Get()) group->RegisterToggle(*this);
  ShowState();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
}

// ---- ToggleGroup ---------------------------------------------------------------------------------

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (!Contains(toggle)) toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  // Entries whose toggle no longer exists are dropped along the way.
  std::erase_if(toggles_, [&](const engine::Ref<Toggle>& t) { return !t || t == &toggle; });
}

bool ToggleGroup::Contains(const Toggle& toggle) const {
  return std::any_of(toggles_.begin(), toggles_.end(), [&](const engine::Ref<Toggle>& t) { return t == &toggle; });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (const auto& t : toggles_)
    if (Toggle* p = t.Get()) out.push_back(p);
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  if (!Contains(toggle))
    throw std::invalid_argument("toggle \"" + toggle.GetName() + "\" is not part of toggle group \"" + GetName() +
                                "\"");
  // Toggles() returns a separate list, so a handler that registers or unregisters toggles does not
  // disturb this loop.
  for (Toggle* other : Toggles()) {
    if (other == &toggle) continue;
    if (sendCallback)
      other->SetIsOn(false);
    else
      other->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  const auto all = Toggles();
  return std::any_of(all.begin(), all.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Toggles())
    if (t->IsOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool allow = allowSwitchOff_;
  // Lifted for the loop, otherwise the last toggle still on would be set back to on.
  allowSwitchOff_ = true;
  for (Toggle* t : Toggles()) {
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff_ = allow;
}

}  // namespace platform::widgets
