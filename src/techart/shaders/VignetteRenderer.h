#pragma once
// VignetteRenderer: a screen-edge frame in front of its camera, drawn by the frame shader at queue 4000.
//
// On creation it finds the camera beside it (none: logged, nothing is made), adds the child "Vignette"
// at (0, 0, near plane + 0.1) with the frame mesh (CreateMesh: an outer (UV 0) and an inner (UV 1)
// vertex at each screen corner, eight triangles forming a ring that the shader opens by "_Width") and a
// material of `shader` with "_MainTex", "_Ratio" (the camera's aspect, read once), "_Vertical" (1 for
// portrait or square, else 0), "_Tint", "_Width", "_BlendSrc"/"_BlendDst" (ints) and "_Transparency".
// A blend factor outside 0..10 is sent as it is and logged (the renderer then uses its default).
// SetTransparency(0) hides the "Vignette" object; any other value shows it again.
#include <memory>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class Camera;
class Material;
class Mesh;
class Shader;
class Texture;
class Transform;
class GameObject;
}  // namespace platform::engine

namespace game::techart::shaders {

// The engine's blend factors.
enum class BlendMode {
  Zero = 0,
  One = 1,
  DstColor = 2,
  SrcColor = 3,
  OneMinusDstColor = 4,
  SrcAlpha = 5,
  OneMinusSrcColor = 6,
  DstAlpha = 7,
  OneMinusDstAlpha = 8,
  SrcAlphaSaturate = 9,
  OneMinusSrcAlpha = 10
};

class VignetteRenderer : public platform::engine::Component {
 public:
  std::shared_ptr<platform::engine::Texture> texture;
  std::shared_ptr<platform::engine::Shader> shader;
  platform::engine::Color tint;
  BlendMode blendSrc = BlendMode::SrcAlpha;
  BlendMode blendDst = BlendMode::OneMinusSrcAlpha;
  float transparency = 1.0f;
  float width = 0.0f;

  void SetWidth(float value);
  void SetTransparency(float value);
  void UpdateTint();
  void UpdateBlendMode();

  static std::shared_ptr<platform::engine::Mesh> CreateMesh();

  const std::shared_ptr<platform::engine::Material>& Material() const { return material_; }
  platform::engine::Transform* Root() const { return root_.Get(); }

 protected:
  void Awake() override;

 private:
  void InitMeshFilter(platform::engine::GameObject& go);
  void InitMeshRenderer(platform::engine::GameObject& go);
  void UpdateWidth();
  void UpdateTransparency();

  std::shared_ptr<platform::engine::Material> material_;
  platform::engine::Ref<platform::engine::Camera> camera_;
  platform::engine::Ref<platform::engine::Transform> root_;
};

}  // namespace game::techart::shaders
