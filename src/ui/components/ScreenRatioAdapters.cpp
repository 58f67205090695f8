/*
 * Turns a size into a width / height ratio and lets each component compare it with its own target
 * to make one layout choice. The canvas setter measures its canvas's pixels, while the other three
 * read the screen size through ScreenAspect. Both ways end in Ratio, whose empty result makes the
 * caller return before it changes anything.
 */
#include "ui/components/ScreenRatioAdapters.h"

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace game::ui {

namespace {
std::optional<float> Ratio(float width, float height, const char* who) {
  // The negated tests also catch NaN, and they keep a zero height out of the division.
  if (!(width > 0.0f) || !(height > 0.0f)) {
    platform::log::Warning("{}: the screen is {}x{}, the layout is left as it is", who, width, height);
    return std::nullopt;
  }
  return width / height;
}
}  // namespace

std::optional<float> ScreenAspect(const char* who) {
  const auto& input = platform::engine::GetInput();
  return Ratio(static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight()), who);
}

void CanvasAspectSetter::UpdateCanvas() {
  auto* canvas = GetComponent<platform::widgets::Canvas>();
  auto* scaler = GetComponent<platform::widgets::CanvasScaler>();
  if (!canvas || !scaler) {
    platform::log::Warning("CanvasAspectSetter on \"{}\" has no canvas and scaler beside it", GetName());
    return;
  }
  const platform::engine::Rect pixels = canvas->PixelRect();
  const std::optional<float> ratio = Ratio(pixels.width, pixels.height, "CanvasAspectSetter");
  if (!ratio) return;
  // With the default target, 1080x2400 gives 0.45 and matches the width, while 1536x2048 gives
  // 0.75 and matches the height.
  scaler->SetMatchWidthOrHeight(*ratio >= _targetAspect ? 1.0f : 0.0f);
}

void ImagePreserveAspectSetter::Awake() {
  image = GetComponent<platform::widgets::Image>();
  const std::optional<float> ratio = ScreenAspect("ImagePreserveAspectSetter");
  if (!image || !ratio) return;
  image->SetPreserveAspect(_targetAspect > *ratio);
}

void ImagesDisablerOnResolution::Awake() {
  const std::optional<float> ratio = ScreenAspect("ImagesDisablerOnResolution");
  if (!ratio || !(_targetAspect < *ratio)) return;
  for (platform::widgets::Image* image : images)
    if (image) image->SetEnabled(false);
  for (platform::widgets::Text* text : texts)
    if (text) text->SetEnabled(false);
}

void ObjectsMoverOnResolution::Awake() {
  const std::optional<float> ratio = ScreenAspect("ObjectsMoverOnResolution");
  if (!ratio || !(_targetAspect < *ratio)) return;
  // The rotation turns the offset into the object's own axes before it is added: with dx = 10, dy
  // = 0 and a quarter turn about z, the object moves 10 along y. An object listed twice moves
  // twice.
  for (platform::engine::Transform* object : objects)
    if (object) object->SetPosition(object->Position() + object->Rotation() * glm::vec3(dx, dy, 0.0f));
}

}  // namespace game::ui
