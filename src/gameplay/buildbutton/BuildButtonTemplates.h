#pragma once
// The templates of the build-button list, for the play screen to instantiate under its list and its
// screen (the renderer draws their sprites by name):
//   "BuildButton"  a 320 x 400 card (reference units) with its ButtonView at the root: the block
//                  type's name, picture, "current/all" over a fill bar, the income per second, and the
//                  green build button (the raycast target, with its hold detector, the coin and the
//                  cost); the lock overlay (its own button, the lock, the required type's picture and
//                  the missing count), the finished look (a green check in place of the button), the tap and
//                  hold hints (a pointing hand), all hidden, and a sparkle played on every request.
//                  Only the card, the build button and the lock overlay take touches.
//   "HelpBox"      a 600 x 180 hint with its HelpBoxView at the root, transparent until shown: the lock,
//                  the required type's picture and "N details".
// Register() registers both (again: replaces them); the Game scene's builder calls it, so they exist
// before the Ui scene loads. Main thread.
namespace game::gameplay {

struct BuildButtonTemplates {
  static constexpr const char* kBuildButton = "BuildButton";
  static constexpr const char* kHelpBox = "HelpBox";
  static constexpr float kCardWidth = 320.0f;
  static constexpr float kCardHeight = 400.0f;

  static void Register();
};

}  // namespace game::gameplay
