/*
 * Checks what the draw list holds, in which order and with which colours, clips and positions, and
 * that raycasts agree with it. The tests build a small scene on a 1080 x 1920 screen, take a draw
 * list and compare its items with numbers worked out by hand. A list is a snapshot, so a test
 * builds a new one after changing the scene.
 */
#include <gtest/gtest.h>

#include "WidgetsFixture.h"
#include "platform/engine/ParticleSystem.h"

namespace widgetstest {
namespace {

class DrawListTest : public WidgetsTest {
 protected:
  // Turns the items into object names by looking up their instance IDs in the scene. It gives one
  // name per item, so an object that draws two particles appears twice.
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    const DrawList list = BuildDrawList();
    for (const DrawItem& item : list.items)
      for (const GameObject* go : world.ObjectsInHierarchyOrder(*world.Scenes().GetSceneByName("Test")))
        if (go->GetInstanceID() == item.objectId) names.push_back(go->GetName());
    return names;
  }
};

TEST_F(DrawListTest, ItemsFollowCanvasOrderThenHierarchy) {
  // Created before the main canvas but with a higher order, so its dialog must still come last.
  RectTransform& consent = MakeCanvas("Consent", 10);
  RectTransform& main = MakeCanvas("Main", 0);
  Image& panel = MakeImage("Panel", main, {0, 0}, {500, 500});
  MakeImage("PanelChild", panel.GetTransform(), {0, 0}, {100, 100});
  MakeImage("Later", main, {0, 0}, {100, 100});
  MakeImage("Dialog", consent, {0, 0}, {300, 300});
  Image& hidden = MakeImage("Hidden", main, {0, 0}, {100, 100});
  // A disabled image and a fully transparent one both stay out of the list, so neither name is
  // expected below.
  hidden.SetEnabled(false);
  MakeImage("Invisible", main, {0, 0}, {100, 100}).SetColor(Color::Clear());
  EXPECT_EQ(Order(), (std::vector<std::string>{"Panel", "PanelChild", "Later", "Dialog"}));

  // Moving the panel takes its child along. The dialog stays last, because sibling order counts
  // within one canvas.
  AsRect(panel.GetTransform())->SetAsLastSibling();
  EXPECT_EQ(Order(), (std::vector<std::string>{"Later", "Panel", "PanelChild", "Dialog"}));
}

TEST_F(DrawListTest, CanvasGroupsMultiplyAlphaAndControlInput) {
  RectTransform& canvas = MakeCanvas();
  Image& panel = MakeImage("Panel", canvas, {0, 0}, {600, 600});
  CanvasGroup& outer = panel.GetGameObject().AddComponent<CanvasGroup>();
  int clicks = 0;
  Button& button = MakeButton("Button", panel.GetTransform(), {0, 0}, {200, 200}, clicks);
  button.GetComponent<Image>()->SetColor({1, 1, 1, 0.5f});
  // Sits on the button's own object: a group affects the object it is on as well as those below
  // it.
  CanvasGroup& inner = button.GetGameObject().AddComponent<CanvasGroup>();
  outer.SetAlpha(0.5f);
  inner.SetAlpha(0.8f);
  const DrawList list = BuildDrawList();
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(std::get<DrawQuad>(list.items[0].content).colors[0].a, 128);  // 255 x 0.5
  // The image's own alpha of 0.5 is a factor too: 255 x 0.5 x 0.5 x 0.8 = 51.
  EXPECT_EQ(std::get<DrawQuad>(list.items[1].content).colors[0].a, 51);   // 128 x 0.5 x 0.8

  // Loss of interaction comes down from the outer group, yet the button keeps catching the press,
  // so nothing behind it is hit.
  outer.SetInteractable(false);
  Down({540, 960});
  Up({540, 960});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button.IsInteractable());
  EXPECT_EQ(Raycast({540, 960}).gameObject, &button.GetGameObject()) << "still blocks";

