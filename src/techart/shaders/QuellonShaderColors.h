#pragma once
// The two-colour tint of the game's materials: a front colour ("_Color") and a back-face colour
// ("_ColorBack"). QuellonShaderColors carries the pair and blends two of them; QuellonShaderExtensions
// reads and writes it on a material (a material with "_ColorBack" is drawn two-sided).
#include "platform/engine/Color.h"

namespace platform::engine {
class Material;
}

namespace game::techart::shaders {

struct QuellonShaderColors {
  QuellonShaderColors() = default;
  QuellonShaderColors(platform::engine::Color front, platform::engine::Color back) : front(front), back(back) {}

  platform::engine::Color front;
  platform::engine::Color back;

  // value clamped to 0..1.
  static QuellonShaderColors Lerp(const QuellonShaderColors& a, const QuellonShaderColors& b, float value);
  static QuellonShaderColors LerpUnclamped(const QuellonShaderColors& a, const QuellonShaderColors& b, float value);
  bool operator==(const QuellonShaderColors&) const = default;
};

class QuellonShaderExtensions {
 public:
  static constexpr const char* ColorMain = "_Color";
  static constexpr const char* ColorBack = "_ColorBack";

  static QuellonShaderColors GetColors(const platform::engine::Material& material);
  static void SetColors(platform::engine::Material& material, const QuellonShaderColors& quellonShaderColors);
};

}  // namespace game::techart::shaders
