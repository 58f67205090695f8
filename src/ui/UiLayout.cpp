#include "ui/UiLayout.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace game::ui::layout {

namespace widgets = platform::widgets;

widgets::RectTransform& Place(const char* name, platform::engine::Transform& parent, glm::vec2 anchor, glm::vec2 size,
                              glm::vec2 offset) {
  return Place(name, parent, anchor, anchor, size, offset);
}

widgets::RectTransform& Place(const char* name, platform::engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot,
                              glm::vec2 size, glm::vec2 offset) {
  widgets::RectTransform& rt = widgets::CreateUiObject(name, &parent);
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(pivot);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(offset);
  return rt;
}

widgets::RectTransform& Stretch(const char* name, platform::engine::Transform& parent, float inset) {
  widgets::RectTransform& rt = widgets::CreateUiObject(name, &parent);
  rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt.SetSizeDelta({-2.0f * inset, -2.0f * inset});
  rt.SetAnchoredPosition({0.0f, 0.0f});
  return rt;
}

widgets::Image& AddImage(widgets::RectTransform& rect, const std::string& sprite, bool raycastTarget) {
  auto& image = rect.GetGameObject().AddComponent<widgets::Image>();
  image.SetSprite(sprite);
  image.SetRaycastTarget(raycastTarget);
  return image;
}

widgets::Text& AddText(widgets::RectTransform& rect, float fontSize, platform::engine::Color color,
                       widgets::Alignment alignment) {
  auto& text = rect.GetGameObject().AddComponent<widgets::Text>();
  text.SetFontSize(fontSize);
  text.SetColor(color);
  text.SetAlignment(alignment);
  text.SetWrap(false);
  text.SetBold(true);
  text.SetRaycastTarget(false);
  return text;
}

}  // namespace game::ui::layout