  outer.SetInteractable(true);
  inner.SetBlocksRaycasts(false);
  EXPECT_EQ(Raycast({540, 960}).gameObject, &panel.GetGameObject()) << "the press goes through the button";
  // With the panel's group letting presses through as well, nothing is left to hit.
  outer.SetBlocksRaycasts(false);
  EXPECT_FALSE(IsPointerOverUI({540, 960}));
  // Both groups still hold their settings, so hitting the button again shows that a disabled group
  // is ignored.
  outer.SetEnabled(false);  // a disabled group has no effect
  inner.SetEnabled(false);
  EXPECT_EQ(Raycast({540, 960}).gameObject, &button.GetGameObject());
}

TEST_F(DrawListTest, AScrollViewClipsDrawingAndRaycasts) {
  RectTransform& canvas = MakeCanvas();
  RectTransform& view = MakeRect("Scroll", canvas, {0, 0}, {400, 400});  // 340..740 x 760..1160
  view.GetGameObject().AddComponent<ScrollRect>().SetEnabled(false);     // disabled: still clips
  Image& inside = MakeImage("Inside", view, {0, 0}, {100, 100});
  // Covers y from 1130 to 1230 while the viewport ends at 1160, so its lower 30 units show and the
  // item must stay in the list.
  MakeImage("Edge", view, {0, 220}, {100, 100});  // half in the viewport
  // Starts at y = 1210, above the viewport's top edge at 1160, so no part of it shows.
  Image& outside = MakeImage("Outside", view, {0, 300}, {100, 100});
  MakeImage("Free", canvas, {0, 300}, {100, 100});

  const DrawList list = BuildDrawList();
  ASSERT_EQ(list.items.size(), 3u) << "the item wholly outside the viewport is left out";
  const Rect clip{340, 760, 400, 400};
  EXPECT_EQ(list.items[0].clip, clip);
  // An item that crosses the edge carries the whole viewport as its clip, just like the one fully
  // inside.
  EXPECT_EQ(list.items[1].clip, clip);
  // The free image lies at the same place as the outside one, but the canvas is its parent, so it
  // has no clip.
  EXPECT_FALSE(list.items[2].clip.has_value());
  EXPECT_EQ(Raycast(Centre(inside)).gameObject, &inside.GetGameObject());
  EXPECT_EQ(Raycast(Centre(outside)).gameObject->GetName(), "Free") << "clipped away, the free image is hit";
}

// A particle system that has emitted `count` still particles of `size` and `color` at its origin.
ParticleSystem& StillParticles(GameObject& on, float size, Color color, int count = 1,
                               SimulationSpace space = SimulationSpace::Local) {
  // Stopped first so that the particles emitted here are the ones the test counts. The settings
  // come before the emission, as particles take their size, colour and place from them. No radius
  // and no speed keep them at the origin, and equal minimum and maximum leave nothing to chance.
  auto& system = on.AddComponent<ParticleSystem>();
  system.Stop();
  system.simulationSpace = space;
  system.shapeRadius = system.shapeAngle = 0.0f;
  system.startSpeedMin = system.startSpeedMax = 0.0f;
  system.startSizeMin = system.startSizeMax = size;
  system.startColorA = system.startColorB = color;
  system.Emit(count);
  return system;
}

