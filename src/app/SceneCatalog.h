#pragma once
// The game's scenes as the program registers them, and the one place where the game's modules add
// what they bring: installers of the project context, content and installers of each scene, and the
// demo scenes that --scene starts.
//
// The scenes, loaded in this order when the game boots:
//   "Splash"   the first scene; hands over to "Loading" (single mode, so "Splash" ends);
//   "Loading"  loads "Game" and then "Ui" additively, each awaited, then unloads itself;
//   "Game"     the 3D world and its services;
//   "Ui"       the user interface; its context's parent is the context of "Game".
// GameCatalog() gives that boot flow in its minimal form (BootFlow.h): the game's scene flow replaces
// it, and each module of the game adds its installers and objects with AddToScene and
// AddProjectInstaller in GameCatalog() (SceneCatalog.cpp), so the program and the end-to-end tests
// run the same composition. What it composes now:
//   project  the save container, the profile, the player record, the backend's readiness, remote
//            configuration, version comparison, the progress service, analytics, the signal bus, the
//            event broadcaster, the advertisements (adapter and service), the consent (its root and
//            the check the loading awaits), the haptics switch, the install referrer's and the
//            attribution SDK's scene objects (persistent), and what the app shell does until it is
//            there (AppShellStandIn.h);
//   "Game"   the frame-rate source, the touch-input and haptics settings, the detail creation fabric,
//            haptic feedback, touch input, the acquisition milestones, the automatic interstitial (its
//            first-model and window-hidden events are attached by the level flow and the windows),
//            the sound service with its pool of sources.
// Its project installers take the run's SDKs from an app::Sdks bound in the project context ahead of
// them (RunProgram does that, Sdks.h).
//
// A scene's steps run in the order they were added, inside the scene's builder: objects created there
// go into the scene, installers attach to the scene's context. Demo scenes are independent builders;
// an unknown --scene name is refused before anything starts.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Context.h"
#include "platform/di/Installer.h"
#include "platform/engine/SceneManager.h"

namespace app {

class SceneCatalog {
 public:
  using InstallerMaker = std::function<std::unique_ptr<platform::di::Installer>()>;

  static constexpr std::string_view kSplash = "Splash";
  static constexpr std::string_view kLoading = "Loading";
  static constexpr std::string_view kGame = "Game";
  static constexpr std::string_view kUi = "Ui";

  // Installers of the project context, attached in the order added.
  void AddProjectInstaller(InstallerMaker make);
  // A builder step of one of the four game scenes (a programming error for any other name).
  void AddToScene(std::string_view scene, platform::engine::SceneBuilder step);
  void AddDemoScene(std::string name, platform::engine::SceneBuilder builder);

  bool HasDemoScene(std::string_view name) const;
  std::vector<std::string> DemoSceneNames() const;

  // Attaches the project installers to the project context (before it starts).
  void InstallProject(platform::di::Context& project) const;
  // Registers the game scenes and the demo scenes with the scene manager.
  void RegisterScenes(platform::engine::SceneManager& scenes) const;

 private:
  std::vector<InstallerMaker> project_;
  std::map<std::string, std::vector<platform::engine::SceneBuilder>, std::less<>> steps_;
  std::map<std::string, platform::engine::SceneBuilder, std::less<>> demos_;
};

// The catalog the program runs: the boot flow and what the game's modules register.
SceneCatalog GameCatalog();

}  // namespace app
