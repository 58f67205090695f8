/*
 * Draws scenes in a real desktop window and judges the result mainly by reading pixels back from
 * PNG screenshots. A fixture test fills the scene, runs frames so that layout and drawing settle,
 * asks for a picture and compares single pixels with known colours, while the counters of the last
 * frame tell which pass did the work. Pixel rows count upwards from the bottom, as the widgets'
 * screen rectangles do. The developer-tool test checks the log and a call counter instead, and the
 * last test stands outside the fixture because it needs opening a window to fail.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "RenderFixture.h"
#include "app/DemoScenes.h"
#include "platform/core/Log.h"
#include "platform/engine/Input.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/render/DesktopWindow.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace rendertest {
namespace {

namespace widgets = platform::widgets;

// Taken from the scene's own constants, so the expected pixels follow when the scene's colours
// change.
const Color kSkyTop = app::RenderTestScene::kSkyTop;
const Color kSkyBottom = app::RenderTestScene::kSkyBottom;
const Color kPanel = app::RenderTestScene::kPanel;
const Color kConfetti = app::RenderTestScene::kConfetti;

// The test scene, as the program's "render-test" demo scene builds it: a model of lit details in front
// of a sky with fog, confetti, and a UI with a panel, a coin sprite from the game's content and a text.
class DesktopWindowTest : public UiRenderTest {
 protected:
  // Has to run before ScreenOf or the two widget pointers are used, since it is what sets the
  // camera and the pointers.
  void BuildScene() {
    const app::RenderTestScene scene = app::BuildRenderTestScene();
    camera = scene.camera;
    panel = scene.panel;
    label = scene.label;
  }

  // Not owned: both point at widgets of the built scene and stay null in tests that don't call
  // BuildScene.
  widgets::RectTransform* panel = nullptr;
  widgets::RectTransform* label = nullptr;
  const glm::vec3 confettiAt = app::RenderTestScene::kConfettiAt;
};

TEST_F(DesktopWindowTest, TestSceneShowsMeshesSkyFogParticlesAndWidgets) {
  BuildScene();
  for (int i = 0; i < 3; ++i) runtime.RunFrame();
  const std::filesystem::path file = content.Path() / "shot.png";
  // The request is served by the next frame, so a RunFrame must come between it and loading the
  // file.
  window->RequestScreenshot(file);
  runtime.RunFrame();
  const auto shot = platform::render::LoadPng(file);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width, kWidth);
  ASSERT_EQ(shot->height, kHeight);

  // The model differs from the sky behind it (the sky colour at that height of the screen).
  const glm::ivec2 model = ScreenOf({0.25f, 0.25f, -0.23f});  // the front of a detail
  // The sky is a vertical blend: row 0 has the bottom colour, and a row at half of kHeight has the
  // even mix of both. Comparing with the colour of the same row keeps the gradient itself from
  // counting as a difference.
  const Color skyThere = Color::Lerp(kSkyBottom, kSkyTop, static_cast<float>(model.y) / kHeight);
  EXPECT_GT(ChannelDistance(Pixel(*shot, model.x, model.y), ToRgba(skyThere)), 60);
  // Beside the model the sky shows.
  EXPECT_LE(
      ChannelDistance(Pixel(*shot, 3, model.y), ToRgba(Color::Lerp(kSkyBottom, kSkyTop, float(model.y) / kHeight))), 3);

  // Confetti in front of the model.
  const glm::ivec2 confetti = ScreenOf(confettiAt);
  EXPECT_LE(ChannelDistance(Pixel(*shot, confetti.x, confetti.y), ToRgba(kConfetti)), 2);

  // The panel's colour where the panel stands (beside its coin), the coin drawn from content.
  const Rect panelRect = panel->ScreenRect();
  // Four pixels in from the corner stays clear of the panel's edge and of the coin in its middle.
  // The centre is then expected to differ from the panel's colour, which shows that the coin was
  // drawn.
  EXPECT_LE(ChannelDistance(Pixel(*shot, static_cast<int>(panelRect.x + 4), static_cast<int>(panelRect.y + 4)),
                            ToRgba(kPanel)),
            1);
  EXPECT_EQ(window->LastFrame().ui.missing, 0);
  EXPECT_GT(
      ChannelDistance(Pixel(*shot, static_cast<int>(panelRect.Center().x), static_cast<int>(panelRect.Center().y)),
                      ToRgba(kPanel)),
      20);

  // Text pixels where the text stands: bright glyph pixels over the sky, inside the label.
  const Rect textRect = label->ScreenRect();
  // Near-white pixels are counted inside the label and, as a control, in the rows above it. The
  // zero above shows that the sky there does not reach the threshold by itself, so a bright pixel
  // is a sign of text.
  int bright = 0, brightAbove = 0;
  for (int y = static_cast<int>(textRect.y); y < static_cast<int>(textRect.YMax()); ++y)
    for (int x = static_cast<int>(textRect.x); x < static_cast<int>(textRect.XMax()); ++x) {
      const Rgba c = Pixel(*shot, x, y);
      bright += (c[0] > 250 && c[1] > 250 && c[2] > 250) ? 1 : 0;
    }
  for (int y = static_cast<int>(textRect.YMax()) + 1; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) brightAbove += Pixel(*shot, x, y)[0] > 250 ? 1 : 0;
  EXPECT_GT(bright, 150);
  EXPECT_EQ(brightAbove, 0);

  // The frame stays within a few draw calls.
  EXPECT_LE(window->LastFrame().scene.batches, 1);
  // Covers the whole frame, whereas the batch limit above covers the 3D scene alone.
  EXPECT_LT(window->LastFrame().DrawCalls(), 12);
}

TEST_F(DesktopWindowTest, ParticlesUnderACanvasAreDrawnOverTheirPanel) {
  AddCamera().backgroundColor = Color(0, 0, 0);
  widgets::RectTransform& canvas = widgets::CreateUiObject("Canvas", nullptr);
  canvas.GetGameObject().AddComponent<widgets::Canvas>();
  canvas.GetGameObject().AddComponent<widgets::CanvasScaler>();
  widgets::RectTransform& panelRect = widgets::CreateUiObject("Panel", &canvas);
  panelRect.SetSizeDelta({800, 800});
  panelRect.GetGameObject().AddComponent<widgets::Image>().SetColor(kPanel);
  widgets::RectTransform& sparks = widgets::CreateUiObject("Confetti", &panelRect);
  auto& particles = sparks.GetGameObject().AddComponent<ParticleSystem>();
  // Stopped first so that the single Emit below is the source of the particle. With no radius,
  // angle or speed it stays at the panel's centre, where the pixel is read.
  particles.Stop();
  particles.shapeRadius = particles.shapeAngle = 0.0f;
  particles.startSpeedMin = particles.startSpeedMax = 0.0f;
  // Smaller than the 800-unit panel, so the panel's corner stays uncovered for the second colour
  // check.
  particles.startSizeMin = particles.startSizeMax = 120.0f;  // canvas units
  particles.startColorA = particles.startColorB = kConfetti;
  particles.Emit(1);
  for (int i = 0; i < 2; ++i) runtime.RunFrame();
  const std::filesystem::path file = content.Path() / "ui-particles.png";
  window->RequestScreenshot(file);
  runtime.RunFrame();
  const auto shot = platform::render::LoadPng(file);
  ASSERT_TRUE(shot);

  const Rect panel = panelRect.ScreenRect();
  const glm::vec2 centre = panel.Center();
  EXPECT_LE(ChannelDistance(Pixel(*shot, static_cast<int>(centre.x), static_cast<int>(centre.y)), ToRgba(kConfetti)), 2)
      << "the particle over the panel";
  EXPECT_LE(ChannelDistance(Pixel(*shot, static_cast<int>(panel.x + 4), static_cast<int>(panel.y + 4)), ToRgba(kPanel)),
            1)
      << "the panel around it";
  EXPECT_EQ(window->LastFrame().scene.particles, 0) << "not drawn in the 3D pass";
}

TEST_F(DesktopWindowTest, ScreenshotIsThePictureOfTheBackBuffer) {
  AddCamera().backgroundColor = Color(0.2f, 0.6f, 0.4f);
  EXPECT_EQ(world.GetInput().ScreenWidth(), kWidth);
  EXPECT_EQ(world.GetInput().ScreenHeight(), kHeight);
  const std::filesystem::path file = content.Path() / "screens" / "shot.png";
  // Unlike RequestScreenshot, this needs no RunFrame from the test: the file can be loaded as soon
  // as the call returns. The "screens" folder is not made by the test, so the call has to create
  // it.
  ASSERT_TRUE(window->TakeScreenshot(file));
  const auto shot = platform::render::LoadPng(file);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, kWidth);
  EXPECT_EQ(shot->height, kHeight);
  EXPECT_LE(ChannelDistance(shot->At(0, 0), ToRgba({0.2f, 0.6f, 0.4f})), 1);
  // The alpha at the opposite corner must be opaque, so that the picture doesn't look see-through
  // in a viewer.
  EXPECT_EQ(shot->At(kWidth - 1, kHeight - 1)[3], 255);

  platform::log::LogCapture capture;
  // Folders cannot be created under /proc, so this exercises the failure path: a false result and
  // an error in the log, not an exception.
  EXPECT_FALSE(window->TakeScreenshot("/proc/no-such-folder/shot.png"));
  EXPECT_TRUE(capture.Contains("screenshot", platform::log::Level::Error));
}

TEST_F(DesktopWindowTest, AFailingDeveloperToolIsLoggedAndTheFrameGoesOn) {
  AddCamera().backgroundColor = Color(1, 0, 0);
  int drawn = 0;
  // Registered before the working tool, so the count of 1 after the first frame shows that the
  // exception ended this tool's turn and not the tools after it.
  const auto failing = window->AddDevTool("broken tool", [] { throw std::runtime_error("tool failed"); });
  window->AddDevTool("panel", [&] {
    ImGui::Begin("Debug");
    ImGui::TextUnformatted("debug");
    ImGui::End();
    ++drawn;
  });
  platform::log::LogCapture capture;
  runtime.RunFrame();
  EXPECT_TRUE(capture.Contains("broken tool", platform::log::Level::Error));
  EXPECT_EQ(drawn, 1);
  // Removal goes by the value AddDevTool returned. The next frame then logs nothing about the
  // broken tool, and the other one is drawn a second time.
  window->RemoveDevTool(failing);
  capture.Clear();
  runtime.RunFrame();
  EXPECT_FALSE(capture.Contains("broken tool"));
  EXPECT_EQ(drawn, 2);
}

TEST(DesktopWindow, WithoutADisplayOpeningFailsWithAHintToRunHeadless) {
  // An unreachable display, and no display at all (where SDL would otherwise fall back to an
  // off-screen driver and open a window nobody sees).
  struct Case {
    const char* display;  // nullptr: unset
    const char* driver;
  };
  const Case cases[] = {{":9999", "x11"}, {nullptr, nullptr}};
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  for (const Case& c : cases) {
    // The environment belongs to the whole process, so the old values are kept for later tests.
    // They are copied into strings because the pointer from getenv may not survive unsetenv;
    // nullopt marks a variable that was unset, as opposed to one set to an empty value.
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
      const char* value = std::getenv(name);
      saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
    if (c.display) setenv("DISPLAY", c.display, 1);
    if (c.driver) setenv("SDL_VIDEODRIVER", c.driver, 1);
    std::string error;
    auto window = DesktopWindow::Open({}, &error);
    // Restored before the expectations, so the environment is back in place whatever they report.
    for (std::size_t k = 0; k < saved.size(); ++k) {
      if (saved[k])
        setenv(names[k], saved[k]->c_str(), 1);
      else
        unsetenv(names[k]);
    }
    EXPECT_EQ(window, nullptr) << (c.display ? c.display : "no display");
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace rendertest
