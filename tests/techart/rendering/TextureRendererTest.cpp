// The texture renderer, its props asset and menu entry, and the sample component that shows it.
#include "techart/rendering/TextureRendererTest.h"

#include <gtest/gtest.h>

#include "../TechArtFixture.h"
#include "platform/core/DataFolder.h"
#include "platform/engine/Editor.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Resources.h"
#include "support/TestEnvironment.h"
#include "techart/TechArtCommands.h"
#include "techart/rendering/TextureRenderer.h"
#include "techart/rendering/TextureRendererProps.h"

namespace techarttest {
namespace {

namespace rendering = game::techart::rendering;
using rendering::TextureRenderer;
using rendering::TextureRendererProps;

// Records what reaches the graphics device.
class RecordingDevice : public IGraphicsDevice {
 public:
  // The material is held by value, as it stood at the moment of the blit. Source and target are
  // bare pointers that own nothing and serve for comparison.
  struct BlitCall {
    const Texture* source;
    RenderTexture* target;
    Material material;
  };
  void SetActive(RenderTexture* target) override { active = target; }
  void Clear(RenderTexture* target, bool depth, bool colour, const Color& c) override {
    clears.push_back({target, depth, colour, c});
  }
  void Blit(const Texture* source, RenderTexture* target, const Material* material) override {
    // A blit without a material is stored as one without a shader, so the record needs no null
    // case.
    blits.push_back({source, target, material ? *material : Material(nullptr)});
  }
  struct ClearCall {
    RenderTexture* target;
    bool depth;
    bool colour;
    Color color;
  };
  RenderTexture* active = nullptr;
  std::vector<ClearCall> clears;
  std::vector<BlitCall> blits;
};

class TextureRendererTest : public TechArtTest {
 protected:
  TextureRendererTest() { world.GetGraphics().SetDevice(&device); }
  // The device is a member of this class and is destroyed before the base class with its world.
  // Taking it off here keeps the world from holding a pointer to a dead device.
  ~TextureRendererTest() override { world.GetGraphics().SetDevice(nullptr); }
  RecordingDevice device;
  // Renderers take this by pointer, so it has to outlive the ones made inside a test body.
  TextureRendererProps props;
};

TEST_F(TextureRendererTest, CalculateSTPlacesTheStampAsAFractionOfTheRectangle) {
  struct Case {
    Rect rect;
    glm::vec2 pos;
    float scale;
    glm::vec4 st;
  };
  // The offset is (pos - rect corner) / size - 0.5, so the centre of the rectangle reads 0; the
  // scale is scale / size. In the third case x gives 3 / 6 - 0.5 = 0 and y gives 12 / 12 - 0.5 =
  // 0.5, with scales 3 / 6 and 3 / 12.
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, 5}, 2.0f, {0, 0, 0.2f, 0.2f}},
      {{0, 0, 10, 10}, {10, 5}, 2.0f, {0.5f, 0, 0.2f, 0.2f}},
      {{-3, -3, 6, 12}, {0, 9}, 3.0f, {0.0f, 0.5f, 0.5f, 0.25f}},
      {{0, 0, 0, 10}, {4, 5}, 2.0f, {0, 0, 0, 0.2f}},  // a flat rectangle: 0 on that axis
  };
  for (const Case& c : cases) EXPECT_EQ(TextureRenderer(c.rect, &props, 8).CalculateST(c.pos, c.scale), c.st);
}

