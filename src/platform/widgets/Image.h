#pragma once
// Image: a named sprite (or a plain colour) drawn over the rectangle, tinted, filled and aspect-kept.
//
//   image.SetSprite("coin");
//   image.SetColor({1, 1, 1, 0.5f});        // tint; alpha multiplies
//   image.SetFillAmount(0.25f);             // a quarter, from the left
//
// What a caller may rely on:
//   - The sprite is drawn by the renderer by name; an empty name draws the plain colour.
//   - fillAmount (clamped to 0..1, default 1) shows that share of the picture, cut along the fill
//     method (Horizontal or Vertical) from the fill origin (Left/Bottom = 0, Right/Top = 1); the
//     UVs are cut with it, so the picture is not squeezed. 0 draws nothing (raycasts still hit the
//     whole rectangle).
//   - preserveAspect shrinks the picture to the sprite's aspect ratio inside the rectangle, placed by
//     the pivot; it needs a Sprite resource of that name with a size (else nothing changes).
#include <string>

#include "platform/widgets/Graphic.h"

namespace platform::engine {
struct Sprite;
}

namespace platform::widgets {

enum class FillMethod { Horizontal, Vertical };
enum class FillOrigin { LeftOrBottom = 0, RightOrTop = 1 };

class Image : public Graphic {
 public:
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string name) { sprite_ = std::move(name); }
  void SetSprite(const engine::Sprite& sprite);
  std::string SpriteName() const override { return sprite_; }

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  FillOrigin GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

 protected:
  void OnPopulateMesh(UiMesh& mesh) const override;

 private:
  std::string sprite_;
  float fillAmount_ = 1.0f;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  FillOrigin fillOrigin_ = FillOrigin::LeftOrBottom;
  bool preserveAspect_ = false;
};

}  // namespace platform::widgets
