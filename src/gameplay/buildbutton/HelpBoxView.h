#pragma once
// The hint the play screen shows when a locked build button is tapped: the picture of the block type to
// build first and how many of its details are still missing ("5 details"). SetupAndShow fades the box in
// over fadeDuration, keeps it delayTime, and fades it out again; a call while it shows (about 1.6 s with
// the defaults) is ignored, count and picture included. The box never takes touches. Its fades belong
// to its canvas group. A component of the help-box template (BuildButtonTemplates.h). Main thread only.
#include "platform/engine/Component.h"
#include "platform/engine/Resources.h"

namespace platform::widgets {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::widgets

namespace game::gameplay {

class HelpBoxView final : public platform::engine::Component {
 public:
  platform::widgets::CanvasGroup* canvasGroup = nullptr;
  platform::widgets::Image* requiredBlockImage = nullptr;
  platform::widgets::Text* requiredBlockText = nullptr;
  float fadeDuration = 0.3f;
  float delayTime = 1.0f;

  void SetupAndShow(int reqCount, const platform::engine::Sprite& blockSprite);
  bool IsPlaying() const { return isPlaying; }

 private:
  bool isPlaying = false;
};

}  // namespace game::gameplay
