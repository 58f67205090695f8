#pragma once
// UIGradient: a UI graphic whose quad takes its colours from `gradient` along `direction` (radians).
//
// Each vertex of the base quad gets the gradient's colour at t = sin(direction) (2u - 1) +
// cos(direction) (2v - 1) from its UV0 (u, v), as 8-bit RGBA; the graphic's own colour is replaced,
// not multiplied. t runs over -1..+1 (-1.414..+1.414 on a diagonal) and the gradient holds its end
// colours outside 0..1, so with direction 0 the bottom edge shows the first key and the top edge the
// last. A direction that is not finite reads as 0.
#include "platform/engine/Gradient.h"
#include "platform/widgets/Graphic.h"

namespace game::techart::rendering {

class UIGradient : public platform::widgets::Graphic {
 public:
  platform::engine::Gradient gradient;
  float direction = 0.0f;

 protected:
  void OnPopulateMesh(platform::widgets::UiMesh& mesh) const override;
};

}  // namespace game::techart::rendering
