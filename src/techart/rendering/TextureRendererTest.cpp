/*
 * Connects the texture renderer to a scene object; the commands pass the fields' current values,
 * so edits to tex, pos, scale or color show in the next stamp.
 */
#include "techart/rendering/TextureRendererTest.h"

#include "platform/core/Log.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Transform.h"
#include "techart/geometry/UVRectMapper.h"
#include "techart/rendering/TextureRendererProps.h"

namespace game::techart::rendering {

namespace engine = platform::engine;

void TextureRendererTest::Awake() {
  if (!renderer || !filter || !filter->SharedMesh()) {
    platform::log::Error("{}: the texture renderer sample needs a renderer and a mesh filter with a mesh", GetName());
    return;
  }
  // tr_ is made only after the checks above, so an empty tr_ marks the inert sample for the
  // commands and OnDestroy.
  tr_ = std::make_unique<TextureRenderer>(rect, rendererProps.get(), resolution);
  tr_->Clear(backgroundColor);
  if (engine::Material* material = renderer->GetMaterial())
    material->SetTexture("_MainTex", tr_->Texture());
  else
    platform::log::Error("{}: the renderer has no material to show the texture", GetName());
  // Uses the same rect as the renderer, so a stamp's pos is in world x and z.
  geometry::UVRectMapper::Map(renderer->GetTransform(), *filter->GetMesh(), rect);
}

void TextureRendererTest::Render() {
  if (tr_) tr_->Render(tex, pos, scale, color);
}

void TextureRendererTest::Clear() {
  if (tr_) tr_->Clear(backgroundColor);
}

void TextureRendererTest::OnDestroy() {
  if (tr_) tr_->Dispose();
}

}  // namespace game::techart::rendering
