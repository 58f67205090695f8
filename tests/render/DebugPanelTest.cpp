// The debug panel on the desktop, in a debug build: F12 opens its developer-tool window over the game,
// a press on one of its buttons runs the operation and never reaches the game, and F12 closes it again
// (then nothing of it is drawn). Screenshots go to $MORVELL_SHOTS when set (to look at them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "RenderFixture.h"
#include "common/BaseUserProfileModel.h"
#include "common/Currencies.h"
#include "frame/FrameWorld.h"
#include "frame/GameScenes.h"
#include "gameplay/DebugView.h"
#include "platform/core/AppInfo.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/Input.h"
#include "platform/render/Frontend.h"
#include "services/audio/AudioSetup.h"
#include "services/audio/SoundLibrary.h"

namespace rendertest {
namespace {

class FrontendInstaller : public platform::di::Installer {
 public:
  explicit FrontendInstaller(platform::render::IFrontend& frontend) : frontend_(frontend) {}
  void InstallBindings(platform::di::Container& c) override {
    c.Bind<platform::render::IFrontend>().FromInstance(frontend_);
  }

 private:
  platform::render::IFrontend& frontend_;
};

class DebugPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display: run the render tests under xvfb-run";
    platform::render::WindowOptions options;
    options.vsync = false;
    options.capFrameRate = false;
    options.contentRoot = testsupport::ContentDir();
    std::string error;
    window = DesktopWindow::Open(options, &error);
    ASSERT_TRUE(window) << error;
    window->Attach(w.runtime);
    platform::core::AppInfo::SetIsDebug(true);  // whatever the build: a debug build's scenes
    game::services::SoundLibrary::RegisterSoundClips(w.world.GetResources(), testsupport::ContentDir());
    game::services::AudioSetup::RegisterSoundSourceTemplate();
    w.world.Scenes().Register("Game", game::frame::BuildGameScene);
    w.world.Scenes().Register("Ui", game::frame::BuildUiScene, {.parentScene = "Game"});
    w.Add(std::make_unique<FrontendInstaller>(*window));
    w.Start();
    w.world.Scenes().LoadSceneAsync("Game", LoadSceneMode::Additive);
    w.Frames(0.05);
    w.world.Scenes().LoadSceneAsync("Ui", LoadSceneMode::Additive);
    w.Frames(0.05);
    const auto views = bind::AllInScene<game::gameplay::DebugView>(*w.world.Scenes().GetSceneByName("Ui"));
    ASSERT_EQ(views.size(), 1u) << "a debug build has the panel";
    view = views.front();
  }
  void TearDown() override {
    if (window) window->Detach();
    platform::core::AppInfo::SetIsDebug(std::nullopt);
  }

  void Push(SDL_Event event) {
    event.key.windowID = event.button.windowID = SDL_GetWindowID(window->Handle());
    SDL_PushEvent(&event);
    for (int i = 0; i < 3; ++i) w.runtime.RunFrame(1.0f / 60.0f);
  }
  void F12() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.keysym.scancode = SDL_SCANCODE_F12;
      Push(e);
    }
  }
  // A left click at a point of the window (SDL units, origin top left), the pointer moved there first.
  void Click(int x, int y) {
    SDL_WarpMouseInWindow(window->Handle(), x, y);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = x;
    move.motion.y = y;
    Push(move);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event e{};
      e.type = type;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      e.button.clicks = 1;
      Push(e);
    }
  }
  Image Shot(const std::string& name) {
    const std::filesystem::path file = ShotFolder(shots.Path()) / (name + ".png");
    window->RequestScreenshot(file);
    w.runtime.RunFrame(1.0f / 60.0f);
    return LoadShot(file);
  }
  double Coins() {
    return w.Project().Resolve<game::common::BaseUserProfileModel>().GetCurrencyCount(game::common::Currencies::COINS);
  }

  testsupport::TempDir shots;
  std::unique_ptr<DesktopWindow> window;  // outlives the scenes, whose panel leaves its tools first
  frametest::FrameWorld w;
  game::gameplay::DebugView* view = nullptr;
};

TEST_F(DebugPanelTest, F12OpensThePanelWhoseButtonsRunTheOperationsAndClosesItAgain) {
  const Image closed = Shot("debug-panel-closed");
  F12();
  ASSERT_TRUE(view->IsPanelOpen());
  const Image open = Shot("debug-panel-open");
  // The panel's window sits at the top left, over the game.
  EXPECT_GT(ChannelDistance(open.At(100, 60), closed.At(100, 60)), 40);

  // "Add money" is the first button under the title bar.
  const double before = Coins();
  Click(50, 52);
  EXPECT_GE(Coins() - before, 1e60) << "the button ran AddMoney";
  EXPECT_EQ(w.world.GetInput().TouchCount(), 0) << "the press went to the panel, not the game";

  F12();
  EXPECT_FALSE(view->IsPanelOpen());
  const Image again = Shot("debug-panel-closed-again");
  EXPECT_LE(ChannelDistance(again.At(100, 60), closed.At(100, 60)), 3) << "a closed panel draws nothing";
}

}  // namespace
}  // namespace rendertest
