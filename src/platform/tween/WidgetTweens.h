#pragma once
// Tweens of widgets: a rectangle's anchored position, a canvas group's alpha, a graphic's colour (an
// image's tint, alpha included) and a scroll view's normalized position. Each tween's target is the
// widget it moves (kills by target find it; its destruction stops the tween silently). The start is
// read when the tween starts (after its delay); no value is snapped.
#include <glm/glm.hpp>

#include "platform/engine/Color.h"
#include "platform/tween/Tween.h"

namespace platform::widgets {
class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;
}  // namespace platform::widgets

namespace platform::tween {

Tweener AnchorPos(widgets::RectTransform& rect, glm::vec2 end, float duration);
Tweener AnchorPosX(widgets::RectTransform& rect, float end, float duration);
Tweener AnchorPosY(widgets::RectTransform& rect, float end, float duration);
Tweener Fade(widgets::CanvasGroup& group, float end, float duration);
Tweener ColorTo(widgets::Graphic& graphic, engine::Color end, float duration);
// Each step sets the position as ScrollRect's setters do (after layout, stopping the movement).
Tweener NormalizedPos(widgets::ScrollRect& scroll, glm::vec2 end, float duration);
Tweener VerticalNormalizedPos(widgets::ScrollRect& scroll, float end, float duration);

}  // namespace platform::tween
