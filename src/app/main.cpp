// morvell-builder: the desktop game, or with --headless the same game without window or sound.
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Program.h"
#include "app/SceneCatalog.h"
#include "platform/core/BuildInfo.h"
#include "platform/engine/Audio.h"
#include "platform/engine/World.h"
#include "platform/render/DesktopWindow.h"
#include "platform/render/audio/SdlMixerAudioBackend.h"

namespace {

namespace render = platform::render;

// The desktop front end: the window, and the sound device that plays the world's audio while the
// window is attached.
class DesktopFrontend final : public render::IFrontend {
 public:
  explicit DesktopFrontend(std::unique_ptr<render::DesktopWindow> window) : window_(std::move(window)) {}
  ~DesktopFrontend() override { Detach(); }

  void Attach(platform::engine::Runtime& runtime) override {
    window_->Attach(runtime);
    audio_ = std::make_unique<render::SdlMixerAudioBackend>();
    platform::engine::World::Current().GetAudio().SetBackend(audio_.get());
  }
  void Detach() override {
    if (audio_) {
      platform::engine::World::Current().GetAudio().SetBackend(nullptr);
      audio_.reset();
    }
    window_->Detach();
  }
  bool TakeScreenshot(const std::filesystem::path& file) override { return window_->TakeScreenshot(file); }
  std::uint64_t AddDevTool(std::string name, std::function<void()> draw) override {
    return window_->AddDevTool(std::move(name), std::move(draw));
  }
  void RemoveDevTool(std::uint64_t id) override { window_->RemoveDevTool(id); }

 private:
  std::unique_ptr<render::DesktopWindow> window_;
  std::unique_ptr<render::SdlMixerAudioBackend> audio_;
};

std::unique_ptr<render::IFrontend> OpenWindow(const app::Options& options, std::string& error) {
  render::WindowOptions window;
  window.width = options.windowWidth;
  window.height = options.windowHeight;
  auto opened = render::DesktopWindow::Open(window, &error);
  if (!opened) return nullptr;
  return std::make_unique<DesktopFrontend>(std::move(opened));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseOptions(args);
  if (!parsed.Ok()) {
    std::fprintf(stderr, "morvell-builder: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::Help(app::GameCatalog().DemoSceneNames()).c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("%s %s\n", platform::core::build::kProductName, platform::core::build::kVersion);
    return 0;
  }
  const app::RunResult result = app::RunProgram(parsed.options, app::GameCatalog(), OpenWindow);
  // The line comes last, after anything the run logged on the console.
  if (!result.error.empty()) std::fprintf(stderr, "morvell-builder: %s\n", result.error.c_str());
  // Last of all, after every window and sound device has closed: SDL's own teardown, which the leak
  // checker's exit needs.
  SDL_Quit();
  return result.exitCode;
}
