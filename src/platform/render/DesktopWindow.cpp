/*
 * Opens an SDL window with its GL context and ImGui backends, and draws frames into its back
 * buffer. Attach hangs two hooks on the runtime: one drains events, the other calls DrawFrame,
 * serves a pending screenshot, swaps and waits. Capture shares DrawFrame but reads the picture
 * back without a swap. The sizes kept by RefreshSizes tie these together, setting the viewport,
 * ImGui's coordinates and the screen size told to Input. Initialize builds its parts in dependency
 * order, and the destructor undoes whatever part of that was reached.
 */
#include "platform/render/DesktopWindow.h"

#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "platform/core/DataFolder.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/World.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/TextMetrics.h"

namespace platform::render {

// ---- opening

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const WindowOptions& options, std::string* error) {
  std::unique_ptr<DesktopWindow> window(new DesktopWindow());
  std::string reason;
  // On failure the half-built window is destroyed on return, and the destructor's null and flag
  // checks release just the steps that were completed.
  if (!window->Initialize(options, &reason)) {
    if (error) *error = reason;
    return nullptr;
  }
  return window;
}

bool DesktopWindow::Initialize(const WindowOptions& options, std::string* error) {
  options_ = options;
  if (options_.contentRoot.empty()) options_.contentRoot = core::ContentFolder();
  // Without a display SDL may fall back to an off-screen driver and "succeed" with a window nobody
  // sees; a player asking for the window wants to hear that there is no display. An explicitly chosen
  // driver (SDL_VIDEODRIVER) is left alone.
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
    *error = "no display to open a window on (DISPLAY is not set); run with --headless to play without a window";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    *error = std::string("cannot open a window (") + SDL_GetError() +
             "); is a display available (DISPLAY)? Run with --headless to play without a window";
    return false;
  }
  videoInitialised_ = true;
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const int width = std::max(options_.width, 1);
  const int height = std::max(options_.height, 1);
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  if (window_ == nullptr) {
    *error = std::string("cannot open a window (") + SDL_GetError() + "); run with --headless to play without a window";
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (context_ == nullptr) {
    *error = std::string("cannot create an OpenGL 3.3 core context (") + SDL_GetError() +
             "); run with --headless to play without a window";
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  // epoxy reports the version as major times ten plus minor, so 33 means 3.3. It asks the current
  // context, hence the MakeCurrent before it.
  if (epoxy_gl_version() < 33) {
    *error = "OpenGL 3.3 is not available; run with --headless to play without a window";
    return false;
  }
  SDL_GL_SetSwapInterval(options_.vsync ? 1 : 0);  // without vsync support the frame cap paces alone

  IMGUI_CHECKVERSION();
  imgui_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // developer windows keep no layout file
  io.LogFilename = nullptr;
  fonts_.Load(options_.fontFolder);
  textures_ = std::make_unique<TextureCache>(options_.contentRoot);
  sprites_ = std::make_unique<SpriteStore>(*textures_, options_.contentRoot);
  // The sprites go into ImGui's font atlas, which has to be complete before the OpenGL backend
  // uploads it as a texture at the first new frame.
  sprites_->PackIntoAtlas(*io.Fonts);
  imguiSdl_ = ImGui_ImplSDL2_InitForOpenGL(window_, context_);
  imguiGl_ = ImGui_ImplOpenGL3_Init("#version 330 core");
  if (!imguiSdl_ || !imguiGl_) {
    *error = "cannot start the UI drawing (Dear ImGui backends)";
    return false;
  }

  scene_ = std::make_unique<SceneRenderer>(*textures_);
  device_ = std::make_unique<GraphicsDevice>(*textures_);
  ui_ = std::make_unique<UiRenderer>(*sprites_, fonts_);
  if (!scene_->Initialize() || !device_->Initialize()) {
    *error = "the renderer's shaders do not compile on this OpenGL driver (see the log)";
    return false;
  }
  widgets::SetTextMetrics(fonts_.Metrics());
  // Set last among the fallible steps, so a window that failed to open does not reset text metrics
  // it never installed.
  metricsInstalled_ = true;
  RefreshSizes();
  nextFrame_ = std::chrono::steady_clock::now();
  return true;
}

DesktopWindow::~DesktopWindow() {
  // Detaching comes first because it compares the world's device with device_, which must still
  // exist.
  if (runtime_ != nullptr) Detach();
  if (metricsInstalled_) widgets::SetTextMetrics(nullptr);
  // Deleting GL objects needs their context current. The renderers then go before the sprite store
  // and texture cache they were built on, and the ImGui backends before the ImGui and GL contexts
  // they use.
  if (context_ != nullptr) SDL_GL_MakeCurrent(window_, context_);
  ui_.reset();
  sprites_.reset();
  device_.reset();
  scene_.reset();
  textures_.reset();
  if (imguiGl_) ImGui_ImplOpenGL3_Shutdown();
  if (imguiSdl_) ImGui_ImplSDL2_Shutdown();
  if (imgui_ != nullptr) ImGui::DestroyContext(imgui_);
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// ---- frame hooks

void DesktopWindow::Attach(engine::Runtime& runtime) {
  if (runtime_ != nullptr) Detach();
  runtime_ = &runtime;
  world_ = &runtime.GetWorld();
  world_->GetGraphics().SetDevice(device_.get());
  eventsHook_ = runtime.AddHook(
      engine::FramePhase::PlatformEvents, [this] { PumpEvents(); }, "window events");
  renderHook_ = runtime.AddHook(
      engine::FramePhase::Render, [this] { RenderFrame(); }, "window render");
  // RefreshSizes measures at least 1 x 1, so zero here counts as a change even when the window has
  // kept its size.
  drawable_ = glm::ivec2(0);  // the next refresh tells Input the size
  RefreshSizes();
}

void DesktopWindow::Detach() {
  if (runtime_ == nullptr) return;
  runtime_->RemoveHook(eventsHook_);
  runtime_->RemoveHook(renderHook_);
  // A device that someone else has installed since Attach is left in place.
  if (world_->GetGraphics().Device() == device_.get()) world_->GetGraphics().SetDevice(nullptr);
  runtime_ = nullptr;
  world_ = nullptr;
}

void DesktopWindow::RefreshSizes() {
  glm::ivec2 drawable(0), window(0);
  SDL_GL_GetDrawableSize(window_, &drawable.x, &drawable.y);
  SDL_GetWindowSize(window_, &window.x, &window.y);
  // A minimum of 1 keeps DrawFrame's division by the window size valid when SDL reports zero.
  drawable = glm::max(drawable, glm::ivec2(1));
  window = glm::max(window, glm::ivec2(1));
  const bool changed = drawable != drawable_ || window != windowSize_;
  drawable_ = drawable;
  windowSize_ = window;
  events_.SetSizes(window, drawable);
  if (changed && engine::World::HasCurrent()) engine::GetInput().SetScreenSize(drawable.x, drawable.y);
}

void DesktopWindow::PumpEvents() {
  // ImGui gets the event first, and the mapper is told whether ImGui wants the mouse. The result
  // is a set of flags, of which only Resized matters here.
  const auto handle = [this](const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    const unsigned result = events_.Handle(event, ImGui::GetIO().WantCaptureMouse);
    if (result & EventMapper::Resized) RefreshSizes();
  };
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handle(event);
  // In the background the frame does nothing else: sleep until something happens.
  if (engine::World::HasCurrent() && engine::GetApplication().IsPaused() && !engine::GetApplication().QuitRequested()) {
    // The wait has already taken this event off the queue, so it is handled before the rest are
    // drained. The 100 ms limit lets the hook return even when nothing happens.
    if (SDL_WaitEventTimeout(&event, 100) != 0) {
      handle(event);
      while (SDL_PollEvent(&event) != 0) handle(event);
    }
  }
  RefreshSizes();
}

void DesktopWindow::RenderFrame() {
  DrawFrame();
  if (!pendingScreenshot_.empty()) {
    // The request is cleared before the write, so a file that cannot be written is logged once and
    // not retried on each frame.
    const std::filesystem::path file = std::move(pendingScreenshot_);
    pendingScreenshot_.clear();
    std::string error;
    if (!WritePng(ReadBackBuffer(drawable_.x, drawable_.y), file, &error))
      log::Error("render: screenshot {} not written: {}", file.string(), error);
  }
  // The swap follows the read-back because the back buffer's contents are undefined afterwards.
  SDL_GL_SwapWindow(window_);
  WaitForNextFrame();
}

void DesktopWindow::WaitForNextFrame() {
  if (!options_.capFrameRate) return;
  int fps = engine::World::HasCurrent() ? engine::GetApplication().TargetFrameRate() : -1;
  // No current world, or a target of zero or below, falls back to 60.
  if (fps <= 0) fps = 60;
  const auto period =
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / fps));
  const auto now = std::chrono::steady_clock::now();
  // The deadline moves by whole periods rather than from the current time, so a slightly late
  // frame shortens the next wait and the average rate holds. With a deadline of 100 ms at 60 fps
  // and the time now 105, the new deadline is 116.7 and the sleep 11.7 ms. At 140 even 133.3 has
  // passed, so the deadline becomes 140 and there is no sleep.
  nextFrame_ += period;
  // Late by more than a frame: start afresh instead of rushing to catch up.
  if (nextFrame_ + period < now) nextFrame_ = now;
  if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
}

