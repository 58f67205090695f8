#pragma once
// A colour gradient over [0, 1]: colour keys and alpha keys, each sorted by time, evaluated separately
// and combined. Evaluate clamps t to [0, 1] and, outside the keys, holds the first or last key. Blend
// interpolates linearly between neighbouring keys; Fixed takes the colour of the first key at or after
// t. Without keys a gradient is opaque white.
//
// Serialised as {"mode", "colorKeys": [{"color": {"r","g","b","a"}, "time"}], "alphaKeys": [{"alpha","time"}]}.
#include <vector>

#include "platform/engine/Color.h"

namespace platform::json {
template <class T>
class Members;
}

namespace platform::engine {

struct GradientColorKey {
  Color color;
  float time = 0.0f;
  static void Describe(json::Members<GradientColorKey>& m);
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
  static void Describe(json::Members<GradientAlphaKey>& m);
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

  Color Evaluate(float t) const;

  static void Describe(json::Members<Gradient>& m);

  GradientMode mode = GradientMode::Blend;
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;
};

}  // namespace platform::engine
