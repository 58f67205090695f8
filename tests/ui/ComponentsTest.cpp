// The UI components: the plain-click button, the aspect adapters on screens of several shapes, and the
// burning fuse with its path and image parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Editor.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/Input.h"
#include "platform/widgets/Automation.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/components/ScreenRatioAdapters.h"
#include "ui/components/NiceButton.h"
#include "ui/components/WickAnimation.h"
#include "ui/components/WickFireCurve.h"

namespace {

using namespace platform::engine;
namespace widgets = platform::widgets;
using game::ui::WickAnimation;

class ComponentsTest : public enginetest::EngineTest {
 protected:
  ComponentsTest() { OpenScene(); }

  widgets::RectTransform& Canvas() {
    widgets::RectTransform& root = widgets::CreateUiObject("Canvas", nullptr);
    root.GetGameObject().AddComponent<widgets::Canvas>();
    root.GetGameObject().AddComponent<widgets::CanvasScaler>();
    return root;
  }
};

TEST_F(ComponentsTest, ANiceButtonClickRaisesClickOncePerHandler) {
  widgets::EventSystem events(&runtime);
  widgets::RectTransform& canvas = Canvas();
  widgets::RectTransform& rect = widgets::CreateUiObject("Button", &canvas.GetTransform());
  rect.SetSizeDelta({200.0f, 200.0f});
  rect.GetGameObject().AddComponent<widgets::Image>();
  auto& button = rect.GetGameObject().AddComponent<game::ui::NiceButton>();
  Frame();
  widgets::Automation ui(runtime);
  ASSERT_TRUE(ui.Tap("Canvas/Button").ok);  // nobody listens: nothing happens
  int first = 0, second = 0;
  button.Click.Add([&] { ++first; });
  button.Click.Add([&] { ++second; });
  ASSERT_TRUE(ui.Tap("Canvas/Button").ok);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  button.SetInteractable(false);
  ASSERT_TRUE(ui.Tap("Canvas/Button").ok);
  EXPECT_EQ(first, 1) << "no click while not interactable";
}

TEST_F(ComponentsTest, TheAspectAdaptersFitTheLayoutToTheScreenOnce) {
  struct Case {
    int width, height;
    float match;          // the canvas scaler's
    bool preserveAspect;  // the image's
    bool disabled;        // the listed image and text switched off
    float movedX;         // the listed object's x
  };
  const Case cases[] = {
      {1080, 1920, 1.0f, false, false, 100.0f},  // exactly the target: matches the height, nothing else
      {1080, 2340, 0.0f, true, false, 100.0f},   // narrower: matches the width, keeps the image's aspect
      {1536, 2048, 1.0f, false, true, 130.0f},   // wider: switches off and moves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    GetInput().SetScreenSize(c.width, c.height);
    widgets::RectTransform& canvas = Canvas();
    canvas.GetGameObject().SetActive(false);
    canvas.GetGameObject().GetComponent<widgets::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    canvas.GetGameObject().AddComponent<game::ui::CanvasAspectSetter>();

    widgets::RectTransform& pictureRect = widgets::CreateUiObject("Picture", &canvas.GetTransform());
    auto& picture = pictureRect.GetGameObject().AddComponent<widgets::Image>();
    pictureRect.GetGameObject().AddComponent<game::ui::ImagePreserveAspectSetter>();

    widgets::RectTransform& listed = widgets::CreateUiObject("Listed", &canvas.GetTransform());
    auto& image = listed.GetGameObject().AddComponent<widgets::Image>();
    auto& text = widgets::CreateUiObject("Label", &listed).GetGameObject().AddComponent<widgets::Text>();
    auto& disabler = canvas.GetGameObject().AddComponent<game::ui::ImagesDisablerOnResolution>();
    disabler.images = {&image, nullptr};
    disabler.texts = {&text};
    GameObject& moved = GameObject::Create("Moved");
    moved.GetTransform().SetPosition({100.0f, 50.0f, 0.0f});
    auto& mover = canvas.GetGameObject().AddComponent<game::ui::ObjectsMoverOnResolution>();
    mover.objects = {&moved.GetTransform()};
    mover.dx = 30.0f;
    mover.dy = -10.0f;

    canvas.GetGameObject().SetActive(true);
    EXPECT_FLOAT_EQ(canvas.GetGameObject().GetComponent<widgets::CanvasScaler>()->MatchWidthOrHeight(), c.match);
    EXPECT_EQ(picture.PreserveAspect(), c.preserveAspect);
    EXPECT_EQ(!image.IsEnabled(), c.disabled);
    EXPECT_EQ(!text.IsEnabled(), c.disabled);
    EXPECT_FLOAT_EQ(moved.GetTransform().Position().x, c.movedX);
    EXPECT_FLOAT_EQ(moved.GetTransform().Position().y, c.disabled ? 40.0f : 50.0f);
    // Once only: a later resize changes nothing by itself.
    GetInput().SetScreenSize(1536, 2048);
    Frame();
    EXPECT_EQ(picture.PreserveAspect(), c.preserveAspect);
    DestroyImmediate(&canvas.GetGameObject());
    DestroyImmediate(&moved);
  }
}

class WickTest : public enginetest::EngineTest {
 protected:
  WickTest() { OpenScene(); }