TEST_F(TextureRendererTest, RenderBlitsTheStampOverTheTextureItDrawsInto) {
  TextureRenderer renderer({0, 0, 10, 10}, &props, 64);
  const auto& target = renderer.Texture();
  ASSERT_TRUE(target);
  EXPECT_EQ(target->Width(), 64);
  EXPECT_EQ(target->Height(), 64);
  EXPECT_EQ(target->DepthBits(), 0);
  EXPECT_EQ(renderer.BlitMaterial()->GetShader()->Name(), TextureRendererProps::kDefaultShader);
  // The target is bound as the blend input from construction on, before any stamp is drawn.
  EXPECT_EQ(renderer.BlitMaterial()->GetTexture("_BlendTex"), target);

  auto stamp = std::make_shared<Texture>("star", 16, 16);
  renderer.Render(stamp, {10, 5}, 2.0f, Color::Red());
  ASSERT_EQ(device.blits.size(), 1u);
  const auto& blit = device.blits[0];
  EXPECT_EQ(blit.source, stamp.get());
  EXPECT_EQ(blit.target, target.get());
  EXPECT_EQ(blit.material.GetTexture("_RenderTex"), stamp);
  // A stamp at (10, 5) of size 2 gives the same numbers as the second case of the CalculateST
  // test.
  EXPECT_EQ(blit.material.GetVector("_Texture_ST"), glm::vec4(0.5f, 0, 0.2f, 0.2f));
  EXPECT_EQ(blit.material.GetColor("_Color"), Color::Red());
  EXPECT_EQ(blit.material.GetTexture("_BlendTex"), target) << "drawn over what is there";

  renderer.Render(nullptr, {0, 0}, 1.0f, Color::White());
  EXPECT_EQ(device.blits.size(), 1u) << "no texture, no stamp";

  renderer.Clear(Color::Blue());
  ASSERT_EQ(device.clears.size(), 1u);
  EXPECT_EQ(device.clears[0].target, target.get());
  // The target was made with 0 depth bits, so a clear asks for colour alone.
  EXPECT_FALSE(device.clears[0].depth);
  EXPECT_TRUE(device.clears[0].colour);
  EXPECT_EQ(device.clears[0].color, Color::Blue());

  RenderTexture* released = target.get();
  // Created by hand so that the state visibly changes; a texture that was never created would pass
  // the check below without any release.
  released->Create();
  // A second owner keeps the texture alive after the renderer lets go of it, so its state can
  // still be read.
  const std::shared_ptr<RenderTexture> keep = target;
  renderer.Dispose();
  EXPECT_FALSE(keep->IsCreated());
  EXPECT_FALSE(renderer.Texture());
  // After Dispose both calls have to do nothing, so the counts stay at one from the calls above.
  renderer.Render(stamp, {0, 0}, 1.0f, Color::White());
  renderer.Clear(Color::Black());
  EXPECT_EQ(device.blits.size(), 1u);
  EXPECT_EQ(device.clears.size(), 1u);
}

TEST_F(TextureRendererTest, SizesOutsideTheRangeAreHeldToItAndMissingPropsAreLogged) {
  for (const auto& [asked, made] : {std::pair{0, 1}, std::pair{-5, 1}, std::pair{100000, 4096}}) {
    // Emptied in every round, so the message found below belongs to this size and not to an
    // earlier one.
    log.Clear();
    TextureRenderer renderer({0, 0, 1, 1}, &props, asked);
    EXPECT_EQ(renderer.Texture()->Width(), made) << asked;
    EXPECT_TRUE(log.Contains("outside 1..4096")) << asked;
  }
  // Without props the renderer is still built and has a material, but one without a shader, and
  // the error is logged.
  TextureRenderer bare({0, 0, 1, 1}, nullptr, 8);
  EXPECT_FALSE(bare.BlitMaterial()->GetShader());
  EXPECT_TRUE(log.Contains("no blit shader", platform::log::Level::Error));
}

TEST_F(TextureRendererTest, TheMenuEntryWritesANewPropsAssetThatLoadsByName) {
  testsupport::TempDir content;
  game::techart::RegisterTechArtCommands(world.GetCommands(), content.Path());
  EXPECT_TRUE(world.GetCommands().RunMenu(TextureRendererProps::kMenuPath));
  // The second run finds the first file in place and has to pick the next free name, with " 1"
  // added.
  EXPECT_TRUE(world.GetCommands().RunMenu(TextureRendererProps::kMenuPath));
  EXPECT_TRUE(std::filesystem::exists(content.Path() / "Settings/TextureRendererProps.json"));
  EXPECT_TRUE(std::filesystem::exists(content.Path() / "Settings/TextureRendererProps 1.json"))
      << "an existing asset is never overwritten";
  world.GetResources().SetContentRoot(content.Path());
  // The path is relative to the content root set above; from here on the asset is asked for by
  // name.
  world.GetResources().AddJson<TextureRendererProps>("TextureRendererProps", "Settings/TextureRendererProps.json");
  auto loaded = world.GetResources().Load<TextureRendererProps>("TextureRendererProps");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->BlitTexture, TextureRendererProps::kDefaultShader);
  const auto shader = loaded->Shader();
  ASSERT_TRUE(shader);
  EXPECT_EQ(shader, world.GetShaderGlobals().FindShader(TextureRendererProps::kDefaultShader));
}

