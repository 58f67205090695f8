#pragma once
// The play screen's view template "GameScreenWindow" (scene data in code), stretched over the views
// root, with its GameScreenWindowView on the root. Objects, by path from the root:
//   List/Viewport/Content   the build buttons' row (a horizontal scroll view at the bottom, its
//                           GameButtonsFabric making copies of the "BuildButton" template)
//   Help/HelpBox            the locked buttons' hint (a copy of the "HelpBox" template), over the row
//   LocationButton          the way to the model shelf; Arrow points at it while no model is in progress
//   TapScreenTutorial       the screen-tap hint (a tapping hand over the model), hidden
// Register() registers it (again: replaces it); the Ui scene's builder calls it before its window
// system starts, after the Game scene registered the build-button templates. Main thread.
namespace game::ui {

struct GameScreenTemplates {
  static constexpr const char* kGameScreenWindow = "GameScreenWindow";
  static constexpr float kListHeight = 440.0f;
  static constexpr float kListBottom = 36.0f;

  static void Register();
};

}  // namespace game::ui
