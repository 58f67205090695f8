#pragma once
// MeshBatcher: merges one submesh of one source object into a SimpleMesh, in the local space of the
// patch object that will show it.
//
// What a caller may rely on:
//   - Batch appends every vertex of the source mesh (also those only other submeshes use) with its
//     normal, the submesh's triangles, and what the settings ask for: UV channels 0 and 1 (zero
//     vectors for a source without them, so a channel stays as long as the vertex list), colours, and
//     the source's pivot in channel Pivots.UVIndex. It answers false, changing nothing, when the
//     vertices would pass kMaxPatchVertices, when the source has no mesh, or when the settings break
//     the channel order.
//   - Colours: a source without colours merged into a mesh that has some (or gets some later) is
//     white, so colours stay one per vertex.
//   - A source mirrored by a negative scale (its placement in the patch flips handedness) keeps its
//     facing: its triangles are reversed and its normals are mirrored with its positions.
//   - A normal list that is not one per vertex is read as zero normals past its end (the area batcher
//     skips such sources before merging; see AreaBatcher).
//   - BatchSplit merges a source of more than kMaxPatchVertices vertices by whole triangles: it fills
//     each given mesh up to the limit with the next triangles and their vertices, and asks for a new
//     mesh when one is full; every vertex a triangle uses comes along, vertices no triangle of the
//     submesh uses do not.
#include <functional>

#include "techart/batching/BatchSettings.h"

namespace platform::engine {
class MeshFilter;
class Transform;
}  // namespace platform::engine

namespace game::techart::geometry {
class SimpleMesh;
}

namespace game::techart::batching {

class MeshBatcher {
 public:
  static bool Batch(const BatchSettings& settings, geometry::SimpleMesh& simpleMesh,
                    const platform::engine::MeshFilter& filter, int submeshIndex,
                    const platform::engine::Transform& parent);

  // Gives the next empty mesh and the transform it will be shown under; called once per piece.
  using NextPiece = std::function<std::pair<geometry::SimpleMesh*, const platform::engine::Transform*>()>;
  // Returns the number of pieces made.
  static int BatchSplit(const BatchSettings& settings, const platform::engine::MeshFilter& filter, int submeshIndex,
                        const NextPiece& next);
};

}  // namespace game::techart::batching