TEST_F(TextureRendererTest, TheSampleShowsTheTextureOnItsSurfaceAndStampsOnCommand) {
  game::techart::RegisterTechArtCommands(world.GetCommands(), "unused");
  GameObject& ground = MeshObject("Ground", StripMesh(3), {}, {MakeMaterial("Ground")});
  // The corners span -5..5 in x and z, the same as the sample's rectangle below, so the UVs come
  // out as 0, 1 and 0.5.
  ground.GetComponent<MeshFilter>()->SharedMesh()->SetVertices({{-5, 0, -5}, {5, 0, 5}, {0, 0, 0}});
  ground.SetActive(false);  // set up before it wakes
  // This is the sample component, not the fixture of the same name; without the namespace the
  // fixture would be meant.
  auto& sample = ground.AddComponent<rendering::TextureRendererTest>();
  sample.rendererProps = std::make_shared<TextureRendererProps>();
  sample.resolution = 32;
  sample.backgroundColor = Color::Green();
  sample.rect = {-5, -5, 10, 10};
  sample.renderer = ground.GetComponent<MeshRenderer>();
  sample.filter = ground.GetComponent<MeshFilter>();
  sample.tex = std::make_shared<Texture>("ring", 8, 8);
  sample.pos = {5, 0};
  sample.scale = 5.0f;
  // Waking builds the renderer, clears its texture, puts it on the surface and maps the UVs, so
  // the fields above have to be set by now.
  ground.SetActive(true);

  ASSERT_NE(sample.Renderer(), nullptr);
  ASSERT_EQ(device.clears.size(), 1u);
  EXPECT_EQ(device.clears[0].color, Color::Green());
  const Material* shown = sample.renderer->DrawnMaterial(0);
  EXPECT_EQ(shown->GetTexture("_MainTex"), sample.Renderer()->Texture()) << "the renderer's own material shows it";
  EXPECT_FALSE(sample.renderer->SharedMaterial()->GetTexture("_MainTex")) << "the shared material is untouched";
  const Mesh* mesh = sample.filter->DrawnMesh();
  ASSERT_EQ(mesh->GetUVs4(0).size(), 3u);
  EXPECT_EQ(mesh->GetUVs4(0)[1], glm::vec4(1, 1, 0, 0));
  EXPECT_EQ(mesh->GetUVs4(0)[2], glm::vec4(0.5f, 0.5f, 0, 0));

  EXPECT_TRUE(world.GetCommands().Run("Render", sample));
  ASSERT_EQ(device.blits.size(), 1u);
  // Position (5, 0) in a rectangle from -5 of size 10 gives 10 / 10 - 0.5 = 0.5 and 5 / 10 - 0.5 =
  // 0; the scale is 5 / 10.
  EXPECT_EQ(device.blits[0].material.GetVector("_Texture_ST"), glm::vec4(0.5f, 0.0f, 0.5f, 0.5f));
  EXPECT_TRUE(world.GetCommands().Run("Clear", sample));
  EXPECT_EQ(device.clears.size(), 2u);

  // Held here so that the texture can be examined after the sample is destroyed.
  const std::shared_ptr<RenderTexture> texture = sample.Renderer()->Texture();
  texture->Create();
  Destroy(&ground);
  Frames(1);
  EXPECT_FALSE(texture->IsCreated()) << "released with the sample";
}

TEST_F(TextureRendererTest, ASampleWithoutItsSurfaceStaysInert) {
  GameObject& go = GameObject::Create("Lonely");
  go.SetActive(false);
  auto& sample = go.AddComponent<rendering::TextureRendererTest>();
  go.SetActive(true);
  EXPECT_EQ(sample.Renderer(), nullptr);
  // Called directly on a sample that never got a renderer; both have to return quietly, and no
  // stamp may reach the device.
  sample.Render();
  sample.Clear();
  EXPECT_TRUE(device.blits.empty());
  EXPECT_TRUE(log.Contains("needs a renderer", platform::log::Level::Error));
}

}  // namespace
}  // namespace techarttest
