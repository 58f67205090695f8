#pragma once
// DetailView marks one detail of a model: its object is the visible part, bought and placed on its
// own. A detail is "placed" exactly when its object is active.
#include "platform/engine/Component.h"

namespace game::gameplay {

class DetailView final : public platform::engine::Component {};

}  // namespace game::gameplay
