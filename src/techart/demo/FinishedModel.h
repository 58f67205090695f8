#pragma once
// A shipped model as a finished model shows, ready for the area batcher: the batching scene, the
// content tool's batch command and the benchmarks build it the same way.
//
//   GameObject* root = BuildModel(ContentFolder() / "models/Castle.json", error);   // details hidden
//   ... the scene runs a frame (the block views wake) ...
//   const int details = ShowFinished(*root);    // every detail placed, the model's own merges gone
//   FitArea(batcher, RendererBounds(*root));    // the batcher's area around the model
#include <filesystem>
#include <string>

#include "platform/engine/Geometry.h"

namespace platform::engine {
class GameObject;
}
namespace game::techart::batching {
class AreaBatcher;
}

namespace game::techart::demo {

// The model's object tree under a new root named after the model, or null with the reason in `error`.
platform::engine::GameObject* BuildModel(const std::filesystem::path& file, std::string& error);
// Places every detail and removes the model's merged ranges (the batcher takes their place); answers
// the number of details.
int ShowFinished(platform::engine::GameObject& root);
// The world box around every active renderer under `root`.
platform::engine::Bounds RendererBounds(platform::engine::GameObject& root);
// The batcher's area: the box, a little larger, around its batching root.
void FitArea(batching::AreaBatcher& area, const platform::engine::Bounds& bounds);

}  // namespace game::techart::demo
