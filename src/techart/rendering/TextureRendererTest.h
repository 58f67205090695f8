#pragma once
// TextureRendererTest: a sample that shows a TextureRenderer on a surface. When it wakes it makes the
// renderer (rect, props, resolution), clears it to backgroundColor, shows the render texture as
// "_MainTex" of `renderer`'s own material and maps UV channel 0 of `filter`'s own mesh copy onto `rect`
// from above (UVRectMapper), so world x and z run over the texture. The commands "Render" (stamp `tex`
// at `pos`, `scale` wide, tinted `color`) and "Clear" act on it; it is released on destruction. A
// missing reference is logged and leaves the sample inert.
#include <glm/glm.hpp>
#include <memory>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Ref.h"
#include "techart/rendering/TextureRenderer.h"

namespace platform::engine {
class MeshFilter;
class MeshRenderer;
class Texture;
}  // namespace platform::engine

namespace game::techart::rendering {

struct TextureRendererProps;

class TextureRendererTest : public platform::engine::Component {
 public:
  std::shared_ptr<TextureRendererProps> rendererProps;
  int resolution = 256;
  platform::engine::Color backgroundColor = platform::engine::Color::White();
  platform::engine::Rect rect;
  std::shared_ptr<platform::engine::Texture> tex;
  platform::engine::Color color = platform::engine::Color::White();
  glm::vec2 pos{0.0f};
  float scale = 1.0f;
  platform::engine::Ref<platform::engine::MeshRenderer> renderer;
  platform::engine::Ref<platform::engine::MeshFilter> filter;

  void Render();
  void Clear();
  TextureRenderer* Renderer() const { return tr_.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<TextureRenderer> tr_;
};

}  // namespace game::techart::rendering