// ---- drawing

glm::ivec2 DesktopWindow::DrawableSize() const { return drawable_; }
glm::ivec2 DesktopWindow::WindowSize() const { return windowSize_; }

void DesktopWindow::DrawFrame() {
  SDL_GL_MakeCurrent(window_, context_);
  RefreshSizes();
  // Cleared per frame because uiDrawCalls is summed up below.
  stats_ = FrameStats{};

  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // ImGui works in drawable pixels, so UI pixels are screen pixels on high-DPI screens too.
  ImGuiIO& io = ImGui::GetIO();
  // A 540-wide window with a 1080-wide drawable gives a scale of 2, so a mouse at (100, 50)
  // becomes (200, 100).
  const glm::vec2 scale = glm::vec2(drawable_) / glm::vec2(windowSize_);
  // The SDL backend has just filled in sizes in window units. They are overridden after its
  // NewFrame and before ImGui::NewFrame, which lays the frame out from them.
  io.DisplaySize = ImVec2(static_cast<float>(drawable_.x), static_cast<float>(drawable_.y));
  io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  // ImGui marks a missing mouse with -FLT_MAX; that marker must not be scaled.
  if (io.MousePos.x > -FLT_MAX / 2) io.MousePos = ImVec2(io.MousePos.x * scale.x, io.MousePos.y * scale.y);
  ImGui::NewFrame();

  if (engine::World::HasCurrent()) {
    scene_->Render(drawable_.x, drawable_.y);
    stats_.scene = scene_->Stats();
    // Sprite borders scale with the canvas (the first root canvas: the game's canvases share a scaler).
    const auto roots = widgets::Canvas::RootCanvases();
    const float uiScale = roots.empty() ? 1.0f : roots.front()->ScaleFactor();
    // The background list lies behind all ImGui windows, which keeps developer tools on top of the
    // game UI.
    ui_->Draw(widgets::BuildDrawList(), *ImGui::GetBackgroundDrawList(), static_cast<float>(drawable_.y), uiScale);
    stats_.ui = ui_->Stats();
  } else {
    // Without a world nothing else covers the back buffer, so it is cleared to black.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, drawable_.x, drawable_.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Because the loop runs over a copy, a tool removed during it still gets its turn this frame,
  // and one added starts with the next.
  const std::vector<DevTool> tools = devTools_;  // a tool may remove itself
  for (const DevTool& tool : tools) Guarded(tool.name, tool.draw);

  ImGui::Render();
  ImDrawData* data = ImGui::GetDrawData();
  for (int i = 0; i < data->CmdListsCount; ++i) stats_.uiDrawCalls += data->CmdLists[i]->CmdBuffer.Size;
  // The drawing above may have left another framebuffer or viewport set, so the window's own are
  // restored before ImGui is drawn over the scene.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, drawable_.x, drawable_.y);
  ImGui_ImplOpenGL3_RenderDrawData(data);
}

// ---- screenshots

Image DesktopWindow::Capture() {
  DrawFrame();
  return ReadBackBuffer(drawable_.x, drawable_.y);
}

bool DesktopWindow::TakeScreenshot(const std::filesystem::path& file) {
  std::string error;
  // Draws and writes at once, unlike RequestScreenshot, which waits for the next RenderFrame.
  if (!WritePng(Capture(), file, &error)) {
    log::Error("render: screenshot {} not written: {}", file.string(), error);
    return false;
  }
  return true;
}

// ---- developer tools

std::uint64_t DesktopWindow::AddDevTool(std::string name, std::function<void()> draw) {
  // Ids count up from 1 and are not reused, so removing one tool leaves the others' ids valid.
  const std::uint64_t id = nextDevTool_++;
  devTools_.push_back({id, std::move(name), std::move(draw)});
  return id;
}

void DesktopWindow::RemoveDevTool(std::uint64_t id) {
  // An unknown or already removed id matches nothing and changes nothing.
  std::erase_if(devTools_, [&](const DevTool& t) { return t.id == id; });
}

}  // namespace platform::render
