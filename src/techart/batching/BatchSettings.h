#pragma once
// What the batcher carries into a merged mesh besides positions, normals and triangles, and the
// reference to one submesh of one source object.
//
// Channel order: a merged mesh makes its UV channels in order (SimpleMesh::AddUV), so UV0 goes to
// channel 0, UV1 to channel 1 and the pivots to the next free channel. IsValidChannelOrder tells
// whether a settings value follows that order (UV1 needs UV0; the pivots' UVIndex must be the first
// channel after those in use).
#include <string>

#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Ref.h"

namespace game::techart::batching {

// A merged mesh holds at most this many vertices; a source fits when its whole vertex count plus the
// vertices already merged is not above it.
inline constexpr int kMaxPatchVertices = 65000;

struct PivotsSettings {
  bool Write = false;
  int UVIndex = 0;
};

struct BatchSettings {
  bool Colors = false;
  bool UV0 = false;
  bool UV1 = false;
  PivotsSettings Pivots;

  // True when the channels can be made in the order the settings ask for; else `why` says what breaks.
  bool IsValidChannelOrder(std::string* why = nullptr) const;
};

// One submesh of one source object (a handle: it tests false once the object is destroyed).
struct MeshFilterData {
  MeshFilterData(platform::engine::MeshFilter* filter, int submeshIndex) : Filter(filter), SubmeshIndex(submeshIndex) {}
  platform::engine::Ref<platform::engine::MeshFilter> Filter;
  int SubmeshIndex;
};

}  // namespace game::techart::batching
