/*
 * Passes JSON text straight to SpriteStore::ParseIndex and checks both of its results: the
 * returned map of sprites and the problem texts put in the caller's vector. One test reads good
 * entries, the other shows that a bad entry is dropped with one message while its neighbours stay.
 */
#include <gtest/gtest.h>

#include "platform/render/SpriteStore.h"

namespace rendertest {
namespace {

using platform::render::SpriteStore;

TEST(SpriteStore, ReadsTheIndexWithSizesAndBorders) {
  std::vector<std::string> problems;
  const auto index = SpriteStore::ParseIndex(R"({
    "coin": {"file": "coin.png", "size": [128, 128]},
    "panel": {"file": "panel.png", "size": [128, 96], "border": {"left": 44, "top": 40, "right": 30, "bottom": 20}},
    "bare": {"file": "bare.png"}
  })",
                                             problems);
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(index.size(), 3u);
  EXPECT_EQ(index.at("coin").file, "coin.png");
  EXPECT_EQ(index.at("coin").size, glm::ivec2(128, 128));
  EXPECT_EQ(index.at("coin").border, glm::vec4(0.0f));
  EXPECT_EQ(index.at("panel").size, glm::ivec2(128, 96));
  // The four widths differ so that a swapped side shows: top 40 comes second in the JSON but last
  // in the vector.
  EXPECT_EQ(index.at("panel").border, glm::vec4(44, 20, 30, 40));  // left, bottom, right, top
  // Size and border are optional; a missing size reads as 0 x 0 and is no problem.
  EXPECT_EQ(index.at("bare").size, glm::ivec2(0));
}

TEST(SpriteStore, LeavesOutBadIndexEntriesNamingTheField) {
  const struct {
    const char* json;
    const char* mentions;
  } cases[] = {
      {"[1, 2]", "JSON object"},
      {R"({"a": 3})", "a: an object"},
      {R"({"a": {"size": [1, 1]}})", "a.file"},
      {R"({"a": {"file": "../../secret.png"}})", "a.file"},
      {R"({"a": {"file": "a.png", "size": [1]}})", "a.size"},
      {R"({"a": {"file": "a.png", "size": [1.5, 2]}})", "a.size"},
      {R"({"a": {"file": "a.png", "border": [1, 2, 3, 4]}})", "a.border"},
      {R"({"a": {"file": "a.png", "border": {"left": -4}}})", "a.border.left"},
      {R"({"a": {"file": "a.png", "border": {"top": "wide"}}})", "a.border.top"},
  };
  for (const auto& c : cases) {
    // A fresh vector for each case, so the single message expected below belongs to this JSON
    // alone.
    std::vector<std::string> problems;
    const auto index = SpriteStore::ParseIndex(c.json, problems);
    EXPECT_TRUE(index.empty()) << c.json;
    // Fatal, because the next check reads problems[0].
    ASSERT_EQ(problems.size(), 1u) << c.json;
    EXPECT_NE(problems[0].find(c.mentions), std::string::npos) << c.json << " -> " << problems[0];
  }
  // A bad entry leaves the good ones standing.
  std::vector<std::string> problems;
  const auto index = SpriteStore::ParseIndex(R"({"bad": {}, "good": {"file": "good.png"}})", problems);
  EXPECT_EQ(index.size(), 1u);
  EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
}  // namespace rendertest
