/*
 * Checks the frame that the vignette component hangs under a camera: its place, the values its
 * material receives, the shape of its mesh, and the case without a camera. A helper prepares the
 * camera and the component on an inactive object, and the tests that need a frame activate that
 * object before they read it. Later changes are made on the live component and read back from the
 * same material.
 */
#include <gtest/gtest.h>

#include "../TechArtFixture.h"
#include "platform/engine/Camera.h"
#include "techart/shaders/VignetteRenderer.h"

namespace techarttest {
namespace {

using game::techart::shaders::BlendMode;
using game::techart::shaders::VignetteRenderer;

class VignetteRendererTest : public TechArtTest {
 protected:
  VignetteRenderer& Vignette(float aspect) {
    GameObject& go = GameObject::Create("Camera");
    // On an active object the component would set itself up inside AddComponent, as the test
    // without a camera relies on, before the texture, shader, tint and width below are assigned.
    go.SetActive(false);
    auto& camera = go.AddComponent<Camera>();
    camera.SetAspect(aspect);
    camera.nearClipPlane = 0.5f;
    auto& v = go.AddComponent<VignetteRenderer>();
    v.texture = std::make_shared<Texture>("frame", 256, 4);
    v.shader = world.GetShaderGlobals().RegisterShader("TechArt/Vignette");
    v.tint = Color(0, 0, 0, 0.5f);
    v.width = 0.2f;
    return v;
  }
};

TEST_F(VignetteRendererTest, TheFrameSitsInFrontOfTheCameraWithItsMaterial) {
  struct Case {
    float aspect;
    int vertical;
  };
  // The square screen is the edge case: an aspect of 1.0 counts as vertical, like 9:16.
  for (const Case c : {Case{16.0f / 9.0f, 0}, Case{9.0f / 16.0f, 1}, Case{1.0f, 1}}) {
    VignetteRenderer& v = Vignette(c.aspect);
    v.GetGameObject().SetActive(true);
    ASSERT_NE(v.Root(), nullptr);
    EXPECT_EQ(v.Root()->GetName(), "Vignette");
    EXPECT_EQ(v.Root()->Parent(), &v.GetTransform());
    // The helper sets the near plane to 0.5, so the frame lies 0.1 beyond it and is not clipped.
    EXPECT_EQ(v.Root()->LocalPosition(), glm::vec3(0, 0, 0.6f));
    const Material& m = *v.Material();
    EXPECT_NEAR(m.GetFloat("_Ratio"), c.aspect, 1e-6f);
    EXPECT_EQ(m.GetInt("_Vertical"), c.vertical) << c.aspect;
    EXPECT_EQ(m.GetFloat("_Width"), 0.2f);
    EXPECT_EQ(m.GetColor("_Tint"), Color(0, 0, 0, 0.5f));
    // The helper leaves both blend fields alone, so 5 and 10 are the component's defaults.
    EXPECT_EQ(m.GetInt("_BlendSrc"), 5);
    EXPECT_EQ(m.GetInt("_BlendDst"), 10);
    EXPECT_EQ(m.GetFloat("_Transparency"), 1.0f);
    EXPECT_EQ(m.GetTexture("_MainTex"), v.texture);
    EXPECT_EQ(m.renderQueue, 4000);
    EXPECT_EQ(v.Root()->GetComponent<MeshRenderer>()->SharedMaterial(), v.Material());
  }
}

TEST_F(VignetteRendererTest, TheFrameMeshIsARingOfOuterAndInnerCorners) {
  const auto mesh = VignetteRenderer::CreateMesh();
  ASSERT_EQ(mesh->VertexCount(), 8);
  // Each side is a quad of two triangles between neighbouring vertex pairs, for example 0/1 and
  // 2/3; the last quad joins 6/7 back to 0/1 and closes the ring.
  EXPECT_EQ(mesh->GetTriangles(0),
            (std::vector<std::uint32_t>{0, 1, 2, 1, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6, 6, 7, 1, 6, 1, 0}));
  for (int i = 0; i < 8; i += 2) {
    // Both vertices of a pair share a position, so only the UV, 0 or 1, tells them apart.
    EXPECT_EQ(mesh->Vertices()[i], mesh->Vertices()[i + 1]) << "outer and inner start at one corner";
    EXPECT_EQ(mesh->GetUVs4(0)[i], glm::vec4(0.0f));
    EXPECT_EQ(mesh->GetUVs4(0)[i + 1], glm::vec4(1.0f));
  }
  EXPECT_EQ(mesh->Vertices()[4], glm::vec3(1, 1, 0));
  EXPECT_EQ(mesh->Normals()[3], glm::vec3(0, 0, 1));
}

TEST_F(VignetteRendererTest, TransparencyZeroHidesTheFrameAndWidthAndBlendUpdate) {
  VignetteRenderer& v = Vignette(0.5f);
  v.GetGameObject().SetActive(true);
  v.SetTransparency(0.0f);
  EXPECT_FALSE(v.Root()->GetGameObject().ActiveSelf());
  EXPECT_EQ(v.Material()->GetFloat("_Transparency"), 0.0f);
  v.SetTransparency(0.5f);
  EXPECT_TRUE(v.Root()->GetGameObject().ActiveSelf());
  EXPECT_EQ(v.Material()->GetFloat("_Transparency"), 0.5f);
  v.SetWidth(0.3f);
  EXPECT_EQ(v.Material()->GetFloat("_Width"), 0.3f);
  // This is a plain field: the material keeps the old value until UpdateBlendMode copies it.
  v.blendDst = BlendMode::One;
  v.UpdateBlendMode();
  EXPECT_EQ(v.Material()->GetInt("_BlendDst"), 1);
  v.blendSrc = static_cast<BlendMode>(42);
  v.UpdateBlendMode();
  EXPECT_EQ(v.Material()->GetInt("_BlendSrc"), 42) << "sent as it is; the renderer falls back";
  EXPECT_TRUE(log.Contains("not one of the engine's", platform::log::Level::Warning));
}

TEST_F(VignetteRendererTest, WithoutACameraNothingIsMade) {
  GameObject& go = GameObject::Create("NoCamera");
  // The object is active, so the failed setup runs here; the setters below must then cope without
  // a material.
  auto& v = go.AddComponent<VignetteRenderer>();
  EXPECT_EQ(v.Root(), nullptr);
  EXPECT_EQ(go.GetTransform().ChildCount(), 0);
  v.SetTransparency(0.0f);
  v.SetWidth(1.0f);
  EXPECT_TRUE(log.Contains("needs a camera", platform::log::Level::Error));
}

}  // namespace
}  // namespace techarttest
