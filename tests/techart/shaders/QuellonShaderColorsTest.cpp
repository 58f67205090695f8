/*
 * Checks a pair of front and back colours: blending two pairs, and passing a pair to and from the
 * matching properties of a material.
 */
#include <gtest/gtest.h>

#include "platform/engine/Material.h"
#include "techart/shaders/QuellonShaderColors.h"

namespace {

using game::techart::shaders::QuellonShaderColors;
using game::techart::shaders::QuellonShaderExtensions;
using platform::engine::Color;

TEST(QuellonShaderColors, LerpClampsAndLerpUnclampedGoesPast) {
  const QuellonShaderColors a(Color(0, 0, 0, 1), Color(1, 1, 1, 1));
  const QuellonShaderColors b(Color(1, 0.5f, 0, 1), Color(0, 1, 1, 0));
  EXPECT_EQ(QuellonShaderColors::Lerp(a, b, 2.0f), b);
  EXPECT_EQ(QuellonShaderColors::Lerp(a, b, -1.0f), a);
  const QuellonShaderColors half = QuellonShaderColors::Lerp(a, b, 0.5f);
  EXPECT_EQ(half.front, Color(0.5f, 0.25f, 0, 1));
  EXPECT_EQ(half.back, Color(0.5f, 1, 1, 0.5f));
  // The factor is not held to 0..1 and neither are the results: front red is 0 + (1 - 0) * 2 = 2
  // and back red is 1 + (0 - 1) * 2 = -1.
  const QuellonShaderColors past = QuellonShaderColors::LerpUnclamped(a, b, 2.0f);
  EXPECT_EQ(past.front, Color(2, 1, 0, 1));
  EXPECT_EQ(past.back, Color(-1, 1, 1, -1));
}

TEST(QuellonShaderExtensions, ColorsGoToTheFrontAndBackProperties) {
  // A material without a shader is enough here, as it stores and returns the properties all the
  // same.
  platform::engine::Material material(nullptr);
  QuellonShaderExtensions::SetColors(material, {Color::Red(), Color::Blue()});
  EXPECT_EQ(material.GetColor("_Color"), Color::Red());
  EXPECT_EQ(material.GetColor("_ColorBack"), Color::Blue());
  EXPECT_EQ(QuellonShaderExtensions::GetColors(material), QuellonShaderColors(Color::Red(), Color::Blue()));
}

}  // namespace
