#pragma once
// Shared set-up of the widget tests: a world with an open scene, a 1080 x 1920 screen (canvas scale 1,
// so canvas units are screen pixels), an EventSystem on the frame driver, small builders for UI
// objects, and a component that records the pointer events it receives.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/tasks/Scheduler.h"
#include "platform/widgets/Automation.h"
#include "platform/widgets/DrawList.h"
#include "platform/widgets/Widgets.h"

namespace glm {
inline void PrintTo(const vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const vec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
}  // namespace glm
namespace platform::engine {
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{x " << r.x << ", y " << r.y << ", w " << r.width << ", h " << r.height << "}";
}
}  // namespace platform::engine

namespace widgetstest {

using namespace platform::engine;
using namespace platform::widgets;
using Log = std::vector<std::string>;

// Records "<tag>:<event>" for every pointer event; forwards drags to `forwardDragsTo` when set.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public ICancelHandler {
 public:
  Recorder(Log& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  ScrollRect* forwardDragsTo = nullptr;
  std::vector<std::string> dragOver;  // name under the pointer at each drag ("" for nothing)

  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnBeginDrag(PointerEventData& e) override {
    Add("begin-drag");
    if (forwardDragsTo) forwardDragsTo->OnBeginDrag(e);
  }
  void OnDrag(PointerEventData& e) override {
    Add("drag");
    const GameObject* over = e.pointerCurrentRaycast.gameObject.Get();
    dragOver.push_back(over ? over->GetName() : "");
    if (forwardDragsTo) forwardDragsTo->OnDrag(e);
  }
  void OnEndDrag(PointerEventData& e) override {
    Add("end-drag");
    if (forwardDragsTo) forwardDragsTo->OnEndDrag(e);
  }
  void OnCancel(PointerEventData&) override { Add("cancel"); }

 private:
  void Add(const char* what) { log_.push_back(tag_ + ":" + what); }
  Log& log_;
  std::string tag_;
};

class WidgetsTest : public ::testing::Test {
 protected:
  platform::tasks::ScopedScheduler scheduler;
  Log log;
  World world;
  Runtime runtime{world};
  EventSystem events{&runtime};

  void SetUp() override {
    world.GetInput().SetScreenSize(1080, 1920);
    world.Scenes().Register("Test", [](SceneSetup&) {});
    world.Scenes().LoadSceneAsync("Test", LoadSceneMode::Additive);
    runtime.RunFrame();
  }

  Input& input() { return world.GetInput(); }

  RectTransform& MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    RectTransform& rt = CreateUiObject(name, nullptr);
    rt.GetGameObject().AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    rt.GetGameObject().AddComponent<CanvasScaler>();
    Canvas::ForceUpdateCanvases();
    return rt;
  }

  // A rectangle with collapsed anchors at `anchor` of the parent, positioned and sized.
  static RectTransform& MakeRect(const std::string& name, Transform& parent, glm::vec2 anchoredPosition, glm::vec2 size,
                                 glm::vec2 anchor = glm::vec2(0.5f)) {
    RectTransform& rt = CreateUiObject(name, &parent);
    rt.SetAnchors(anchor, anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(anchoredPosition);
    return rt;
  }

  static Image& MakeImage(const std::string& name, Transform& parent, glm::vec2 anchoredPosition, glm::vec2 size) {
    return MakeRect(name, parent, anchoredPosition, size).GetGameObject().AddComponent<Image>();
  }

  // A button with an image, counting its clicks.
  static Button& MakeButton(const std::string& name, Transform& parent, glm::vec2 anchoredPosition, glm::vec2 size,
                            int& clicks) {
    Image& image = MakeImage(name, parent, anchoredPosition, size);
    Button& button = image.GetGameObject().AddComponent<Button>();
    button.onClick.Add([&clicks] { ++clicks; });
    return button;
  }

  // Screen point of a rectangle's centre.
  static glm::vec2 Centre(const Component& c) { return AsRect(c.GetTransform())->ScreenRect().Center(); }

  void Down(glm::vec2 p, int finger = 0) {
    input().TouchDown(finger, p);
    runtime.RunFrame();
  }
  void MoveTo(glm::vec2 p, int finger = 0) {
    input().TouchMove(finger, p);
    runtime.RunFrame();
  }
  void Up(glm::vec2 p, int finger = 0) {
    input().TouchUp(finger, p);
    runtime.RunFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }
};

}  // namespace widgetstest
