#pragma once
// The burning fuse of the sliding bonus buttons: a flame (fireObject) runs along a path of segments
// (WickFireCurve.h) while the cord's images empty one after another, so the flame reaches the end when
// the button leaves.
//
// WickImagePart: one image of the cord. Its Length is the height (isVertical) or width of its image's
// rectangle, taken on creation; UpdateFilling(t) sets the fill to 1 - t, ResetFilling to 1.
//
// WickAnimation:
//   - On creation StopAnim runs and the segments' lengths are added up (fireCurveLength).
//   - StopAnim: time 0, not burning, the flame and every image hidden with fill 0.
//   - PrepareAnim: the flame at the path's start and shown, every image shown full; nothing burns.
//   - StartAnim(seconds): burns for that long from the start (a burn in progress restarts). A time that
//     is 0 or less (or not a number), or a path of length 0, stops at once instead.
//   - Each frame while burning: the time grows by the frame's; past the burn time it stops (the time
//     back to 0); then t = time / burn time, kept within [0, 1], places the flame on the segment whose
//     share of the path holds t (share = its length / the path's) and empties the image whose share holds
//     t (share = its length / the path's); images passed before keep their last fill. When t lies beyond
//     the last share of a walk (lengths that add up to less, rounding near 1), the last segment or image
//     is held at its end.
// Components of the bonus button's fuse; parts, images and the flame are scene data (null entries are
// skipped). Main thread only.
#include <glm/glm.hpp>
#include <vector>

#include "platform/engine/Component.h"

namespace platform::engine {
class Transform;
}
namespace platform::widgets {
class Image;
}

namespace game::ui {

class WickFireCurvePart;

class WickImagePart : public platform::engine::Component {
 public:
  platform::widgets::Image* fillingImage = nullptr;
  bool isVertical = false;

  float Length() const { return length_; }
  void UpdateFilling(float t);
  void ResetFilling();

 protected:
  void Awake() override;

 private:
  float length_ = 0.0f;
};

class WickAnimation : public platform::engine::Component {
 public:
  std::vector<WickFireCurvePart*> fireCurve;
  std::vector<WickImagePart*> images;
  platform::engine::Transform* fireObject = nullptr;

  void PrepareAnim();
  void StartAnim(float playingTime);
  void StopAnim();

  bool IsAnimPlaying() const { return isAnimPlaying; }
  float AnimPlayingTime() const { return animPlayingTime; }
  float FireCurveLength() const { return fireCurveLength; }

  // The flame's place at progress t (0 to 1) of the path.
  glm::vec3 GetFirePoint(float t) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateImage(float t);

  float playingTime = 0.0f;
  float fireCurveLength = 0.0f;
  bool isAnimPlaying = false;
  float animPlayingTime = 0.0f;
};

}  // namespace game::ui
