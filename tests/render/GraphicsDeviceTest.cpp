/*
 * Checks drawing into render textures on a real GL context: blits with a material, a blit onto its
 * own source, and a texture shown on a mesh. Textures are filled by clearing them, changed through
 * the world's graphics interface, and read back from their framebuffer or from a capture of the
 * window.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/Log.h"
#include "platform/engine/RenderTexture.h"
#include "platform/render/GraphicsDevice.h"

namespace rendertest {
namespace {

class GraphicsDeviceTest : public RenderTest {
 protected:
  // Clear works on the active target, so the texture is made active first and reset afterwards to
  // keep later drawing out of it.
  std::shared_ptr<RenderTexture> Filled(int size, const Color& color) {
    auto rt = std::make_shared<RenderTexture>(size, size);
    world.GetGraphics().SetActiveRenderTexture(rt);
    world.GetGraphics().Clear(false, true, color);
    world.GetGraphics().SetActiveRenderTexture(nullptr);
    return rt;
  }
  Image Read(const RenderTexture& rt) {
    const auto& target = window->Textures().Target(rt);
    return platform::render::ReadFramebuffer(target.framebuffer, target.width, target.height);
  }
  // The pixel at texture coordinates (u, v), v up.
  static Rgba At(const Image& image, float u, float v) {
    // Truncates to a whole pixel: 0.9 of 64 is 57.6, so column 57. Coordinates must stay below 1,
    // as 1 gives the column just past the edge.
    return Pixel(image, static_cast<int>(u * image.width), static_cast<int>(v * image.height));
  }
};

TEST_F(GraphicsDeviceTest, StampsAccumulateOnTheTargetTheyAlsoRead) {
  auto target = Filled(64, Color(1, 0, 0));
  auto stamp = Filled(8, Color(0, 1, 0));
  auto blit = std::make_shared<Material>(world.GetShaderGlobals().RegisterShader("BlitTexture"));
  blit->SetTexture("_BlendTex", target);  // reads the target itself: the device must ping-pong
  blit->SetTexture("_RenderTex", stamp);
  blit->SetColor("_Color", Color::White());
  // The first two numbers shift the stamp from the centre and the last two are its size, in parts
  // of the target. This one covers 0.25 to 0.75; the next, centred at 0.5 + 0.375 = 0.875, covers
  // 0.75 to 1.
  blit->SetVector("_Texture_ST", {0.0f, 0.0f, 0.5f, 0.5f});  // centred, half the size
  world.GetGraphics().Blit(stamp.get(), target.get(), blit.get());

  blit->SetColor("_Color", Color(0, 0, 1, 0.5f));                  // half-transparent blue
  blit->SetVector("_Texture_ST", {0.375f, 0.375f, 0.25f, 0.25f});  // in the top-right corner
  world.GetGraphics().Blit(stamp.get(), target.get(), blit.get());

  const Image result = Read(*target);
  EXPECT_LE(ChannelDistance(At(result, 0.5f, 0.5f), {0, 255, 0, 255}), 1);    // first stamp
  EXPECT_LE(ChannelDistance(At(result, 0.05f, 0.05f), {255, 0, 0, 255}), 1);  // the background
  // Green times blue is black, and half of it over red leaves 255 * 0.5, about 128, in the red
  // channel.
  const Rgba blended = At(result, 0.9f, 0.9f);                                // green x blue over red
  EXPECT_NEAR(blended[0], 128, 2);
  EXPECT_NEAR(blended[1], 0, 2);
  EXPECT_NEAR(blended[2], 0, 2);
  EXPECT_EQ(window->Device().BlitCount(), 2);
}

TEST_F(GraphicsDeviceTest, CopyTintsTheSourceAndRefusesToReadItsOwnTarget) {
  auto source = Filled(16, Color::White());
  auto target = Filled(16, Color::Black());
  auto tint = std::make_shared<Material>(world.GetShaderGlobals().RegisterShader("Blit"));
  tint->SetColor("_Color", Color(0, 0, 1));
  world.GetGraphics().Blit(source.get(), target.get(), tint.get());
  EXPECT_LE(ChannelDistance(At(Read(*target), 0.5f, 0.5f), {0, 0, 255, 255}), 1);

  platform::log::LogCapture capture;
  world.GetGraphics().Blit(target.get(), target.get(), nullptr);
  EXPECT_TRUE(capture.Contains("own target", platform::log::Level::Error));
  // The refused blit must leave the blue of the first one untouched.
  EXPECT_LE(ChannelDistance(At(Read(*target), 0.5f, 0.5f), {0, 0, 255, 255}), 1);
}

TEST_F(GraphicsDeviceTest, ARenderTextureIsDrawnOnAMeshUntilReleased) {
  AddCamera({0, 0, -3});
  auto rt = Filled(32, Color(0, 1, 0));
  auto material = MakeMaterial("Unlit", Color::White());
  material->SetTexture("_MainTex", rt);
  AddMesh(QuadMesh(2.0f), material, {0, 0, 0});
  EXPECT_LE(ChannelDistance(Pixel(window->Capture(), kWidth / 2, kHeight / 2), {0, 255, 0, 255}), 1);

  // The material still refers to the texture, so drawing must cope with a released one: the centre
  // turns black instead of keeping the old green.
  rt->Release();  // the pixels are gone
  EXPECT_LE(ChannelDistance(Pixel(window->Capture(), kWidth / 2, kHeight / 2), {0, 0, 0, 255}), 1);
}

}  // namespace
}  // namespace rendertest
