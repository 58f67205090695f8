#pragma once
// Pointer events: the data each event carries and the handler interfaces a component implements.
//
//   class HoldDetector : public engine::Component, public IPointerDownHandler, public IPointerUpHandler {
//     void OnPointerDown(PointerEventData& e) override { ... }
//     void OnPointerUp(PointerEventData& e) override { ... }
//   };
//
// The EventSystem (EventSystem.h) decides who receives what. A handler may pass an event on to another
// handler by calling it with the same data (a list item forwarding its drags to the scroll view); the
// data's `used` flag travels with it (Use, IsUsed) and is cleared before each event the system sends.
// Events reach only components that are active and enabled; every delivery is a catch-and-log boundary.
#include <glm/glm.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace platform::widgets {

class Graphic;

struct RaycastResult {
  engine::Ref<engine::GameObject> gameObject;  // the object of the graphic hit
  engine::Ref<Graphic> graphic;
  glm::vec2 screenPosition{0.0f};
  int order = -1;  // draw order: larger is on top
  bool IsValid() const { return static_cast<bool>(gameObject); }
};

class PointerEventData {
 public:
  int pointerId = 0;
  glm::vec2 position{0.0f};       // screen px, origin bottom-left
  glm::vec2 delta{0.0f};          // since the previous frame
  glm::vec2 pressPosition{0.0f};  // where the press began
  glm::vec2 scrollDelta{0.0f};    // the mouse wheel's steps of a scroll event (y > 0: away from the player)
  // The topmost hit under the pointer now, and at the press.
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The object that received the press (its down handler, else its click handler), the object that
  // receives the click, and the object that receives the drag.
  engine::Ref<engine::GameObject> pointerPress;
  engine::Ref<engine::GameObject> pointerClick;
  engine::Ref<engine::GameObject> pointerDrag;
  bool dragging = false;
  bool eligibleForClick = false;

  void Use() { used_ = true; }
  bool IsUsed() const { return used_; }
  void Reset() { used_ = false; }

 private:
  bool used_ = false;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// At the press, to the object that would take a drag (a scroll view stops its inertia).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// The mouse wheel turned over the object (the desktop's wheel; phones have none).
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

// A press that ends without a release: the touch was cancelled, the back key was pressed, or the
// pressed object was switched off.
class ICancelHandler {
 public:
  virtual ~ICancelHandler() = default;
  virtual void OnCancel(PointerEventData& eventData) = 0;
};

// The nearest object at or above `start` with an active and enabled component implementing H.
template <class H>
engine::GameObject* GetEventHandler(engine::GameObject* start) {
  for (engine::GameObject* go = start; go;) {
    for (const auto& c : go->Components())
      if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return go;
    engine::Transform* parent = go->GetTransform().Parent();
    go = parent ? &parent->GetGameObject() : nullptr;
  }
  return nullptr;
}

// Calls `method` on every active and enabled H of `target`, in component order, each a catch-and-log
// boundary; true when at least one was called.
template <class H>
bool ExecuteEvent(engine::GameObject* target, PointerEventData& eventData, void (H::*method)(PointerEventData&));

}  // namespace platform::widgets

#include "platform/core/Guard.h"

namespace platform::widgets {

template <class H>
bool ExecuteEvent(engine::GameObject* target, PointerEventData& eventData, void (H::*method)(PointerEventData&)) {
  if (!target) return false;
  std::vector<engine::Ref<engine::Component>> receivers;
  for (const auto& c : target->Components())
    if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) receivers.emplace_back(c.get());
  for (const auto& ref : receivers) {
    engine::Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;  // an earlier receiver switched it off
    H* handler = dynamic_cast<H*>(c);
    Guarded("UI pointer event", [&] { (handler->*method)(eventData); });
  }
  return !receivers.empty();
}

}  // namespace platform::widgets
