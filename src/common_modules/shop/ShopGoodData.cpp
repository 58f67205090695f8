/*
 * Resolves a good's configured template name to an engine template, looked up anew on each call.
 */
#include "common_modules/shop/ShopGoodData.h"

namespace game::common_modules::shop {

platform::engine::Template ShopGoodData::PreviewTemplate() const {
  if (previewTemplate.empty()) return {};
  return platform::engine::GetTemplates().Find(previewTemplate);
}

}  // namespace game::common_modules::shop
