#pragma once
// BezierButificator: re-places the control handles of a Bezier path so it runs smoothly through an
// anchor ("butify"), and blends the anchor's rotation and scale from its neighbours.
//
// What a caller may rely on (indexes are point indexes; m names an anchor):
//   - Butify(index): the first anchor rebuilds the handles around anchor 3, the last one those around
//     the anchor before it, an inner anchor gets handles along a quarter of the chord between its
//     neighbours with the opposite handles of those neighbours mirrored to stay collinear. It does
//     nothing (answers false) on a path of fewer than three anchors or on an index that is not an
//     anchor.
//   - RebuildControls(m): every handle beside anchor m and the outer handles of its neighbours keep
//     their direction and get half the projection of the opposite handle of their segment; only the
//     sides that exist are touched (the first or last anchor has one). ButifyEdges(m) does only the
//     neighbours' outer handles. Both blend rotation and scale when m has neighbours on both sides.
//   - A handle with no direction (on its anchor) is left where it is; nothing is read past the lists.
#include "techart/bezier/BezierLists.h"

namespace game::techart::bezier {

class BezierButificator {
 public:
  BezierButificator(std::vector<glm::vec3>* points, std::vector<glm::quat>* rotations, std::vector<glm::vec3>* scales);

  bool Butify(int index);
  void ButifyEdges(int middle);
  void RebuildControls(int middle);

 private:
  void ButifySegments(int middle);
  void ButifyRotationAndScale(int controlIndex);
  void MirrorTangent(int index, int direction);
  bool IsAnchor(int index) const;
  void SetHandle(int handle, glm::vec3 anchor, glm::vec3 towards, glm::vec3 opposite);

  BezierLists lists_;
};

}  // namespace game::techart::bezier
