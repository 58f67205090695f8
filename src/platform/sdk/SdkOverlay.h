#pragma once
// The root of a simulated SDK's own screen over the game (the advertisement's panel, the store's
// review card): a root canvas scaled from the reference size, drawn at `sortingOrder` above the
// game's canvases, and moved to the persistent scene before anything is added to it, so a scene load
// never takes it away while the SDK waits on it. The SDK destroys it when it is done. Main thread only.
#include <string>

namespace platform::widgets {
class RectTransform;
}

namespace platform::sdk {

widgets::RectTransform& CreateSdkOverlay(std::string name, int sortingOrder);

}  // namespace platform::sdk
