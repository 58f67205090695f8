#pragma once
// EventSystem: turns the frame's touches into pointer events on the UI, and runs the UI layout.
//
//   widgets::EventSystem events(&runtime);   // adds its Pointer and Render hooks; current from now on
//
// One per world; the newest is current (Current()) until it is destroyed. It reads Input's touches
// (the desktop maps the mouse to finger 0) in the frame's Pointer phase and runs the layout of every
// canvas in its Render hook, before the renderer's hook if that was added later. Without a runtime,
// call Process() and Canvas::ForceUpdateCanvases() yourself.
//
// The pointer rules, per finger:
//   - Press (touch Began): the topmost raycast hit is the press target. The press goes to its nearest
//     down handler (the object itself or the closest parent with one); the object that took it is
//     pointerPress, or, when no down handler exists, the nearest click handler. The nearest click
//     handler is remembered as the click target and the nearest drag handler as the drag target,
//     which gets OnInitializePotentialDrag at once.
//   - Drag: once the finger is `DragThreshold()` px (default 10) or more from where it went down, the
//     drag target gets OnBeginDrag, then OnDrag on every frame the finger moves. If the drag target is
//     not the object that took the press, that object gets its release at once and the click is off:
//     a scroll view that takes a child's drag never lets that child click. When one object takes both
//     (a hold detector on its button), the click survives the drag. pointerCurrentRaycast is updated
//     on every move, so a handler sees what is under the finger now.
//   - Release (touch Ended), in this order: OnPointerUp to the object that took the press (wherever
//     the finger is), OnPointerClick to the click target when the nearest click handler under the
//     finger is that same target, then OnEndDrag to the drag target if a drag began.
//   - Cancel (touch Canceled, CancelAll() for the back key, or the object that took the press switched
//     off or destroyed mid-press): OnCancel to the nearest cancel handler of the press target, then
//     OnEndDrag if a drag began; no release and no click follow, and the finger is ignored until it
//     lifts.
//   - Wheel (the mouse wheel turned since the previous frame): OnScroll, with scrollDelta, to the
//     nearest scroll handler at or above the topmost raycast hit under the mouse; nothing when the
//     mouse is over no UI (the scene's camera zooms then).
//   - Events reach active and enabled components only; all handlers of the receiving object get it,
//     in component order; each is a catch-and-log boundary. The `used` flag is cleared before each
//     event sent.
#include <cstdint>
#include <map>

#include "platform/widgets/PointerEvents.h"

namespace platform::engine {
class Runtime;
}

namespace platform::widgets {

class EventSystem {
 public:
  static constexpr float kDefaultDragThreshold = 10.0f;

  explicit EventSystem(engine::Runtime* runtime = nullptr);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The newest live EventSystem, or nullptr.
  static EventSystem* Current();

  // Delivers the pointer events of this frame's touches.
  void Process();
  // Cancels every press in progress (the back key).
  void CancelAll();

  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // The finger's touch of this frame is over a raycast target.
  bool IsPointerOverUI(int fingerId) const;
  // The press of a finger in progress (not cancelled), or nullptr.
  const PointerEventData* Pointer(int fingerId) const;

 private:
  struct Press {
    PointerEventData data;
    bool hitSomething = false;
    bool cancelled = false;
  };
  void Begin(int fingerId, glm::vec2 position);
  void Move(Press& press, glm::vec2 position);
  void Release(Press& press, glm::vec2 position);
  void Cancel(Press& press);
  void CancelLostPresses();
  void Wheel();

  engine::Runtime* runtime_;
  std::uint64_t pointerHook_ = 0;
  std::uint64_t layoutHook_ = 0;
  EventSystem* previous_ = nullptr;
  float dragThreshold_ = kDefaultDragThreshold;
  std::map<int, Press> presses_;
};

}  // namespace platform::widgets
