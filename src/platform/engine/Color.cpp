/*
 * Converts colours between float and byte channels, blends them, and names the channels for
 * serialisation.
 */
#include "platform/engine/Color.h"

#include <algorithm>
#include <cmath>

#include "platform/json/Members.h"

namespace platform::engine {
namespace {
// The clamp must come before the cast, or a value such as 1.7 would wrap instead of giving 255.
// Halves round up: 0.5 is 127.5 and gives 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

void Color::Describe(json::Members<Color>& m) {
  m.Field("r", &Color::r);
  m.Field("g", &Color::g);
  m.Field("b", &Color::b);
  m.Field("a", &Color::a);
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace platform::engine
