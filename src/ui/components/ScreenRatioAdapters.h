#pragma once
// Components that fit a layout once to the screen's aspect ratio (width / height), compared with their
// target aspect (default 0.5625, 9:16). Each acts once, when its object is created (Awake); none has a
// caller. A screen of zero width or height (a minimised window) has no ratio: the adapter logs it and
// changes nothing.
//   CanvasAspectSetter         beside a root canvas and its scaler: the scaler matches the height (1) when
//                              the canvas's pixel ratio >= the target, else the width (0). UpdateCanvas
//                              applies it again (after a resize).
//   ImagePreserveAspectSetter  the image on its object keeps its picture's aspect exactly when the
//                              screen is narrower than the target (target > ratio).
//   ImagesDisablerOnResolution on a screen wider than the target (target < ratio) switches off the
//                              listed images, then the listed texts.
//   ObjectsMoverOnResolution   on a screen wider than the target moves each listed object by
//                              (dx, dy, 0) along its own axes.
// At a ratio equal to the target: the canvas matches the height, images do not keep their aspect,
// nothing is switched off or moved. Main thread only.
#include <optional>
#include <vector>

#include "platform/engine/Component.h"

namespace platform::engine {
class Transform;
}
namespace platform::widgets {
class Image;
class Text;
}  // namespace platform::widgets

namespace game::ui {

inline constexpr float kDefaultTargetAspect = 0.5625f;

// The screen's width / height, or nothing for an empty screen (logged, naming `who`).
std::optional<float> ScreenAspect(const char* who);

class CanvasAspectSetter : public platform::engine::Component {
 public:
  float _targetAspect = kDefaultTargetAspect;

  void UpdateCanvas();

 protected:
  void Awake() override { UpdateCanvas(); }
};

class ImagePreserveAspectSetter : public platform::engine::Component {
 public:
  float _targetAspect = kDefaultTargetAspect;

 protected:
  void Awake() override;

 private:
  platform::widgets::Image* image = nullptr;
};

class ImagesDisablerOnResolution : public platform::engine::Component {
 public:
  float _targetAspect = kDefaultTargetAspect;
  std::vector<platform::widgets::Image*> images;
  std::vector<platform::widgets::Text*> texts;

 protected:
  void Awake() override;
};

class ObjectsMoverOnResolution : public platform::engine::Component {
 public:
  float _targetAspect = kDefaultTargetAspect;
  std::vector<platform::engine::Transform*> objects;
  float dx = 0.0f;
  float dy = 0.0f;

 protected:
  void Awake() override;
};

}  // namespace game::ui
