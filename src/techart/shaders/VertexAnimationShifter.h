#pragma once
// VertexAnimationShifter: gives the vertex animation of its object a phase of its own: on creation it
// writes a value into z of every UV channel 3 entry of the filter's own mesh copy (x, y and w stay).
// The value is `offset` when above 0, else a whole number from 0 to 1000 drawn from the engine's random
// numbers, separately for each object (the field keeps its value). The vertex-animation shader reads
// the phase there. Reset fills `filter` from the object. A mesh without UV channel 3 gets nothing
// (logged): the shader then has no phase to read.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace platform::engine {
class MeshFilter;
}

namespace game::techart::shaders {

class VertexAnimationShifter : public platform::engine::Component {
 public:
  platform::engine::Ref<platform::engine::MeshFilter> filter;
  int offset = 0;

  void Reset() override;

 protected:
  void Awake() override;

 private:
  void SetOffset(int value);
};

}  // namespace game::techart::shaders
