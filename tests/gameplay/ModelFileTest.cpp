/*
 * Checks the model file record: reading it from JSON text, finding structural problems in it, and
 * turning grid cells and hex colours into engine values. Reading and validating are separate
 * steps: ReadModelFile refuses text of the wrong form, while ValidateModelStructure lists what is
 * inconsistent in a record already in memory. Several tests start from Sample(), a small valid
 * model, and the structural cases each break a fresh copy of it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ModelTestSupport.h"
#include "gameplay/ModelFile.h"

namespace {

using game::gameplay::ModelFile;

// A has cells 0 to 5 in row 0, merged as 0..2 and 3..5; B has three cells in row 1 and a stage
// that needs all 6 of A and offers all 3 of its own. The counts sit at their limits, so the cases
// below can break a rule by going one over.
ModelFile Sample() {
  ModelFile file;
  const std::string text = modeltest::ModelJson(
      "Sample", {{"A", 6, "#FF0000", {{0, 2}, {3, 5}}, {}}, {"B", 3, "#00FF00", {}, {{"A", 6, 3}}}});
  const auto status = game::gameplay::ReadModelFile(text, file);
  // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
  EXPECT_TRUE(status.IsOk()) << status.Error().ToString();
  return file;
}

TEST(ModelFile, ReadsEveryMember) {
  const ModelFile file = Sample();
  EXPECT_EQ(file.id, "Sample");
  ASSERT_EQ(file.blocks.size(), 2u);
  EXPECT_EQ(file.DetailCount(), 9);
  EXPECT_EQ(file.blocks[0].merges[1].start, 3);
  EXPECT_EQ(file.blocks[1].stages[0].requiredBlock, "A");
  // B is the second block type, so its third detail lies at x = 2 in row y = 1.
  EXPECT_EQ(file.blocks[1].details[2], (game::gameplay::GridCell{2, 1, 0}));
  EXPECT_EQ(file.FindBlock("B"), &file.blocks[1]);
  EXPECT_EQ(file.FindBlock("C"), nullptr);
  EXPECT_TRUE(game::gameplay::ValidateModelStructure(file).empty());
}

// The last text is well formed down to a single coordinate, so a reader that filled the record as
// it went could leave it half changed. The kept id shows that a failure leaves the old value.
TEST(ModelFile, TextThatIsNotAModelFailsWithoutChangingTheRecord) {
  for (const char* text : {"", "[1, 2]", R"({"blocks": 3})", R"({"blocks": [{"details": [["x", 2, 3]]}]})"}) {
    SCOPED_TRACE(text);
    ModelFile file;
    file.id = "kept";
    EXPECT_FALSE(game::gameplay::ReadModelFile(text, file).IsOk());
    EXPECT_EQ(file.id, "kept");
  }
}

TEST(ModelFile, StructuralProblemsAreFound) {
  struct Case {
    const char* name;
    std::function<void(ModelFile&)> breakIt;
    const char* expected;  // part of the problem's text
  };
  const std::vector<Case> cases = {
      {"unknown format", [](ModelFile& f) { f.format = 7; }, "format"},
      {"no id", [](ModelFile& f) { f.id.clear(); }, "model id"},
      {"zero detail size", [](ModelFile& f) { f.detailSize = 0; }, "detailSize"},
      {"a triangle index past the vertices", [](ModelFile& f) { f.shapes[0].triangles[2] = 3; }, "triangle index"},
      {"normals missing", [](ModelFile& f) { f.shapes[0].normals.pop_back(); }, "normal"},
      {"a block type on a missing shape", [](ModelFile& f) { f.blocks[0].shape = 1; }, "shape 1"},
      {"a repeated block id", [](ModelFile& f) { f.blocks[1].id = "A"; }, "used twice"},
      {"a bad colour", [](ModelFile& f) { f.blocks[0].color = "red"; }, "colour"},
      {"two details in one cell", [](ModelFile& f) { f.blocks[1].details[0] = f.blocks[0].details[0]; }, "cell"},
      {"a block type without details",
       [](ModelFile& f) {
         f.blocks[1].details.clear();
         // The stage goes too: its available count of 3 would exceed the zero details left and add
         // a second problem.
         f.blocks[1].stages.clear();
       },
       "no details"},
      {"a stage naming another model's block", [](ModelFile& f) { f.blocks[1].stages[0].requiredBlock = "Z"; },
       "not in the model"},
      {"a required count above the required type", [](ModelFile& f) { f.blocks[1].stages[0].requiredCount = 7; },
       "required count"},
      {"an available count above the type", [](ModelFile& f) { f.blocks[1].stages[0].totalAvailable = 4; },
       "available count"},
      {"a merge range past the details", [](ModelFile& f) { f.blocks[0].merges[1].finish = 6; }, "not a range"},
      {"a merge range ending before it starts",
       [](ModelFile& f) {
         // Both ends are valid detail indexes, so only their order is wrong.
         f.blocks[0].merges[0] = {2, 1};
       },
       "not a range"},
      {"merge ranges out of order", [](ModelFile& f) { std::swap(f.blocks[0].merges[0], f.blocks[0].merges[1]); },
       "previous range"},
      {"overlapping merge ranges", [](ModelFile& f) { f.blocks[0].merges[1].start = 2; }, "previous range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ModelFile file = Sample();
    c.breakIt(file);
    const std::vector<std::string> problems = game::gameplay::ValidateModelStructure(file);
    // Fatal, because the message below reads problems.front().
    ASSERT_FALSE(problems.empty());
    bool named = false;
    // One edit may raise several problems, so the expected words may stand in any of them.
    for (const std::string& p : problems) named = named || p.find(c.expected) != std::string::npos;
    EXPECT_TRUE(named) << "first problem: " << problems.front();
  }
}

TEST(ModelFile, GridCellsMapToTheModelSpace) {
  ModelFile file = Sample();
  file.detailSize = 0.5f;
  file.origin = {2.0f, 1.0f, 0.0f};
  // x stays x, the grid's z is up, its y goes to the engine's depth; a detail sits at its cell's centre.
  const glm::vec3 p = game::gameplay::DetailLocalPosition(file, {3, 4, 5});
  // The origin is taken off in cells, before scaling: x = (3.5 - 2) * 0.5 = 0.75. The three cell
  // numbers differ, so swapped axes would show.
  EXPECT_FLOAT_EQ(p.x, (3.5f - 2.0f) * 0.5f);
  EXPECT_FLOAT_EQ(p.y, 5.5f * 0.5f);
  EXPECT_FLOAT_EQ(p.z, (4.5f - 1.0f) * 0.5f);
  EXPECT_EQ(game::gameplay::DetailName({3, -4, 5}), "3,-4,5");
}

// The leading # is optional and letters may be of either case, but there must be exactly six hex
// digits. 80 is 128, which gives 128 / 255, about 0.502.
TEST(ModelFile, HexColours) {
  const auto c = game::gameplay::ParseHexColor("#FF8000");
  ASSERT_TRUE(c);
  EXPECT_FLOAT_EQ(c->r, 1.0f);
  EXPECT_NEAR(c->g, 128.0f / 255.0f, 1e-6);
  EXPECT_FLOAT_EQ(c->b, 0.0f);
  EXPECT_TRUE(game::gameplay::ParseHexColor("00ff00"));
  for (const char* bad : {"", "#FFF", "#GG0000", "#FF00001"}) EXPECT_FALSE(game::gameplay::ParseHexColor(bad)) << bad;
}

}  // namespace
