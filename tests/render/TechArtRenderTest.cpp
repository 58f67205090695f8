// The tech-art demo scenes and the renderer's tech-art programs, drawn under a display: batching keeps
// the picture with fewer draw calls, the gas-fire and vertex-animation programs place what their UV
// channels say, the custom highlight follows "_SpecDir", the light settings, vignette, stamps, UI
// gradient and eyes show. With MORVELL_SHOTS set to a folder, each scene's picture is written
// there as <scene>.png for a look.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "RenderFixture.h"
#include "platform/core/Clock.h"
#include "platform/engine/Transform.h"
#include "platform/render/Image.h"
#include "platform/widgets/RectTransform.h"
#include "techart/batching/AreaBatcher.h"
#include "techart/bezier/BezierData.h"
#include "techart/demo/DemoBehaviours.h"
#include "techart/demo/DemoMeshes.h"
#include "techart/demo/TechArtDemoScenes.h"
#include "techart/eyes/EyesHandler.h"
#include "techart/generators/GasFireGenerator.h"
#include "techart/rendering/UIGradient.h"
#include "techart/shaders/LightSettings.h"
#include "techart/shaders/VertexAnimationShifter.h"
#include "techart/shaders/VignetteRenderer.h"

namespace rendertest {
namespace {

namespace techart = game::techart;

// Pixels of `shot` near `colour` (every channel within `tolerance`), and where they are on average.
struct Found {
  int count = 0;
  // Counted from the bottom left, like the positions ScreenOf gives. It stays (0, 0) when nothing
  // matched, so it means something only once the count is known to be above zero.
  glm::vec2 centre{0.0f};
};
Found FindColour(const Image& shot, const Rgba& colour, int tolerance, int x0 = 0, int y0 = 0, int x1 = -1,
                 int y1 = -1) {
  // A negative end stands for the picture's full width or height. The ranges are half open: x1 and
  // y1 themselves are not scanned.
  if (x1 < 0) x1 = shot.width;
  if (y1 < 0) y1 = shot.height;
  Found f;
  glm::vec2 sum(0.0f);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Rows are stored from the top while y counts from the bottom, so in a picture 100 pixels
      // high y = 0 reads row 99.
      const auto p = shot.At(x, shot.height - 1 - y);
      if (ChannelDistance({p[0], p[1], p[2], 255}, colour) > tolerance) continue;
      ++f.count;
      sum += glm::vec2(x, y);
    }
  if (f.count > 0) f.centre = sum / static_cast<float>(f.count);
  return f;
}

// Runs from 0 to 765 (three channels of 255) and leaves alpha out; the brightness limits in the
// tests are on this scale.
int Brightness(const Rgba& c) { return c[0] + c[1] + c[2]; }

// Serves two kinds of test: those that call LoadDemo and work on a whole scene through its main
// camera, and those that call AddCamera and build a few objects to look at one program alone.
class TechArtRenderTest : public UiRenderTest {
 protected:
  // Loads the demo scene and runs a few frames (its start-up actions run in the first of them).
  void LoadDemo(const std::string& name, int frames = 3) {
    for (const auto& scene : techart::demo::DemoScenes())
      if (scene.name == name) world.Scenes().Register(scene.name, scene.builder);
    ASSERT_TRUE(world.Scenes().IsRegistered(name)) << name;
    world.Scenes().LoadSceneAsync(name, LoadSceneMode::Additive);
    for (int i = 0; i < frames; ++i) runtime.RunFrame();
    // Looked up after the frames, because the scene is loaded asynchronously and its camera has to
    // exist by then.
    camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
  }
  Image Shot(const std::string& name) {
    Image shot = window->Capture();
    KeepShot(shot, name + ".png");
    return shot;
  }
  template <class T>
  T& Find() {
    // Throws instead of using a gtest ASSERT, which needs a function returning void; this one
    // returns a reference and has nothing to return on failure.
    T* found = FindObjectOfType<T>();
    if (!found) throw std::logic_error("not in the scene");
    return *found;
  }
  // Pixels that differ by more than `tolerance` in some channel.
  static int Differing(const Image& a, const Image& b, int tolerance) {
    // Both pictures must have the same size, since the loops take their range from the first.
    // Alpha is set to 255 on both sides and so never counts as a difference.
    int n = 0;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        const auto p = a.At(x, y), q = b.At(x, y);
        if (ChannelDistance({p[0], p[1], p[2], 255}, {q[0], q[1], q[2], 255}) > tolerance) ++n;
      }
    return n;
  }
};

