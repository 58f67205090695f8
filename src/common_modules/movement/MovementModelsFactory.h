#pragma once
// MovementModelsFactory: builds movement models through the container: Build<T>(body) makes a T with
// its parameterless constructor, has the container inject it (input and settings), gives it the body
// and hands it to the caller.
#include <concepts>
#include <memory>

#include "common/core/DiFactory.h"
#include "common_modules/movement/MovementModels.h"

namespace game::common_modules::movement {

class MovementModelsFactory : public common::DiFactory {
 public:
  template <class T>
  requires std::derived_from<T, IMovementModel> && std::default_initializable<T> std::unique_ptr<IMovementModel> Build(
      platform::engine::Rigidbody& body) {
    std::unique_ptr<T> model = CreateInternal<T>();
    model->Init(body);
    return model;
  }
};

}  // namespace game::common_modules::movement
