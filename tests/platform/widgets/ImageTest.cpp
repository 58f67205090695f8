/*
 * Checks what images and custom graphics put into the draw list: fill cuts, aspect fitting and
 * vertex colours. The tests set properties, then have QuadsOf build a fresh draw list and pick out
 * one object's quads, so no frame is run in between. Corners, UVs and colours share one vertex
 * order, with index 0 at the bottom left and index 2 at the top right; those two are enough to
 * describe an unrotated quad.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WidgetsFixture.h"

namespace widgetstest {
namespace {

class ImageTest : public WidgetsTest {
 protected:
  // The quads drawn for one object.
  std::vector<DrawQuad> QuadsOf(const GameObject& go) {
    std::vector<DrawQuad> out;
    // Items of other kinds make get_if return null and are skipped, as are quads of other objects.
    for (const DrawItem& item : BuildDrawList().items)
      if (const auto* q = std::get_if<DrawQuad>(&item.content); q && item.objectId == go.GetInstanceID())
        out.push_back(*q);
    return out;
  }
};

TEST_F(ImageTest, FillAmountCutsThePictureAndItsUvs) {
  RectTransform& canvas = MakeCanvas();
  Image& bar = MakeImage("Bar", canvas, {0, 0}, {400, 100});  // screen 340..740 x 910..1010
  bar.SetSprite("bar");
  struct Case {
    FillMethod method;
    FillOrigin origin;
    float amount;
    Rect expected;  // the visible quad on the screen
    glm::vec2 uvMin, uvMax;
  };
  const std::vector<Case> cases = {
      {FillMethod::Horizontal, FillOrigin::LeftOrBottom, 1.0f, {340, 910, 400, 100}, {0, 0}, {1, 1}},
      {FillMethod::Horizontal, FillOrigin::LeftOrBottom, 0.25f, {340, 910, 100, 100}, {0, 0}, {0.25f, 1}},
      {FillMethod::Horizontal, FillOrigin::RightOrTop, 0.25f, {640, 910, 100, 100}, {0.75f, 0}, {1, 1}},
      {FillMethod::Vertical, FillOrigin::LeftOrBottom, 0.5f, {340, 910, 400, 50}, {0, 0}, {1, 0.5f}},
      {FillMethod::Vertical, FillOrigin::RightOrTop, 0.1f, {340, 1000, 400, 10}, {0, 0.9f}, {1, 1}},
      {FillMethod::Horizontal, FillOrigin::LeftOrBottom, 7.0f, {340, 910, 400, 100}, {0, 0}, {1, 1}},  // clamped
  };
  // For RightOrTop at 0.25 the 400 px bar keeps its last 100 px, from 640 to 740, and the UVs keep
  // the same quarter, 0.75 to 1, so the picture is cut and not squeezed.
  for (const Case& c : cases) {
    bar.SetFillMethod(c.method);
    bar.SetFillOrigin(c.origin);
    bar.SetFillAmount(c.amount);
    const auto quads = QuadsOf(bar.GetGameObject());
    ASSERT_EQ(quads.size(), 1u) << c.amount;
    const DrawQuad& q = quads[0];
    EXPECT_EQ(q.sprite, "bar");
    EXPECT_EQ(Rect::MinMax(q.corners[0].x, q.corners[0].y, q.corners[2].x, q.corners[2].y), c.expected) << c.amount;
    EXPECT_NEAR(q.uvs[0].x, c.uvMin.x, 1e-5f);
    EXPECT_NEAR(q.uvs[0].y, c.uvMin.y, 1e-5f);
    EXPECT_NEAR(q.uvs[2].x, c.uvMax.x, 1e-5f);
    EXPECT_NEAR(q.uvs[2].y, c.uvMax.y, 1e-5f);
  }
  // Negative amounts and NaN count as empty, and then no quad is drawn.
  for (const float empty : {0.0f, -1.0f, std::nanf("")}) {
    bar.SetFillAmount(empty);
    EXPECT_TRUE(QuadsOf(bar.GetGameObject()).empty());
    EXPECT_TRUE(IsPointerOverUI({540, 960})) << "an empty bar still takes raycasts";
  }
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteByThePivot) {
  world.GetResources().Add<Sprite>("coin", std::make_shared<Sprite>(Sprite{"coin", {50, 100}, 100.0f}));
  RectTransform& canvas = MakeCanvas();
  Image& image = MakeImage("Coin", canvas, {0, 0}, {400, 100});  // 340..740 x 910..1010
  image.SetSprite("coin");
  image.SetPreserveAspect(true);
  // The 50 x 100 sprite is limited by the height: the scale is min(400 / 50, 100 / 100) = 1, which
  // leaves it 50 px wide around the centre at 540.
  auto quad = QuadsOf(image.GetGameObject()).at(0);
  EXPECT_EQ(quad.corners[0], glm::vec2(540 - 25, 910));
  EXPECT_EQ(quad.corners[2], glm::vec2(540 + 25, 1010));

  AsRect(image.GetTransform())->SetPivot({0, 0.5f});  // the pivot also places the picture
  quad = QuadsOf(image.GetGameObject()).at(0);
  EXPECT_EQ(quad.corners[0].x, AsRect(image.GetTransform())->ScreenRect().x);

  image.SetSprite("unknown");  // no size known: the rectangle is used as it is
  quad = QuadsOf(image.GetGameObject()).at(0);
  EXPECT_EQ(quad.corners[2].x - quad.corners[0].x, 400.0f);
}

// A graphic that writes its own vertex colours, as a gradient does.
class TwoTone : public Graphic {
 protected:
  void OnPopulateMesh(UiMesh& mesh) const override {
    // The base call comes first because it creates the vertices that the loop recolours. Their UV
    // y is 0 at the bottom and 1 at the top, so the bottom turns blue and the top red.
    Graphic::OnPopulateMesh(mesh);
    for (UiVertex& v : mesh.vertices) v.color = v.uv.y > 0.5f ? Color32(255, 0, 0, 255) : Color32(0, 0, 255, 255);
  }
};

TEST_F(ImageTest, AGraphicsMeshHookReplacesTheTint) {
  RectTransform& canvas = MakeCanvas();
  RectTransform& rt = MakeRect("Gradient", canvas, {0, 0}, {200, 100});
  TwoTone& graphic = rt.GetGameObject().AddComponent<TwoTone>();
  graphic.SetColor({0, 1, 0, 0.5f});  // replaced, not multiplied

  UiMesh mesh;
  Graphic& base = graphic;
  base.BuildMesh(mesh);
  ASSERT_EQ(mesh.vertices.size(), 4u);
  // The base quad: bottom-left, top-left, top-right, bottom-right with UV0 from (0,0) to (1,1).
  EXPECT_EQ(mesh.vertices[0].uv, glm::vec2(0, 0));
  EXPECT_EQ(mesh.vertices[1].uv, glm::vec2(0, 1));
  EXPECT_EQ(mesh.vertices[2].uv, glm::vec2(1, 1));
  EXPECT_EQ(mesh.vertices[3].uv, glm::vec2(1, 0));
  // Positions are relative to the pivot in the middle: half of 200 x 100 to the left and up.
  EXPECT_EQ(mesh.vertices[1].position, glm::vec2(-100, 50));

  const auto quads = QuadsOf(rt.GetGameObject());
  ASSERT_EQ(quads.size(), 1u);
  // Full alpha here shows that the tint's 0.5 was dropped along with its green.
  EXPECT_EQ(quads[0].colors[0], Color32(0, 0, 255, 255));
  EXPECT_EQ(quads[0].colors[1], Color32(255, 0, 0, 255));
  EXPECT_EQ(quads[0].sprite, "");
}

}  // namespace
}  // namespace widgetstest
