#pragma once
// The listeners of the game's touch gestures, one operation each, and IInputListener, which is all
// five at once. Positions and deltas are screen pixels (origin bottom left); a zoom is a fraction of
// the screen's longer side, positive when the fingers pinch together.
#include <glm/glm.hpp>

namespace game::gameplay {

class ITapListener {
 public:
  virtual ~ITapListener() = default;
  virtual void OnTap(glm::vec2 position) = 0;
};

class IHoldListener {
 public:
  virtual ~IHoldListener() = default;
  virtual void OnInputHold(glm::vec2 delta) = 0;
};

class ISwipeListener {
 public:
  virtual ~ISwipeListener() = default;
  virtual void OnSwipe(glm::vec2 swipe) = 0;
};

class IZoomListener {
 public:
  virtual ~IZoomListener() = default;
  virtual void OnZoom(float zoomDistance) = 0;
};

class IInputFinishedListener {
 public:
  virtual ~IInputFinishedListener() = default;
  virtual void OnInputFinished() = 0;
};

class IInputListener : public ITapListener,
                       public IHoldListener,
                       public ISwipeListener,
                       public IZoomListener,
                       public IInputFinishedListener {};

}  // namespace game::gameplay
