#pragma once
// Colours: Color in floats 0..1 (alpha 1 unless given), Color32 in 8-bit channels.
// Color32 -> Color divides by 255; Color -> Color32 clamps to 0..1 and rounds to the nearest step, so
// a Color32 survives the round trip exactly. Products are channel-wise (a tint multiplies alpha too).
#include <cstdint>

namespace platform::json {
template <class T>
class Members;
}

namespace platform::engine {

struct Color32;

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
  Color(const Color32& c);

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }

  // t clamped to [0, 1].
  static Color Lerp(const Color& from, const Color& to, float t);
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  bool operator==(const Color&) const = default;
  // Serialised as {"r", "g", "b", "a"}.
  static void Describe(json::Members<Color>& m);
};

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
      : r(red), g(green), b(blue), a(alpha) {}
  Color32(const Color& c);

  bool operator==(const Color32&) const = default;
};

}  // namespace platform::engine
