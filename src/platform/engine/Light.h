#pragma once
// Lights and the scene's lighting settings, read by the renderer.
//
// The only light kind is directional: colour, intensity, and the direction the light travels, which is
// the object's Forward(). RenderSettings holds the ambient colour and the sky material (the shared sky
// uses "_TopColor" and "_BottomColor"); the renderer shades with the first active and enabled light.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"

namespace platform::engine {

enum class LightType { Directional = 0 };

class Light : public Component {
 public:
  Light();
  ~Light() override;

  LightType type = LightType::Directional;
  Color color = Color::White();
  float intensity = 1.0f;

  glm::vec3 Direction() const;
  // The first active and enabled light, or nullptr.
  static Light* Sun();
  static const std::vector<Light*>& All();
};

class RenderSettings {
 public:
  Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
  std::shared_ptr<Material> skybox;
};

RenderSettings& GetRenderSettings();

}  // namespace platform::engine
