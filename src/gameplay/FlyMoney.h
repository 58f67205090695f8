#pragma once
// One flying currency icon of the coin-flight reward, and the pool the flights take icons from.
//
// FlyMoney: a pooled UI component with its designer-set `image`. SetSprite shows a currency's icon. It
// deactivates itself when created; the pool activates it when handing it out and deactivates it when
// it is returned. Handed out again, it starts from the scale its template gave it (a flight leaves it
// smaller).
// FlyMoneyMemoryPool: the container's component pool of FlyMoney, made from the "FlyMoney" template
// (FlyMoneySetup.h); it grows when more icons fly than it holds and never shrinks.
#include <glm/vec3.hpp>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentPool.h"

namespace platform::widgets {
class Image;
}

namespace game::gameplay {

class FlyMoney : public platform::engine::Component {
 public:
  platform::widgets::Image* image = nullptr;

  void SetSprite(const std::string& sprite);
  // Called by the pool when it hands the icon out.
  void Reinitialize();

 protected:
  void Awake() override;

 private:
  glm::vec3 startScale_{1.0f};
};

class FlyMoneyMemoryPool : public platform::engine::ComponentPool<FlyMoney> {
 public:
  using ComponentPool::ComponentPool;
};

}  // namespace game::gameplay
