/*
 * Forwards a component's start, frame update and disable to a movement model that is built during
 * injection. The model pointer stays null when there was no body, so each of these methods tests
 * it first.
 */
#include "common_modules/movement/PlayerMovementExample.h"

#include "common_modules/movement/MovementModelsFactory.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Rigidbody.h"

namespace game::common_modules::movement {

void PlayerMovementExample::InjectDependencies(platform::di::Injector& injector) {
  injector.Invoke(*this, &PlayerMovementExample::Inject);
}

// The body is read once, here, so playerRigidbody must be set before injection; assigning another
// body later does not reach a model already built.
void PlayerMovementExample::Inject(MovementModelsFactory& factory) {
  platform::engine::Rigidbody* body = playerRigidbody.Get();
  if (!body) {
    platform::log::Error("PlayerMovementExample \"{}\": no body to move", GetName());
    return;
  }
  movementModel_ = factory.Build<EightMovementModel>(*body);
}

void PlayerMovementExample::Start() {
  if (movementModel_) movementModel_->Start();
}

void PlayerMovementExample::Update() {
  if (movementModel_) movementModel_->Update(platform::core::GetClock().DeltaTime());
}

void PlayerMovementExample::OnDisable() {
  if (movementModel_) movementModel_->Stop();
}

}  // namespace game::common_modules::movement
