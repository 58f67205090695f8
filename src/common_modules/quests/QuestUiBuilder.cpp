#include "common_modules/quests/QuestUiBuilder.h"

#include <algorithm>

namespace game::common_modules::quests::ui {

using namespace platform::widgets;
using platform::engine::Color;
using platform::engine::Transform;

namespace {
constexpr glm::vec2 kShadowOffset{3.0f, -3.0f};
const char* const kShadowSuffix = " Shadow";
}  // namespace

RectTransform& TopLeft(const std::string& name, Transform& parent, glm::vec2 topLeft, glm::vec2 size) {
  RectTransform& rect = CreateUiObject(name, &parent);
  rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rect.SetPivot({0.0f, 1.0f});
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition({topLeft.x, -topLeft.y});
  return rect;
}

RectTransform& Stretch(const std::string& name, Transform& parent, float left, float top, float right, float bottom) {
  RectTransform& rect = CreateUiObject(name, &parent);
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect.SetSizeDelta({-(left + right), -(top + bottom)});
  rect.SetAnchoredPosition({(left - right) / 2.0f, (bottom - top) / 2.0f});
  return rect;
}

RectTransform& Anchored(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 offset,
                        glm::vec2 size) {
  RectTransform& rect = CreateUiObject(name, &parent);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offset);
  return rect;
}

Image& AddImage(RectTransform& rect, const std::string& sprite, Color color) {
  Image& image = rect.GetGameObject().AddComponent<Image>();
  image.SetSprite(sprite);
  image.SetColor(color);
  return image;
}

Text& AddText(RectTransform& rect, const std::string& text, float fontSize, Color color, Alignment alignment) {
  Text& label = rect.GetGameObject().AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetAlignment(alignment);
  label.SetRaycastTarget(false);
  return label;
}

Text& AddShadowedText(RectTransform& rect, const std::string& text, float fontSize, Alignment alignment) {
  if (Transform* parent = rect.Parent()) {
    RectTransform& shadow = CreateUiObject(rect.GetGameObject().GetName() + kShadowSuffix, parent);
    shadow.SetAnchors(rect.AnchorMin(), rect.AnchorMax());
    shadow.SetPivot(rect.Pivot());
    shadow.SetSizeDelta(rect.SizeDelta());
    shadow.SetAnchoredPosition(rect.AnchoredPosition() + kShadowOffset);
    shadow.SetSiblingIndex(rect.GetSiblingIndex());
    AddText(shadow, text, fontSize, kShadow, alignment).SetWrap(false);
  }
  Text& label = AddText(rect, text, fontSize, Color::White(), alignment);
  label.SetWrap(false);
  return label;
}

namespace {
Text* ShadowOf(const Text& label) {
  const Transform& own = label.GetTransform();
  const Transform* parent = own.Parent();
  const int index = own.GetSiblingIndex();
  if (!parent || index == 0) return nullptr;
  Transform& before = parent->GetChild(index - 1);
  if (before.GetGameObject().GetName() != label.GetGameObject().GetName() + kShadowSuffix) return nullptr;
  return before.GetGameObject().GetComponent<Text>();
}
}  // namespace

void SetShadowedText(Text& label, const std::string& text) {
  label.SetText(text);
  if (Text* shadow = ShadowOf(label)) shadow->SetText(text);
}

void FitShadowedText(Text& label, float size, float smallest) {
  label.SetFontSize(size);
  const float wanted = label.PreferredSize().x;
  const float room = label.GetRectTransform().Size().x;
  if (wanted > room && wanted > 0.0f) label.SetFontSize(std::max(smallest, size * room / wanted));
  if (Text* shadow = ShadowOf(label)) shadow->SetFontSize(label.FontSize());
}

Button& AddButton(RectTransform& rect, const std::string& sprite, const std::string& caption, float fontSize) {
  Image& image = AddImage(rect, sprite);
  Button& button = rect.GetGameObject().AddComponent<Button>();
  button.SetTargetGraphic(&image);
  RectTransform& label = Stretch("Label", rect, 0, 0, 0, 6);
  AddShadowedText(label, caption, fontSize, Alignment::MiddleCenter);
  return button;
}

}  // namespace game::common_modules::quests::ui
