/*
 * Drives a sliding switch: OnEnable derives the knob's two places from the track, and both Start
 * and a tap go through SetIsOn, which stores, announces and then redraws.
 */
#include "services/consent/CustomToggle.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace game::services {

namespace widgets = platform::widgets;

void CustomToggle::OnEnable() {
  Toggle::OnEnable();
  widgets::RectTransform* track = rectTransform.Get();
  widgets::Image* knob = checkMark.Get();
  if (!track || !knob) return;
  // A track of 120 by 60 gives (120 - 60) * 0.5 = 30, so the knob rests at x = 30 when on and -30
  // when off.
  targetPosition = (track->Size().x - track->Size().y) * 0.5f;
  const float y = knob->GetRectTransform().AnchoredPosition().y;
  enabledPosition = {targetPosition, y};
  disabledPosition = {-targetPosition, y};
}

void CustomToggle::Start() { SetIsOn(isOn); }

void CustomToggle::SetIsOn(bool on) {
  // Stored silently first, so that handlers of the event below already read the new state through
  // IsOn.
  SetIsOnWithoutNotify(on);
  onValueChanged.Raise(on);
  Draw();
}

void CustomToggle::OnPointerClick(widgets::PointerEventData&) {
  if (IsInteractable()) SetIsOn(!IsOn());
}

void CustomToggle::Draw() {
  if (widgets::Image* knob = checkMark.Get())
    knob->GetRectTransform().SetAnchoredPosition(IsOn() ? enabledPosition : disabledPosition);
  if (widgets::Image* track = background.Get()) track->SetSprite(IsOn() ? enabledSprite : disabledSprite);
}

}  // namespace game::services
