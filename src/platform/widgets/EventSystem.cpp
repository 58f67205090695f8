/*
 * Follows each finger from touch to lift and turns its touches into handler calls on UI objects.
 * Process runs from the Pointer hook when there is a runtime: it first cancels presses that lost
 * their object, then feeds each touch to Begin, Move, Release or Cancel, and ends with the wheel.
 * A Press in presses_ carries the targets found at Begin through the later steps, and a cancelled
 * one stays in the map so that further moves of that finger are ignored.
 */
#include "platform/widgets/EventSystem.h"

#include <glm/geometric.hpp>

#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Raycast.h"

namespace platform::widgets {
namespace {

EventSystem*& CurrentSlot() {
  static EventSystem* current = nullptr;
  return current;
}

template <class H>
void Send(engine::GameObject* target, PointerEventData& data, void (H::*method)(PointerEventData&)) {
  if (!target) return;
  data.Reset();
  ExecuteEvent<H>(target, data, method);
}

bool Alive(const engine::Ref<engine::GameObject>& ref) { return ref && ref->ActiveInHierarchy(); }

}  // namespace

EventSystem::EventSystem(engine::Runtime* runtime) : runtime_(runtime), previous_(CurrentSlot()) {
  CurrentSlot() = this;
  if (runtime_) {
    pointerHook_ = runtime_->AddHook(
        engine::FramePhase::Pointer, [this] { Process(); }, "UI pointer events");
    layoutHook_ = runtime_->AddHook(
        engine::FramePhase::Render, [] { Canvas::ForceUpdateCanvases(); }, "UI layout");
  }
}

EventSystem::~EventSystem() {
  if (runtime_) {
    // The pointer hook captures this, so it must not outlive the object.
    runtime_->RemoveHook(pointerHook_);
    runtime_->RemoveHook(layoutHook_);
  }
  if (CurrentSlot() == this) CurrentSlot() = previous_;
}

EventSystem* EventSystem::Current() { return CurrentSlot(); }

void EventSystem::Process() {
  // Before the touches, so that a press whose object has gone is cancelled rather than moved or
  // released.
  CancelLostPresses();
  for (const engine::Touch& touch : engine::GetInput().Touches()) {
    auto it = presses_.find(touch.fingerId);
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        // A second Began for a finger still pressed ends the old press first, so Begin starts from
        // an empty one.
        if (it != presses_.end()) {
          if (!it->second.cancelled) Cancel(it->second);
          presses_.erase(it);
        }
        Begin(touch.fingerId, touch.position);
        break;
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary:
        if (it != presses_.end() && !it->second.cancelled) Move(it->second, touch.position);
        break;
      case engine::TouchPhase::Ended:
        if (it == presses_.end()) break;
        if (!it->second.cancelled) Release(it->second, touch.position);
        presses_.erase(touch.fingerId);
        break;
      case engine::TouchPhase::Canceled:
        if (it == presses_.end()) break;
        if (!it->second.cancelled) Cancel(it->second);
        presses_.erase(touch.fingerId);
        break;
    }
  }
  Wheel();
}

void EventSystem::Wheel() {
  const engine::Input& input = engine::GetInput();
  const glm::vec2 steps = input.MouseScrollDelta();
  if (steps == glm::vec2(0.0f)) return;
  PointerEventData d;
  d.position = d.pressPosition = input.MousePosition();
  d.scrollDelta = steps;
  d.pointerCurrentRaycast = Raycast(d.position);
  engine::GameObject* hit = d.pointerCurrentRaycast.gameObject.Get();
  if (!hit) return;
  Send<IScrollHandler>(GetEventHandler<IScrollHandler>(hit), d, &IScrollHandler::OnScroll);
}

void EventSystem::CancelAll() {
  for (auto& [finger, press] : presses_)
    if (!press.cancelled) Cancel(press);
}

void EventSystem::CancelLostPresses() {
  for (auto& [finger, press] : presses_) {
    if (press.cancelled) continue;
    const PointerEventData& d = press.data;
    // Once a drag has taken over from another object, pointerPress is empty and the object first
    // hit stands in for it.
    const engine::Ref<engine::GameObject>& taker = d.pointerPress ? d.pointerPress : d.pointerPressRaycast.gameObject;
    // Only a press that reached something can be lost; a drag whose target lives on goes on.
    if (press.hitSomething && !Alive(taker) && !(d.dragging && Alive(d.pointerDrag))) Cancel(press);
  }
}

