/*
 * Saves every record on focus loss and on destruction, through a pointer that stays null until
 * Construct is called. The pointer is not owned: the container must outlive this component, as
 * OnDestroy still uses it.
 */
#include "common/GameController.h"

#include "common/DataContainer.h"
#include "platform/di/Container.h"

namespace game::common {

void GameController::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &GameController::Construct);
}

void GameController::Construct(DataContainer& dataContainer) { dataContainer_ = &dataContainer; }

void GameController::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus && dataContainer_) dataContainer_->Save();
}

void GameController::OnDestroy() {
  if (dataContainer_) dataContainer_->Save();
}

}  // namespace game::common