  Transform& Point(const std::string& name, glm::vec3 at) {
    Transform& t = GameObject::Create(name).GetTransform();
    t.SetPosition(at);
    return t;
  }
  // A cord image of the given length (its rectangle's width).
  game::ui::WickImagePart& Cord(const std::string& name, float length) {
    widgets::RectTransform& rect = widgets::CreateUiObject(name, nullptr);
    rect.SetSizeDelta({length, 10.0f});
    rect.GetGameObject().SetActive(false);
    auto& part = rect.GetGameObject().AddComponent<game::ui::WickImagePart>();
    part.fillingImage = &rect.GetGameObject().AddComponent<widgets::Image>();
    rect.GetGameObject().SetActive(true);
    return part;
  }
  // A fuse over straight segments of the given lengths along x, with cord images of the given lengths,
  // activated (so it has added up its path).
  WickAnimation& Fuse(const std::vector<float>& segments, const std::vector<float>& cords) {
    GameObject& root = GameObject::Create("Fuse");
    root.SetActive(false);
    auto& fuse = root.AddComponent<WickAnimation>();
    float x = 0.0f;
    for (std::size_t i = 0; i < segments.size(); ++i) {
      auto& line = GameObject::Create("Line" + std::to_string(i), &root.GetTransform())
                       .AddComponent<game::ui::LineWickFireCurve>();
      line.p1 = &Point("From" + std::to_string(i), {x, 0.0f, 0.0f});
      x += segments[i];
      line.p2 = &Point("To" + std::to_string(i), {x, 0.0f, 0.0f});
      fuse.fireCurve.push_back(&line);
    }
    for (std::size_t i = 0; i < cords.size(); ++i) fuse.images.push_back(&Cord("Cord" + std::to_string(i), cords[i]));
    fuse.fireObject = &GameObject::Create("Flame").GetTransform();
    root.SetActive(true);
    return fuse;
  }
  static float Fill(const game::ui::WickImagePart& part) { return part.fillingImage->FillAmount(); }
  void Seconds(double s) { runtime.RunFor(s, 0.1f); }
};

TEST_F(WickTest, ATenSecondBurnRunsAlongItsPartsInShareAndEndsHidden) {
  WickAnimation& fuse = Fuse({3.0f, 1.0f}, {3.0f, 1.0f});
  EXPECT_FLOAT_EQ(fuse.FireCurveLength(), 4.0f);
  EXPECT_FALSE(fuse.fireObject->GetGameObject().ActiveSelf()) << "stopped and hidden from the start";
  fuse.StartAnim(10.0f);
  EXPECT_TRUE(fuse.fireObject->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(Fill(*fuse.images[0]), 1.0f);
  Seconds(5.0);  // t = 0.5: two thirds along the first part
  EXPECT_NEAR(fuse.fireObject->Position().x, 2.0f, 1e-3f);
  EXPECT_NEAR(Fill(*fuse.images[0]), 1.0f / 3.0f, 1e-3f);
  EXPECT_FLOAT_EQ(Fill(*fuse.images[1]), 1.0f);
  Seconds(3.0);  // t = 0.8: past 7.5 s the second part and image
  EXPECT_NEAR(fuse.fireObject->Position().x, 3.2f, 1e-3f);
  EXPECT_NEAR(Fill(*fuse.images[1]), 0.8f, 1e-3f);
  EXPECT_NEAR(Fill(*fuse.images[0]), 0.0f, 0.05f) << "the first image keeps its last fill";
  Seconds(2.05);  // the first frame past 10 s
  EXPECT_FALSE(fuse.IsAnimPlaying());
  EXPECT_FALSE(fuse.fireObject->GetGameObject().ActiveSelf());
  EXPECT_FALSE(fuse.images[0]->GetGameObject().ActiveSelf());
  EXPECT_FALSE(fuse.images[1]->GetGameObject().ActiveSelf());
}

TEST_F(WickTest, StartsThatCannotBurnAndShortCordsAreSafe) {
  // A cord shorter than the path: past its share the last image is held at its end (empty).
  WickAnimation& shortCord = Fuse({3.0f, 1.0f}, {2.0f});
  shortCord.StartAnim(10.0f);
  Seconds(7.0);
  EXPECT_FLOAT_EQ(Fill(*shortCord.images[0]), 0.0f);
  EXPECT_TRUE(shortCord.IsAnimPlaying());
  // No burn time, or no path: stopped at once.
  for (float seconds : {0.0f, -1.0f}) {
    WickAnimation& fuse = Fuse({3.0f}, {3.0f});
    fuse.StartAnim(seconds);
    EXPECT_FALSE(fuse.IsAnimPlaying()) << seconds;
    Seconds(0.5);
    EXPECT_FALSE(fuse.fireObject->GetGameObject().ActiveSelf());
  }
  WickAnimation& pointPath = Fuse({0.0f}, {3.0f});
  pointPath.StartAnim(5.0f);
  EXPECT_FALSE(pointPath.IsAnimPlaying());
  // Prepared but never started: a full fuse that never burns.
  WickAnimation& prepared = Fuse({3.0f}, {3.0f});
  prepared.PrepareAnim();
  Seconds(2.0);
  EXPECT_TRUE(prepared.fireObject->GetGameObject().ActiveSelf());
  EXPECT_FLOAT_EQ(Fill(*prepared.images[0]), 1.0f);
  EXPECT_FLOAT_EQ(prepared.fireObject->Position().x, 0.0f);
  // Null entries of the designer's lists are skipped.
  WickAnimation& holes = Fuse({2.0f}, {2.0f});
  holes.fireCurve.insert(holes.fireCurve.begin(), nullptr);
  holes.images.push_back(nullptr);
  holes.StartAnim(4.0f);
  Seconds(2.0);
  EXPECT_NEAR(holes.fireObject->Position().x, 1.0f, 1e-3f);
}

TEST_F(WickTest, TheBezierPartIsZeroOutsideItsRangeAndMeasuresOnlyWhenAsked) {
  auto& curve = GameObject::Create("Curve").AddComponent<game::ui::CubicBezierWickFireCurve>();
  curve.p1 = &Point("P1", {0.0f, 0.0f, 0.0f});
  curve.p2 = &Point("P2", {1.0f, 1.0f, 0.0f});
  curve.p3 = &Point("P3", {2.0f, 0.0f, 0.0f});
  EXPECT_EQ(curve.GetPoint(1.5f), glm::vec3(0.0f));
  EXPECT_EQ(curve.GetPoint(-0.1f), glm::vec3(0.0f));
  const glm::vec3 middle = curve.GetPoint(0.5f);
  EXPECT_FLOAT_EQ(middle.x, 1.0f);
  EXPECT_FLOAT_EQ(middle.y, 0.5f);
  EXPECT_FLOAT_EQ(curve.Length(), 0.0f) << "nothing measures it at run time";
  game::ui::CubicBezierWickFireCurve::RegisterCommands();
  curve.precision = 64;
  ASSERT_TRUE(GetCommands().Run("UpdateLength", curve));
  EXPECT_NEAR(curve.Length(), 2.2956f, 0.005f);  // the parabola's arc length, sqrt(2) + asinh(1)
  curve.precision = 0;
  curve.UpdateLength();
  EXPECT_FLOAT_EQ(curve.Length(), 0.0f);
  // Drawn in precision steps, in black.
  curve.precision = 4;
  GizmoRecorder gizmos;
  curve.DrawGizmos(gizmos);
  ASSERT_EQ(gizmos.shapes.size(), 4u);
  EXPECT_EQ(gizmos.shapes.back().b, curve.p3->Position());
}

}  // namespace
