/*
 * Builds a parent with named children in the test world, sorts them through Sorting, and compares
 * the resulting names and sibling order. A name holds three coordinates after its last "_";
 * sorting renames the child to that part and orders by z, then y, then x. Sort needs a parent,
 * which Validate provides, and returns false on failure, filling the error text if one is passed
 * in.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "gameplay/Sorting.h"
#include "platform/core/Log.h"
#include "platform/engine/Editor.h"
#include "platform/engine/Transform.h"

namespace {

using game::gameplay::Sorting;
using platform::engine::GameObject;

class SortingTest : public modeltest::ModelWorldTest {
 protected:
  Sorting& MakeParent(const std::vector<std::string>& names) {
    GameObject& parent = GameObject::Create("Parent");
    for (const std::string& name : names) GameObject::Create(name, &parent.GetTransform());
    auto& sorting = parent.AddComponent<Sorting>();
    sorting.Validate();
    return sorting;
  }
  static std::vector<std::string> ChildNames(const Sorting& sorting) {
    std::vector<std::string> out;
    for (const auto* child : sorting.parent->Children()) out.push_back(child->GetGameObject().GetName());
    return out;
  }
};

struct SortCase {
  const char* name;
  std::vector<std::string> children;
  std::vector<std::string> sorted;  // names in sibling order afterwards
};

// Trace of "Top_1,2,3.4": the prefix goes, the 4 is added to z, 3 + 4 = 7, and the child becomes
// "1,2,7", behind "0,0,6" since 6 < 7. For "03,0,0" the name rebuilt from its numbers is "3,0,0",
// which no child bears, so that child stays first while the others are ordered.
TEST_F(SortingTest, RenamesAndOrdersChildrenByZThenYThenX) {
  const std::vector<SortCase> cases = {
      {"prefixes are dropped; z first, then y, then x", {"A_2,0,0", "B_1,0,0", "C_0,1,0"}, {"1,0,0", "2,0,0", "0,1,0"}},
      {"a name without \"_\" is used whole", {"0,0,1", "0,0,0"}, {"0,0,0", "0,0,1"}},
      {"the last \"_\" counts", {"Big_Brick_5,0,0", "x_1,0,0"}, {"1,0,0", "5,0,0"}},
      {"a number after \".\" is added to z", {"Top_1,2,3.4", "Low_0,0,6"}, {"0,0,6", "1,2,7"}},
      {"equal keys keep their order", {"a_1,1,1", "b_1,1,1", "c_0,0,0"}, {"0,0,0", "1,1,1", "1,1,1"}},
      {"negative coordinates sort below zero", {"p_0,0,0", "q_0,0,-2"}, {"0,0,-2", "0,0,0"}},
      {"a rebuilt name that differs keeps its place", {"k_03,0,0", "m_1,0,0", "n_0,0,0"}, {"03,0,0", "0,0,0", "1,0,0"}},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sorting& sorting = MakeParent(c.children);
    std::string error;
    EXPECT_TRUE(sorting.Sort(&error)) << error;
    EXPECT_EQ(ChildNames(sorting), c.sorted);
  }
}

TEST_F(SortingTest, TheIndexesReadFromTheNames) {
  Sorting& sorting = MakeParent({"Top_1,2,3.4", "5,6,7"});
  ASSERT_TRUE(sorting.Sort());
  // names keeps the originals although the children are renamed by then; names, sortNames and
  // indexList run in parallel, one entry per child.
  EXPECT_EQ(sorting.names, (std::vector<std::string>{"Top_1,2,3.4", "5,6,7"}));
  EXPECT_EQ(sorting.sortNames, (std::vector<std::string>{"1,2,7", "5,6,7"}));
  ASSERT_EQ(sorting.indexList.size(), 2u);
  EXPECT_EQ(sorting.indexList[0].x, 1);
  EXPECT_EQ(sorting.indexList[0].y, 2);
  EXPECT_EQ(sorting.indexList[0].z, 7);
}

// The inputs cover a missing comma, a part that is no number, an empty part, a bad number after
// "." and one too large for a 64-bit integer. A failed Sort is not rolled back: the first child
// has already lost its prefix.
TEST_F(SortingTest, ABadNameStopsWithTheRenamesMade) {
  const std::vector<std::vector<std::string>> bad = {
      {"A_1,0,0", "B_nocomma"}, {"A_1,x,0"}, {"A_1,0,"}, {"A_1,0,0.five"}, {"A_1,0,99999999999999999999"},
  };
  for (const auto& names : bad) {
    SCOPED_TRACE(names.back());
    Sorting& sorting = MakeParent(names);
    std::string error;
    EXPECT_FALSE(sorting.Sort(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ChildNames(sorting).front().find('_'), std::string::npos) << "the first rename stays";
  }
}

TEST_F(SortingTest, TheEditorCommandSortsAndFailsWithTheSort) {
  platform::engine::CommandRegistry& commands = world.GetCommands();
  Sorting::RegisterCommands(commands);
  Sorting& sorting = MakeParent({"B_1,0,0", "A_0,0,0"});
  EXPECT_TRUE(commands.Run(Sorting::kSortCommand, sorting));
  EXPECT_EQ(ChildNames(sorting), (std::vector<std::string>{"0,0,0", "1,0,0"}));

  Sorting& broken = MakeParent({"A_0,0,0", "nonsense"});
  // Capturing starts before the run so that the error naming the bad child is caught.
  platform::log::LogCapture log;
  EXPECT_FALSE(commands.Run(Sorting::kSortCommand, broken));
  EXPECT_TRUE(log.Contains("nonsense", platform::log::Level::Error));
}

TEST_F(SortingTest, WithoutParentNothingIsSorted) {
  GameObject& object = GameObject::Create("Lonely");
  // Validate is not called here, so parent stays unset and Sort has nothing to work on.
  auto& sorting = object.AddComponent<Sorting>();
  EXPECT_FALSE(sorting.Sort());
}

}  // namespace
