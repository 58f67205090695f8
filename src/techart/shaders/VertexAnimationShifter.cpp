/*
 * Picks a phase on waking and stores it in the mesh data itself, so objects can differ in phase
 * without a material of their own.
 */
#include "techart/shaders/VertexAnimationShifter.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/MeshRenderer.h"

namespace game::techart::shaders {

namespace engine = platform::engine;

void VertexAnimationShifter::Reset() { filter = GetComponent<engine::MeshFilter>(); }

void VertexAnimationShifter::Awake() {
  // The cast cuts off the fraction, so a draw of 0.2507 gives 250. A negative offset counts as
  // unset, like 0.
  const int value = offset > 0 ? offset : static_cast<int>(platform::core::GetRandom().Value() * 1000.0f);
  SetOffset(value);
}

void VertexAnimationShifter::SetOffset(int value) {
  engine::Mesh* mesh = filter ? filter->GetMesh() : nullptr;
  if (mesh == nullptr) {
    platform::log::Error("{}: no mesh to shift", GetName());
    return;
  }
  if (mesh->UvDimension(3) == 0) {
    platform::log::Warning("{}: the mesh has no UV channel 3 for the animation's phase", GetName());
    return;
  }
  // The whole channel is read and written back, which preserves the other three components.
  std::vector<glm::vec4> uv = mesh->GetUVs4(3);
  for (glm::vec4& entry : uv) entry.z = static_cast<float>(value);
  mesh->SetUVs(3, std::move(uv));
}

}  // namespace game::techart::shaders
