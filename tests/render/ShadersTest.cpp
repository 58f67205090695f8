/*
 * Checks the lookups that turn shader data into render settings: which program a shader name
 * selects, the queue a program gets by default, and the GL constant for a blend-factor number.
 * Both tests call the functions directly and compare plain values, with the GL header supplying
 * the expected constants.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "platform/render/Shaders.h"

namespace rendertest {
namespace {

using platform::render::ProgramKind;

// A program is chosen only when a whole part between slashes equals its name, ignoring case:
// "quellon/vignette" matches, while "Quellon/VignetteLike" falls back to Lit.
TEST(Shaders, ProgramFollowsAPathSegmentOfTheShaderName) {
  const struct {
    const char* name;
    ProgramKind kind;
  } cases[] = {
      {"Vignette", ProgramKind::Vignette},
      {"Quellon/Vignette", ProgramKind::Vignette},
      {"quellon/vignette", ProgramKind::Vignette},
      {"Unlit/Color", ProgramKind::Unlit},
      {"Custom/Unlit", ProgramKind::Unlit},
      {"Lit", ProgramKind::Lit},
      {"Quellon/VignetteLike", ProgramKind::Lit},
      {"", ProgramKind::Lit},
      {"UnlitVertexColor", ProgramKind::Lit},
      {"TechArt/GasFire", ProgramKind::GasFire},
      {"techart/vertexanimation", ProgramKind::VertexAnimation},
      {"GasFireGlow", ProgramKind::Lit},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::render::KindOfShaderName(c.name), c.kind) << c.name;
  EXPECT_EQ(platform::render::KindOfShader(nullptr), ProgramKind::Lit);
  EXPECT_EQ(platform::render::DefaultQueue(ProgramKind::Vignette), 4000);
  // Queues are compared with the transparent limit, not fixed numbers, so a default may move
  // within its side.
  EXPECT_GE(platform::render::DefaultQueue(ProgramKind::GasFire), platform::render::kTransparentQueue);
  EXPECT_LT(platform::render::DefaultQueue(ProgramKind::VertexAnimation), platform::render::kTransparentQueue);
  EXPECT_LT(platform::render::DefaultQueue(ProgramKind::Lit), platform::render::kTransparentQueue);
}

TEST(Shaders, BlendFactorIntsFollowTheEngineList) {
  // The position is the number under test: 5 must give GL_SRC_ALPHA, so the order matters.
  const GLenum expected[] = {GL_ZERO,
                             GL_ONE,
                             GL_DST_COLOR,
                             GL_SRC_COLOR,
                             GL_ONE_MINUS_DST_COLOR,
                             GL_SRC_ALPHA,
                             GL_ONE_MINUS_SRC_COLOR,
                             GL_DST_ALPHA,
                             GL_ONE_MINUS_DST_ALPHA,
                             GL_SRC_ALPHA_SATURATE,
                             GL_ONE_MINUS_SRC_ALPHA};
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(platform::render::BlendFactorToGl(i, 0), expected[i]) << i;
  // Designer data outside the list falls back.
  EXPECT_EQ(platform::render::BlendFactorToGl(-1, GL_ONE), static_cast<unsigned>(GL_ONE));
  EXPECT_EQ(platform::render::BlendFactorToGl(11, GL_ONE), static_cast<unsigned>(GL_ONE));
}

}  // namespace
}  // namespace rendertest
