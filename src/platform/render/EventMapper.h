#pragma once
// Turns SDL events into the engine's input feed and application state (the desktop's platform events).
//
// One pointer source: the left mouse button or SDL touches drive finger 0, never both at once.
//   - SDL reports a touch both as finger events and as mouse events marked SDL_TOUCH_MOUSEID; the
//     marked mouse events are always ignored, so a tap is taken once, from the finger events.
//   - While the left button holds finger 0, touches are ignored; while any finger is down, the real
//     mouse's buttons and motion are ignored. Further fingers get the lowest free ids 1, 2, ...
//   - Finger 0, from either source, also drives mouse button 0 and the mouse position, so code reading
//     the mouse sees the same tap. Right and middle buttons and the wheel go to the mouse only.
//   - A press (button or finger down, wheel) is not passed on while `uiCapturesPointer` is set (the
//     pointer is over a developer-tool window); what was already pressed still moves and ends.
//   - The keys the engine knows (engine::KeyCode: F12) go to Input's keys; other keys are left to the
//     developer tools.
//   - Positions become pixels of the drawable area with the origin at the bottom left (SetSizes gives
//     the window size in SDL units and the drawable size in pixels, which differ on high-DPI screens).
// Window state (what a phone does with an app in the background):
//   - minimised or hidden: fingers and the held button are cancelled, then Application::EnterBackground
//     (pause true, then focus false);
//   - restored, shown or maximised: Application::ReturnToForeground (pause false, then focus true);
//     a window that was never in the background raises nothing;
//   - keyboard focus moving to another window changes nothing;
//   - closing the window or SDL_QUIT: Application::Quit.
// Events go to the current world's Input and Application.
#include <SDL.h>

#include <glm/glm.hpp>
#include <unordered_map>

namespace platform::render {

class EventMapper {
 public:
  enum Result : unsigned { None = 0, Resized = 1u << 0, Quit = 1u << 1, Background = 1u << 2, Foreground = 1u << 3 };

  void SetSizes(glm::ivec2 windowSize, glm::ivec2 drawableSize);
  // Feeds one event; the result tells the window what changed (a bit set of Result).
  unsigned Handle(const SDL_Event& event, bool uiCapturesPointer = false);
  // Ends every press as cancelled (the window went to the background).
  void CancelPointers();

  glm::vec2 FromWindow(float x, float y) const;
  glm::vec2 FromNormalized(float x, float y) const;

 private:
  int FreeFingerId() const;
  void HandleWindow(const SDL_WindowEvent& event, unsigned& result);

  glm::vec2 windowSize_{540.0f, 960.0f};
  glm::vec2 drawableSize_{540.0f, 960.0f};
  bool mouseHeld_ = false;
  std::unordered_map<SDL_FingerID, int> fingers_;  // SDL finger -> engine finger id
};

}  // namespace platform::render