void EventSystem::Begin(int fingerId, glm::vec2 position) {
  Press& press = presses_[fingerId];
  PointerEventData& d = press.data;
  d.pointerId = fingerId;
  d.position = d.pressPosition = position;
  d.delta = glm::vec2(0.0f);
  d.pointerCurrentRaycast = d.pointerPressRaycast = Raycast(position);
  d.eligibleForClick = true;
  engine::GameObject* hit = d.pointerPressRaycast.gameObject.Get();
  // A press on nothing is still stored, but with no targets, so its Move and Release send no
  // events.
  if (!hit) return;
  press.hitSomething = true;
  // All targets are looked up before the first event, so what OnPointerDown changes in the
  // hierarchy does not alter the choice.
  engine::GameObject* down = GetEventHandler<IPointerDownHandler>(hit);
  engine::GameObject* click = GetEventHandler<IPointerClickHandler>(hit);
  engine::GameObject* drag = GetEventHandler<IDragHandler>(hit);
  d.pointerPress = down ? down : click;
  d.pointerClick = click;
  d.pointerDrag = drag;
  Send<IPointerDownHandler>(down, d, &IPointerDownHandler::OnPointerDown);
  Send<IInitializePotentialDragHandler>(d.pointerDrag.Get(), d,
                                        &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(Press& press, glm::vec2 position) {
  PointerEventData& d = press.data;
  d.delta = position - d.position;
  d.position = position;
  if (d.delta != glm::vec2(0.0f)) d.pointerCurrentRaycast = Raycast(position);
  if (!d.pointerDrag) return;
  // Measured from the press position, not per frame: with a threshold of 10, a finger at (6, 8)
  // from it starts the drag.
  if (!d.dragging && glm::length(position - d.pressPosition) >= dragThreshold_) {
    d.dragging = true;
    Send<IBeginDragHandler>(d.pointerDrag.Get(), d, &IBeginDragHandler::OnBeginDrag);
    if (d.pointerPress != d.pointerDrag) {
      engine::GameObject* pressed = d.pointerPress.Get();
      // Emptied before the event, so Release will not send this object a second OnPointerUp.
      d.pointerPress.Reset();
      d.eligibleForClick = false;
      Send<IPointerUpHandler>(pressed, d, &IPointerUpHandler::OnPointerUp);
    }
  }
  // dragging is read afresh: CancelAll called from OnBeginDrag has cleared it, and then no OnDrag
  // follows.
  if (d.dragging && d.delta != glm::vec2(0.0f)) Send<IDragHandler>(d.pointerDrag.Get(), d, &IDragHandler::OnDrag);
}

void EventSystem::Release(Press& press, glm::vec2 position) {
  PointerEventData& d = press.data;
  d.delta = position - d.position;
  d.position = position;
  d.pointerCurrentRaycast = Raycast(position);
  Send<IPointerUpHandler>(d.pointerPress.Get(), d, &IPointerUpHandler::OnPointerUp);
  engine::GameObject* under = d.pointerCurrentRaycast.gameObject.Get();
  engine::GameObject* clickUnder = under ? GetEventHandler<IPointerClickHandler>(under) : nullptr;
  // Read after OnPointerUp, whose handler may have called CancelAll; that clears both the click
  // and the drag.
  if (d.eligibleForClick && d.pointerClick && clickUnder == d.pointerClick.Get())
    Send<IPointerClickHandler>(d.pointerClick.Get(), d, &IPointerClickHandler::OnPointerClick);
  if (d.dragging) Send<IEndDragHandler>(d.pointerDrag.Get(), d, &IEndDragHandler::OnEndDrag);
  d.dragging = false;
}

void EventSystem::Cancel(Press& press) {
  PointerEventData& d = press.data;
  // Set before any event goes out, so a handler that calls CancelAll does not cancel this press
  // again.
  press.cancelled = true;
  d.eligibleForClick = false;
  engine::GameObject* start = d.pointerPressRaycast.gameObject.Get();
  Send<ICancelHandler>(start ? GetEventHandler<ICancelHandler>(start) : nullptr, d, &ICancelHandler::OnCancel);
  if (d.dragging) Send<IEndDragHandler>(d.pointerDrag.Get(), d, &IEndDragHandler::OnEndDrag);
  d.dragging = false;
}

bool EventSystem::IsPointerOverUI(int fingerId) const {
  // Asks about the touch's position now, with or without a press; a finger that has no touch this
  // frame gives false.
  for (const engine::Touch& touch : engine::GetInput().Touches())
    if (touch.fingerId == fingerId) return widgets::IsPointerOverUI(touch.position);
  return false;
}

const PointerEventData* EventSystem::Pointer(int fingerId) const {
  // The returned pointer stays valid until this finger's press is erased, as adding or erasing
  // other entries of a std::map does not move it.
  auto it = presses_.find(fingerId);
  return it != presses_.end() && !it->second.cancelled ? &it->second.data : nullptr;
}

}  // namespace platform::widgets
