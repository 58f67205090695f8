#pragma once
// ModelView: the component on the root of every model template; lists the model's block types in the
// designer's order. The progress service builds and repairs the saved block progress from it and the
// play screen builds its buttons from it.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace game::gameplay {

class OneTypeBlockView;

class ModelView final : public platform::engine::Component {
 public:
  std::vector<OneTypeBlockView*> blockDatas;

  const std::vector<OneTypeBlockView*>& BlockDatas() const { return blockDatas; }
  // The first block type with this id, or null.
  OneTypeBlockView* FindBlock(const std::string& id) const;
};

}  // namespace game::gameplay
