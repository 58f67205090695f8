#pragma once
// The desktop front end: an SDL2 window with an OpenGL 3.3 core context, drawing the world's 3D scene
// and the widget UI every frame, Dear ImGui developer tools on top, and PNG screenshots.
//
// Using it from the program:
//   std::string error;
//   auto window = render::DesktopWindow::Open({.width = 540, .height = 960}, &error);
//   if (!window) { fprintf(stderr, "morvell-builder: %s\n", error.c_str()); return 2; }
//   window->Attach(runtime);               // after the EventSystem (its render hook lays the UI out)
//   while (!GetApplication().QuitRequested()) runtime.RunFrame();
//   window->TakeScreenshot("last.png");    // --screenshot
//   window->Detach();                      // before the runtime and the world end
//
// What a caller may rely on:
//   - Open fails with a one-line reason (no display: it suggests --headless; no OpenGL 3.3) and
//     nullptr; nothing is left open. The window is portrait 540 x 960 unless told, resizable, high-DPI
//     aware, titled "Morvell Builder". One window at a time.
//   - Attach adds a PlatformEvents hook (SDL events through EventMapper: pointer, wheel, minimise and
//     restore, close) and a Render hook (DrawFrame, a requested screenshot, the swap, then the frame
//     cap), installs the GPU device for Graphics blits and clears, and keeps Input's screen size equal
//     to the drawable size in pixels. While the application is paused (minimised) the frame stops after
//     the platform events, and the events hook waits for the next event (at most 100 ms) instead of
//     spinning.
//   - While the window exists, the widget layout measures text with the real font (Fonts::Metrics);
//     the fixed headless metrics come back when it closes.
//   - Frame pacing: vsync when the driver offers it, and a cap at Application::TargetFrameRate (60
//     when -1); both can be turned off (tests, benchmarks).
//   - Screenshots are read from the back buffer after drawing and before the swap (the front buffer
//     reads black under Xvfb); TakeScreenshot draws the current state once more and does not swap.
//   - Everything runs on the main thread, which owns the GL context.
//
// Sections: options and stats · opening · frame hooks · drawing · screenshots · developer tools
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/EventMapper.h"
#include "platform/render/Fonts.h"
#include "platform/render/Frontend.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Image.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteStore.h"
#include "platform/render/TextureCache.h"
#include "platform/render/UiRenderer.h"

struct ImGuiContext;

namespace platform::engine {
class World;
}

namespace platform::render {

// ---- options and stats
struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "Morvell Builder";
  bool vsync = true;
  bool capFrameRate = true;
  std::filesystem::path contentRoot;  // empty: platform::core::ContentFolder()
  std::filesystem::path fontFolder = Fonts::DefaultFolder();
};

struct FrameStats {
  SceneStats scene;
  UiStats ui;
  int uiDrawCalls = 0;  // ImGui draw commands (UI and developer tools)
  int DrawCalls() const { return scene.drawCalls + uiDrawCalls; }
};

class DesktopWindow final : public IFrontend {
 public:
  // ---- opening
  static std::unique_ptr<DesktopWindow> Open(const WindowOptions& options, std::string* error);
  ~DesktopWindow() override;
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // ---- frame hooks (IFrontend)
  void Attach(engine::Runtime& runtime) override;
  void Detach() override;
  // The work of the two hooks, for callers that drive frames themselves.
  void PumpEvents();
  void RenderFrame();

  // ---- drawing
  // Draws the current world (scene, UI, developer tools) into the back buffer without swapping.
  void DrawFrame();
  glm::ivec2 DrawableSize() const;
  glm::ivec2 WindowSize() const;
  const FrameStats& LastFrame() const { return stats_; }
  // Instanced drawing of identical meshes (on by default; off: one draw call per instance).
  void SetInstancing(bool on) { scene_->SetInstancing(on); }
  EventMapper& Events() { return events_; }
  GraphicsDevice& Device() { return *device_; }
  TextureCache& Textures() { return *textures_; }
  SpriteStore& Sprites() { return *sprites_; }
  const Fonts& GetFonts() const { return fonts_; }
  SDL_Window* Handle() const { return window_; }

  // ---- screenshots
  bool TakeScreenshot(const std::filesystem::path& file) override;
  // DrawFrame, then the back buffer as a picture.
  Image Capture();
  // Taken at the end of the next RenderFrame, before the swap.
  void RequestScreenshot(std::filesystem::path file) { pendingScreenshot_ = std::move(file); }

  // ---- developer tools
  std::uint64_t AddDevTool(std::string name, std::function<void()> draw) override;
  void RemoveDevTool(std::uint64_t id) override;

 private:
  DesktopWindow() = default;
  bool Initialize(const WindowOptions& options, std::string* error);
  void RefreshSizes();
  void WaitForNextFrame();

  struct DevTool {
    std::uint64_t id;
    std::string name;
    std::function<void()> draw;
  };

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool videoInitialised_ = false;
  ImGuiContext* imgui_ = nullptr;
  bool metricsInstalled_ = false;
  bool imguiSdl_ = false;
  bool imguiGl_ = false;
  Fonts fonts_;
  EventMapper events_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<GraphicsDevice> device_;
  std::unique_ptr<SpriteStore> sprites_;
  std::unique_ptr<UiRenderer> ui_;
  FrameStats stats_;

  engine::Runtime* runtime_ = nullptr;
  engine::World* world_ = nullptr;
  std::uint64_t eventsHook_ = 0;
  std::uint64_t renderHook_ = 0;
  glm::ivec2 drawable_{0};
  glm::ivec2 windowSize_{0};

  std::filesystem::path pendingScreenshot_;
  std::vector<DevTool> devTools_;
  std::uint64_t nextDevTool_ = 1;
  std::chrono::steady_clock::time_point nextFrame_{};
};

}  // namespace platform::render
