#pragma once
// Where the game hears of every detail the level flow places: the level flow's GameController raises
// BlockPlaced(block type id, that type's BlockIndexes after the placement) once per placed detail and
// is bound in the Game scene's context under this interface. Listeners (the level-up progress, the
// quests, the play screen) subscribe to the event it returns; the event lives as long as the source.
// Main thread only.
#include <string>

#include "gameplay/data/BlockIndexes.h"
#include "platform/core/Event.h"

namespace game::gameplay {

class IBlockPlacedSource {
 public:
  using BlockPlacedEvent = platform::Event<std::string, BlockIndexes>;

  virtual ~IBlockPlacedSource() = default;
  virtual BlockPlacedEvent& BlockPlaced() = 0;
};

}  // namespace game::gameplay
