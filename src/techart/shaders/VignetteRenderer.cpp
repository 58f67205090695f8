/*
 * Builds a frame mesh on a child object in front of the camera and drives its look through one
 * material. Awake sets everything up; the setters store a value and then push it. The Update
 * methods skip a material or child that does not exist, so values set before Awake are kept and
 * sent when the material is made.
 */
#include "techart/shaders/VignetteRenderer.h"

#include "platform/core/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"

namespace game::techart::shaders {

namespace engine = platform::engine;

// Each screen corner appears twice at the same position, first with UV 0 and then with UV 1 in all
// four components. As stored, the four side strips have no area; the UV is what lets a shader tell
// the two vertices of a pair apart and spread them.
std::shared_ptr<engine::Mesh> VignetteRenderer::CreateMesh() {
  // Two triangles per side, joining neighbouring corner pairs; the last side leads from pair 6, 7
  // back to 0, 1 and closes the frame.
  static const std::vector<std::uint32_t> kTriangles = {0, 1, 2, 1, 3, 2, 2, 3, 5, 2, 5, 4,
                                                        4, 5, 7, 4, 7, 6, 6, 7, 1, 6, 1, 0};
  auto mesh = std::make_shared<engine::Mesh>("Vignette");
  mesh->SetVertices({{-1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {1, -1, 0}});
  std::vector<glm::vec4> uv;
  for (int i = 0; i < 8; ++i) uv.emplace_back(static_cast<float>(i % 2));
  mesh->SetUVs(0, std::move(uv));
  mesh->SetNormals(std::vector<glm::vec3>(8, glm::vec3(0.0f, 0.0f, 1.0f)));
  mesh->SetTriangles(kTriangles, 0);
  return mesh;
}

void VignetteRenderer::Awake() {
  camera_ = GetComponent<engine::Camera>();
  if (!camera_) {
    platform::log::Error("{}: the vignette needs a camera on its object", GetName());
    return;
  }
  engine::GameObject& go = engine::GameObject::Create("Vignette");
  go.GetTransform().SetParent(&GetTransform(), false);
  // Must be set before InitMeshRenderer, because UpdateTransparency switches the child on or off
  // through root_.
  root_ = &go.GetTransform();
  // Just beyond the near plane, so the plane does not cut the child's origin away.
  go.GetTransform().SetLocalPosition({0.0f, 0.0f, camera_->nearClipPlane + 0.1f});
  InitMeshFilter(go);
  InitMeshRenderer(go);
}

void VignetteRenderer::InitMeshFilter(engine::GameObject& go) {
  go.AddComponent<engine::MeshFilter>().SetSharedMesh(CreateMesh());
}

void VignetteRenderer::InitMeshRenderer(engine::GameObject& go) {
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  if (!shader) platform::log::Error("{}: the vignette has no shader", GetName());
  material_ = std::make_shared<engine::Material>(shader, "Vignette");
  material_->SetTexture("_MainTex", texture);
  const float aspect = camera_->Aspect();
  material_->SetFloat("_Ratio", aspect);
  // The aspect is read once, here. A square view (1.0) counts as vertical, 1.78 does not.
  material_->SetInt("_Vertical", aspect <= 1.0f ? 1 : 0);
  UpdateTint();
  UpdateWidth();
  UpdateBlendMode();
  UpdateTransparency();
  material_->renderQueue = 4000;
  renderer.SetSharedMaterial(material_);
}

void VignetteRenderer::SetWidth(float value) {
  width = value;
  UpdateWidth();
}

void VignetteRenderer::UpdateWidth() {
  if (material_) material_->SetFloat("_Width", width);
}

void VignetteRenderer::SetTransparency(float value) {
  transparency = value;
  UpdateTransparency();
}

void VignetteRenderer::UpdateTransparency() {
  if (engine::Transform* root = root_.Get()) {
    // Exactly 0 switches the whole child off, so nothing is drawn for an invisible vignette; any
    // other value switches it back on if needed.
    if (transparency == 0.0f)
      root->GetGameObject().SetActive(false);
    else if (!root->GetGameObject().ActiveSelf())
      root->GetGameObject().SetActive(true);
  }
  if (material_) material_->SetFloat("_Transparency", transparency);
}

void VignetteRenderer::UpdateTint() {
  if (material_) material_->SetColor("_Tint", tint);
}

void VignetteRenderer::UpdateBlendMode() {
  if (!material_) return;
  for (const auto& [name, factor] : {std::pair{"_BlendSrc", blendSrc}, std::pair{"_BlendDst", blendDst}}) {
    const int value = static_cast<int>(factor);
    // An out-of-range factor is logged but still sent.
    if (value < 0 || value > 10)
      platform::log::Warning(
          "{}: blend factor {} = {} is not one of the engine's (0..10); the renderer uses its default", GetName(), name,
          value);
    material_->SetInt(name, value);
  }
}

}  // namespace game::techart::shaders
