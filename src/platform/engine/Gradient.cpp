/*
 * Evaluates a gradient by sampling two independent key tracks and joining their results. SetKeys
 * puts both tracks in time order, which the search in Sample relies on, so code that fills the
 * public key vectors directly must keep that order itself.
 */
#include "platform/engine/Gradient.h"

#include <algorithm>
#include <cmath>

#include "platform/json/Members.h"

namespace platform::engine {

void GradientColorKey::Describe(json::Members<GradientColorKey>& m) {
  m.Field("color", &GradientColorKey::color);
  m.Field("time", &GradientColorKey::time);
}

void GradientAlphaKey::Describe(json::Members<GradientAlphaKey>& m) {
  m.Field("alpha", &GradientAlphaKey::alpha);
  m.Field("time", &GradientAlphaKey::time);
}

void Gradient::Describe(json::Members<Gradient>& m) {
  m.Field("mode", &Gradient::mode);
  m.Field("colorKeys", &Gradient::colorKeys);
  m.Field("alphaKeys", &Gradient::alphaKeys);
}

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  SetKeys(std::move(colors), std::move(alphas));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  colorKeys = std::move(colors);
  alphaKeys = std::move(alphas);
  // A stable sort keeps keys with equal times in the order given. That order matters: of two keys
  // at 0.5, the first is what t = 0.5 yields and the second starts the blend after it, which makes
  // a hard step.
  std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

namespace {
template <class K, class V, class Get, class Mix>
V Sample(const std::vector<K>& keys, float t, GradientMode mode, V fallback, Get get, Mix mix) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  // Finds the first key at or after t. With keys at 0.2 and 0.6, t = 0.3 gives u = 0.1 / 0.4 =
  // 0.25 when blending, while Fixed returns the key at 0.6.
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    if (mode == GradientMode::Fixed) return get(keys[i]);
    const float span = keys[i].time - keys[i - 1].time;
    const float u = span <= 0.0f ? 1.0f : (t - keys[i - 1].time) / span;
    return mix(get(keys[i - 1]), get(keys[i]), u);
  }
  return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
  // std::clamp lets NaN through, and it would then end up as the blend factor, so it is turned
  // into 0 first.
  t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
  const Color rgb = Sample(
      colorKeys, t, mode, Color::White(), [](const GradientColorKey& k) { return k.color; },
      [](const Color& a, const Color& b, float u) { return Color::Lerp(a, b, u); });
  const float alpha = Sample(
      alphaKeys, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float a, float b, float u) { return a + (b - a) * u; });
  // The alpha stored in the colour keys is dropped; the alpha track alone decides opacity.
  return Color(rgb.r, rgb.g, rgb.b, alpha);
}

}  // namespace platform::engine