// ---- the demo scenes

TEST_F(TechArtRenderTest, BatchedCastleLooksAsUnbatchedWithFewerDrawCalls) {
  LoadDemo("techart-batching");
  auto& area = Find<techart::batching::AreaBatcher>();
  ASSERT_TRUE(area.Batched());
  // Instancing is off for the first two counts, so that batching is compared with drawing the
  // parts one by one. It is switched on again for the third count.
  window->SetInstancing(false);
  const Image batched = Shot("techart-batching");
  // The statistics describe the last frame drawn, so they are read straight after the capture they
  // belong to.
  const int batchedCalls = window->LastFrame().scene.drawCalls;

  // Undoes the batching, so the next two captures draw the same castle from its separate parts.
  area.Dispose();
  const Image unbatched = window->Capture();
  const int unbatchedCalls = window->LastFrame().scene.drawCalls;
  window->SetInstancing(true);
  window->Capture();
  const int instancedCalls = window->LastFrame().scene.drawCalls;

  // Up to one pixel in a hundred may differ by more than 24 in some channel.
  EXPECT_LT(Differing(batched, unbatched, 24), batched.width * batched.height / 100)
      << "batching keeps the picture (within a small tolerance)";
  EXPECT_LT(batchedCalls * 10, unbatchedCalls) << "batched " << batchedCalls << ", unbatched " << unbatchedCalls;
  EXPECT_LT(batchedCalls, instancedCalls) << "fewer even than instanced drawing of the details";
  // The model covers the middle of the picture.
  const Rgba sky = Pixel(batched, 4, kHeight / 2);
  EXPECT_GT(ChannelDistance(Pixel(batched, kWidth / 2, kHeight / 2), sky), 30);
}

TEST_F(TechArtRenderTest, GeometrySceneShowsTheHullTheStarThePointsAndBothDepthTests) {
  LoadDemo("techart-geometry");
  const Image shot = Shot("techart-geometry");
  const glm::ivec2 star = ScreenOf({-1.55f, 2.7f, 0.0f});
  EXPECT_LE(ChannelDistance(Pixel(shot, star.x, star.y), ToRgba(Color(0.25f, 0.55f, 0.95f))), 12) << "the star";
  const glm::ivec2 hull = ScreenOf({1.55f, 2.7f, 0.0f});
  const Rgba hullPixel = Pixel(shot, hull.x, hull.y);
  // The hull is shaded, so red is only required to lead blue by more than 40; an exact colour is
  // not expected.
  EXPECT_GT(hullPixel[0], hullPixel[2] + 40) << "the orange hull";
  EXPECT_GT(FindColour(shot, {51, 56, 64, 255}, 20, 0, kHeight / 3, kWidth, kHeight * 2 / 3).count, 80)
      << "the sphere's points";
  EXPECT_GT(FindColour(shot, {255, 0, 0, 255}, 40).count, 40) << "the block through its knife: red";
  EXPECT_GT(FindColour(shot, {0, 255, 0, 255}, 40).count, 40) << "the block beside its knife: green";
  // Red must lie in the left half on average, which ties the colour to the right block and not
  // just to the scene.
  EXPECT_LT(FindColour(shot, {255, 0, 0, 255}, 40).centre.x, kWidth / 2.0f);
}

TEST_F(TechArtRenderTest, GeneratorsSceneShowsTheRingOfFlamesOnThePlane) {
  LoadDemo("techart-generators");
  const Image shot = Shot("techart-generators");
  const auto& fire = Find<techart::generators::GasFireGenerator>();
  // The point on the ring nearest the viewer: one radius from the centre towards negative z, and
  // 0.4 up so that it falls inside the flame and not at its foot.
  const glm::ivec2 flame = ScreenOf(fire.GetTransform().Position() + glm::vec3(0.0f, 0.4f, -fire.radius));
  EXPECT_GT(Brightness(Pixel(shot, flame.x, flame.y)), 500) << "a glowing flame in front of the ring";
  const glm::ivec2 ground = ScreenOf({0.0f, 0.0f, -2.3f});
  const Rgba plane = Pixel(shot, ground.x, ground.y);
  EXPECT_GT(plane[1], plane[2]) << "the green-grey plane";
  EXPECT_GT(FindColour(shot, {41, 51, 56, 255}, 14, 0, 0, kWidth, ground.y + 40).count, 200) << "its edges";
}

