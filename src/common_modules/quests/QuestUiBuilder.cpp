/*
 * Thin helpers turn top-left, y-down layout numbers into the platform's anchored rectangles and
 * put sprites, texts and buttons on them. A shadowed label is really two sibling texts, tied
 * together only by their order and by a name suffix. The setters at the end find the shadow again
 * through that tie, so both texts change together.
 */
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
  // Anchored positions grow upwards, so y changes sign: {24, 176} becomes {24, -176}.
  return build::Place(name, parent, {0.0f, 1.0f}, size, {topLeft.x, -topLeft.y});
}

RectTransform& Stretch(const std::string& name, Transform& parent, float left, float top, float right, float bottom) {
  return build::Stretch(name, parent, {left, right, bottom, top});
}

RectTransform& Anchored(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 offset,
                        glm::vec2 size) {
  return build::PlaceCentred(name, parent, anchor, size, offset);
}

Image& AddImage(RectTransform& rect, const std::string& sprite, Color color) {
  return build::AddImage(rect, sprite, color, true);
}

Text& AddText(RectTransform& rect, const std::string& text, float fontSize, Color color, Alignment alignment) {
  return build::AddText(rect, text, fontSize, color, alignment);
}

Text& AddShadowedText(RectTransform& rect, const std::string& text, float fontSize, Alignment alignment) {
  if (Transform* parent = rect.Parent()) {
    RectTransform& shadow = CreateUiObject(rect.GetGameObject().GetName() + kShadowSuffix, parent);
    shadow.SetAnchors(rect.AnchorMin(), rect.AnchorMax());
    shadow.SetPivot(rect.Pivot());
    shadow.SetSizeDelta(rect.SizeDelta());
    shadow.SetAnchoredPosition(rect.AnchoredPosition() + kShadowOffset);
    // Taking the label's own index puts the shadow directly before it, so it draws behind;
    // ShadowOf relies on this adjacency.
    shadow.SetSiblingIndex(rect.GetSiblingIndex());
    AddText(shadow, text, fontSize, kShadow, alignment).SetWrap(false);
  }
  Text& label = AddText(rect, text, fontSize, Color::White(), alignment);
  label.SetWrap(false);
  return label;
}

namespace {
// Looks only at the sibling just before the label and checks its name. Renaming either object or
// inserting one between them makes this return null, and the shadow then keeps its old text and
// size.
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
  // The width was measured at full size, so the size shrinks in proportion: 40 with 400 wanted and
  // 300 of room gives 30. If `smallest` is 32, 32 wins and the text is wider than its room.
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
