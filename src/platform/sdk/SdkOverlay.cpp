/*
 * Builds an overlay root step by step: a UI object without a parent, persistence, canvas with
 * sorting order, scaler; the caller adds its own children and components to the result.
 */
#include "platform/sdk/SdkOverlay.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"

namespace platform::sdk {

widgets::RectTransform& CreateSdkOverlay(std::string name, int sortingOrder) {
  widgets::RectTransform& root = widgets::CreateUiObject(std::move(name), nullptr);
  engine::DontDestroyOnLoad(root.GetGameObject());
  root.GetGameObject().AddComponent<widgets::Canvas>().SetSortingOrder(sortingOrder);
  root.GetGameObject().AddComponent<widgets::CanvasScaler>();
  return root;
}

}  // namespace platform::sdk
