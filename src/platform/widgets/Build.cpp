/*
 * Builds UI objects in two steps: the placing functions create an object with a rectangle and set
 * its anchors, size and position, and the Add functions attach a drawing component to a rectangle
 * that already exists. They return references, so calls can be nested, with a Stretch as the
 * rectangle of an AddLabel. The shorter overloads fill in arguments and forward to the fuller
 * ones, so a change to a fuller one reaches both. No state is kept between calls.
 */
#include "platform/widgets/Build.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace platform::widgets::build {

Canvas& RootCanvas(std::string name, int sortingOrder, float matchWidthOrHeight) {
  RectTransform& root = CreateUiObject(std::move(name), nullptr);
  auto& canvas = root.GetGameObject().AddComponent<Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  root.GetGameObject().AddComponent<CanvasScaler>().SetMatchWidthOrHeight(matchWidthOrHeight);
  return canvas;
}

RectTransform& Place(std::string name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 size,
                     glm::vec2 position) {
  // Passing the anchor twice makes it the pivot as well, and the sixth argument selects the
  // overload with a pivot of its own.
  return Place(std::move(name), parent, anchor, anchor, size, position);
}

RectTransform& Place(std::string name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size,
                     glm::vec2 position) {
  RectTransform& rect = CreateUiObject(std::move(name), &parent);
  // Equal anchors make the size delta below the actual size, whatever the parent's size is.
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

RectTransform& PlaceCentred(std::string name, engine::Transform& parent, glm::vec2 anchor, glm::vec2 size,
                            glm::vec2 offset) {
  // The pivot is not set here: centring relies on the middle pivot that a new rectangle starts
  // with.
  RectTransform& rect = CreateUiObject(std::move(name), &parent);
  rect.SetAnchors(anchor, anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offset);
  return rect;
}

RectTransform& Stretch(std::string name, engine::Transform& parent, Edges edges) {
  RectTransform& rect = CreateUiObject(std::move(name), &parent);
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  // 0 - x rather than -x: no edges give a size delta of +0, not -0.
  rect.SetSizeDelta({0.0f - (edges.left + edges.right), 0.0f - (edges.bottom + edges.top)});
  // Unequal edges move the centre by half their difference: left 10 and right 30 give -10, so in a
  // parent 100 wide the rectangle runs from 10 to 70.
  rect.SetAnchoredPosition({(edges.left - edges.right) * 0.5f, (edges.bottom - edges.top) * 0.5f});
  return rect;
}

RectTransform& Stretch(std::string name, engine::Transform& parent, float inset) {
  return Stretch(std::move(name), parent, Edges{inset, inset, inset, inset});
}

Image& AddImage(RectTransform& rect, std::string sprite, bool raycastTarget) {
  return AddImage(rect, std::move(sprite), engine::Color::White(), raycastTarget);
}

Image& AddImage(RectTransform& rect, std::string sprite, engine::Color color, bool raycastTarget) {
  auto& image = rect.GetGameObject().AddComponent<Image>();
  image.SetSprite(std::move(sprite));
  image.SetColor(color);
  image.SetRaycastTarget(raycastTarget);
  return image;
}

Text& AddText(RectTransform& rect, std::string text, float fontSize, engine::Color color, Alignment alignment) {
  auto& label = rect.GetGameObject().AddComponent<Text>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetAlignment(alignment);
  // Turned off explicitly, so that a caption laid over a button leaves the press to the button.
  label.SetRaycastTarget(false);
  return label;
}

Text& AddLabel(RectTransform& rect, std::string text, float fontSize, engine::Color color, Alignment alignment) {
  Text& label = AddText(rect, std::move(text), fontSize, color, alignment);
  // Set after AddText, which leaves wrapping at the widget's default.
  label.SetWrap(false);
  return label;
}

}  // namespace platform::widgets::build
