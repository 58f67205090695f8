/*
 * Translates one SDL event at a time into calls on the engine's Input and Application, and returns
 * bits telling the caller what happened to the window. Handle switches on the event type and
 * passes window events to HandleWindow. Mouse and finger presses share two pieces of state,
 * mouseHeld_ and fingers_: each source checks the other's before it acts, and an end of a press is
 * passed on only if its start was recorded there. Positions depend on the sizes last given to
 * SetSizes.
 */
#include "platform/render/EventMapper.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"

namespace platform::render {

void EventMapper::SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
  // Sizes are raised to at least 1, so the division in FromWindow cannot be by zero when a window
  // reports 0 x 0.
  windowSize_ = glm::vec2(std::max(windowSize.x, 1), std::max(windowSize.y, 1));
  drawableSize_ = glm::vec2(std::max(drawableSize.x, 1), std::max(drawableSize.y, 1));
}

glm::vec2 EventMapper::FromWindow(float x, float y) const {
  const glm::vec2 scale = drawableSize_ / windowSize_;
  // SDL's y counts down from the top row, so it is flipped in window units before scaling. With a
  // 540 x 960 window and a 1080 x 1920 drawable, (10, 959) on the bottom row becomes (20, 0).
  return {x * scale.x, (windowSize_.y - 1.0f - y) * scale.y};
}

glm::vec2 EventMapper::FromNormalized(float x, float y) const {
  // Finger positions are fractions of the window from the top left: (0.25, 0.25) on a 1080 x 1920
  // drawable becomes (270, 1440).
  return {x * drawableSize_.x, (1.0f - y) * drawableSize_.y};
}

int EventMapper::FreeFingerId() const {
  // Tries ids upwards from 0 until one is unused; with 0 and 2 taken the result is 1. The map is
  // finite, so the loop ends.
  for (int id = 0;; ++id) {
    const bool taken = std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; });
    if (!taken) return id;
  }
}

void EventMapper::CancelPointers() {
  engine::Input& input = engine::GetInput();
  if (mouseHeld_) {
    input.TouchCancel(0);
    input.MouseButton(0, false);
    mouseHeld_ = false;
  }
  for (const auto& [sdlId, id] : fingers_) {
    input.TouchCancel(id);
    if (id == 0) input.MouseButton(0, false);
  }
  // With the map empty and mouseHeld_ false, a late motion or release of a cancelled press finds
  // no record and is dropped, so the engine does not see it end twice.
  fingers_.clear();
}

void EventMapper::HandleWindow(const SDL_WindowEvent& event, unsigned& result) {
  engine::Application& app = engine::GetApplication();
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      // Cancelled before the application is told, so the presses end ahead of the pause.
      CancelPointers();
      app.EnterBackground();
      result |= Background;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
      app.ReturnToForeground();
      result |= Foreground;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      // Only reported here: positions keep using the old sizes until SetSizes is called.
      result |= Resized;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      app.Quit();
      result |= Quit;
      break;
    default:
      break;  // focus gained or lost, enter, leave, exposed: nothing for the game
  }
}

