#pragma once
// One merge range of a block type: the details from startOptimizationDetail to
// finishOptimizationDetail (both included, in build order) are replaced by optimizedObject, a single
// object holding their merged geometry, once all of them are placed. objectsForDisable are hidden
// with them. IsOptimized is run-time state: false in every new instance.
#include <vector>

namespace platform::engine {
class GameObject;
}

namespace game::gameplay {

class DetailView;

class OptimizationData {
 public:
  DetailView* startOptimizationDetail = nullptr;
  DetailView* finishOptimizationDetail = nullptr;
  platform::engine::GameObject* optimizedObject = nullptr;
  std::vector<platform::engine::GameObject*> objectsForDisable;

  DetailView* StartOptimizationDetail() const { return startOptimizationDetail; }
  DetailView* FinishOptimizationDetail() const { return finishOptimizationDetail; }
  platform::engine::GameObject* OptimizedObject() const { return optimizedObject; }
  const std::vector<platform::engine::GameObject*>& ObjectsForDisable() const { return objectsForDisable; }

  bool IsOptimized() const { return isOptimized_; }
  void SetIsOptimized(bool value) { isOptimized_ = value; }

 private:
  bool isOptimized_ = false;
};

}  // namespace game::gameplay
