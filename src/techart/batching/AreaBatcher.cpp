/*
 * Sorts the mesh sources under a root into the cells of a box grid by position and has each cell
 * merge its own. Init builds the cells in `patches`; Batch runs them and then reads the resulting
 * patch objects back from patchesRoot into patchesFilters. Merging deactivates sources and Init
 * looks at active objects only, so Dispose has to come before Init whenever the area is batched
 * again. Cleanup runs twice, first through the cells and then through the scene hierarchy, which
 * also reaches patches the present cells did not make.
 */
#include "techart/batching/AreaBatcher.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/engine/Application.h"
#include "platform/engine/Editor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"

namespace game::techart::batching {

namespace engine = platform::engine;

// Only the exact value (0, 0, 0) is replaced. A value such as (0, 2, 2) is kept, and Init then
// logs it and makes no cells.
void AreaBatcher::Validate() {
  if (engine::GetApplication().IsPlaying()) return;
  if (segmentCounts == glm::ivec3(0)) segmentCounts = glm::ivec3(1);
  EnsureRoots();
  Init();
}

// Fills in a root only where its handle tests false, so assigned roots are kept and a destroyed
// patches root is made anew. The new root hangs under this component's transform, even when
// batchingRoot points elsewhere.
void AreaBatcher::EnsureRoots() {
  if (!batchingRoot) batchingRoot = &GetTransform();
  if (!patchesRoot) {
    engine::GameObject& root = engine::GameObject::Create("PatchesRoot");
    root.GetTransform().SetParent(&GetTransform(), false);
    root.GetTransform().SetLocalScale(glm::vec3(1.0f));
    root.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    patchesRoot = &root.GetTransform();
  }
}

// The counts must be non-zero, which Init checks before it calls this. A box of (10, 4, 6) with
// counts (5, 2, 3) gives cells of (2, 2, 2).
glm::vec3 AreaBatcher::CellSize() const { return boundingBox / glm::vec3(segmentCounts); }

// Clears the old cells first, so each early return below leaves the area with no cells rather than
// with outdated ones.
void AreaBatcher::Init() {
  patches.clear();
  engine::Transform* root = batchingRoot.Get();
  engine::Transform* patchParent = patchesRoot.Get();
  if (root == nullptr) return;

  // Sources, with the renderer beside each.
  std::vector<engine::MeshFilter*> filters;
  // Runs parallel to `filters`: both get their entry at the end of the loop, after all checks, so
  // one index serves both lists.
  std::vector<engine::MeshRenderer*> renderers;
  for (engine::MeshFilter* filter : root->GetGameObject().GetComponentsInChildren<engine::MeshFilter>(false)) {
    const engine::Transform& t = filter->GetTransform();
    if (patchParent != nullptr && t.Parent() == patchParent) continue;
    const std::string& name = filter->GetName();
    // With the default roots this catches a mesh on the component's own object, since the patches
    // root is its child.
    if (patchParent != nullptr && patchParent->IsChildOf(t)) {
      platform::log::Warning("Object {} holds the patches; it is not batched", name);
      continue;
    }
    auto* renderer = filter->GetComponent<engine::MeshRenderer>();
    const engine::Mesh* mesh = filter->SharedMesh().get();
    if (renderer == nullptr) {
      platform::log::Warning("Object {} has no renderer; it is not batched", name);
      continue;
    }
    if (mesh == nullptr) {
      platform::log::Warning("Object {} has no mesh; it is not batched", name);
      continue;
    }
    if (mesh->Normals().size() != mesh->Vertices().size()) {
      platform::log::Warning("Object {} has {} normals for {} vertices; it is not batched", name,
                             mesh->Normals().size(), mesh->Vertices().size());
      continue;
    }
    filters.push_back(filter);
    renderers.push_back(renderer);
  }

  const glm::ivec3 n = segmentCounts;
  if (n.x <= 0 || n.y <= 0 || n.z <= 0) {
    platform::log::Warning("Area {}: segment counts ({}, {}, {}) give no cells", GetName(), n.x, n.y, n.z);
    return;
  }
  // The first factor is widened before multiplying, because counts such as (2000, 2000, 2000) give
  // 8,000,000,000, more than a 32-bit int holds.
  const long long cells = static_cast<long long>(n.x) * n.y * n.z;
  if (cells > kMaxCells) {
    platform::log::Error("Area {}: {} cells are more than {}; no cells are made", GetName(), cells, kMaxCells);
    return;
  }
  const glm::vec3 cell = CellSize();
  // Lies half a cell below the area's low corner, so that adding (i + 1) cells lands on the centre
  // of cell i. On one axis with root and center at 0, size 10 and 5 cells: the cell is 2 and start
  // is -6, so cell 0 is centred at -4 (from -5 to -3) and cell 4 at 4 (from 3 to 5).
  const glm::vec3 start = root->Position() - cell * 0.5f - boundingBox * 0.5f + center;
  patches.resize(static_cast<std::size_t>(cells));
  // Keeps a source that lies on the border of two boxes from being merged twice: the first cell
  // visited takes it.
  std::vector<bool> claimed(filters.size(), false);
  for (int i = 0; i < n.x; ++i)
    for (int j = 0; j < n.y; ++j)
      for (int k = 0; k < n.z; ++k) {
        const engine::Bounds box(start + cell * glm::vec3(i + 1, j + 1, k + 1), cell);
        std::vector<engine::MeshFilter*> memberFilters;
        std::vector<engine::MeshRenderer*> memberRenderers;
        for (std::size_t s = 0; s < filters.size(); ++s) {
          if (claimed[s] || !box.Contains(filters[s]->GetTransform().Position())) continue;
          claimed[s] = true;
          memberFilters.push_back(filters[s]);
          memberRenderers.push_back(renderers[s]);
        }
        // The loops do not visit cells in index order, which is why `patches` is sized beforehand
        // and filled by index. With counts (5, 2, 3), cell (1, 1, 2) gets 1 + 5 + 20 = 26. The
        // index also becomes the cell's name, which ends up in the names of its patch objects.
        const long long index = i + static_cast<long long>(j) * n.x + static_cast<long long>(k) * n.x * n.y;
        patches[static_cast<std::size_t>(index)] = std::make_unique<PatchBatcher>(
            memberFilters, memberRenderers, patchParent, box, platform::core::FormatText("{0}", index));
      }
}

// The settings are checked before anything is touched, so a refusal leaves an earlier batch
// standing.
void AreaBatcher::Batch() {
  if (std::string why; !settings.IsValidChannelOrder(&why)) {
    platform::log::Error("Area {} is not batched: {}", GetName(), why);
    return;
  }
  EnsureRoots();
  Dispose();
  Init();
  for (auto& cell : patches)
    if (cell) cell->Batch(settings);
  patchesFilters.clear();
  if (engine::Transform* p = patchesRoot.Get())
    for (engine::MeshFilter* f : p->GetGameObject().GetComponentsInChildren<engine::MeshFilter>(false))
      patchesFilters.emplace_back(f);
}

// The cells stay in `patches` afterwards, so the gizmos still show them. Calling it again finds no
// patches left to remove.
void AreaBatcher::Dispose() {
  EnsureRoots();
  patchesFilters.clear();
  for (auto& cell : patches)
    if (cell) cell->Dispose();
  ManualDispose();
}

// Works from the hierarchy alone, so it can clear patches made before the cells were last rebuilt.
// Its activation also turns on sources that were inactive before batching.
void AreaBatcher::ManualDispose() {
  if (engine::Transform* p = patchesRoot.Get())
    for (int left = p->ChildCount(); left > 0; left = p->ChildCount()) {
      // Child 0 is taken each time because the remaining children move up. The count is compared
      // afterwards, since a child that cannot be destroyed would otherwise keep this loop running
      // forever.
      engine::DestroyImmediate(&p->GetChild(0).GetGameObject());
      if (p->ChildCount() >= left) {  // refused (logged by the engine): nothing more can go
        platform::log::Error("Area {}: the patch objects could not be removed", GetName());
        break;
      }
    }
  if (engine::Transform* root = batchingRoot.Get())
    for (engine::MeshFilter* f : root->GetGameObject().GetComponentsInChildren<engine::MeshFilter>(true))
      f->GetGameObject().SetActive(true);
}

// The blue boxes come from the bounds stored by the last Init, the white one from the current
// fields, so the two can differ until the cells are rebuilt.
void AreaBatcher::DrawGizmos(engine::GizmoSink& sink) {
  sink.SetColor(engine::Color::Blue());
  for (const auto& cell : patches)
    if (cell) sink.DrawWireCube(cell->Bounds().center, cell->Bounds().Size());
  sink.SetColor(engine::Color::White());
  if (engine::Transform* root = batchingRoot.Get()) sink.DrawWireCube(root->Position() + center, boundingBox);
}

}  // namespace game::techart::batching
