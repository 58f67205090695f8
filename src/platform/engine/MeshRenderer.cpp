/*
 * Manages which mesh and materials a component draws, and computes the world box around the mesh.
 * Each component keeps shared pointers beside its own copies, which are made on first request and
 * dropped when new shared ones are assigned. Renderers enter the current world's list on
 * construction and leave it on destruction, since the list holds plain pointers.
 */
#include "platform/engine/MeshRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/WorldSystems.h"

namespace platform::engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  shared_ = std::move(mesh);
  own_.reset();
}

Mesh* MeshFilter::GetMesh() {
  if (!own_ && shared_) {
    own_ = std::make_shared<Mesh>(*shared_);
    // The shared pointer moves to the copy as well, so SharedMesh() returns the copy from here on.
    shared_ = own_;
  }
  return own_.get();
}

MeshRenderer::MeshRenderer() { World::Current().InternalSystems().renderers.push_back(this); }
MeshRenderer::~MeshRenderer() { std::erase(World::Current().InternalSystems().renderers, this); }
const std::vector<MeshRenderer*>& MeshRenderer::All() { return World::Current().InternalSystems().renderers; }

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  shared_ = std::move(materials);
  // Emptying the copies makes the sizes differ, which is what tells GetMaterials to copy again.
  own_.clear();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) { SetSharedMaterials({std::move(material)}); }

Material* MeshRenderer::GetMaterial() {
  if (shared_.empty()) return nullptr;
  // This copies the materials of every slot, not just the first.
  return GetMaterials().front();
}

// Slots without a material stay null. The component owns the copies, so the returned pointers last
// only until new shared materials are assigned or it is destroyed.
std::vector<Material*> MeshRenderer::GetMaterials() {
  if (own_.size() != shared_.size()) {
    own_.resize(shared_.size());
    for (std::size_t i = 0; i < shared_.size(); ++i)
      if (!own_[i] && shared_[i]) own_[i] = std::make_shared<Material>(*shared_[i]);
  }
  std::vector<Material*> out;
  for (auto& m : own_) out.push_back(m.get());
  return out;
}

const Material* MeshRenderer::DrawnMaterial(int slot) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= shared_.size()) return nullptr;
  const auto i = static_cast<std::size_t>(slot);
  if (i < own_.size() && own_[i]) return own_[i].get();
  return shared_[i].get();
}

Bounds MeshRenderer::WorldBounds() const {
  const auto* filter = GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->DrawnMesh() : nullptr;
  const Transform& t = GetTransform();
  if (!mesh) return Bounds(t.Position(), glm::vec3(0.0f));
  const Bounds local = mesh->GetBounds();
  const glm::vec3 lo = local.Min(), hi = local.Max();
  Bounds out(t.TransformPoint(lo), glm::vec3(0.0f));
  for (int i = 1; i < 8; ++i) {
    // The bits of i choose the corner: 5 is binary 101, giving hi.x, lo.y, hi.z. All eight are
    // needed because under rotation any corner can become an extreme.
    const glm::vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    out.Encapsulate(t.TransformPoint(corner));
  }
  return out;
}

}  // namespace platform::engine
