/*
 * Checks the tool-side hooks of components: commands run by name, menu entries, validation of an
 * object tree, and gizmo drawing into a recorder. One component counts its calls, so each step can
 * be verified by a number.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Editor.h"

namespace enginetest {
namespace {

class Generator : public Component {
 public:
  int generated = 0;
  int validated = 0;
  int resets = 0;
  void Generate() { ++generated; }
  void Validate() override { ++validated; }
  void Reset() override { ++resets; }
  void DrawGizmos(GizmoSink& sink) override {
    // Set before the cube is drawn, since the recorder stores a colour with each shape.
    sink.SetColor(Color::Red());
    sink.DrawWireCube(GetTransform().Position(), {1, 1, 1});
  }
};

class EditorTest : public EngineTest {};

TEST_F(EditorTest, CommandsByNameValidationAndGizmos) {
  CommandRegistry& commands = world.GetCommands();
  commands.Register<Generator>("Generate", [](Generator& g) { g.Generate(); });
  bool created = false;
  commands.RegisterMenu("Quellon/Tech Art/Texture Renderer Props", [&] { created = true; });

  // Reset runs on AddComponent only outside play mode, so the two components added on either side
  // of the switch end with 1 and 0 resets.
  world.GetApplication().SetPlaying(false);  // the tools: Reset on add
  GameObject& root = GameObject::Create("Root");
  auto& gen = root.AddComponent<Generator>();
  EXPECT_EQ(gen.resets, 1);
  world.GetApplication().SetPlaying(true);
  GameObject& child = GameObject::Create("Child", &root.GetTransform());
  auto& inner = child.AddComponent<Generator>();
  EXPECT_EQ(inner.resets, 0);
  child.SetActive(false);

  EXPECT_TRUE(commands.Run("Generate", gen));
  EXPECT_EQ(gen.generated, 1);
  // An unknown name returns false, as does a known command given a component of another type.
  EXPECT_FALSE(commands.Run("Render", gen));
  EXPECT_FALSE(commands.Run("Generate", root.GetTransform()));  // not a Generator
  EXPECT_TRUE(commands.RunMenu("Quellon/Tech Art/Texture Renderer Props"));
  EXPECT_TRUE(created);
  EXPECT_FALSE(commands.RunMenu("Nowhere"));

  // The walk starts at the root and reaches the child, so each counter goes up by one.
  CommandRegistry::ValidateTree(root);
  EXPECT_EQ(gen.validated, 1);
  EXPECT_EQ(inner.validated, 1);  // inactive included

  OpenScene();
  GameObject& shown = GameObject::Create("Shown");
  shown.AddComponent<Generator>();
  GizmoRecorder recorder;
  CommandRegistry::DrawGizmosTree(shown, recorder);
  // One component draws one cube, so exactly one shape is expected.
  ASSERT_EQ(recorder.shapes.size(), 1u);
  EXPECT_EQ(recorder.shapes[0].kind, GizmoRecorder::Shape::Kind::WireCube);
  EXPECT_EQ(recorder.shapes[0].color, Color::Red());
}

}  // namespace
}  // namespace enginetest
