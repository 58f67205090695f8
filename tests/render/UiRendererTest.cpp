#include <gtest/gtest.h>
#include <imgui.h>

#include <fstream>

#include "RenderFixture.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteStore.h"
#include "platform/render/UiRenderer.h"

namespace rendertest {
namespace {

using platform::render::SpriteStore;
using platform::render::UiRenderer;
using platform::widgets::DrawItem;
using platform::widgets::DrawList;
using platform::widgets::DrawQuad;
using platform::widgets::DrawText;
using platform::widgets::DrawTextRun;

DrawQuad Quad(glm::vec2 min, glm::vec2 max, Color32 color, std::string sprite = {}) {
  DrawQuad q;
  q.sprite = std::move(sprite);
  q.corners = {glm::vec2(min.x, min.y), glm::vec2(min.x, max.y), glm::vec2(max.x, max.y), glm::vec2(max.x, min.y)};
  q.uvs = {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)};
  q.colors.fill(color);
  return q;
}

// 2 x 2 picture, top row first: red, green / blue, white.
Image Quadrants() {
  Image picture;
  picture.width = picture.height = 2;
  picture.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  return picture;
}

// 64 x 64 picture with a red border of 16 pixels around green.
Image Framed() {
  Image picture;
  picture.width = picture.height = 64;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool edge = x < 16 || y < 16 || x >= 48 || y >= 48;
      for (int c : {edge ? 255 : 0, edge ? 0 : 255, 0, 255}) picture.pixels.push_back(static_cast<std::uint8_t>(c));
    }
  return picture;
}

// Draws a hand-made draw list on top of each frame (through the developer-tool hook), with the
// window's sprites: "quads" and "frame" (9-slice) from the index, packed into the atlas.
class UiRendererTest : public RenderTest {
 protected:
  UiRendererTest() {
    const auto folder = content.Path() / "sprites";
    std::filesystem::create_directories(folder);
    platform::render::WritePng(Quadrants(), folder / "quads.png");
    platform::render::WritePng(Framed(), folder / "frame.png");
    std::ofstream(folder / "sprites.json") << R"({
      "quads": {"file": "quads.png", "size": [2, 2]},
      "frame": {"file": "frame.png", "size": [64, 64], "border": {"left": 16, "top": 16, "right": 16, "bottom": 16}}
    })";
  }
  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ui = std::make_unique<UiRenderer>(window->Sprites(), window->GetFonts());
    window->AddDevTool("test list", [this] { ui->Draw(list, *ImGui::GetForegroundDrawList(), kHeight, uiScale); });
    list.screenSize = {kWidth, kHeight};
  }
  void Add(DrawQuad quad, std::optional<Rect> clip = std::nullopt) {
    list.items.push_back(DrawItem{std::move(quad), clip, 0});
  }
  // ImGui draw commands of the test list (the developer-tool layer has no other content).
  int ListDrawCalls() const {
    int calls = 0;
    const ImDrawList& out = *ImGui::GetForegroundDrawList();
    for (const ImDrawCmd& cmd : out.CmdBuffer) calls += cmd.ElemCount > 0 ? 1 : 0;
    return calls;
  }

  DrawList list;
  float uiScale = 1.0f;
  std::unique_ptr<UiRenderer> ui;
};

TEST_F(UiRendererTest, PlainQuadsBlendTheirCornerColoursAndRespectTheClip) {
  DrawQuad gradient = Quad({10, 10}, {110, 60}, Color32(255, 0, 0));
  gradient.colors[2] = gradient.colors[3] = Color32(0, 0, 255);  // the right corners
  Add(gradient);
  Add(Quad({10, 100}, {110, 150}, Color32(0, 255, 0)), Rect{10, 100, 50, 50});  // only the left half shows
  Add(Quad({10, 200}, {110, 250}, Color32(0, 255, 0)), Rect{10, 200, 0, 50});   // an empty clip hides it

  const Image shot = window->Capture();
  const Rgba left = Pixel(shot, 12, 30), right = Pixel(shot, 107, 30);
  EXPECT_GT(left[0], 230);
  EXPECT_LT(left[2], 25);
  EXPECT_GT(right[2], 230);
  EXPECT_LT(right[0], 25);
  EXPECT_LE(ChannelDistance(Pixel(shot, 30, 125), {0, 255, 0, 255}), 1);
  EXPECT_LE(ChannelDistance(Pixel(shot, 90, 125), {0, 0, 0, 255}), 1);
  EXPECT_LE(ChannelDistance(Pixel(shot, 30, 225), {0, 0, 0, 255}), 1);
}

TEST_F(UiRendererTest, PicturesKeepTheirOrientationAndTintInTheAtlasOrNot) {
  // "quads" is in the atlas; "loose" is not in the index and gets a texture of its own.
  ASSERT_TRUE(platform::render::WritePng(Quadrants(), content.Path() / "sprites" / "loose.png"));
  for (const char* sprite : {"quads", "loose"}) {
    SCOPED_TRACE(sprite);
    list.items.clear();
    Add(Quad({20, 20}, {220, 220}, Color32(255, 255, 255), sprite));
    Add(Quad({20, 300}, {120, 400}, Color32(255, 255, 255, 128), sprite));  // half transparent
    const Image shot = window->Capture();
    EXPECT_LE(ChannelDistance(Pixel(shot, 40, 200), {255, 0, 0, 255}), 1);      // top left
    EXPECT_LE(ChannelDistance(Pixel(shot, 200, 200), {0, 255, 0, 255}), 1);     // top right
    EXPECT_LE(ChannelDistance(Pixel(shot, 40, 40), {0, 0, 255, 255}), 1);       // bottom left
    EXPECT_LE(ChannelDistance(Pixel(shot, 200, 40), {255, 255, 255, 255}), 1);  // bottom right
    EXPECT_NEAR(Pixel(shot, 105, 315)[0], 128, 3);                              // white at half alpha over black
  }
  EXPECT_TRUE(window->Sprites().Find("quads").inAtlas);
  EXPECT_FALSE(window->Sprites().Find("loose").inAtlas);
}

