/*
 * Plays the fuse from one clock: Update turns the elapsed time into a fraction t of the burn, and
 * both the flame and the cord's images look that t up with Walk. Both walks divide by
 * fireCurveLength, so flame and images keep in step only when the image lengths add up to the
 * path's length. StartAnim and StopAnim switch the state that Update reads, and Update does
 * nothing while isAnimPlaying is false.
 */
#include "ui/components/WickAnimation.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/components/WickFireCurve.h"

namespace game::ui {

// ---- WickImagePart

void WickImagePart::Awake() {
  if (!fillingImage) return;
  const glm::vec2 size = fillingImage->GetRectTransform().Size();
  length_ = isVertical ? size.y : size.x;
}

void WickImagePart::UpdateFilling(float t) {
  if (fillingImage) fillingImage->SetFillAmount(1.0f - t);
}

void WickImagePart::ResetFilling() {
  if (fillingImage) fillingImage->SetFillAmount(1.0f);
}

// ---- WickAnimation

namespace {

// The walk over shares of the path: the index of the first item whose running share holds t, with its
// local progress; the last item at its end when none does. Items without length take no share.
template <class T, class LengthOf>
std::pair<T*, float> Walk(const std::vector<T*>& items, float total, float t, LengthOf lengthOf) {
  T* last = nullptr;
  float sum = 0.0f;
  for (T* item : items) {
    if (!item) continue;
    last = item;
    const float share = lengthOf(*item) / total;
    const float before = sum;
    sum += share;
    // For lengths 4 and 6 of a total of 10, t = 0.7 passes the first share (0.4) and lands in the
    // second at (0.7 - 0.4) / 0.6 = 0.5. A t right on a border belongs to the earlier item. An
    // item without length can still be picked, for example as the first at t = 0, and the test
    // then avoids 0 / 0.
    if (t <= sum) return {item, share > 0.0f ? (t - before) / share : 0.0f};
  }
  // With no usable item the pointer is null, so callers test it.
  return {last, 1.0f};
}

}  // namespace

void WickAnimation::Awake() {
  StopAnim();
  // The sum is taken only here, so a segment whose length changes later does not alter the shares'
  // total.
  fireCurveLength = 0.0f;
  for (const WickFireCurvePart* part : fireCurve)
    if (part) fireCurveLength += part->Length();
}

void WickAnimation::StopAnim() {
  animPlayingTime = 0.0f;
  isAnimPlaying = false;
  if (fireObject) fireObject->GetGameObject().SetActive(false);
  for (WickImagePart* image : images) {
    if (!image) continue;
    image->GetGameObject().SetActive(false);
    if (image->fillingImage) image->fillingImage->SetFillAmount(0.0f);
  }
}

void WickAnimation::PrepareAnim() {
  if (fireObject) {
    for (const WickFireCurvePart* part : fireCurve)
      if (part) {
        // The first segment that is not null gives the start, and the flame is moved there before
        // it is shown.
        fireObject->SetPosition(part->GetPoint(0.0f));
        break;
      }
    fireObject->GetGameObject().SetActive(true);
  }
  for (WickImagePart* image : images) {
    if (!image) continue;
    image->GetGameObject().SetActive(true);
    image->ResetFilling();
  }
}

void WickAnimation::StartAnim(float seconds) {
  // Both values are divisors later, the time in Update and the length in Walk; the negated tests
  // turn NaN away too.
  if (!(seconds > 0.0f) || !(fireCurveLength > 0.0f)) {
    StopAnim();
    return;
  }
  isAnimPlaying = true;
  playingTime = seconds;
  animPlayingTime = 0.0f;
  PrepareAnim();
}

glm::vec3 WickAnimation::GetFirePoint(float t) const {
  if (!(fireCurveLength > 0.0f)) return fireObject ? fireObject->Position() : glm::vec3(0.0f);
  const auto [part, local] = Walk(fireCurve, fireCurveLength, t, [](const WickFireCurvePart& p) { return p.Length(); });
  return part ? part->GetPoint(local) : glm::vec3(0.0f);
}

void WickAnimation::UpdateImage(float t) {
  if (!(fireCurveLength > 0.0f)) return;
  const auto [image, local] = Walk(images, fireCurveLength, t, [](const WickImagePart& i) { return i.Length(); });
  if (image) image->UpdateFilling(local);
}

void WickAnimation::Update() {
  if (!isAnimPlaying) return;
  animPlayingTime += platform::core::GetClock().DeltaTime();
  // StopAnim sets the time to 0 but leaves playingTime, so the division below still holds. On this
  // last frame t is 0, which puts the hidden flame back at the path's start.
  if (animPlayingTime > playingTime) StopAnim();
  const float t = std::clamp(animPlayingTime / playingTime, 0.0f, 1.0f);
  if (fireObject) fireObject->SetPosition(GetFirePoint(t));
  UpdateImage(t);
}

}  // namespace game::ui
