#pragma once
// UI raycasts: which graphics are under a screen point.
//
// A graphic is hit when it is active in the hierarchy, enabled and a raycast target, sits under an
// active root canvas, no active canvas group at or above it has blocksRaycasts off, and the point is
// inside its rectangle (edges included) and inside every clipping scroll view above it. Alpha does not
// matter: an invisible full-screen image is an input-blocking layer that catches every touch.
// Order is the draw order: the topmost graphic is the one drawn last.
#include <glm/glm.hpp>
#include <vector>

#include "platform/widgets/PointerEvents.h"

namespace platform::widgets {

// Every graphic hit at the point, topmost first.
std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint);
// The topmost graphic hit, or an invalid result.
RaycastResult Raycast(glm::vec2 screenPoint);
// At least one graphic is hit.
bool IsPointerOverUI(glm::vec2 screenPoint);

}  // namespace platform::widgets
