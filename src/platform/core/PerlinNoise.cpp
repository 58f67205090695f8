#include "platform/core/PerlinNoise.h"

#include <algorithm>
#include <cmath>

#define STB_PERLIN_IMPLEMENTATION
#include <stb/stb_perlin.h>

namespace platform::core {
namespace {

// The noise repeats every 256 units; folding far coordinates into one period keeps the library's
// float-to-int conversions in range without changing the value.
float Fold(float v) { return std::fabs(v) < 65536.0f ? v : std::fmod(v, 256.0f); }

}  // namespace

float PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const float n = stb_perlin_noise3(Fold(x), Fold(y), 0.0f, 0, 0, 0);
  return std::clamp(0.5f + 0.5f * n, 0.0f, 1.0f);
}

}  // namespace platform::core
