/*
 * Finds a block type by linear search over the list, passing over null entries.
 */
#include "gameplay/ModelView.h"

#include "gameplay/OneTypeBlockView.h"

namespace game::gameplay {

OneTypeBlockView* ModelView::FindBlock(const std::string& id) const {
  for (OneTypeBlockView* block : blockDatas)
    if (block && block->id == id) return block;
  return nullptr;
}

}  // namespace game::gameplay