TEST_F(DrawListTest, ParticlesUnderACanvasAreDrawnInTheirPlaceOfTheHierarchy) {
  RectTransform& canvas = MakeCanvas();
  Image& panel = MakeImage("Panel", canvas, {0, 0}, {600, 600});  // centred on (540, 960)
  RectTransform& sparks = MakeRect("Sparks", panel.GetTransform(), {100, 0}, {10, 10});
  StillParticles(sparks.GetGameObject(), 40, Color(1, 0, 1));
  GameObject& plain = GameObject::Create("Trail", &sparks);  // not a UI object: only its particles draw
  // Placed before the emission: in world space the particles stay where they were emitted, here
  // (640, 960 + 100) = (640, 1060).
  plain.GetTransform().SetLocalPosition({0, 100, 0});
  StillParticles(plain, 20, Color(0, 1, 0), 2, SimulationSpace::World);
  MakeImage("Later", canvas, {0, -500}, {100, 100});
  panel.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);

  // The trail appears twice because it emitted two particles, and both come before the image that
  // follows the panel.
  EXPECT_EQ(Order(), (std::vector<std::string>{"Panel", "Sparks", "Trail", "Trail", "Later"}));
  const DrawList list = BuildDrawList();
  const auto& spark = std::get<DrawQuad>(list.items[1].content);
  EXPECT_EQ(spark.corners[0], glm::vec2(620, 940));  // a 40-unit square centred on (640, 960)
  EXPECT_EQ(spark.corners[2], glm::vec2(660, 980));
  // Magenta at full alpha, halved by the group on the panel two levels up from the particles: 255
  // x 0.5 rounds to 128.
  EXPECT_EQ(spark.colors[0], Color32(255, 0, 255, 128)) << "the canvas group's alpha applies";
  EXPECT_TRUE(spark.sprite.empty());
  const auto& trail = std::get<DrawQuad>(list.items[2].content);
  // A 20-unit square centred on (640, 1060) starts at (630, 1050).
  EXPECT_EQ(trail.corners[0], glm::vec2(630, 1050)) << "emitted where the plain object stood";
  EXPECT_EQ(Raycast({640, 960}).gameObject, &panel.GetGameObject()) << "particles take no raycasts";

  // A scroll view clips them like any item; an inactive object draws none.
  RectTransform& view = MakeRect("Scroll", canvas, {0, 700}, {100, 100});
  view.GetGameObject().AddComponent<ScrollRect>();
  // The view covers x from 490 to 590, while this particle covers 820 to 860, so it is left out
  // altogether.
  RectTransform& far = MakeRect("Far", view, {300, 0}, {10, 10});
  StillParticles(far.GetGameObject(), 40, Color::White());
  // Switches off the trail below it as well, so both names leave the list.
  sparks.GetGameObject().SetActive(false);
  EXPECT_EQ(Order(), (std::vector<std::string>{"Panel", "Later"}));
}

TEST_F(DrawListTest, TextRunsArePlacedOnTheScreen) {
  RectTransform& canvas = MakeCanvas();
  RectTransform& rt = MakeRect("Label", canvas, {0, 0}, {400, 100});  // top-left at (340, 1010)
  Text& text = rt.GetGameObject().AddComponent<Text>();
  text.SetFontSize(20);
  text.SetColor({1, 1, 1, 0.5f});
  text.SetText("ab <b><color=#FF0000>cd</color></b>");
  rt.SetLocalScale(glm::vec3(2.0f));  // a bouncing label: the text grows about the pivot

  const DrawList list = BuildDrawList();
  ASSERT_EQ(list.items.size(), 1u);
  const DrawText& block = std::get<DrawText>(list.items[0].content);
  // The tags split the text into runs and do not show up in the runs' own text.
  ASSERT_EQ(block.runs.size(), 2u);
  EXPECT_EQ(block.runs[0].text, "ab ");
  // Doubled about its centre, the label is 800 x 200, so its top-left corner moves from (340,
  // 1010) to (140, 1060).
  EXPECT_EQ(block.runs[0].position, glm::vec2(540 - 400, 960 + 100));
  // The font size follows the label's scale: 20 x 2 = 40.
  EXPECT_FLOAT_EQ(block.runs[0].pixelSize, 40.0f);
  EXPECT_EQ(block.runs[1].text, "cd");
  EXPECT_TRUE(block.runs[1].bold);
  // The tag sets red, green and blue, while the alpha of 0.5 still comes from the label's colour.
  EXPECT_EQ(block.runs[1].color, Color32(255, 0, 0, 128));
  // Three characters of 0.55 x 20 = 11 units come first, doubled by the scale: 140 + 66 = 206.
  EXPECT_NEAR(block.runs[1].position.x, 140 + 2 * 3 * 0.55f * 20, 1e-3f);
  EXPECT_FLOAT_EQ(block.angle, 0.0f);
  EXPECT_EQ(list.screenSize, glm::ivec2(1080, 1920));
  // A label set bold as a whole draws every run bold.
  text.SetBold(true);
  const DrawList boldList = BuildDrawList();
  const DrawText& bold = std::get<DrawText>(boldList.items[0].content);
  // This run has no bold tag, so its weight comes from the label's setting.
  EXPECT_TRUE(bold.runs[0].bold);
  EXPECT_TRUE(bold.runs[1].bold);
}

}  // namespace
}  // namespace widgetstest
