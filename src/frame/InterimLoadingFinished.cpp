/*
 * Fires OnStartLoadingFinished on initialisation; LoadingSceneIniter has subscribed before it
 * loads Ui.
 */
#include "frame/InterimLoadingFinished.h"

#include "foundation/Signals.h"
#include "platform/di/SignalBus.h"

namespace game::frame {

void InterimLoadingFinished::Initialize() { signalBus_.Fire(foundation::OnStartLoadingFinished{}); }

}  // namespace game::frame
