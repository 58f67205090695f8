/*
 * Resizes a bar's filled part against a cached copy of the frame's size and writes the matching
 * percentage label. Enabling the component fills the cache, and drawing refreshes it only while
 * the cached width is near zero. A frame resized after that is therefore picked up at the next
 * enable.
 */
#include "common_modules/utils/MaskableProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Log.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace game::common_modules::utils {

void MaskableProgress::OnEnable() { ReadSize(); }

void MaskableProgress::ReadSize() {
  if (!Original) return;
  const glm::vec2 size = Original->Size();
  width_ = size.x;
  height_ = size.y;
}

std::string MaskableProgress::PercentText(float fraction) {
  const double percent = std::isfinite(fraction) ? std::clamp(static_cast<double>(fraction) * 100.0, 0.0, 100.0) : 0.0;
  // One decimal at most, rounded half away from zero; a whole number shows no decimal.
  const double tenths = std::round(percent * 10.0);
  char text[16];
  // The test looks at the rounded tenths, not the raw percent: 0.9996 gives 99.96, then 1000
  // tenths, and prints "100%" instead of "100.0%".
  if (std::fmod(tenths, 10.0) == 0.0)
    std::snprintf(text, sizeof text, "%.0f%%", tenths / 10.0);
  else
    std::snprintf(text, sizeof text, "%.1f%%", tenths / 10.0);
  return text;
}

void MaskableProgress::DrawProgress(float fraction) {
  if (!std::isfinite(fraction)) {
    platform::log::Warning("MaskableProgress \"{}\": fraction {} is not a number; drawing 0", GetName(), fraction);
    fraction = 0.0f;
  }
  if (std::fabs(width_) < 0.1f) ReadSize();
  if (Filler) {
    Filler->SetSizeWithCurrentAnchors(0, width_ * fraction);
    Filler->SetSizeWithCurrentAnchors(1, height_);
  }
  if (ScoreLabel) ScoreLabel->SetText(PercentText(fraction));
}

void MaskableProgress::DrawLabel(std::string text) {
  if (ScoreLabel) ScoreLabel->SetText(std::move(text));
}

}  // namespace game::common_modules::utils
