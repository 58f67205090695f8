/*
 * Builds small block types with detail children in a test world and checks their view: the
 * clamping of stage counts, the filling of the detail list, which details are shown, and the
 * merging of finished ranges. Tests make their objects through one helper, set the view's data
 * directly and then call the method under test. Stage counts are read after Validate has run,
 * while hiding the details on creation depends on the object becoming active.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "gameplay/DetailView.h"
#include "gameplay/OneTypeBlockView.h"

namespace {

using game::gameplay::DetailView;
using game::gameplay::OneTypeBlockView;
using game::gameplay::OptimizationData;
using game::gameplay::RequiredData;
using platform::engine::GameObject;

class OneTypeBlockViewTest : public modeltest::ModelWorldTest {
 protected:
  // A block type object with `count` detail children (and, with `listed`, its detail list filled).
  OneTypeBlockView& MakeBlock(const std::string& id, int count, bool listed = true, GameObject* under = nullptr) {
    GameObject& object = GameObject::Create(id, under ? &under->GetTransform() : nullptr);
    auto& view = object.AddComponent<OneTypeBlockView>();
    view.parent = &object.GetTransform();
    for (int i = 0; i < count; ++i) {
      GameObject& detail = GameObject::Create("d" + std::to_string(i), &object.GetTransform());
      auto& d = detail.AddComponent<DetailView>();
      // The list holds the details in creation order, so position i is the child named "d" + i;
      // the index and range tests count on that.
      if (listed) view.details.push_back(&d);
    }
    return view;
  }
};

struct StageCase {
  const char* name;
  int ownDetails;
  // Per stage: the required block type's detail count (-1: no required block), RequiredCount, Total.
  std::vector<std::tuple<int, int, int>> stages;
  std::vector<std::pair<int, int>> expected;  // RequiredCount, Total after validation
};

// Stages are clamped in list order, each against the result of the one before. Take {12, 8, 4},
// {5, 2, 6} with 12 own details: the first stage keeps 8 and 4; in the second the upper limit 5 is
// below the 8 already needed, so 8 wins and the total 6 stands. With {5, 1, 10}, {5, 2, 4} the
// second total rises from 4 to 10.
TEST_F(OneTypeBlockViewTest, ValidationClampsStageCountsByTheRules) {
  const std::vector<StageCase> cases = {
      {"a total of 0 means every detail of the type", 12, {{5, 3, 0}}, {{3, 12}}},
      {"totals never decrease along the list", 12, {{5, 1, 10}, {5, 2, 4}}, {{1, 10}, {2, 10}}},
      {"a total above the type's details is lowered", 12, {{5, 1, 30}}, {{1, 12}}},
      {"a required count above the required type's details is lowered", 12, {{5, 9, 6}}, {{5, 6}}},
      {"negative counts become 0, and a total of 0 all", 12, {{5, -3, -1}}, {{0, 12}}},
      {"a later stage needs at least the previous stage's count", 12, {{12, 8, 4}, {12, 3, 6}}, {{8, 4}, {8, 6}}},
      {"the lower bound wins when it is above the required type's details",
       12,
       {{12, 8, 4}, {5, 2, 6}},
       {{8, 4}, {8, 6}}},
      {"a stage without a required block keeps its counts", 12, {{-1, 7, 20}}, {{7, 20}}},
      {"a later stage without a required block keeps its required count",
       12,
       {{5, 4, 3}, {-1, 1, 2}},
       {{4, 3}, {1, 3}}},
  };
  for (const StageCase& c : cases) {
    SCOPED_TRACE(c.name);
    OneTypeBlockView& own = MakeBlock("Own", c.ownDetails);
    std::vector<OneTypeBlockView*> required;
    for (const auto& [details, count, total] : c.stages) {
      RequiredData stage;
      // A detail count of -1 leaves requiredBlock unset. Such a first stage has no limit to meet:
      // 7 and 20 stay as they are, even with 12 own details.
      if (details >= 0) stage.requiredBlock = &MakeBlock("Req" + std::to_string(required.size()), details);
      stage.RequiredCount = count;
      stage.TotalAvailableBlocksCount = total;
      own.requiredDataList.push_back(stage);
    }
    own.Validate();
    ASSERT_EQ(own.RequiredDataList().size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(own.RequiredDataList()[i].RequiredCount, c.expected[i].first) << "stage " << i;
      EXPECT_EQ(own.RequiredDataList()[i].TotalAvailableBlocksCount, c.expected[i].second) << "stage " << i;
    }
  }
}

TEST_F(OneTypeBlockViewTest, ValidationNamesTheObjectAndFillsAnEmptyDetailListFromTheParent) {
  OneTypeBlockView& view = MakeBlock("Old name", 3, /*listed=*/false);
  view.id = "Walls";
  GameObject::Create("no detail here", &view.GetTransform());  // skipped: no DetailView
  view.Validate();
  EXPECT_EQ(view.GetGameObject().GetName(), "Walls");
  ASSERT_EQ(view.Details().size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view.Details()[i]->GetName(), "d" + std::to_string(i));
  EXPECT_TRUE(view.RequiredDataList().empty());

  // A list that is not empty is never rebuilt.
  view.details.pop_back();
  // With d2 off the list but still a child, a rebuild would bring the size back to 3; 2 shows that
  // the list was left alone.
  view.Validate();
  EXPECT_EQ(view.Details().size(), 2u);
}

