/*
 * Blends colour pairs channel by channel, alpha included, and moves them between a material and
 * the struct. Lerp only limits the factor and leaves the blending to LerpUnclamped, so both agree
 * within 0..1.
 */
#include "techart/shaders/QuellonShaderColors.h"

#include <algorithm>

#include "platform/engine/Material.h"

namespace game::techart::shaders {

namespace engine = platform::engine;

namespace {
// Runs past the ends when t is outside 0..1: from 0.2 to 0.6, t 0.5 gives 0.4 and t 1.5 gives 0.8.
// Channels are not limited.
engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

QuellonShaderColors QuellonShaderColors::Lerp(const QuellonShaderColors& a, const QuellonShaderColors& b, float value) {
  return LerpUnclamped(a, b, std::clamp(value, 0.0f, 1.0f));
}

QuellonShaderColors QuellonShaderColors::LerpUnclamped(const QuellonShaderColors& a, const QuellonShaderColors& b,
                                                       float value) {
  return {Mix(a.front, b.front, value), Mix(a.back, b.back, value)};
}

QuellonShaderColors QuellonShaderExtensions::GetColors(const engine::Material& material) {
  return {material.GetColor(ColorMain), material.GetColor(ColorBack)};
}

void QuellonShaderExtensions::SetColors(engine::Material& material, const QuellonShaderColors& colors) {
  material.SetColor(ColorMain, colors.front);
  material.SetColor(ColorBack, colors.back);
}

}  // namespace game::techart::shaders
