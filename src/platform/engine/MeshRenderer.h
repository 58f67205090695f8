#pragma once
// The mesh components: MeshFilter holds the mesh, MeshRenderer draws it with materials.
//
// MeshFilter: SharedMesh() is the mesh as assigned (shared with others); GetMesh() returns the
// component's own copy, made from the shared mesh on first access (later changes to it touch this
// component only); assigning a shared mesh drops the own copy.
// MeshRenderer: ordered shared materials, slot i for submesh i; GetMaterial()/GetMaterials() make the
// component's own copies on first access (the renderer draws the own copy from then on). WorldBounds
// is the mesh's bounds (from the MeshFilter on the same object) through the object's transform, as an
// axis-aligned box. IsVisible is written by the renderer (true when some camera drew it in the last
// frame; always false headless). Disabled or inactive renderers are not drawn.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"

namespace platform::engine {

class MeshFilter : public Component {
 public:
  const std::shared_ptr<Mesh>& SharedMesh() const { return shared_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  // The own copy (nullptr when no mesh is assigned).
  Mesh* GetMesh();
  // The mesh that is drawn: the own copy when made, else the shared one.
  const Mesh* DrawnMesh() const { return own_ ? own_.get() : shared_.get(); }

 private:
  std::shared_ptr<Mesh> shared_;
  std::shared_ptr<Mesh> own_;
};

class MeshRenderer : public Component {
 public:
  MeshRenderer();
  ~MeshRenderer() override;
  // Every renderer of the world, in creation order (the renderer walks it each frame).
  static const std::vector<MeshRenderer*>& All();

  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return shared_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> SharedMaterial() const { return shared_.empty() ? nullptr : shared_.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // The own copy of slot 0 (nullptr without materials).
  Material* GetMaterial();
  // Own copies of every slot.
  std::vector<Material*> GetMaterials();
  // What is drawn for slot i: the own copy when made, else the shared material.
  const Material* DrawnMaterial(int slot) const;

  Bounds WorldBounds() const;

  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

 private:
  std::vector<std::shared_ptr<Material>> shared_;
  std::vector<std::shared_ptr<Material>> own_;
  bool visible_ = false;
};

}  // namespace platform::engine
