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
// GameCatalog() composes the game from the installers and scene builders of src/frame: the project
// installers in their order (frame/ProjectInstallers.h), after the run's SDKs as they take them
// (frame/ProjectSdks.h, from the app::Sdks that RunProgram binds ahead of them, Sdks.h), and the four
// scenes' builders (frame/GameScenes.h). A module of the game adds its rows to those installers; the
// program and the end-to-end tests run the same composition, and tests add their own installers and
// steps with AddProjectInstaller and AddToScene.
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
