#pragma once
// The game's clips, each designed from the synthesiser's voices: what it is for, its name (the name the
// game loads it by) and whether it loops.
#include <string>
#include <vector>

#include "Synth.h"

namespace sounds {

struct Clip {
  std::string name;
  Buffer buffer;
};

// Every clip, in a fixed order.
std::vector<Clip> MakeAllClips();

}  // namespace sounds
