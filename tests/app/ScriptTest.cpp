/*
 * Pins down the script format: a JSON array with one object per step, which ParseScript turns into
 * ScriptStep records. The kinds share a few fields, such as path, seconds, from and flag, so the
 * checks also show which field each value lands in. Good scripts are compared field by field, bad
 * ones by a part of their error, and LoadScript is run on files in a temporary folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/Script.h"
#include "support/TestEnvironment.h"

using app::ParseScript;
using app::ScriptStep;
using Kind = ScriptStep::Kind;

TEST(Script, ReadsEveryStepWithItsValuesAndDefaults) {
  // Steps with an optional value appear twice, first with it and then without (hold, swipe,
  // waitFor), so the second one shows the default.
  const auto parsed = ParseScript(R"([
    {"tap": "Canvas/Play/Button"},
    {"tapAt": [10, 20.5]},
    {"hold": "Canvas/Build", "seconds": 1.5},
    {"hold": "Canvas/Build"},
    {"swipe": {"from": [1, 2], "to": [3, 4], "seconds": 0.5}},
    {"swipe": {"from": [1, 2], "to": [3, 4]}},
    {"wait": 0},
    {"waitFor": "Canvas/Shop", "timeout": 3},
    {"waitFor": "Canvas/Shop"},
    {"focus": false},
    {"pause": true},
    {"jumpClock": -3600},
    {"screenshot": "a.png"},
    {"dumpUi": "ui.json"},
    {"expectText": {"path": "Canvas/Coins", "contains": ""}},
    {"quit": true}
  ])");
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  const auto& s = parsed.steps;
  // Asserted rather than expected, because the fixed indexes below would read past the end of a
  // shorter list.
  ASSERT_EQ(s.size(), 16u);
  // Numbers count from 1, the same way the error texts name a step: s[0] is step 1.
  for (std::size_t i = 0; i < s.size(); ++i) EXPECT_EQ(s[i].number, static_cast<int>(i) + 1);
  EXPECT_EQ(s[0].kind, Kind::Tap);
  EXPECT_EQ(s[0].path, "Canvas/Play/Button");
  EXPECT_EQ(s[1].kind, Kind::TapAt);
  // A single point is stored in from; to is used by the swipe below.
  EXPECT_EQ(s[1].from, glm::vec2(10.0f, 20.5f));
  EXPECT_EQ(s[2].kind, Kind::Hold);
  EXPECT_DOUBLE_EQ(s[2].seconds, 1.5);
  // A hold without \"seconds\" lasts 1 second.
  EXPECT_DOUBLE_EQ(s[3].seconds, 1.0);
  EXPECT_EQ(s[4].kind, Kind::Swipe);
  EXPECT_EQ(s[4].from, glm::vec2(1.0f, 2.0f));
  EXPECT_EQ(s[4].to, glm::vec2(3.0f, 4.0f));
  EXPECT_DOUBLE_EQ(s[4].seconds, 0.5);
  // A swipe without \"seconds\" takes 0.3.
  EXPECT_DOUBLE_EQ(s[5].seconds, 0.3);
  EXPECT_EQ(s[6].kind, Kind::Wait);
  // A wait of 0 is valid, while hold, swipe and timeout refuse 0 in the table of bad scripts.
  EXPECT_DOUBLE_EQ(s[6].seconds, 0.0);
  EXPECT_EQ(s[7].kind, Kind::WaitFor);
  // The timeout of waitFor is kept in seconds; left out, it is 10.
  EXPECT_DOUBLE_EQ(s[7].seconds, 3.0);
  EXPECT_DOUBLE_EQ(s[8].seconds, 10.0);
  EXPECT_EQ(s[9].kind, Kind::Focus);
  EXPECT_FALSE(s[9].flag);
  EXPECT_EQ(s[10].kind, Kind::Pause);
  EXPECT_TRUE(s[10].flag);
  EXPECT_EQ(s[11].kind, Kind::JumpClock);
  // A clock jump may go backwards, so the sign is kept.
  EXPECT_DOUBLE_EQ(s[11].seconds, -3600.0);
  EXPECT_EQ(s[12].file, "a.png");
  EXPECT_EQ(s[13].kind, Kind::DumpUi);
  EXPECT_EQ(s[14].kind, Kind::ExpectText);
  EXPECT_EQ(s[14].path, "Canvas/Coins");
  // An empty \"contains\" is accepted, unlike an empty \"tap\" path.
  EXPECT_EQ(s[14].text, "");
  EXPECT_EQ(s[15].kind, Kind::Quit);
  for (const auto& step : s) EXPECT_FALSE(app::KindName(step.kind).empty());
}

TEST(Script, AnEmptyListIsAScriptWithoutSteps) {
  // White space around and inside the list does not count as an error.
  const auto parsed = ParseScript(" [ ] ");
  ASSERT_TRUE(parsed.Ok()) << parsed.error;
  EXPECT_TRUE(parsed.steps.empty());
}

// Each bad script is refused with one line that names the step and what is wrong.
TEST(Script, BadScriptsGiveOneLineErrorsNamingTheStep) {
  struct Case {
    const char* script;
    const char* expected;  // a part of the error
  };
  // Some rows pin a limit: the jumpClock bound applies to the size of the jump, so -2e9 fails with
  // the same text as 1e10. In the last row the key holds a line break, which the error shows as a
  // space (\"b c\") so that it still fits on one line.
  const Case cases[] = {
      {"", "not valid JSON"},
      {"[{\"tap\": \"a\"}\n,\n{", "not valid JSON"},
      {"{\"tap\": \"a\"}", "must be a JSON array"},
      {"[42]", "step 1: a step must be an object"},
      {"[{}]", "step 1: no action"},
      {"[{\"tap\": \"a\"}, {\"tapp\": \"a\"}]", "step 2: no action"},
      {"[{\"tap\": \"a\", \"wait\": 1}]", "step 1: two actions"},
      {"[{\"tap\": \"\"}]", "step 1 (tap): \"tap\" must be a non-empty text"},
      {"[{\"tap\": 3}]", "step 1 (tap): \"tap\" must be a non-empty text"},
      {"[{\"tap\": \"a\", \"seconds\": 1}]", "step 1 (tap): unknown key \"seconds\""},
      {"[{\"tapAt\": [1]}]", "step 1 (tapAt): \"tapAt\" must be a point"},
      {"[{\"tapAt\": [1, \"2\"]}]", "step 1 (tapAt): \"tapAt\" must be a point"},
      {"[{\"tapAt\": {\"x\": 1, \"y\": 2}}]", "step 1 (tapAt): \"tapAt\" must be a point"},
      {"[{\"hold\": \"a\", \"seconds\": 0}]", "step 1 (hold): \"seconds\" must be a number above 0"},
      {"[{\"hold\": \"a\", \"seconds\": -1}]", "step 1 (hold): \"seconds\" must be a number above 0"},
      {"[{\"hold\": \"a\", \"seconds\": \"1\"}]", "step 1 (hold): \"seconds\" must be a number"},
      {"[{\"hold\": \"a\", \"second\": 1}]", "step 1 (hold): unknown key \"second\""},
      {"[{\"swipe\": [1, 2]}]", "step 1 (swipe): \"swipe\" must be an object"},
      {"[{\"swipe\": {\"from\": [1, 2]}}]", "step 1 (swipe): \"swipe\" needs \"to\""},
      {"[{\"swipe\": {\"from\": [1, 2], \"to\": [3, 4], \"speed\": 2}}]", "unknown key \"speed\" in \"swipe\""},
      {"[{\"swipe\": {\"from\": [1, 2], \"to\": [3, 4], \"seconds\": 0}}]", "\"seconds\" must be a number above 0"},
      {"[{\"wait\": -0.5}]", "step 1 (wait): \"wait\" must be a number of at least 0"},
      {"[{\"wait\": true}]", "step 1 (wait): \"wait\" must be a number"},
      {"[{\"waitFor\": \"a\", \"timeout\": 0}]", "step 1 (waitFor): \"timeout\" must be a number above 0"},
      {"[{\"focus\": 0}]", "step 1 (focus): \"focus\" must be true or false"},
      {"[{\"pause\": \"yes\"}]", "step 1 (pause): \"pause\" must be true or false"},
      {"[{\"jumpClock\": 1e10}]", "step 1 (jumpClock): \"jumpClock\" must be at most 1e9 seconds"},
      {"[{\"jumpClock\": -2e9}]", "step 1 (jumpClock): \"jumpClock\" must be at most 1e9 seconds"},
      {"[{\"screenshot\": \"\"}]", "step 1 (screenshot): \"screenshot\" must be a non-empty text"},
      {"[{\"dumpUi\": null}]", "step 1 (dumpUi): \"dumpUi\" must be a non-empty text"},
      {"[{\"expectText\": {\"path\": \"a\"}}]", "step 1 (expectText): \"expectText\" needs \"contains\""},
      {"[{\"expectText\": {\"path\": \"a\", \"contains\": 5}}]", "\"contains\" must be a text"},
      {"[{\"expectText\": \"a\"}]", "step 1 (expectText): \"expectText\" must be an object"},
      {"[{\"quit\": false}]", "step 1 (quit): \"quit\" must be true"},
      {"[{\"tap\": \"a\", \"b\\nc\": 1}]", "unknown key \"b c\""},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseScript(c.script);
    EXPECT_FALSE(parsed.Ok()) << c.script;
    // One bad step discards the whole script: the row whose second step is \"tapp\" must not leave
    // its valid first step behind.
    EXPECT_TRUE(parsed.steps.empty()) << c.script;
    // Only a part of the error is compared, so wording outside that part may change without
    // touching the table.
    EXPECT_NE(parsed.error.find(c.expected), std::string::npos) << c.script << " gave: " << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << c.script;
  }
}

TEST(Script, LoadScriptNamesTheFileInItsErrors) {
  testsupport::TempDir dir;
  // A file that does not exist is reported through the result, like a parse error, and not by an
  // exception.
  const auto missing = app::LoadScript(dir.Path() / "missing.json");
  EXPECT_FALSE(missing.Ok());
  EXPECT_NE(missing.error.find("missing.json"), std::string::npos) << missing.error;

  const auto file = dir.Path() / "bad.json";
  // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
  // before LoadScript opens the file.
  std::ofstream(file) << "[{\"wait\": -1}]";
  const auto bad = app::LoadScript(file);
  EXPECT_FALSE(bad.Ok());
  EXPECT_NE(bad.error.find("bad.json"), std::string::npos) << bad.error;
  // The file name is added to the parser's own message, which still names the step.
  EXPECT_NE(bad.error.find("step 1 (wait)"), std::string::npos) << bad.error;

  const auto good = dir.Path() / "good.json";
  // The last hex escape ends at the bracket because that is not a hex digit; a digit or a letter
  // from a to f placed there would become part of the escape.
  std::ofstream(good) << "\xEF\xBB\xBF[{\"wait\": 1}]";  // a byte-order mark is allowed
  const auto ok = app::LoadScript(good);
  ASSERT_TRUE(ok.Ok()) << ok.error;
  EXPECT_EQ(ok.steps.size(), 1u);
}
