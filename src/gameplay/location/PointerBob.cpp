/*
 * Each Update sets the rectangle's height from a cosine over the elapsed time, starting at the
 * height found in Awake.
 */
#include "gameplay/location/PointerBob.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/widgets/RectTransform.h"

namespace game::gameplay {

void PointerBob::Awake() {
  if (auto* rect = platform::widgets::AsRect(GetTransform())) baseY = rect->AnchoredPosition().y;
}

void PointerBob::Update() {
  auto* rect = platform::widgets::AsRect(GetTransform());
  if (!rect || period <= 0.0f) return;
  time = std::fmod(time + platform::core::GetClock().DeltaTime(), period);
  // At half the period, 0.45 of 0.9, the cosine is -1 and swing 1: 16 above baseY.
  const float swing = 0.5f - 0.5f * std::cos(time / period * 6.2831853f);  // 0 .. 1 .. 0
  rect->SetAnchoredPositionY(baseY + height * swing);
}

}  // namespace game::gameplay
