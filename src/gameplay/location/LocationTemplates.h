#pragma once
// The templates of the location screen (designer data), laid out on the 1080 x 1920 reference canvas:
//   "LocationScreen"      the screen with its LocationView at the root (always active) and, under
//                         "Screen" (locationMainObject, off until the screen is shown): the sky, the
//                         scrolling shelf "Shelf/Viewport/Floors" that the floor factory fills, the
//                         "Choose a model" ribbon (chooseModelObject), the blue back-to-model button
//                         "BackToModel" and the help box "HelpBox"
//   "Floor"               a FloorView: a 1032 x 500 shelf compartment (its shelfImage) with three model
//                         buttons "Model", "Model[1]", "Model[2]" standing on its plank, and the unlock
//                         panel "Unlock": a green button with "Unlock" and the crystal price
//   "ModelButton"         a ChooseModelButton with every part of its state table: shadow, light, the
//                         box with the boxed picture, the finished picture, the lock badge, the progress
//                         bar with its "30%", the bobbing pointer and the name on the plank below
//   "CurrentModelButton"  the back-to-model button (a 600 x 150 blue button, "Back to model")
//   "LocationHelpBox"     the help box: a dark rounded box with its text and three dots over a dimmed
//                         screen, transparent until shown; it never takes touches
// Paths for UI automation, under the Ui scene's "Canvas": "LocationScreen/Screen/Shelf/Viewport/Floors/
// Floor[k]/Model[i]" (k counted from the top of the shelf: the last one is floor 0),
// ".../Floor[k]/Unlock/Button", "LocationScreen/Screen/BackToModel".
// Register() registers them (again: replaces them); the Ui scene's builder calls it. Main thread.
namespace platform::engine {
class Transform;
}

namespace game::gameplay {

class LocationView;

struct LocationTemplates {
  static constexpr const char* kScreen = "LocationScreen";
  static constexpr const char* kFloor = "Floor";
  static constexpr const char* kModelButton = "ModelButton";
  static constexpr const char* kCurrentModelButton = "CurrentModelButton";
  static constexpr const char* kHelpBox = "LocationHelpBox";
  static constexpr float kFloorWidth = 1032.0f;
  static constexpr float kFloorHeight = 500.0f;
  static constexpr int kButtonsPerFloor = 3;

  static void Register();
  // A copy of the screen under `canvas` (not injected: the scene's context injects it as it starts).
  static LocationView& Instantiate(platform::engine::Transform& canvas);
};

}  // namespace game::gameplay
