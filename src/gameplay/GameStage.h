#pragma once
// The Game scene's stage around the model, built by the scene's builder before its installer runs:
//   "CameraView"         the orbit camera (CameraView) at the model's foot, the world origin; under it
//                        the rig "CameraRig" and under that "Main Camera", in front of the rig and
//                        above it, looking down at the model. The designer's values: a drag of a
//                        screen width turns the camera about 160 degrees, a flick spins it on, easing to
//                        an idle spin of 6 degrees a second; heights 0 to 6; a focus takes 0.25 s for
//                        a small turn up to 0.9 s for half a turn.
//   "Directional Light"  the sun; the ambient light.
//   "Sky"                LightView over the sky material (the gradient behind everything, started with
//                        a default SkyboxColors).
//   "Clouds", "HighClouds"  two rings of white clouds (CloudParticle) turning slowly, opposite ways.
//   "BlockPlacingView"   the parent of the placement effects.
//   "GameView"           the confetti: a 3D shower over the model, a second one on "EffectsCanvas" (a
//                        canvas above the user interface that takes no touches), and the three
//                        confetti sounds.
// RegisterTemplates() registers the placement effect "PlacementVfx" (a burst of sparks); Build()
// registers it too, so the shipped BlockPlacingSettings find it. Main thread.
namespace game::gameplay {

class CameraView;
class GameView;
class LightView;
class BlockPlacingView;

struct GameStage {
  static constexpr const char* kPlacementVfx = "PlacementVfx";

  struct Objects {
    CameraView* cameraView = nullptr;
    LightView* lightView = nullptr;
    BlockPlacingView* blockPlacingView = nullptr;
    GameView* gameView = nullptr;
  };

  static void RegisterTemplates();
  static Objects Build();
};

}  // namespace game::gameplay