TEST_F(TechArtRenderTest, BezierSceneMovesTheCubeAlongThePath) {
  LoadDemo("techart-bezier");
  auto& follower = Find<techart::demo::PathFollower>();
  const Rgba red = ToRgba(Color(0.95f, 0.35f, 0.3f));
  follower.Place(0.25f);
  const Image first = Shot("techart-bezier");
  // Projected from the target's position after Place(), so the test follows the path wherever it
  // runs and holds no pixel positions of its own.
  const glm::ivec2 at = ScreenOf(follower.target->Position());
  const Found a = FindColour(first, red, 60);
  // Fatal, because without matching pixels the centre would be (0, 0) and the comparisons below
  // would mean nothing.
  ASSERT_GT(a.count, 50);
  EXPECT_NEAR(a.centre.x, at.x, 20.0f);
  EXPECT_NEAR(a.centre.y, at.y, 20.0f);
  follower.Place(1.6f);
  const Found b = FindColour(window->Capture(), red, 60);
  ASSERT_GT(b.count, 50);
  EXPECT_GT(glm::distance(a.centre, b.centre), 40.0f) << "moved along the path";
  const glm::ivec2 later = ScreenOf(follower.target->Position());
  EXPECT_NEAR(b.centre.x, later.x, 20.0f);
  EXPECT_NEAR(b.centre.y, later.y, 20.0f);
  EXPECT_GT(FindColour(first, {255, 217, 51, 255}, 30).count, 100) << "the path drawn as a line";
}

TEST_F(TechArtRenderTest, TextureSceneShowsStampsWhereTheyWereRenderedAndTheGradientsEnds) {
  LoadDemo("techart-texture");
  const Image shot = Shot("techart-texture");
  struct Probe {
    glm::vec2 pos;  // world x, z: the stamp's place on the rectangle
    Color colour;
  };
  // The first three stamps of the scene: a star, a ring (its rim, right of its centre) and a drop.
  for (const Probe& p :
       {Probe{{-1.6f, 1.5f}, Color(0.95f, 0.7f, 0.1f)}, Probe{{1.5f + 0.58f, 1.4f}, Color(0.2f, 0.55f, 0.95f)},
        Probe{{0.0f, -0.2f}, Color(0.9f, 0.25f, 0.35f)}}) {
    // The probe holds a place on the ground plane, so its second number goes into z and the height
    // is 0.
    const glm::ivec2 s = ScreenOf({p.pos.x, 0.0f, p.pos.y});
    const Rgba pixel = Pixel(shot, s.x, s.y);
    // Only the order of red and blue is compared. The star (0.95, 0.7, 0.1) must stay redder than
    // blue and the ring (0.2, 0.55, 0.95) bluer than red, however the light changes their
    // brightness.
    const Rgba expected = ToRgba(p.colour);
    // Lit, so darker or lighter, but of the stamp's hue: the channels rank as in its colour.
    EXPECT_EQ(pixel[0] > pixel[2], expected[0] > expected[2]) << p.pos.x << ", " << p.pos.y;
    // The point (0, 0, 2.6) serves as the sample of bare ground. A stamp must differ from it by
    // more than 40, while the ring's hole below must stay within 30 of it.
    EXPECT_GT(ChannelDistance(pixel, Pixel(shot, ScreenOf({0.0f, 0.0f, 2.6f}).x, ScreenOf({0.0f, 0.0f, 2.6f}).y)), 40)
        << "a stamp differs from the bare ground";
  }
  const glm::ivec2 ring = ScreenOf({1.5f, 0.0f, 1.4f});
  const Rgba hole = Pixel(shot, ring.x, ring.y);
  EXPECT_LT(ChannelDistance(hole, Pixel(shot, ScreenOf({0.0f, 0.0f, 2.6f}).x, ScreenOf({0.0f, 0.0f, 2.6f}).y)), 30)
      << "the ring's hole shows the ground";

  ASSERT_TRUE(FindObjectOfType<techart::rendering::UIGradient>());
  // Only the bottom quarter of the picture is searched, which keeps similar colours higher up in
  // the scene out of the average.
  const Found orange = FindColour(shot, ToRgba(Color(1.0f, 0.6f, 0.15f)), 16, 0, 0, kWidth, kHeight / 4);
  const Found purple = FindColour(shot, ToRgba(Color(0.55f, 0.25f, 0.85f)), 16, 0, 0, kWidth, kHeight / 4);
  ASSERT_GT(orange.count, 20);
  ASSERT_GT(purple.count, 20);
  // The small tolerance keeps the blended colours out, so each centre marks one end of the
  // gradient: orange in the left eighth of the screen, purple in the right eighth.
  EXPECT_LT(orange.centre.x, kWidth / 8.0f) << "the gradient starts orange on the left";
  EXPECT_GT(purple.centre.x, kWidth * 7 / 8.0f) << "and ends purple on the right";
}