unsigned EventMapper::Handle(const SDL_Event& event, bool uiCapturesPointer) {
  engine::Input& input = engine::GetInput();
  unsigned result = None;
  switch (event.type) {
    case SDL_QUIT:
      engine::GetApplication().Quit();
      result |= Quit;
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window, result);
      break;

    case SDL_MOUSEBUTTONDOWN: {
      const SDL_MouseButtonEvent& e = event.button;
      if (e.which == SDL_TOUCH_MOUSEID || !fingers_.empty() || uiCapturesPointer) break;
      const glm::vec2 p = FromWindow(static_cast<float>(e.x), static_cast<float>(e.y));
      // The position goes first, so the press is seen where it happened and not at the previous
      // position.
      input.MouseMove(p);
      if (e.button == SDL_BUTTON_LEFT) {
        if (mouseHeld_) break;
        mouseHeld_ = true;
        input.MouseButton(0, true);
        input.TouchDown(0, p);
      } else if (e.button == SDL_BUTTON_RIGHT) {
        input.MouseButton(1, true);
      } else if (e.button == SDL_BUTTON_MIDDLE) {
        input.MouseButton(2, true);
      }
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& e = event.button;
      // Unlike the press, the release does not test uiCapturesPointer, so a drag that ends over a
      // tool window still ends for the game.
      if (e.which == SDL_TOUCH_MOUSEID || !fingers_.empty()) break;
      const glm::vec2 p = FromWindow(static_cast<float>(e.x), static_cast<float>(e.y));
      input.MouseMove(p);
      if (e.button == SDL_BUTTON_LEFT) {
        // No press was recorded, because a tool window took it or CancelPointers already ended it,
        // so there is nothing to release.
        if (!mouseHeld_) break;
        mouseHeld_ = false;
        input.MouseButton(0, false);
        input.TouchUp(0, p);
      } else if (e.button == SDL_BUTTON_RIGHT) {
        input.MouseButton(1, false);
      } else if (e.button == SDL_BUTTON_MIDDLE) {
        input.MouseButton(2, false);
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& e = event.motion;
      if (e.which == SDL_TOUCH_MOUSEID || !fingers_.empty()) break;
      const glm::vec2 p = FromWindow(static_cast<float>(e.x), static_cast<float>(e.y));
      input.MouseMove(p);
      if (mouseHeld_) input.TouchMove(0, p);
      break;
    }
    case SDL_MOUSEWHEEL: {
      const SDL_MouseWheelEvent& e = event.wheel;
      if (e.which == SDL_TOUCH_MOUSEID || uiCapturesPointer) break;
      // SDL marks wheel values whose sign is reversed; multiplying by -1 undoes that, so a flipped
      // (0, 1) is passed on as (0, -1).
      const float flip = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      input.MouseWheel(glm::vec2(static_cast<float>(e.x), static_cast<float>(e.y)) * flip);
      break;
    }

    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.keysym.scancode == SDL_SCANCODE_F12)
        input.Key(engine::KeyCode::F12, event.type == SDL_KEYDOWN);  // a held key's repeats change nothing
      break;

    case SDL_FINGERDOWN: {
      const SDL_TouchFingerEvent& e = event.tfinger;
      if (mouseHeld_ || uiCapturesPointer || fingers_.contains(e.fingerId)) break;
      // The id is chosen before the finger is stored; it stays with that finger until it lifts,
      // even if lower ids become free meanwhile.
      const int id = FreeFingerId();
      fingers_.emplace(e.fingerId, id);
      const glm::vec2 p = FromNormalized(e.x, e.y);
      input.TouchDown(id, p);
      if (id == 0) {
        input.MouseMove(p);
        input.MouseButton(0, true);
      }
      break;
    }
    case SDL_FINGERMOTION: {
      const SDL_TouchFingerEvent& e = event.tfinger;
      auto it = fingers_.find(e.fingerId);
      // A finger whose press was not accepted, or was cancelled, has no entry and stays ignored
      // until it touches again.
      if (it == fingers_.end()) break;
      const glm::vec2 p = FromNormalized(e.x, e.y);
      input.TouchMove(it->second, p);
      if (it->second == 0) input.MouseMove(p);
      break;
    }
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& e = event.tfinger;
      auto it = fingers_.find(e.fingerId);
      if (it == fingers_.end()) break;
      const glm::vec2 p = FromNormalized(e.x, e.y);
      input.TouchUp(it->second, p);
      if (it->second == 0) {
        input.MouseMove(p);
        input.MouseButton(0, false);
      }
      // Erased last because the id is read through the iterator above. This frees the id: if
      // finger 0 lifts while finger 1 stays down, the next touch becomes finger 0 and drives the
      // mouse again.
      fingers_.erase(it);
      break;
    }
    default:
      break;
  }
  return result;
}

}  // namespace platform::render
