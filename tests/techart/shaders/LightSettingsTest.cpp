/*
 * Checks a component that copies light, fog, skybox and colour lookup settings into the shader
 * globals and render settings of the world. The values go out when the object wakes, on Validate
 * and on Apply, while drawing gizmos re-sends just the direction. Globals keep their values
 * between calls, so a switch that is off has to clear its keyword, not merely skip setting it.
 */
#include <gtest/gtest.h>

#include "../TechArtFixture.h"
#include "platform/engine/Editor.h"
#include "platform/engine/Light.h"
#include "techart/shaders/LightSettings.h"

namespace techarttest {
namespace {

using game::techart::shaders::LightSettings;

// Compares by distance with a tolerance, since a direction that passes through a transform can
// pick up rounding.
void ExpectVector(glm::vec4 actual, glm::vec4 expected, const char* what = "") {
  EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-5f) << what;
}

class LightSettingsTest : public TechArtTest {
 protected:
  // The object is left inactive so that fields can be filled first. One test then wakes it; the
  // others call Validate or Apply directly.
  LightSettings& Settings() {
    GameObject& go = GameObject::Create("Light Settings");
    go.SetActive(false);
    auto& s = go.AddComponent<LightSettings>();
    return s;
  }
  ShaderGlobals& globals = world.GetShaderGlobals();
};

TEST_F(LightSettingsTest, ApplyWritesEveryGlobalOnCreation) {
  LightSettings& s = Settings();
  s.GetTransform().SetForward({0, -1, 0});
  s.useCustomSpecDir = true;
  s.screenSpaceFog = true;
  s.fogTopColor = Color::Red();
  s.fogBottomColor = Color::Blue();
  s.fogStart = 0.25f;
  s.fogLength = 0.5f;
  s.skybox = MakeMaterial("Sky");
  s.lut = std::make_shared<Texture>("lut", 1024, 32);
  s.lutIntensity = 0.75f;
  s.lutColors = 16;
  s.GetGameObject().SetActive(true);  // wakes: Apply

  EXPECT_EQ(globals.GetInt("_UseCustomSpecDir"), 1);
  // The global holds the forward direction negated, with w at 0: looking down (0, -1, 0) gives (0,
  // 1, 0, 0).
  ExpectVector(globals.GetVector("_SpecDir"), glm::vec4(0, 1, 0, 0), "towards where the object looks from");
  EXPECT_EQ(globals.GetColor("_FogTopColor"), Color::Red());
  EXPECT_EQ(globals.GetColor("_FogBottomColor"), Color::Blue());
  EXPECT_EQ(globals.GetFloat("_FogStart"), 0.25f);
  EXPECT_EQ(globals.GetFloat("_FogLength"), 0.5f);
  EXPECT_EQ(globals.GetInt("_LutColors"), 16);
  EXPECT_EQ(globals.GetFloat("_LutIntensity"), 0.75f);
  EXPECT_EQ(globals.GetTexture("_ColorGrade_LUT"), s.lut);
  EXPECT_TRUE(globals.IsKeywordEnabled("LUT"));
  EXPECT_TRUE(globals.IsKeywordEnabled("SCREENSPACE_FOG"));
  EXPECT_EQ(world.GetRenderSettings().skybox, s.skybox);
}

TEST_F(LightSettingsTest, OffSwitchesClearTheKeywordsAndStillSendTheValues) {
  LightSettings& s = Settings();
  // Leftovers from earlier settings are planted here, so the checks show that they are removed and
  // not just never set.
  globals.EnableKeyword("LUT");
  globals.EnableKeyword("SCREENSPACE_FOG");
  globals.SetTexture("_ColorGrade_LUT", std::make_shared<Texture>("old", 1, 1));
  world.GetRenderSettings().skybox = MakeMaterial("OldSky");
  s.GetTransform().SetForward({0, 0, 1});
  s.Validate();
  EXPECT_FALSE(globals.IsKeywordEnabled("LUT"));
  // Passes both when the global is missing and when it is present but holds no texture.
  EXPECT_FALSE(globals.Has("_ColorGrade_LUT") && globals.GetTexture("_ColorGrade_LUT"))
      << "no lookup texture: none is sent";
  EXPECT_FALSE(globals.IsKeywordEnabled("SCREENSPACE_FOG"));
  EXPECT_EQ(globals.GetInt("_UseCustomSpecDir"), 0);
  ExpectVector(globals.GetVector("_SpecDir"), glm::vec4(0, 0, -1, 0), "sent with the switch off too");
  EXPECT_EQ(globals.GetFloat("_FogLength"), 1.0f);
  EXPECT_EQ(globals.GetInt("_LutColors"), 32);
  EXPECT_FALSE(world.GetRenderSettings().skybox);
}

TEST_F(LightSettingsTest, GizmosResendTheDirectionOnlyWhileItIsUsedAndTheObjectMoved) {
  LightSettings& s = Settings();
  s.GetTransform().SetForward({1, 0, 0});
  s.Apply();
  // Cleared so that the turn below is what raises the flag. The first draw still sends nothing
  // because the switch is off, and the value from Apply remains.
  s.GetTransform().SetHasChanged(false);
  GizmoRecorder sink;
  s.GetTransform().SetForward({0, 0, 1});
  s.DrawGizmos(sink);
  ExpectVector(globals.GetVector("_SpecDir"), glm::vec4(-1, 0, 0, 0), "off: not re-sent");
  s.useCustomSpecDir = true;
  s.DrawGizmos(sink);
  ExpectVector(globals.GetVector("_SpecDir"), glm::vec4(0, 0, -1, 0));
  EXPECT_TRUE(s.GetTransform().HasChanged()) << "the change flag is left as it is";
}

}  // namespace
}  // namespace techarttest