TEST_F(TechArtRenderTest, ShaderSceneFogsTheDistanceGradesTheColoursAndFramesTheScreen) {
  LoadDemo("techart-shaders");
  auto& light = Find<techart::shaders::LightSettings>();
  auto& vignette = Find<techart::shaders::VignetteRenderer>();
  // The effects are then taken away one at a time: fog, lookup texture, vignette. Each new picture
  // is compared with the one before it, so a difference belongs to a single effect; changing the
  // order changes what each comparison measures.
  const Image shot = Shot("techart-shaders");
  auto at = [&](const Image& image, const std::string& object) {
    const glm::ivec2 s = ScreenOf(FindGameObject(object)->GetTransform().Position());
    return Pixel(image, s.x, s.y);
  };

  light.screenSpaceFog = false;
  light.Apply();
  const Image clear = window->Capture();
  // Removing the fog must change Sphere4 by over 20 more than Sphere0, so a fog of even strength
  // would not pass.
  EXPECT_GT(ChannelDistance(at(shot, "Sphere4"), at(clear, "Sphere4")),
            ChannelDistance(at(shot, "Sphere0"), at(clear, "Sphere0")) + 20)
      << "the fog grows with the depth";

  // Kept in a local so that the texture can be put back into the component at the end.
  const auto lut = light.lut;
  light.lut = nullptr;
  light.Apply();
  const Image plain = window->Capture();
  EXPECT_GT(Differing(clear, plain, 8), kWidth * kHeight / 4) << "the lookup texture shifts the colours";

  // Zero transparency takes the frame away, which makes this picture the reference for the edge,
  // corner and middle checks.
  vignette.SetTransparency(0.0f);
  const Image open = window->Capture();
  EXPECT_LT(Brightness(Pixel(plain, 2, kHeight / 2)) + 60, Brightness(Pixel(open, 2, kHeight / 2)))
      << "the frame darkens the edges";
  EXPECT_LT(Brightness(Pixel(plain, 2, 2)) + 60, Brightness(Pixel(open, 2, 2)));
  EXPECT_LE(ChannelDistance(Pixel(plain, kWidth / 2, kHeight / 2), Pixel(open, kWidth / 2, kHeight / 2)), 2)
      << "and leaves the middle";
  light.lut = lut;
}

TEST_F(TechArtRenderTest, EyesTurnTheirPupilsTowardsTheTarget) {
  LoadDemo("techart-eyes", 3);
  // The two times add up to 0.8 s, so 1.2 s leaves a margin even if one follows the other.
  runtime.RunFor(1.2);  // the weight fades in (0.5 s) and the gaze moves (0.3 s)
  const Image shot = Shot("techart-eyes");
  GameObject* head = FindGameObject("Head");
  ASSERT_NE(head, nullptr);
  const glm::ivec2 ball = ScreenOf(FindGameObject("Target")->GetTransform().Position());
  for (const char* eyeName : {"EyeLeft", "EyeRight"}) {
    Transform* eye = head->GetTransform().Find(eyeName);
    ASSERT_NE(eye, nullptr);
    const glm::vec2 centre = ScreenOf(eye->Position());
    const glm::vec2 pupil = ScreenOf(eye->Find("Pupil")->Position());
    // Both directions start at the eye's centre on the screen. Their dot product is the cosine of
    // the angle between them, so 0.8 allows about 37 degrees.
    const glm::vec2 look = glm::normalize(pupil - centre), towards = glm::normalize(glm::vec2(ball) - centre);
    EXPECT_GT(glm::dot(look, towards), 0.8f) << eyeName;
    EXPECT_LT(Brightness(Pixel(shot, static_cast<int>(pupil.x), static_cast<int>(pupil.y))), 200)
        << eyeName << ": the dark pupil is drawn there";
  }
}

