/*
 * Builds small scenes by hand, draws them through the real window and checks the picture pixel by
 * pixel, with the frame's statistics where counts matter. Each test adds its camera first, because
 * ScreenOf projects world points through it to find the pixels to read. Capture draws the current
 * state, and LastFrame is read only after it. Several tests capture, change one setting and
 * capture again, so that the difference can only come from that setting. Render settings and
 * shader globals belong to the fixture's world, which is new for each test, so keywords and skies
 * do not leak between them.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/render/SceneRenderer.h"

namespace rendertest {
namespace {

const Color kRed{1, 0, 0};
const Color kGreen{0, 1, 0};
const Color kBlue{0, 0, 1};
// The same colour AddCamera gives the camera, so a pixel that matches it shows that nothing was
// drawn there.
const Color kBackground{0.1f, 0.1f, 0.1f};

using SceneRendererTest = RenderTest;

TEST_F(SceneRendererTest, IdenticalDetailsShareOneDrawCallWithTheirOwnColours) {
  AddCamera({0, 0, -30});
  auto cube = CubeMesh();
  auto shared = MakeMaterial("Unlit", Color::White());
  std::vector<MeshRenderer*> details;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      // The grid is centred on the camera's axis: 30 steps of 0.6 run from -8.7 to 8.7. At scale
      // 0.4 the cubes leave gaps of 0.2, so no cube covers a neighbour's centre.
      MeshRenderer& r = AddMesh(cube, shared, {(x - 14.5f) * 0.6f, (y - 14.5f) * 0.6f, 0});
      r.GetTransform().SetLocalScale(glm::vec3(0.4f));
      // Every detail has its own material copy, as tinted details do.
      r.GetMaterial()->SetColor("_Color", (x + y) % 2 == 0 ? kRed : kGreen);
      details.push_back(&r);
    }
  }
  // Ten units behind the camera, which stands at z = -30 and looks along +Z. This is the one
  // culled object, and it must not count among the 900 instances.
  MeshRenderer& behind = AddMesh(cube, shared, {0, 0, -40});

  const Image shot = window->Capture();
  const auto& stats = window->LastFrame().scene;
  EXPECT_EQ(stats.batches, 1);
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_EQ(stats.instances, 900);
  EXPECT_EQ(stats.culled, 1);
  EXPECT_TRUE(details.front()->IsVisible());
  EXPECT_FALSE(behind.IsVisible());

  // Each instance keeps its own colour.
  for (int i : {0, 1, 31, 450, 899}) {
    // Details were added row by row, so i = y * 30 + x. Index 31 is x = 1, y = 1, an even sum and
    // so red; index 450 is x = 0, y = 15, odd and green.
    const glm::ivec2 p = ScreenOf(details[static_cast<std::size_t>(i)]->GetTransform().Position());
    const int x = i % 30, y = i / 30;
    EXPECT_LE(ChannelDistance(Pixel(shot, p.x, p.y), ToRgba((x + y) % 2 == 0 ? kRed : kGreen)), 2) << i;
  }
}

TEST_F(SceneRendererTest, BackFacesTakeColorBackElseTheyAreCulled) {
  AddCamera({0, 0, -3});
  const struct {
    const char* name;
    bool twoColours;
    float yaw;  // 0: the quad faces the camera
    Color expected;
  } cases[] = {
      {"front, one colour", false, 0, kRed},
      {"back, one colour: culled", false, 180, kBackground},
      {"front, two colours", true, 0, kRed},
      {"back, two colours", true, 180, kBlue},
  };
  auto quad = QuadMesh(2.0f);
  MeshRenderer* shown = nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case puts its quad at the origin, so the previous one is switched off. Left on, it
    // could show through where the new quad is expected to be culled.
    if (shown) shown->SetEnabled(false);
    auto material = MakeMaterial("Unlit", kRed);
    // Setting _ColorBack is what makes the back visible. The one-colour cases leave it unset and
    // expect the background from behind.
    if (c.twoColours) material->SetColor("_ColorBack", kBlue);
    shown = &AddMesh(quad, material, {0, 0, 0});
    shown->GetTransform().SetEulerAngles({0, c.yaw, 0});
    const Image shot = window->Capture();
    EXPECT_LE(ChannelDistance(Pixel(shot, kWidth / 2, kHeight / 2), ToRgba(c.expected)), 2);
  }
}

TEST_F(SceneRendererTest, TrianglesLeftBehindByShrunkVerticesAreDropped) {
  AddCamera({0, 0, -3});
  // A triangle on the left and one on the right whose last corner is the last vertex.
  auto mesh = std::make_shared<Mesh>("Two");
  mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {-0.2f, 0, 0}, {1, -1, 0}, {1, 1, 0}, {0.2f, 0, 0}});
  mesh->SetTriangles({0, 1, 2, 3, 4, 5});
  auto material = MakeMaterial("Unlit", kRed);
  material->SetColor("_ColorBack", kRed);  // two-sided: the winding does not matter here
  AddMesh(mesh, material, {0, 0, 0});
  // Both probes lie well inside their triangles: at y = 0 the left one spans x from -1 to -0.2 and
  // the right one from 0.2 to 1.
  const glm::ivec2 left = ScreenOf({-0.7f, 0, 0}), right = ScreenOf({0.6f, 0, 0});
  // Shows that the right triangle is drawn at first, so its absence later is due to the lost
  // vertex.
  EXPECT_LE(ChannelDistance(Pixel(window->Capture(), right.x, right.y), ToRgba(kRed)), 2);

  // The last vertex goes: the right triangle's index 5 points past the end. Read there, the GPU would
  // take whatever lies beyond (a zero vertex at the centre, on this driver) and draw a wrong triangle.
  mesh->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {-0.2f, 0, 0}, {1, -1, 0}, {1, 1, 0}});
  const Image shot = window->Capture();
  // Only the triangle with the bad index may go; the rest of the mesh still has to be drawn.
  EXPECT_LE(ChannelDistance(Pixel(shot, left.x, left.y), ToRgba(kRed)), 2);
  EXPECT_LE(ChannelDistance(Pixel(shot, right.x, right.y), ToRgba(kBackground)), 2);
}

TEST_F(SceneRendererTest, DirectionalLightShadesByNormalOverAmbient) {
  AddCamera({0, 0, -4});
  Light& sun = AddSun({0, 0, 0});  // travels along +Z: straight onto the faces that look at the camera
  sun.color = Color::White();
  world.GetRenderSettings().ambientLight = Color(0.2f, 0.2f, 0.2f);
  auto quad = QuadMesh(1.0f);
  auto lit = MakeMaterial("Lit", Color::White());
  AddMesh(quad, lit, {-0.8f, 0, 0});
  // Both quads share mesh and material, so any difference in brightness comes from the turned
  // normal alone.
  MeshRenderer& turned = AddMesh(quad, lit, {0.8f, 0, 0});
  turned.GetTransform().SetEulerAngles({0, 60, 0});  // lit at cos 60
  const Image shot = window->Capture();
  const Rgba facing = Pixel(shot, ScreenOf({-0.8f, 0, 0}).x, kHeight / 2);
  const Rgba angled = Pixel(shot, ScreenOf({0.8f, 0, 0}).x, kHeight / 2);
  EXPECT_GE(facing[0], 250);             // ambient 0.2 + light 1, clamped
  EXPECT_NEAR(angled[0], 0.7 * 255, 4);  // 0.2 + 0.5

  sun.SetEnabled(false);  // no light: ambient only
  const Image dark = window->Capture();
  // Without the sun the facing quad falls to the ambient share, 0.2 * 255 = 51.
  EXPECT_NEAR(Pixel(dark, ScreenOf({-0.8f, 0, 0}).x, kHeight / 2)[0], 0.2 * 255, 3);
}

TEST_F(SceneRendererTest, SkyGradientRunsFromBottomToTop) {
  AddCamera();
  auto sky = MakeMaterial("Skybox", Color::White());
  sky->SetColor("_TopColor", kBlue);
  sky->SetColor("_BottomColor", kRed);
  world.GetRenderSettings().skybox = sky;
  const Image shot = window->Capture();
  // Pixel counts y from the bottom, so kHeight - 1 is the top row and 0 the bottom one.
  EXPECT_LE(ChannelDistance(Pixel(shot, 10, kHeight - 1), ToRgba(kBlue)), 3);
  EXPECT_LE(ChannelDistance(Pixel(shot, 10, 0), ToRgba(kRed)), 3);
  const Rgba middle = Pixel(shot, 10, kHeight / 2);
  // Halfway up, red and blue are mixed equally, about 255 / 2 each.
  EXPECT_NEAR(middle[0], 128, 4);
  EXPECT_NEAR(middle[2], 128, 4);

  // The material is shared: changing it changes the sky.
  sky->SetColor("_BottomColor", kGreen);
  EXPECT_LE(ChannelDistance(Pixel(window->Capture(), 10, 0), ToRgba(kGreen)), 3);
}

TEST_F(SceneRendererTest, ScreenSpaceFogGrowsWithDepth) {
  AddCamera({0, 0, -10});
  auto white = MakeMaterial("Unlit", Color::White());
  auto cube = CubeMesh();
  // The centres are 3 and 30 units in front of the camera. One lies left of the middle and the
  // other right, so the near cube does not hide the far one.
  const glm::vec3 nearPoint{-0.5f, 0, -7}, farPoint{1.5f, 0, 20};
  AddMesh(cube, white, nearPoint);
  MeshRenderer& far = AddMesh(cube, white, farPoint);
  far.GetTransform().SetLocalScale(glm::vec3(6.0f));
  auto& globals = world.GetShaderGlobals();
  globals.SetColor("_FogTopColor", kRed);
  globals.SetColor("_FogBottomColor", kRed);
  globals.SetFloat("_FogStart", 0.0f);
  globals.SetFloat("_FogLength", 0.5f);  // of the 0.3..100 depth range

  const auto redness = [&](const Image& shot, glm::vec3 point) {
    const glm::ivec2 p = ScreenOf(point);
    const Rgba c = Pixel(shot, p.x, p.y);
    return 255 - c[1];  // white towards red loses green
  };
  // The fog colours and distances are already set, but without the keyword they must have no
  // effect.
  const Image clear = window->Capture();
  EXPECT_LE(redness(clear, farPoint), 2);

  globals.EnableKeyword("SCREENSPACE_FOG");
  const Image foggy = window->Capture();
  EXPECT_LT(redness(foggy, nearPoint), 20);
  EXPECT_GT(redness(foggy, farPoint), 100);
}

TEST_F(SceneRendererTest, ColourGradingUsesTheLookupTexture) {
  AddCamera();
  // A 4-colour lookup strip that inverts every channel.
  constexpr int n = 4;
  Image lut;
  // The strip is n square slices side by side, here 16 by 4 pixels. Red runs across a slice, green
  // up it, and blue picks the slice: x = 13 is red 1 in slice 3.
  lut.width = n * n;
  lut.height = n;
  for (int y = 0; y < n; ++y) {  // green grows upwards: the bottom row (the last stored) is green 0
    for (int x = 0; x < n * n; ++x) {
      const int r = x % n, g = n - 1 - y, b = x / n;
      // Levels 0, 1, 2 and 3 are stored inverted as 255, 170, 85 and 0.
      for (int v : {r, g, b}) lut.pixels.push_back(static_cast<std::uint8_t>(255 - v * 255 / (n - 1)));
      lut.pixels.push_back(255);
    }
  }
  // This test leaves contentRoot unset, so the window reads from the temporary folder. The picture
  // must be there before the first capture that needs the texture.
  std::filesystem::create_directories(content.Path() / "textures");
  ASSERT_TRUE(platform::render::WritePng(lut, content.Path() / "textures" / "invert.png"));
  auto& globals = world.GetShaderGlobals();
  globals.SetTexture("_ColorGrade_LUT", std::make_shared<Texture>("invert", n * n, n));
  globals.SetInt("_LutColors", n);
  globals.SetFloat("_LutIntensity", 1.0f);
  // Each channel sits exactly on one of the four levels (1/3 is level 1), so the expected result
  // needs no blending between entries: 1/3 becomes 2/3.
  AddMesh(QuadMesh(4.0f), MakeMaterial("Unlit", Color(1.0f, 0.0f, 1.0f / 3.0f)), {0, 0, 0});

  EXPECT_LE(ChannelDistance(Pixel(window->Capture(), kWidth / 2, kHeight / 2), ToRgba({1, 0, 1.0f / 3.0f})), 2);
  globals.EnableKeyword("LUT");
  EXPECT_LE(ChannelDistance(Pixel(window->Capture(), kWidth / 2, kHeight / 2), ToRgba({0, 1, 2.0f / 3.0f})), 4);
  globals.SetFloat("_LutIntensity", 0.5f);
  // At half intensity the original and its inverse average out to 0.5 in every channel, for
  // example (1/3 + 2/3) / 2.
  EXPECT_LE(ChannelDistance(Pixel(window->Capture(), kWidth / 2, kHeight / 2), ToRgba({0.5f, 0.5f, 0.5f})), 4);
}

TEST_F(SceneRendererTest, VignetteFramesTheScreenEdges) {
  Camera& cam = AddCamera();
  // The frame ring: an outer (UV 0) and an inner (UV 1) vertex at each screen corner.
  auto ring = std::make_shared<Mesh>("Vignette");
  // The two vertices of a corner share one position, so every triangle of the ring has no area as
  // stored. The frame only gets its width when the shader moves the vertices apart, told by their
  // UV which is which.
  ring->SetVertices({{-1, -1, 0}, {-1, -1, 0}, {-1, 1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {1, -1, 0}});
  std::vector<glm::vec4> uvs;
  // Even vertices get UV 0 (outer), odd ones UV 1 (inner), matching the pairs above.
  for (int i = 0; i < 8; ++i) uvs.push_back(glm::vec4(static_cast<float>(i % 2)));
  ring->SetUVs(0, uvs);
  ring->SetNormals(std::vector<glm::vec3>(8, glm::vec3(0, 0, 1)));
  ring->SetTriangles({0, 1, 2, 1, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6, 6, 7, 1, 6, 1, 0});
  auto material = std::make_shared<Material>(world.GetShaderGlobals().RegisterShader("Quellon/Vignette"));
  material->SetColor("_Tint", Color::Black());
  material->SetFloat("_Width", 0.2f);
  material->SetFloat("_Ratio", cam.Aspect());
  material->SetFloat("_Vertical", 1.0f);
  material->SetFloat("_Transparency", 1.0f);
  material->SetInt("_BlendSrc", 5);
  material->SetInt("_BlendDst", 10);
  auto sky = MakeMaterial("Skybox", Color::White());
  // A plain white sky makes the darkening readable straight from the red channel.
  sky->SetColor("_TopColor", Color::White());
  sky->SetColor("_BottomColor", Color::White());
  world.GetRenderSettings().skybox = sky;
  GameObject& frame = GameObject::Create("Vignette", &cam.GetTransform());
  // Just beyond the near plane, as a child of the camera, so the frame stays in view and is not
  // clipped.
  frame.GetTransform().SetLocalPosition({0, 0, cam.nearClipPlane + 0.1f});
  frame.AddComponent<MeshFilter>().SetSharedMesh(ring);
  frame.AddComponent<MeshRenderer>().SetSharedMaterial(material);

  const Image shot = window->Capture();
  EXPECT_LT(Pixel(shot, 0, kHeight / 2)[0], 40);                 // the outer edge: black
  EXPECT_LT(Pixel(shot, kWidth / 2, kHeight - 1)[0], 40);        // also at the top, in portrait
  EXPECT_GT(Pixel(shot, kWidth / 20, kHeight / 2)[0], 60);       // fading towards the inner edge
  EXPECT_GE(Pixel(shot, kWidth / 2, kHeight / 2)[0], 250);       // the middle is untouched
  // 30% of the screen's width is 81 pixels, outside the 0.2 set as _Width.
  EXPECT_GE(Pixel(shot, kWidth * 3 / 10, kHeight / 2)[0], 250);  // and so is past the width

  material->SetFloat("_Transparency", 0.0f);
  // Despite the name, 1 draws the frame in full and 0 leaves the white sky untouched, even at the
  // very edge.
  EXPECT_GE(Pixel(window->Capture(), 0, kHeight / 2)[0], 250);
}

TEST_F(SceneRendererTest, ParticlesAreCameraFacingSquaresOfTheirColour) {
  AddCamera({0, 0, -10});
  GameObject& go = GameObject::Create("Confetti");
  go.GetTransform().SetPosition({1, 1, 0});
  auto& system = go.AddComponent<ParticleSystem>();
  // Stopped, the system emits nothing by itself, so the one particle counted below is the one from
  // Emit.
  system.Stop();
  system.shapeRadius = 0.0f;
  system.shapeAngle = 0.0f;
  // With no radius, angle or speed, the particle appears at the object's position and stays there,
  // which makes its pixels predictable.
  system.startSpeedMin = system.startSpeedMax = 0.0f;
  system.startSizeMin = system.startSizeMax = 1.0f;
  system.startColorA = system.startColorB = Color(1, 1, 0);
  system.Emit(1);

  const Image shot = window->Capture();
  EXPECT_EQ(window->LastFrame().scene.particles, 1);
  const glm::ivec2 centre = ScreenOf({1, 1, 0});
  EXPECT_LE(ChannelDistance(Pixel(shot, centre.x, centre.y), {255, 255, 0, 255}), 2);
  // A particle of size 1 at x = 1 reaches to 1.5, so 1.8 is clear of it.
  const glm::ivec2 outside = ScreenOf({1.8f, 1, 0});
  EXPECT_LE(ChannelDistance(Pixel(shot, outside.x, outside.y), ToRgba(kBackground)), 2);

  system.Clear();
  // The picture is not needed, but LastFrame keeps the old count until another frame is drawn.
  window->Capture();
  EXPECT_EQ(window->LastFrame().scene.particles, 0);
}

}  // namespace
}  // namespace rendertest
