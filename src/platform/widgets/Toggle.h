#pragma once
// Toggle and ToggleGroup: an on/off control, and a set of toggles of which at most one is on.
//
//   dot.SetGroup(&group);                // registers it while the dot is enabled
//   dot.onValueChanged.Add([](bool on) { ... });
//   group.NotifyToggleOn(dot);           // every other dot of the group goes off
//
// What a caller may rely on:
//   - SetIsOn(v) changes the state and raises onValueChanged(v) only when the state changes;
//     SetIsOnWithoutNotify changes it silently. A click while interactable flips the state.
//   - The check mark graphic (optional) is shown exactly while the toggle is on (its fade alpha).
//   - A toggle with a group registers itself in the group while it is enabled and active, and leaves
//     it when disabled. RegisterToggle / UnregisterToggle add and remove a toggle explicitly (a page
//     indicator's dots); registering twice keeps one entry.
//   - For a toggle whose own group is set (SetGroup): turning it on (by SetIsOn or a click) turns the
//     group's other toggles off, each with its notification, and turning the group's only "on"
//     toggle off is refused unless the group allows switching off (it stays on and still notifies
//     true). A toggle only registered (RegisterToggle) without SetGroup follows no group rule of
//     its own; NotifyToggleOn still reaches it.
//   - NotifyToggleOn(t) turns every other registered toggle off, with notifications, and leaves t's
//     own state as it is. Calling it with a toggle that is not registered is a programming error
//     (std::invalid_argument).
#include <vector>

#include "platform/core/Event.h"
#include "platform/engine/Ref.h"
#include "platform/widgets/Selectable.h"

namespace platform::widgets {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  Graphic* CheckMark() const { return checkMark_.Get(); }
  void SetCheckMark(Graphic* graphic);

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool on, bool notify);
  void ShowState();

  bool isOn_ = false;
  engine::Ref<ToggleGroup> group_;
  engine::Ref<Graphic> checkMark_;
};

class ToggleGroup : public engine::Component {
 public:
  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  bool Contains(const Toggle& toggle) const;
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // The registered toggles in registration order.
  std::vector<Toggle*> Toggles() const;

 private:
  std::vector<engine::Ref<Toggle>> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace platform::widgets
