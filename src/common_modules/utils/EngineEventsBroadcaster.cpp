/*
 * Raises OnDispose once; the flag is set first, so a handler may call Dispose again.
 */
#include "common_modules/utils/EngineEventsBroadcaster.h"

namespace game::common_modules::utils {

void EngineEventsBroadcaster::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  OnDispose.Raise();
}

}  // namespace game::common_modules::utils
