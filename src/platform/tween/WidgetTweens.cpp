/*
 * Each function wraps one widget property in a getter and a setter, and ValueTween hands them to
 * the current manager as a ValuePlugin. The getter runs once, when the tween starts, and the
 * setter runs on each step after that. The lambdas hold plain references to the widget, so every
 * tween made here depends on the target set in ValueTween.
 */
#include "platform/tween/WidgetTweens.h"

#include "platform/tween/TweenManager.h"
#include "platform/tween/ValuePlugin.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"

namespace platform::tween {
namespace {

// Callers name V explicitly, because a std::function parameter cannot be deduced from a lambda.
template <class V>
Tweener ValueTween(const engine::Object& target, std::function<V()> getter, std::function<void(V)> setter, V end,
                   float duration) {
  auto tweener = TweenManager::Current().Create(
      std::make_unique<detail::ValuePlugin<V>>(std::move(getter), std::move(setter), end), duration);
  // Without this the lambdas could run on a destroyed widget; the manager checks the target's life
  // before each step.
  tweener.SetTarget(target);
  return tweener;
}

}  // namespace

Tweener AnchorPos(widgets::RectTransform& r, glm::vec2 end, float duration) {
  return ValueTween<glm::vec2>(
      r, [&r] { return r.AnchoredPosition(); }, [&r](glm::vec2 v) { r.SetAnchoredPosition(v); }, end, duration);
}

Tweener AnchorPosX(widgets::RectTransform& r, float end, float duration) {
  // AnchorPos writes both axes on each step, so if both tweens run on one rectangle, the one
  // created later decides x.
  return ValueTween<float>(
      r, [&r] { return r.AnchoredPosition().x; }, [&r](float v) { r.SetAnchoredPositionX(v); }, end, duration);
}

Tweener AnchorPosY(widgets::RectTransform& r, float end, float duration) {
  return ValueTween<float>(
      r, [&r] { return r.AnchoredPosition().y; }, [&r](float v) { r.SetAnchoredPositionY(v); }, end, duration);
}

Tweener Fade(widgets::CanvasGroup& g, float end, float duration) {
  return ValueTween<float>(
      g, [&g] { return g.Alpha(); }, [&g](float v) { g.SetAlpha(v); }, end, duration);
}

Tweener ColorTo(widgets::Graphic& g, engine::Color end, float duration) {
  return ValueTween<engine::Color>(
      g, [&g] { return g.GetColor(); }, [&g](engine::Color v) { g.SetColor(v); }, end, duration);
}

Tweener NormalizedPos(widgets::ScrollRect& s, glm::vec2 end, float duration) {
  return ValueTween<glm::vec2>(
      s, [&s] { return s.NormalizedPosition(); }, [&s](glm::vec2 v) { s.SetNormalizedPosition(v); }, end, duration);
}

Tweener VerticalNormalizedPos(widgets::ScrollRect& s, float end, float duration) {
  return ValueTween<float>(
      s, [&s] { return s.VerticalNormalizedPosition(); }, [&s](float v) { s.SetVerticalNormalizedPosition(v); }, end,
      duration);
}

}  // namespace platform::tween