// ---- the programs, each on its own

TEST_F(TechArtRenderTest, GasFireQuadsStandWhereUv1PutsThemOnTheRing) {
  AddCamera({0, 0.5f, -10});
  // Black, so that the brightness limits below measure the flames alone.
  camera->backgroundColor = Color::Black();
  GameObject& go = GameObject::Create("Fire");
  auto& filter = go.AddComponent<MeshFilter>();
  auto material = MakeMaterial("TechArt/GasFire", Color(1.0f, 0.5f, 0.1f));
  auto& renderer = go.AddComponent<MeshRenderer>();
  renderer.SetSharedMaterial(material);
  auto& ring = go.AddComponent<techart::generators::GasFireGenerator>();
  ring.meshFilter = &filter;
  // Four segments put the flames a quarter turn apart, which gives x = -2.5, 0 (twice, front and
  // back) and 2.5 at this radius.
  ring.segments = 4;
  ring.radius = 2.5f;
  ring.size = {1.0f, 2.0f};
  ring.UpdateMesh();
  const auto& positions = filter.SharedMesh()->Vertices();
  // Every quad repeats the corners of the first: vertex 6 must equal vertex 2. The positions alone
  // would pile all flames on one spot, so the spread seen in the picture has to come from UV1.
  for (std::size_t i = 4; i < positions.size(); ++i) ASSERT_EQ(positions[i], positions[i % 4]) << "UV1 alone differs";

  const Image shot = window->Capture();
  // Flames at the ring's left, middle (front and back) and right; dark between them.
  for (const float x : {-2.5f, 0.0f, 2.5f}) {
    const glm::ivec2 s = ScreenOf({x, 0.6f, 0.0f});
    EXPECT_GT(Brightness(Pixel(shot, s.x, s.y)), 250) << "a flame at x = " << x;
  }
  // Midway between neighbours: flames one unit across would end at x = 0.5 and begin again at 2.0,
  // so 1.25 lies in the gap.
  for (const float x : {-1.25f, 1.25f}) {
    const glm::ivec2 s = ScreenOf({x, 0.6f, 0.0f});
    EXPECT_LT(Brightness(Pixel(shot, s.x, s.y)), 30) << "nothing at x = " << x;
  }
  // The front flame is nearer the camera than the others and lands elsewhere on the screen, so it
  // is projected with its own z.
  const glm::ivec2 origin = ScreenOf({0.0f, 0.6f, -2.5f});
  EXPECT_GT(Brightness(Pixel(shot, origin.x, origin.y)), 250);
}

TEST_F(TechArtRenderTest, VertexAnimatedObjectsOfOneMeshSwingOutOfPhaseByUv3) {
  AddCamera({0, 0, -10});
  AddSun();
  auto mesh = CubeMesh();
  // All vertices start with the same UV3, with 0 in z. Any difference between the two cubes must
  // then come from their shifters, as they share this mesh and the material.
  mesh->SetUVs(3, std::vector<glm::vec4>(static_cast<std::size_t>(mesh->VertexCount()), glm::vec4(0, 0, 0, 1)));
  auto material = MakeMaterial("TechArt/VertexAnimation", Color(1.0f, 0.2f, 0.2f));
  material->SetVector("_WaveAmplitude", glm::vec4(0, 1.5f, 0, 0));
  // At speed 1 the seconds on the clock serve directly as the angle of the wave.
  material->SetFloat("_WaveSpeed", 1.0f);
  std::vector<MeshRenderer*> cubes;
  for (int i = 0; i < 2; ++i) {
    MeshRenderer& cube = AddMesh(mesh, material, {i == 0 ? -1.5f : 1.5f, 0, 0});
    // The object is inactive while the shifter is added, so that its filter and offset are set
    // before activation lets it do its work.
    cube.GetGameObject().SetActive(false);
    auto& shifter = cube.GetGameObject().AddComponent<techart::shaders::VertexAnimationShifter>();
    shifter.filter = cube.GetComponent<MeshFilter>();
    shifter.offset = i == 0 ? 1 : 4;  // phases 3 radians apart
    cube.GetGameObject().SetActive(true);
    cubes.push_back(&cube);
  }
  const Image shot = window->Capture();
  // Read after the capture with no frame in between, so the sine below is taken at the time of the
  // picture.
  const float t = static_cast<float>(platform::core::GetClock().TimeSinceStart());
  // The height of the red pixels in a band around each cube.
  auto heightOf = [&](float x) {
    // The band is 31 columns wide and runs over the full height, because the cube may stand
    // anywhere along its swing.
    const int column = ScreenOf({x, 0, 0}).x;
    float sum = 0.0f;
    int count = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int c = column - 15; c <= column + 15; ++c) {
        const Rgba p = Pixel(shot, c, y);
        // Red needs to lead blue by more than 60, which still accepts the cube's darker, shaded
        // sides.
        if (p[0] > p[2] + 60) {
          sum += static_cast<float>(y);
          ++count;
        }
      }
    // -1 stands for no red pixel at all, a height that no real average can have.
    return count > 0 ? sum / static_cast<float>(count) : -1.0f;
  };
  // At t = 0 the cubes would stand at 1.5 * sin(1) = 1.26 and 1.5 * sin(4) = -1.14, one above and
  // one below the middle.
  for (const auto& [x, phase] : {std::pair{-1.5f, 1.0f}, std::pair{1.5f, 4.0f}})
    EXPECT_NEAR(heightOf(x), static_cast<float>(ScreenOf({x, 1.5f * std::sin(t + phase), 0}).y), 6.0f)
        << "the cube at x = " << x << " stands where its phase puts it";
  EXPECT_GT(std::abs(heightOf(-1.5f) - heightOf(1.5f)), 20.0f) << "one mesh, one material: out of phase by UV3.z";
}

