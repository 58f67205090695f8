#pragma once
// The listeners of the library's generic input: a hold (the position where a finger rests), a drag
// (how far the finger moved this frame) and the end of a touch; IInputListener is all three.
#include <glm/glm.hpp>

namespace game::common_modules::input {

class IHoldListener {
 public:
  virtual ~IHoldListener() = default;
  virtual void OnInputHold(glm::vec2 position) = 0;
};

class IDragListener {
 public:
  virtual ~IDragListener() = default;
  virtual void OnInputDrag(glm::vec2 offset) = 0;
};

class IInputFinishedListener {
 public:
  virtual ~IInputFinishedListener() = default;
  virtual void OnInputFinished() = 0;
};

class IInputListener : public IHoldListener, public IDragListener, public IInputFinishedListener {};

}  // namespace game::common_modules::input