TEST_F(UiRendererTest, SlicedSpritesKeepTheirCornersAtTheCanvasScale) {
  uiScale = 0.5f;  // the 16-pixel border becomes 8 screen pixels
  Add(Quad({20, 20}, {220, 120}, Color32(255, 255, 255), "frame"));
  Add(Quad({20, 200}, {30, 205}, Color32(255, 255, 255), "frame"));  // smaller than its borders
  const Image shot = window->Capture();
  EXPECT_EQ(ui->Stats().sliced, 2);
  const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255};
  EXPECT_LE(ChannelDistance(Pixel(shot, 24, 70), red), 1);    // in the left border
  EXPECT_LE(ChannelDistance(Pixel(shot, 36, 70), green), 1);  // past it (stretched, it would be red)
  EXPECT_LE(ChannelDistance(Pixel(shot, 120, 24), red), 1);   // the bottom border
  EXPECT_LE(ChannelDistance(Pixel(shot, 120, 36), green), 1);
  EXPECT_LE(ChannelDistance(Pixel(shot, 216, 116), red), 1);  // the top-right corner
  EXPECT_LE(ChannelDistance(Pixel(shot, 204, 104), green), 1);
  EXPECT_LE(ChannelDistance(Pixel(shot, 120, 70), green), 1);  // the middle
  // The small quad's borders shrink to fit it: all border.
  EXPECT_LE(ChannelDistance(Pixel(shot, 22, 202), red), 1);
  EXPECT_LE(ChannelDistance(Pixel(shot, 28, 203), red), 1);
}

TEST_F(UiRendererTest, AtlasSpritesPlainQuadsAndTextShareOneDrawCall) {
  Add(Quad({10, 10}, {60, 60}, Color32(255, 255, 255), "quads"));
  Add(Quad({70, 10}, {120, 60}, Color32(0, 255, 0)));
  DrawText text;
  DrawTextRun run;
  run.text = "123";
  run.position = {10, 200};
  run.pixelSize = 24.0f;
  run.color = Color32(255, 255, 255);
  text.runs.push_back(run);
  list.items.push_back(DrawItem{text, std::nullopt, 0});
  Add(Quad({130, 10}, {180, 60}, Color32(255, 255, 255), "frame"));
  window->Capture();
  EXPECT_EQ(ListDrawCalls(), 1);
}

TEST_F(UiRendererTest, AMissingSpriteShowsAPlaceholderAndIsReportedOnce) {
  platform::log::LogCapture capture;
  Add(Quad({20, 20}, {220, 220}, Color32(40, 40, 40), "no_such_sprite"));
  window->Capture();
  const Image shot = window->Capture();
  int reports = 0;
  for (const auto& e : capture.Entries()) reports += e.text.find("no_such_sprite") != std::string::npos ? 1 : 0;
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(ui->Stats().missing, 1);
  EXPECT_LE(ChannelDistance(Pixel(shot, 120, 120), {255, 0, 255, 255}), 30);  // the cross
  EXPECT_LE(ChannelDistance(Pixel(shot, 60, 160), {40, 40, 40, 255}), 1);     // the plain quad
}

TEST_F(UiRendererTest, TextRunsDrawInsideTheirGlyphBoxAndTurnWithTheAngle) {
  DrawText text;
  DrawTextRun run;
  run.text = "HHHH";
  run.position = {20, 300};  // top left of the glyph box
  run.pixelSize = 30.0f;
  run.color = Color32(255, 255, 255);
  run.width = window->GetFonts().Metrics()->Width(run.text, run.pixelSize, false);
  text.runs.push_back(run);
  list.items.push_back(DrawItem{text, std::nullopt, 0});

  const auto litIn = [](const Image& shot, int x0, int y0, int x1, int y1) {
    int lit = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) lit += Pixel(shot, x, y)[0] > 128 ? 1 : 0;
    return lit;
  };
  const int boxHeight = static_cast<int>(window->GetFonts().Metrics()->LineHeight(run.pixelSize));
  const int right = 20 + static_cast<int>(run.width);
  const Image shot = window->Capture();
  EXPECT_GT(litIn(shot, 20, 300 - boxHeight, right, 300), 200);
  EXPECT_EQ(litIn(shot, right + 2, 300 - boxHeight, right + 60, 300), 0);           // nothing past the advance
  EXPECT_EQ(litIn(shot, 20, 300 - boxHeight - 40, right, 300 - boxHeight - 2), 0);  // nor below the box

  list.items.front() = DrawItem{text, std::nullopt, 0};
  std::get<DrawText>(list.items.front().content).angle = 3.14159265f / 2;  // a quarter turn: upwards
  const Image turned = window->Capture();
  EXPECT_GT(litIn(turned, 20, 300, 20 + boxHeight, 300 + static_cast<int>(run.width)), 200);
  EXPECT_EQ(litIn(turned, 24, 300 - boxHeight, right, 298), 0);
}

}  // namespace
}  // namespace rendertest
