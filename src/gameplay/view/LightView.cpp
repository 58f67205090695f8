/*
 * Sets both ends of the gradient in one call, after a null check, so they change as a pair.
 */
#include "gameplay/view/LightView.h"

#include "gameplay/view/SkyboxColors.h"
#include "platform/engine/Material.h"

namespace game::gameplay {

void LightView::SetupSkybox(const SkyboxColors& colors) {
  if (!skyboxMaterial) return;
  skyboxMaterial->SetColor(kTopColor, colors.TopColor());
  skyboxMaterial->SetColor(kBottomColor, colors.BotColor());
}

}  // namespace game::gameplay
