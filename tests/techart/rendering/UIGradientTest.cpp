#include <gtest/gtest.h>

#include <numbers>

#include "../TechArtFixture.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "techart/rendering/UIGradient.h"

namespace techarttest {
namespace {

using game::techart::rendering::UIGradient;
using platform::widgets::UiMesh;

class UIGradientTest : public TechArtTest {
 protected:
  UIGradient& Gradient(float direction) {
    auto& canvas = platform::widgets::CreateUiObject("Canvas", nullptr);
    canvas.GetGameObject().AddComponent<platform::widgets::Canvas>();
    auto& rect = platform::widgets::CreateUiObject("Bar", &canvas);
    auto& gradient = rect.GetGameObject().AddComponent<UIGradient>();
    // Black at 0 to white at 1, and a blue key in the middle that only the middle reaches.
    gradient.gradient.SetKeys({{Color::Black(), 0.0f}, {Color(0.5f, 0.5f, 1.0f), 0.5f}, {Color::White(), 1.0f}},
                              {{1.0f, 0.0f}});
    gradient.direction = direction;
    gradient.SetColor(Color::Red());  // replaced, not multiplied
    return gradient;
  }
  // The colours in the base quad's order: bottom-left, top-left, top-right, bottom-right.
  static std::vector<Color32> Corners(const UIGradient& g) {
    UiMesh mesh;
    g.BuildMesh(mesh);
    std::vector<Color32> out;
    for (const auto& v : mesh.vertices) out.push_back(v.color);
    return out;
  }
};

TEST_F(UIGradientTest, TheDirectionPicksWhichCornersTakeWhichEnd) {
  const Color32 black(Color::Black()), white(Color::White());
  struct Case {
    const char* name;
    float direction;
    std::vector<Color32> corners;
  };
  const float pi = std::numbers::pi_v<float>;
  const Case cases[] = {
      // t = 2v - 1: the bottom at -1 (held at the first key), the top at +1.
      {"up", 0.0f, {black, white, white, black}},
      // t = 2u - 1: left and right instead.
      {"right", pi / 2, {black, black, white, white}},
      // t = 0.707 (2u - 1) + 0.707 (2v - 1): -1.414, 0, +1.414, 0.
      {"diagonal", pi / 4, {black, black, white, black}},
      {"down", pi, {white, black, black, white}},
      {"not a number reads as up", NAN, {black, white, white, black}},
  };
  for (const Case& c : cases) EXPECT_EQ(Corners(Gradient(c.direction)), c.corners) << c.name;
}

TEST_F(UIGradientTest, TheCornersOnTheZeroLineTakeTheGradientsStart) {
  // With direction pi/4 the top-left and bottom-right corners sit at t = 0, the first key exactly.
  UIGradient& g = Gradient(std::numbers::pi_v<float> / 4);
  g.gradient.SetKeys({{Color::Green(), 0.0f}, {Color::Blue(), 1.0f}}, {{1.0f, 0.0f}});
  const auto corners = Corners(g);
  EXPECT_EQ(corners[1], Color32(Color::Green()));
  EXPECT_EQ(corners[3], Color32(Color::Green()));
  EXPECT_EQ(corners[2], Color32(Color::Blue()));
}

}  // namespace
}  // namespace techarttest
