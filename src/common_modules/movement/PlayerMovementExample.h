#pragma once
// PlayerMovementExample: the sample driver of a movement model: its injection method builds an
// EightMovementModel for playerRigidbody through the factory; Start starts the model, every Update
// updates it with the frame's delta time, and OnDisable stops it. Without a body it builds nothing.
#include <memory>

#include "common_modules/movement/MovementModels.h"
#include "platform/di/Deps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace game::common_modules::movement {

class MovementModelsFactory;

class PlayerMovementExample : public platform::engine::Component, public platform::di::IInjectable {
 public:
  platform::engine::Ref<platform::engine::Rigidbody> playerRigidbody;

  void InjectDependencies(platform::di::Injector& injector) override;
  void Inject(MovementModelsFactory& factory);

  IMovementModel* Model() const { return movementModel_.get(); }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  std::unique_ptr<IMovementModel> movementModel_;
};

}  // namespace game::common_modules::movement
