#pragma once
// LightSettings: pushes the scene's light, fog and colour-grading values to every shader as global
// properties and keywords, and sets the scene's sky.
//
// Apply() (on creation and on validation) writes: "_UseCustomSpecDir" (int 1/0), "_SpecDir" (the
// object's backward direction, w 0: the direction towards the custom highlight's light, sent whether
// the flag is on or not), "_FogTopColor", "_FogBottomColor", "_LutColors" (int), "_LutIntensity",
// "_ColorGrade_LUT" (the lookup texture, none included), keyword "LUT" on exactly when there is a lookup
// texture, the scene's skybox, keyword "SCREENSPACE_FOG" from screenSpaceFog, "_FogStart" and
// "_FogLength". Values go as they are: the renderer guards the ones it cannot use (a lookup texture of
// fewer than 2 colours, a fog length of 0). DrawGizmos re-sends "_SpecDir" while the custom direction is
// on and the transform reports a change (the flag is not cleared here, so once set it is re-sent at
// every drawing).
#include <memory>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace platform::engine {
class Material;
class Texture;
}  // namespace platform::engine

namespace game::techart::shaders {

class LightSettings : public platform::engine::Component {
 public:
  bool useCustomSpecDir = false;
  bool screenSpaceFog = false;
  platform::engine::Color fogTopColor;
  platform::engine::Color fogBottomColor;
  float fogStart = 0.0f;
  float fogLength = 1.0f;
  std::shared_ptr<platform::engine::Material> skybox;
  std::shared_ptr<platform::engine::Texture> lut;
  float lutIntensity = 1.0f;
  int lutColors = 32;

  void Apply();
  void Validate() override { Apply(); }
  void DrawGizmos(platform::engine::GizmoSink& sink) override;

 protected:
  void Awake() override { Apply(); }

 private:
  void UpdateSpecDir();
  void SetFogSettings(bool enabled, float start, float length);
  void SetFogValues(float start, float length);
  static void SetKeywordEnabled(std::string_view key, bool value);
};

}  // namespace game::techart::shaders