TEST_F(TechArtRenderTest, TheHighlightFollowsSpecDirAndIsOffAtZero) {
  AddCamera({0, 0, -6});
  AddSun({50, -30, 0});
  // A finely divided ball, so the highlight is a small bright spot.
  MeshRenderer& ball =
      AddMesh(techart::demo::SphereMesh(48, 64), MakeMaterial("Standard", Color(0.2f, 0.3f, 0.7f)), {});
  ball.GetTransform().SetLocalScale(glm::vec3(3.0f));

  // Taken before any LightSettings exists; it is the reference for the unchanged picture and for
  // the strength of the highlights.
  const Image none = window->Capture();
  GameObject& lightObject = GameObject::Create("Light Settings");
  lightObject.SetActive(false);
  auto& light = lightObject.AddComponent<techart::shaders::LightSettings>();
  lightObject.SetActive(true);  // applies: the custom direction is off
  // With a tolerance of 0 a single pixel that is off by one fails the check.
  EXPECT_EQ(Differing(none, window->Capture(), 0), 0) << "at 0 nothing changes";

  auto brightest = [&](const Image& image) {
    glm::ivec2 best(0);
    // Starts below any real brightness, so even a black picture yields a pixel. On a tie the first
    // one found wins, scanning from the bottom row up.
    int value = -1;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (const int b = Brightness(Pixel(image, x, y)); b > value) {
          value = b;
          best = {x, y};
        }
    return std::pair{best, value};
  };
  light.useCustomSpecDir = true;
  for (const glm::vec3 towards : {glm::vec3(-1, 1, -1), glm::vec3(1, -1, -1)}) {
    // The forward axis is the way the light travels, so it is the reverse of the direction towards
    // the light.
    lightObject.GetTransform().SetForward(-glm::normalize(towards));
    light.Apply();
    const Image lit = window->Capture();
    const auto [spot, value] = brightest(lit);
    // Compared with the same pixel of the picture without the highlight, so the ball's ordinary
    // shading does not count.
    EXPECT_GT(value, Brightness(Pixel(none, spot.x, spot.y)) + 150) << "a highlight";
    // The highlight sits where the normal halves the light and the view: towards the light's side.
    const glm::ivec2 centre = ScreenOf({0, 0, 0});
    // For a light towards (-1, 1, -1) and a viewer towards (0, 0, -1) the halfway normal is about
    // (-0.33, 0.33, -0.89), so the spot lies left of and above the ball's centre. The second
    // direction mirrors both signs.
    EXPECT_EQ(spot.x < centre.x, towards.x < 0) << towards.x;
    EXPECT_EQ(spot.y > centre.y, towards.y > 0) << towards.y;
  }
}

}  // namespace
}  // namespace rendertest
