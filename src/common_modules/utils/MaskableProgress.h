#pragma once
// MaskableProgress: a progress bar whose filled part is resized to a fraction of the bar's frame, with
// a percentage label.
//
// What a caller may rely on:
//   - The frame's size (Original) is read when the component is enabled, and again by DrawProgress
//     while the cached width is below 0.1 (a frame laid out late).
//   - DrawProgress(f) sizes Filler to (width × f, height), not clamped, so a fraction above 1 overfills;
//     the label reads f × 100 clamped to 0..100 with at most one decimal ("50%", "100%", "12.3%"). A
//     fraction that is not a finite number draws 0 (and logs), so no NaN size reaches the layout.
//   - DrawLabel(text) writes the label as it is.
//   - Missing designer parts (frame, filler or label) are skipped, never dereferenced.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::widgets {
class RectTransform;
class Text;
}  // namespace platform::widgets

namespace game::common_modules::utils {

class MaskableProgress : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::widgets::RectTransform> Original;
  platform::engine::Ref<platform::widgets::RectTransform> Filler;
  platform::engine::Ref<platform::widgets::Text> ScoreLabel;

  void DrawProgress(float fraction);
  void DrawLabel(std::string text);

  // The label text of a fraction, as DrawProgress writes it.
  static std::string PercentText(float fraction);

 protected:
  void OnEnable() override;

 private:
  void ReadSize();

  float width_ = 0.0f;
  float height_ = 0.0f;
};

}  // namespace game::common_modules::utils
