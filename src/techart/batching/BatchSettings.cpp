/*
 * Checks that the UV channels a settings value asks for can be filled without a gap.
 */
#include "techart/batching/BatchSettings.h"

namespace game::techart::batching {

bool BatchSettings::IsValidChannelOrder(std::string* why) const {
  auto fail = [&](const char* text) {
    if (why) *why = text;
    return false;
  };
  if (UV1 && !UV0) return fail("UV1 needs UV0 (channel 1 can only follow channel 0)");
  // Counts the channels taken by UV0 and UV1: with UV0 alone it is 1, so pivots must use channel
  // 1. UVIndex is ignored while Pivots.Write is off.
  const int next = (UV0 ? 1 : 0) + (UV1 ? 1 : 0);
  if (Pivots.Write && Pivots.UVIndex != next)
    return fail(next == 0   ? "the pivots' UVIndex must be 0 (no UV channel is merged before it)"
                : next == 1 ? "the pivots' UVIndex must be 1 (the first channel after UV0)"
                            : "the pivots' UVIndex must be 2 (the first channel after UV0 and UV1)");
  return true;
}

}  // namespace game::techart::batching
