/*
 * Sends the component's fields to shader state shared by all materials, so with several of these
 * components the last Apply decides the values. Apply pushes everything; DrawGizmos refreshes the
 * highlight direction alone.
 */
#include "techart/shaders/LightSettings.h"

#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/Transform.h"

namespace game::techart::shaders {

namespace engine = platform::engine;

void LightSettings::Apply() {
  engine::Shader::SetGlobalInt("_UseCustomSpecDir", useCustomSpecDir ? 1 : 0);
  UpdateSpecDir();
  engine::Shader::SetGlobalColor("_FogTopColor", fogTopColor);
  engine::Shader::SetGlobalColor("_FogBottomColor", fogBottomColor);
  engine::Shader::SetGlobalInt("_LutColors", lutColors);
  engine::Shader::SetGlobalFloat("_LutIntensity", lutIntensity);
  engine::Shader::SetGlobalTexture("_ColorGrade_LUT", lut);
  engine::GetRenderSettings().skybox = skybox;
  // Both keyword states are written explicitly, since a global keyword would otherwise stay on
  // from an earlier Apply.
  SetKeywordEnabled("LUT", lut != nullptr);
  SetFogSettings(screenSpaceFog, fogStart, fogLength);
}

// A forward of (0, 0, 1) is sent as (0, 0, -1, 0); w 0 marks a direction, not a position.
void LightSettings::UpdateSpecDir() {
  engine::Shader::SetGlobalVector("_SpecDir", glm::vec4(-GetTransform().Forward(), 0.0f));
}

void LightSettings::DrawGizmos(engine::GizmoSink&) {
  // Without the custom direction a turned transform is not re-sent here; the next Apply sends it.
  if (useCustomSpecDir && GetTransform().HasChanged()) UpdateSpecDir();
}

void LightSettings::SetFogSettings(bool enabled, float start, float length) {
  SetKeywordEnabled("SCREENSPACE_FOG", enabled);
  SetFogValues(start, length);
}

void LightSettings::SetFogValues(float start, float length) {
  engine::Shader::SetGlobalFloat("_FogStart", start);
  engine::Shader::SetGlobalFloat("_FogLength", length);
}

void LightSettings::SetKeywordEnabled(std::string_view key, bool value) {
  if (value)
    engine::Shader::EnableKeyword(key);
  else
    engine::Shader::DisableKeyword(key);
}

}  // namespace game::techart::shaders
