#pragma once
// What the program needs of its front end, so that it can run the same loop with a window or without.
//
// The desktop window (DesktopWindow) implements it; a headless front end may too (it has no pixels, so
// its screenshot fails). The interface is header-only: the program can hold one without linking the
// renderer, which only the desktop program links.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace platform::engine {
class Runtime;
}

namespace platform::render {

class IFrontend {
 public:
  virtual ~IFrontend() = default;
  // Adds the front end's frame hooks (platform events, render) to the runtime. Call once, after the
  // hooks whose work must come first in the same phases (the UI layout).
  virtual void Attach(engine::Runtime& runtime) = 0;
  // Removes the hooks again; call before the runtime or the world ends.
  virtual void Detach() = 0;
  // Draws the current state and writes it as a PNG; false (logged) when that is not possible.
  virtual bool TakeScreenshot(const std::filesystem::path& file) = 0;
  // Developer-tool windows: `draw` runs once per drawn frame inside a Dear ImGui frame (it may open
  // ImGui windows), as a catch-and-log boundary. The id removes it.
  virtual std::uint64_t AddDevTool(std::string name, std::function<void()> draw) = 0;
  virtual void RemoveDevTool(std::uint64_t id) = 0;
};

}  // namespace platform::render
