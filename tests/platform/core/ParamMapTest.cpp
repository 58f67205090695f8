#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ParamMap.h"

using platform::core::EnumValue;
using platform::core::ParamMap;
using platform::core::ParamNull;
using platform::core::ParamValue;

namespace {
std::vector<std::string> Keys(const ParamMap& m) {
  std::vector<std::string> keys;
  for (const auto& e : m) keys.push_back(e.key);
  return keys;
}
}  // namespace

TEST(ParamMap, KeepsInsertionOrderAndReplacesInPlace) {
  ParamMap m;
  m.Set("placement", "spin");
  m.Set("coins", "1.23K");
  m.Set("level_number", 3);
  m.Set("coins", "2K");  // replaced, keeps its position
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"placement", "coins", "level_number"}));
  EXPECT_EQ(ParamMap::TextOf(*m.Find("coins")), "2K");

  m.Set("level_number", std::string());  // a value of another kind replaces it too
  EXPECT_TRUE(std::holds_alternative<std::string>(*m.Find("level_number")));

  EXPECT_TRUE(m.Erase("placement"));
  EXPECT_FALSE(m.Erase("placement"));
  m.Set("placement", "x");  // comes back at the end
  EXPECT_EQ(Keys(m), (std::vector<std::string>{"coins", "level_number", "placement"}));

  EXPECT_FALSE(m.TryAdd("coins", 1));
  EXPECT_EQ(ParamMap::TextOf(*m.Find("coins")), "2K");
  EXPECT_TRUE(m.TryAdd("floor", 2));
  EXPECT_TRUE(m.Contains("floor"));
  EXPECT_FALSE(m.Contains("Floor"));  // keys are exact
  EXPECT_EQ(m.Find("missing"), nullptr);
  EXPECT_EQ(m.Size(), 4u);
}

TEST(ParamMap, EveryKindHasATextForm) {
  const ParamMap m{{"null", ParamNull{}},
                   {"text", std::string("on")},
                   {"int", std::int32_t{-5}},
                   {"long", std::int64_t{1'700'000'000'123}},
                   {"float", 2.5f},
                   {"double", 60.0},
                   {"fraction", 0.1f},
                   {"yes", true},
                   {"no", false},
                   {"enum", EnumValue{1, "sound"}}};
  std::vector<std::string> texts;
  for (const auto& e : m) texts.push_back(ParamMap::TextOf(e.value));
  EXPECT_EQ(texts,
            (std::vector<std::string>{"", "on", "-5", "1700000000123", "2.5", "60", "0.1", "True", "False", "sound"}));
  // Kinds stay distinct for networks that send typed values.
  EXPECT_TRUE(std::holds_alternative<std::int32_t>(*m.Find("int")));
  EXPECT_TRUE(std::holds_alternative<std::int64_t>(*m.Find("long")));
  EXPECT_TRUE(std::holds_alternative<float>(*m.Find("float")));
  EXPECT_EQ(std::get<EnumValue>(*m.Find("enum")).value, 1);
}