TEST_F(OneTypeBlockViewTest, AFreshInstanceShowsNoDetails) {
  GameObject& root = GameObject::Create("Model");
  root.SetActive(false);
  OneTypeBlockView& view = MakeBlock("Block", 4, true, &root);
  // ActiveSelf is the object's own flag, so it is true here although the root above is inactive.
  for (DetailView* d : view.Details()) EXPECT_TRUE(d->GetGameObject().ActiveSelf());
  root.SetActive(true);  // the component's creation in the scene
  for (DetailView* d : view.Details()) EXPECT_FALSE(d->GetGameObject().ActiveSelf());
}

TEST_F(OneTypeBlockViewTest, DetailIndexAndShowingDetails) {
  OneTypeBlockView& view = MakeBlock("Block", 3);
  OneTypeBlockView& other = MakeBlock("Other", 1);
  for (DetailView* d : view.Details()) d->GetGameObject().SetActive(false);
  EXPECT_EQ(view.GetDetailIndex(view.Details()[2]), 2);
  EXPECT_EQ(view.GetDetailIndex(other.Details()[0]), -1);
  EXPECT_EQ(view.GetDetailIndex(nullptr), -1);

  EXPECT_TRUE(view.ShowDetail(1));
  EXPECT_TRUE(view.Details()[1]->GetGameObject().ActiveSelf());
  EXPECT_FALSE(view.Details()[0]->GetGameObject().ActiveSelf());
  // Three details give valid positions 0 to 2; one past the end and a negative one return false.
  EXPECT_FALSE(view.ShowDetail(3));
  EXPECT_FALSE(view.ShowDetail(-1));
}

TEST_F(OneTypeBlockViewTest, ARangeMergesOnceAllItsDetailsArePlaced) {
  OneTypeBlockView& view = MakeBlock("Block", 12);
  GameObject& merged = GameObject::Create("Merged");
  GameObject& cover = GameObject::Create("Cover");
  merged.SetActive(false);
  OptimizationData range;
  // Both ends belong to the range: positions 5 to 9, five details. The last is placed once the
  // count reaches 10, so a count of 9 merges nothing.
  range.startOptimizationDetail = view.details[5];
  range.finishOptimizationDetail = view.details[9];
  range.optimizedObject = &merged;
  range.objectsForDisable = {&cover};
  OptimizationData withoutObject;
  // This range, positions 0 and 1, is complete at each count used below, so only its missing
  // optimizedObject can keep it from being merged.
  withoutObject.startOptimizationDetail = view.details[0];
  withoutObject.finishOptimizationDetail = view.details[1];
  view.optimizationDataList = std::vector<OptimizationData>{range, withoutObject};

  EXPECT_EQ(view.MergeCompleteRanges(9), 0) << "the detail at position 9 is not placed yet";
  EXPECT_FALSE(merged.ActiveSelf());

  EXPECT_EQ(view.MergeCompleteRanges(10), 1);
  EXPECT_TRUE((*view.OptimizationDataList())[0].IsOptimized());
  EXPECT_TRUE(merged.ActiveSelf());
  EXPECT_FALSE(cover.ActiveSelf());
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(view.Details()[i]->GetGameObject().ActiveSelf(), i < 5 || i > 9) << "detail " << i;
  EXPECT_FALSE((*view.OptimizationDataList())[1].IsOptimized()) << "a range without merged object is skipped";

  // Merging again changes nothing, even after the details were shown again.
  view.ShowDetail(7);
  // The range keeps its optimized mark, so the call returns 0 and does not hide detail 7 a second
  // time.
  EXPECT_EQ(view.MergeCompleteRanges(12), 0);
  EXPECT_TRUE(view.Details()[7]->GetGameObject().ActiveSelf());
}

TEST_F(OneTypeBlockViewTest, NoMergeRangesMergeNothing) {
  OneTypeBlockView& view = MakeBlock("Block", 2);
  // An unset list yields a null pointer, an emplaced one is present but empty; both give 0 merges.
  EXPECT_EQ(view.OptimizationDataList(), nullptr);
  EXPECT_EQ(view.MergeCompleteRanges(2), 0);
  view.optimizationDataList.emplace();
  EXPECT_EQ(view.MergeCompleteRanges(2), 0);
}

}  // namespace
