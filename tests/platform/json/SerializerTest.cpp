/*
 * Checks Serialize and Populate against each other and against literal texts: the exact format,
 * numbers at their limits, how a text merges into a record that already holds data, and how bad
 * texts are refused. The refusal tests share one pattern: serialize the record, apply the text,
 * check the reported place, then serialize again and expect the same text. Local dates are written
 * with an offset taken from a global setting, so tests that compare them with a literal or across
 * a load pin it through LocalOffset.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/json/Document.h"
#include "platform/json/SampleRecords.h"
#include "platform/json/Serializer.h"

using namespace platform::json;
using platform::core::DateTime;
using platform::core::DateTimeKind;
using sample::AdsQuest;
using sample::PlaceBlocksQuest;
using sample::PlayerData;
using sample::SampleTypes;

namespace {

// Local time is two hours ahead of UTC in these tests, so a local date-time carries "+02:00".
class LocalOffset {
 public:
  // The old offset is saved in the initialiser, before the body overwrites it.
  explicit LocalOffset(int minutes) : saved_(platform::core::LocalOffsetMinutes()) {
    platform::core::SetLocalOffsetMinutes(minutes);
  }
  // Runs also when an ASSERT leaves the test early, so the changed global offset does not leak
  // into later tests.
  ~LocalOffset() { platform::core::SetLocalOffsetMinutes(saved_); }

 private:
  int saved_;
};

// The underlying type is a character type, which a stream would print as a character; the expected
// text has the number 2.
enum class Color : std::int8_t { Red = 0, Blue = 2 };

struct Inner {
  int a = 1;
  static void Describe(Members<Inner>& m) { m.Field("a", &Inner::a); }
};

struct Format {
  int count = 3;
  // The two ends of the 64-bit ranges. The unsigned maximum does not fit a signed 64-bit integer,
  // so the writer cannot pass both through one signed type.
  std::int64_t big = std::numeric_limits<std::int64_t>::min();
  std::uint64_t ubig = std::numeric_limits<std::uint64_t>::max();
  double whole = 1.0;
  double tenth = 0.1;
  double huge = 1e20;
  // Expected as 0.1, the shortest text for the float. Widened to double first, it would print as
  // 0.10000000149011612.
  float single = 0.1f;
  bool flag = true;
  Color color = Color::Blue;
  // Quotes, backslashes and the line break must be escaped, while the two UTF-8 bytes of é go out
  // as they are.
  std::string text = "quote\" backslash\\ line\n \xc3\xa9";
  // The 600 milliseconds are written as .6 without trailing zeros, and the local date below, with
  // none, gets no fraction at all.
  DateTime utc = DateTime(2026, 1, 2, 3, 4, 5, 600, DateTimeKind::Utc);
  DateTime local = DateTime(2026, 1, 2, 3, 4, 5, 0, DateTimeKind::Local);
  DateTime unspecified;  // the minimum value
  std::optional<std::vector<int>> none;
  std::vector<int> numbers{1, 2};
  // Listed out of order on purpose of the check: the map sorts its keys, so -1 comes before 7 in
  // the text.
  std::map<int, std::string> names{{7, "seven"}, {-1, "minus one"}};
  Inner inner;
  int Twice() const { return count * 2; }

  static void Describe(Members<Format>& m) {
    // The order of these calls is the order of the keys in the expected text, so moving one breaks
    // the literal comparison.
    m.Field("count", &Format::count)
        .Field("big", &Format::big)
        .Field("ubig", &Format::ubig)
        .Field("whole", &Format::whole)
        .Field("tenth", &Format::tenth)
        .Field("huge", &Format::huge)
        .Field("single", &Format::single)
        .Field("flag", &Format::flag)
        .Field("color", &Format::color)
        .Field("text", &Format::text)
        .Field("utc", &Format::utc)
        .Field("local", &Format::local)
        .Field("unspecified", &Format::unspecified)
        .Field("none", &Format::none)
        .Field("numbers", &Format::numbers)
        .Field("names", &Format::names)
        .Field("inner", &Format::inner)
        .ReadOnly("twice", &Format::Twice);
  }
};

// Collections need names too, because a list or map is written as an object that starts with its
// own "$type".
TypeRegistry FormatTypes() {
  TypeRegistry types;
  types.Add<Format>("Test.Format, Game")
      .Add<Inner>("Test.Inner, Game")
      .AddCollection<std::vector<int>>("List[[Int32]], Std")
      .AddCollection<std::map<int, std::string>>("Dictionary[[Int32],[String]], Std");
  return types;
}

// With ten models, numbers 4 and 9 are never started, so the record holds both null and filled
// block lists.
PlayerData FullPlayer() {
  PlayerData p;
  sample::FillPlayer(p, 10, 10);
  return p;
}

// Every object of the text, at any depth, begins with "$type".
void ExpectTypeFirstEverywhere(Node n, const std::string& path) {
  // The size is asserted before Key(0) is read, so an empty object is reported instead of indexed.
  // A failed ASSERT leaves only this call; the callers go on with the siblings. Other kinds of
  // node end the recursion.
  if (n.Kind() == NodeKind::Object) {
    ASSERT_GT(n.Size(), 0u) << path;
    EXPECT_EQ(n.Key(0), "$type") << path;
    for (std::size_t i = 0; i < n.Size(); ++i)
      ExpectTypeFirstEverywhere(n.Value(i), path + "/" + std::string(n.Key(i)));
  } else if (n.Kind() == NodeKind::Array) {
    for (std::size_t i = 0; i < n.Size(); ++i) ExpectTypeFirstEverywhere(n.Element(i), path + "/" + std::to_string(i));
  }
}

}  // namespace

TEST(Serializer, WritesTheSaveFormat) {
  // Gives the "+02:00" that the literal expects on the local date.
  LocalOffset plusTwo(120);
  const TypeRegistry types = FormatTypes();
  // The comparison covers every character, including the two-space indent and the absence of a
  // line break at the end.
  EXPECT_EQ(Serialize(Format{}, types), R"({
  "$type": "Test.Format, Game",
  "count": 3,
  "big": -9223372036854775808,
  "ubig": 18446744073709551615,
  "whole": 1.0,
  "tenth": 0.1,
  "huge": 1e+20,
  "single": 0.1,
  "flag": true,
  "color": 2,
  "text": "quote\" backslash\\ line\n é",
  "utc": "2026-01-02T03:04:05.6Z",
  "local": "2026-01-02T03:04:05+02:00",
  "unspecified": "0001-01-01T00:00:00",
  "none": null,
  "numbers": {
    "$type": "List[[Int32]], Std",
    "$values": [
      1,
      2
    ]
  },
  "names": {
    "$type": "Dictionary[[Int32],[String]], Std",
    "-1": "minus one",
    "7": "seven"
  },
  "inner": {
    "$type": "Test.Inner, Game",
    "a": 1
  },
  "twice": 6
})");
}

TEST(Serializer, RoundTripIsByteIdentical) {
  LocalOffset plusTwo(120);
  const PlayerData original = FullPlayer();
  const std::string first = Serialize(original, SampleTypes());
  // Writing the same record twice must give the same text, or the comparison after loading would
  // prove nothing.
  EXPECT_EQ(Serialize(original, SampleTypes()), first);

  PlayerData loaded;
  // The Populate in the message runs only if the first one failed, so on success the lists are
  // filled once. A second successful run would append every element again.
  ASSERT_TRUE(Populate(first, loaded, SampleTypes())) << Populate(first, loaded, SampleTypes()).Error().ToString();
  EXPECT_EQ(Serialize(loaded, SampleTypes()), first);

  // What came back is the same data, not just the same text.
  ASSERT_EQ(loaded.allModelProgressData.size(), 10u);
  // Model 4 is one that FillPlayer skips (4 % 5 == 4), so null has to come back as null and not as
  // an empty list.
  EXPECT_FALSE(loaded.allModelProgressData[4].allLevelBlockProgress.has_value());
  ASSERT_TRUE(loaded.allModelProgressData[3].allLevelBlockProgress.has_value());
  EXPECT_EQ((*loaded.allModelProgressData[3].allLevelBlockProgress)[9].Id(), "block_3_9");
  // Half of ten is 5, so model 7 lies in the Locked half.
  EXPECT_EQ(loaded.allModelProgressData[7].state, sample::ModelState::Locked);
  EXPECT_FLOAT_EQ(loaded.allModelProgressData[3].lastPercentTrack, 0.3f);
  EXPECT_TRUE(loaded.economyData.lastOnlineTime.Identical(original.economyData.lastOnlineTime));
  EXPECT_TRUE(loaded.economyData.wheelResetTime.Identical(original.economyData.wheelResetTime));
  EXPECT_EQ(loaded.economyData.wheelResetTime.Kind(), DateTimeKind::Local);
  // FillPlayer does not set firstStart, so the default minimum date has to survive the trip.
  EXPECT_TRUE(loaded.firstStart.Identical(DateTime::MinValue()));
  ASSERT_EQ(loaded.questsData.quests.size(), 30u);
  // The pointer form of the cast yields null for a wrong type and so can be asserted, while the
  // reference form used below would throw.
  ASSERT_NE(dynamic_cast<PlaceBlocksQuest*>(loaded.questsData.quests[0].get()), nullptr);
  // Even entries are PlaceBlocksQuest with a target of ten times the index, hence 40 for entry 4.
  EXPECT_EQ(dynamic_cast<PlaceBlocksQuest&>(*loaded.questsData.quests[4]).target, 40);
  ASSERT_NE(dynamic_cast<AdsQuest*>(loaded.questsData.quests[1].get()), nullptr);
  ASSERT_NE(dynamic_cast<AdsQuest*>(loaded.questsData.current.get()), nullptr);
  EXPECT_EQ(dynamic_cast<AdsQuest&>(*loaded.questsData.current).source, "TimeTravel");
  EXPECT_EQ(loaded.wallet.at("coins"), 1.0e15 + 0.5);
  EXPECT_EQ(loaded.counters, original.counters);
  EXPECT_EQ(loaded.totalTaps, 9'000'000'000);
  EXPECT_EQ(loaded.lastLevelId, "model_3");

  // Parsed again as a plain tree, without the record types, so that the layout itself can be
  // inspected.
  Document document;
  ASSERT_TRUE(Document::Parse(first, document));
  ExpectTypeFirstEverywhere(document.Root(), "");
}

TEST(Serializer, NumbersRoundTripExactly) {
  struct Numbers {
    double d = 0;
    float f = 0;
    std::int64_t i = 0;
    static void Describe(Members<Numbers>& m) {
      m.Field("d", &Numbers::d).Field("f", &Numbers::f).Field("i", &Numbers::i);
    }
  };
  TypeRegistry types;
  types.Add<Numbers>("Test.Numbers, Game");
  // Picked for the edges of the formats: negative zero, the largest finite values, the smallest
  // subnormals, thirds that need every digit, and a double above 2^53. 16777217.0f is 2^24 + 1,
  // which a float cannot hold, so the case really stores 16777216.
  const Numbers cases[] = {
      {0.1, 0.1f, 0},
      {-0.0, -0.0f, -1},
      {DBL_MAX, FLT_MAX, std::numeric_limits<std::int64_t>::max()},
      {5e-324, FLT_TRUE_MIN, std::numeric_limits<std::int64_t>::min()},
      {1.0 / 3.0, 1.0f / 3.0f, 1},
      {123456789012345680.0, 16777217.0f, 0},
  };
  for (const Numbers& n : cases) {
    const std::string text = Serialize(n, types);
    Numbers back;
    ASSERT_TRUE(Populate(text, back, types)) << text;
    // Needed besides the equality below, since -0.0 == 0.0 is true and a lost sign would pass
    // unnoticed.
    EXPECT_EQ(std::signbit(back.d), std::signbit(n.d)) << text;
    EXPECT_EQ(back.d, n.d) << text;
    EXPECT_EQ(back.f, n.f) << text;
    EXPECT_EQ(back.i, n.i) << text;
    // A second save must match the first, so values do not drift over repeated loading and saving.
    EXPECT_EQ(Serialize(back, types), text);
  }
}

TEST(Serializer, PolymorphicRecordIsWrittenAsItsOwnType) {
  PlayerData player;
  player.level = 5;
  // The static type has no Describe, so the text can hold the level only if the writer looks up
  // the real type.
  const sample::SaveableBase& asBase = player;
  const std::string text = Serialize(asBase, SampleTypes());
  // Position 4 follows the opening brace, the line break and two spaces of indent, so the type
  // name is the first member.
  EXPECT_EQ(text.find("\"$type\": \"Sample.PlayerData, Game\""), 4u) << text;

  PlayerData loaded;
  sample::SaveableBase& loadedAsBase = loaded;
  ASSERT_TRUE(Populate(text, loadedAsBase, SampleTypes()));
  EXPECT_EQ(loaded.level, 5);
}

TEST(Serializer, NonFiniteNumbersAreWrittenReadablyAndLogged) {
  struct Amounts {
    double nan = std::nan("");
    double inf = HUGE_VAL;
    float negative = -HUGE_VALF;
    static void Describe(Members<Amounts>& m) {
      m.Field("nan", &Amounts::nan).Field("inf", &Amounts::inf).Field("negative", &Amounts::negative);
    }
  };
  TypeRegistry types;
  types.Add<Amounts>("Test.Amounts, Game");
  // Must exist before Serialize runs, as the messages it looks for are logged during that call.
  platform::log::LogCapture log;
  const std::string text = Serialize(Amounts{}, types);
  // JSON has no spelling for NaN or infinity. NaN becomes 0.0, and an infinity becomes the largest
  // finite value of the field's own type with its sign kept.
  EXPECT_NE(text.find("\"nan\": 0.0"), std::string::npos) << text;
  EXPECT_NE(text.find("\"inf\": 1.7976931348623157e+308"), std::string::npos) << text;
  EXPECT_TRUE(log.Contains("\"nan\"", platform::log::Level::Error));
  EXPECT_TRUE(log.Contains("\"negative\"", platform::log::Level::Error));

  // The defaults are the non-finite values themselves, so the checks below pass only if each
  // member was really read from the text.
  Amounts back;
  ASSERT_TRUE(Populate(text, back, types)) << text;
  EXPECT_EQ(back.nan, 0.0);
  EXPECT_EQ(back.inf, DBL_MAX);
  // The limit is that of float, not double; a double's limit would be out of range when read back
  // into this field.
  EXPECT_EQ(back.negative, -FLT_MAX);
  EXPECT_NE(text.find("\"negative\": -3.4028235e+38"), std::string::npos) << text;
}

TEST(Serializer, UnorderedMapsPrintAlikeWhateverTheirHistory) {
  PlayerData a;
  PlayerData b;
  for (int i = 0; i < 50; ++i) a.counters["k" + std::to_string(i)] = i;
  for (int i = 49; i >= 0; --i) b.counters["k" + std::to_string(i)] = i;
  // Opposite insertion orders and a different bucket count can make the two maps iterate
  // differently, so the output order must not come from iteration.
  b.counters.rehash(512);
  EXPECT_EQ(Serialize(a, SampleTypes()), Serialize(b, SampleTypes()));
}

// --- Populate rules ---------------------------------------------------------------------------------

class PopulateRules : public ::testing::Test {
 protected:
  // Applies to the same record each time, so calls within one test build on each other. Each
  // TEST_F gets a new fixture and so a fresh record.
  Status Apply(const std::string& text) { return Populate(text, player, SampleTypes()); }
  PlayerData player;
};

TEST_F(PopulateRules, UnknownMembersAreIgnoredAndMissingOnesKeepTheirValues) {
  player.level = 7;
  player.isFirstStart = false;
  player.wallet["coins"] = 3;
  // The unknown member holds an object with a list inside, and a known member follows it, so
  // skipping must pass over the whole value and then carry on.
  ASSERT_TRUE(Apply(R"({"$type": "Sample.PlayerData, Game", "retired": {"a": [1, 2]}, "totalTaps": 12})"));
  EXPECT_EQ(player.level, 7);
  EXPECT_FALSE(player.isFirstStart);
  EXPECT_EQ(player.wallet.at("coins"), 3);
  EXPECT_EQ(player.totalTaps, 12);
}

TEST_F(PopulateRules, NestedRecordsAreFilledInPlace) {
  sample::EconomyData* economy = &player.economyData;
  player.economyData.levelupNumber = 9;
  player.economyData.totalIdleIncome = 4.5;
  // The outer object has no "$type", which is allowed: the type is then the one of the record
  // passed in.
  ASSERT_TRUE(Apply(R"({"economyData": {"$type": "Sample.EconomyData, Game", "totalIdleIncome": 8.0}})"));
  EXPECT_EQ(&player.economyData, economy);
  EXPECT_EQ(player.economyData.totalIdleIncome, 8.0);
  EXPECT_EQ(player.economyData.levelupNumber, 9);
}

TEST_F(PopulateRules, ListsGetTheFileElementsAppended) {
  player.allModelProgressData.emplace_back().modelId = "kept";
  // Compared after loading to show that the old element stayed where it was, and was not copied
  // into a new list.
  const sample::ModelProgressData* kept = &player.allModelProgressData.front();
  player.economyData.incomeBonusDataList.push_back({2.0, 10.0});
  // Both list forms appear here: the object with "$type" and "$values", and the bare array for
  // IncomeBonusDataList.
  ASSERT_TRUE(Apply(R"({
    "allModelProgressData": {"$type": "List[[Sample.ModelProgressData, Game]], Std", "$values": [
      {"$type": "Sample.ModelProgressData, Game", "modelId": "a", "state": 1},
      {"$type": "Sample.ModelProgressData, Game", "modelId": "b", "allLevelBlockProgress":
        {"$type": "List[[Sample.CurrentLevelBlockProgress, Game]], Std", "$values": [
          {"$type": "Sample.CurrentLevelBlockProgress, Game", "Id": "x",
           "BlockIndexes": {"$type": "Sample.BlockIndexes, Game", "allBlockCount": 4, "currentBlockIndex": 4,
                            "IsFinished": false}}]}}]},
    "economyData": {"IncomeBonusDataList": [{"multiplier": 5.0, "expireTime": 1.5}]}
  })"));
  ASSERT_EQ(player.allModelProgressData.size(), 3u);
  EXPECT_EQ(&player.allModelProgressData.front(), kept);
  EXPECT_EQ(player.allModelProgressData[1].modelId, "a");
  EXPECT_EQ(player.allModelProgressData[1].state, sample::ModelState::Locked);
  EXPECT_FALSE(player.allModelProgressData[1].allLevelBlockProgress.has_value());
  // The second loaded model started with a null list, so the list had to be created before its
  // block could be added.
  const auto& blocks = *player.allModelProgressData[2].allLevelBlockProgress;
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_EQ(blocks[0].Id(), "x");
  EXPECT_TRUE(blocks[0].Indexes().IsFinished());  // computed, the file's false is not read
  ASSERT_EQ(player.economyData.incomeBonusDataList.size(), 2u);
  EXPECT_EQ(player.economyData.incomeBonusDataList[0].multiplier, 2.0);
  EXPECT_EQ(player.economyData.incomeBonusDataList[1].multiplier, 5.0);
}

TEST_F(PopulateRules, MapsAreMergedByKeyAndArraysReplaced) {
  player.wallet = {{"coins", 5}, {"ruby", 1}};
  player.questsData.rewardsByStage = {{1, 10}, {2, 20}};
  player.questsData.lastRewards = {9, 9, 9};
  ASSERT_TRUE(Apply(R"({
    "wallet": {"$type": "Dictionary[[String],[Double]], Std", "coins": 7.5, "gems": 2},
    "questsData": {"rewardsByStage": {"2": 200, "3": 300},
                   "lastRewards": {"$type": "Int32[], Std", "$values": [1, 2]}}
  })"));
  // One key of each sort: coins is in both and takes the new value, gems is only in the text and
  // is added, ruby is only in the record and stays.
  EXPECT_EQ(player.wallet, (std::map<std::string, double>{{"coins", 7.5}, {"gems", 2.0}, {"ruby", 1.0}}));
  EXPECT_EQ(player.questsData.rewardsByStage, (std::map<int, int>{{1, 10}, {2, 200}, {3, 300}}));
  // The text gives two numbers, so the third place becomes 0 and does not keep its old 9.
  EXPECT_EQ(player.questsData.lastRewards, (std::array<int, 3>{1, 2, 0}));
}

TEST_F(PopulateRules, PolymorphicSlotsAreFilledCreatedOrReplacedByTheirType) {
  // Empty slot and list elements: created as the type the file names.
  ASSERT_TRUE(Apply(R"({"questsData": {
    "current": {"$type": "Sample.PlaceBlocksQuest, Game", "id": "c", "target": 3},
    "quests": {"$type": "List[[Sample.Quest, Game]], Std", "$values": [
      {"$type": "Sample.AdsQuest, Game", "source": "X5"}, null, {"$type": "Sample.Quest, Game", "id": "plain"}]}
  }})"));
  auto* current = dynamic_cast<PlaceBlocksQuest*>(player.questsData.current.get());
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->target, 3);
  ASSERT_EQ(player.questsData.quests.size(), 3u);
  EXPECT_EQ(dynamic_cast<AdsQuest&>(*player.questsData.quests[0]).source, "X5");
  // A null in the list counts as an entry, which keeps the positions of the others.
  EXPECT_EQ(player.questsData.quests[1], nullptr);
  const sample::Quest& plain = *player.questsData.quests[2];
  // An exact test of the type; a dynamic_cast to Quest would accept any subtype as well.
  EXPECT_EQ(typeid(plain), typeid(sample::Quest));

  // Same type held: filled in place, the object stays.
  current->progress = 8;
  ASSERT_TRUE(Apply(R"({"questsData": {"current": {"$type": "Sample.PlaceBlocksQuest, Game", "target": 4}}})"));
  EXPECT_EQ(player.questsData.current.get(), current);
  EXPECT_EQ(current->target, 4);
  // Progress is not in the text, so the 8 set above can survive only if the same object was
  // filled.
  EXPECT_EQ(current->progress, 8);

  // Another type named: replaced.
  ASSERT_TRUE(Apply(R"({"questsData": {"current": {"$type": "Sample.AdsQuest, Game", "source": "TimeTravel"}}})"));
  // The old object is gone after the replacement, so the pointer named current must not be used
  // from here on.
  EXPECT_EQ(dynamic_cast<AdsQuest&>(*player.questsData.current).source, "TimeTravel");

  // null empties the slot and a nullable list.
  player.allModelProgressData.emplace_back().allLevelBlockProgress.emplace().emplace_back();
  ASSERT_TRUE(Apply(R"({"questsData": {"current": null}, "allModelProgressData": [{"allLevelBlockProgress": null}]})"));
  EXPECT_EQ(player.questsData.current, nullptr);
  // Lists are appended to, so index 0 is the model added above with its list intact, and index 1
  // is the one from the text.
  EXPECT_TRUE(player.allModelProgressData.at(0).allLevelBlockProgress.has_value());
  EXPECT_FALSE(player.allModelProgressData.at(1).allLevelBlockProgress.has_value());
}

TEST_F(PopulateRules, AFailingTextLeavesARecordHoldingASubtypeUnchanged) {
  // The slot declared as Quest holds a PlaceBlocksQuest. The text fills it without a "$type", so it is
  // read as the object it holds, whose "target" the text gets wrong; the check must take that path too
  // (a fresh record would create a plain Quest there and ignore "target").
  auto held = std::make_unique<PlaceBlocksQuest>();
  held->target = 5;
  // Taken before the move, so the test can later tell the same object from an equal copy.
  PlaceBlocksQuest* quest = held.get();
  player.questsData.current = std::move(held);
  player.level = 2;
  const std::string before = Serialize(player, SampleTypes());
  // The valid level comes before the bad target, so a loader that stored values as it read them
  // would already have set 9.
  const Status s = Apply(R"({"level": 9, "questsData": {"current": {"id": "q", "target": "many"}}})");
  ASSERT_FALSE(s);
  EXPECT_EQ(s.Error().place, "/questsData/current/target");
  EXPECT_EQ(Serialize(player, SampleTypes()), before);
  // Equal text alone would also fit a newly made equal object; the address rules that out.
  EXPECT_EQ(player.questsData.current.get(), quest);

  ASSERT_TRUE(Apply(R"({"level": 9, "questsData": {"current": {"id": "q", "target": 6}}})"));
  EXPECT_EQ(player.level, 9);
  EXPECT_EQ(player.questsData.current.get(), quest) << "filled in place";
  EXPECT_EQ(quest->target, 6);
}

// --- Rejected type names ----------------------------------------------------------------------------

TEST(Serializer, RejectsTypeNamesThatAreUnknownOrDoNotFit) {
  // The place must match in full, while the message needs only to contain the given words.
  struct Case {
    const char* name;
    const char* text;
    const char* place;
    const char* message;
  };
  // The names fail for different reasons: some are not registered, others are registered but do
  // not fit. AdsQuest is a Quest, yet pinned holds its Quest by value and has no room for a
  // subtype. The list and map cases name collections that do exist in the registry but have
  // another element type.
  const Case cases[] = {
      {"unknown in a slot", R"({"questsData": {"current": {"$type": "Evil.Gadget, Attacker"}}})",
       "/questsData/current/$type", "unknown type"},
      {"unrelated in a slot", R"({"questsData": {"current": {"$type": "Sample.EconomyData, Game"}}})",
       "/questsData/current/$type", "is not a \"Sample.Quest, Game\""},
      {"unrelated in a list", R"({"questsData": {"quests": [{"$type": "Sample.BlockIndexes, Game"}]}})",
       "/questsData/quests/0/$type", "is not a"},
      {"subtype in a value member", R"({"questsData": {"pinned": {"$type": "Sample.AdsQuest, Game"}}})",
       "/questsData/pinned/$type", "cannot be held"},
      {"unknown for a value member", R"({"economyData": {"$type": "Sample.Economy, Game"}})", "/economyData/$type",
       "unknown type"},
      {"other top type", R"({"$type": "Sample.EconomyData, Game"})", "/$type", "not a \"Sample.PlayerData, Game\""},
      {"unknown top type", R"({"$type": "Sample.Player, Game"})", "/$type", "unknown type"},
      {"wrong list type", R"({"allModelProgressData": {"$type": "List[[Sample.Quest, Game]], Std", "$values": []}})",
       "/allModelProgressData/$type", "belongs"},
      {"wrong map type", R"({"wallet": {"$type": "Dictionary[[String],[Int32]], Std"}})", "/wallet/$type", "belongs"},
      {"type not a string", R"({"economyData": {"$type": 5}})", "/economyData/$type", "expected a type name"},
  };
  for (const Case& c : cases) {
    PlayerData player;
    // Differs from the default, so resetting the record would show up as well as a partial change.
    player.level = 3;
    const std::string before = Serialize(player, SampleTypes());
    const Status s = Populate(c.text, player, SampleTypes());
    ASSERT_FALSE(s) << c.name;
    EXPECT_EQ(s.Error().place, c.place) << c.name;
    EXPECT_NE(s.Error().message.find(c.message), std::string::npos) << c.name << ": " << s.Error().message;
    EXPECT_EQ(Serialize(player, SampleTypes()), before) << c.name;
  }
}

// --- Malformed and hostile texts --------------------------------------------------------------------

TEST(Serializer, MalformedTextsFailWithAPlaceAndLeaveTheRecordUnchanged) {
  // Two kinds of place are expected: line and column where the text itself cannot be parsed, and a
  // path to the member where it parses but the value does not fit.
  struct Case {
    const char* name;
    std::string text;
    std::string place;  // exact, or a prefix ending in '*'
  };
  // Each level adds five characters, so 64 levels fill columns 1 to 320. The expected error at
  // column 321 is the brace that opens level 65.
  const std::string deepObjects = [] {
    std::string s;
    for (int i = 0; i < 200; ++i) s += "{\"a\":";
    return s + "1" + std::string(200, '}');
  }();
  // The two objects are levels 1 and 2 and the first bracket is at column 27, so column 89 holds
  // the 63rd bracket, again level 65. The limit counts objects and arrays together.
  const std::string deepArrays =
      "{\"questsData\": {\"quests\": " + std::string(100000, '[') + std::string(100000, ']') + "}}";
  // Number cases sit just past a limit: 2147483648 is 2^31, and 9223372036854775808 is 2^63, which
  // fits only unsigned. The enum value 4294967296 is 2^32, which would wrap to 0 and pass as
  // InProgress if it were narrowed unchecked. 1e400 exceeds a double and fails while parsing, so
  // it has a column; 3.5e38 fits a double but not a float and fails at the member. A text that
  // breaks off is reported one column past its last character.
  const Case cases[] = {
      {"empty", "", "line 1, column 1"},
      {"blanks", " \n\t ", "line 2, column 3"},
      {"not JSON", "PlayerData.sav", "line 1, column 1"},
      {"truncated", "{\"level\": 4, \"economyData\": {\"levelupNumber\": 3", "line 1, column 48"},
      {"truncated on line 3", "{\n  \"level\": 4,\n  \"wallet\": {\"$ty", "line 3, column 18"},
      {"trailing garbage", "{\"level\": 4} x", "line 1, column 14"},
      {"top is a list", "[1, 2]", "/"},
      {"top is a string", "\"PlayerData\"", "/"},
      {"string for int", R"({"level": "5"})", "/level"},
      {"fraction for int", R"({"level": 1.5})", "/level"},
      {"object for list", R"({"allModelProgressData": {"$values": 3}})", "/allModelProgressData/$values"},
      {"list without values", R"({"allModelProgressData": {"$type": "List[[Sample.ModelProgressData, Game]], Std"}})",
       "/allModelProgressData"},
      {"number for date", R"({"firstStart": 20260101})", "/firstStart"},
      {"bad date", R"({"economyData": {"lastOnlineTime": "2026-02-30T00:00:00Z"}})", "/economyData/lastOnlineTime"},
      {"bool for double", R"({"economyData": {"totalIdleIncome": true}})", "/economyData/totalIdleIncome"},
      {"null for int", R"({"level": null})", "/level"},
      {"null for a record", R"({"economyData": null})", "/economyData"},
      {"int32 overflow", R"({"level": 2147483648})", "/level"},
      {"int64 overflow", R"({"totalTaps": 9223372036854775808})", "/totalTaps"},
      {"beyond uint64", R"({"totalTaps": 99999999999999999999})", "/totalTaps"},
      {"huge exponent", R"({"totalTaps": 1e30})", "/totalTaps"},
      {"double overflow", R"({"economyData": {"totalIdleIncome": 1e400}})", "line 1, column 41"},
      {"float overflow", R"({"allModelProgressData": [{"lastPercentTrack": 3.5e38}]})",
       "/allModelProgressData/0/lastPercentTrack"},
      {"enum overflow", R"({"allModelProgressData": [{"state": 4294967296}]})", "/allModelProgressData/0/state"},
      {"NaN", R"({"economyData": {"totalIdleIncome": NaN}})", "line 1, column 37"},
      {"Infinity", R"({"economyData": {"totalIdleIncome": Infinity}})", "line 1, column 37"},
      {"-Infinity", R"({"economyData": {"totalIdleIncome": -Infinity}})", "line 1, column 38"},
      {"map key not a number", R"({"questsData": {"rewardsByStage": {"two": 2}}})", "/questsData/rewardsByStage/two"},
      {"map key out of range", R"({"questsData": {"rewardsByStage": {"4294967296": 2}}})",
       "/questsData/rewardsByStage/4294967296"},
      {"array too long", R"({"questsData": {"lastRewards": [1, 2, 3, 4]}})", "/questsData/lastRewards"},
      {"bad element deep inside",
       R"({"allModelProgressData": [{}, {"allLevelBlockProgress": [{"BlockIndexes": {"allBlockCount": "x"}}]}]})",
       "/allModelProgressData/1/allLevelBlockProgress/0/BlockIndexes/allBlockCount"},
      {"deep objects", deepObjects, "line 1, column 321"},
      {"deep arrays", deepArrays, "line 1, column 89"},
      {"invalid UTF-8", "{\"lastLevelId\": \"\xff\xfe\"}", "line 1, column 18"},
  };
  for (const Case& c : cases) {
    PlayerData player;
    // Starts from a filled record, so lists that were cleared or extended before the error would
    // show in the second text.
    sample::FillPlayer(player, 2, 2);
    const std::string before = Serialize(player, SampleTypes());
    const Status s = Populate(c.text, player, SampleTypes());
    ASSERT_FALSE(s) << c.name;
    EXPECT_EQ(s.Error().place, c.place) << c.name << ": " << s.Error().ToString();
    EXPECT_FALSE(s.Error().message.empty()) << c.name;
    // Both texts are made under the same local offset, so the local date in the record needs no
    // LocalOffset here.
    EXPECT_EQ(Serialize(player, SampleTypes()), before) << c.name;
  }
}

TEST(Serializer, ErrorTextNamesPlaceAndProblem) {
  PlayerData player;
  const Status s = Populate(R"({"economyData": {"levelupNumber": "high"}})", player, SampleTypes());
  ASSERT_FALSE(s);
  // Fixes the whole message, so a change to its wording or to the "at place: problem" layout has
  // to be made here too.
  EXPECT_EQ(s.Error().ToString(), "at /economyData/levelupNumber: expected a number, found a string");
  const Status syntax = Populate("{\n  \"level\": ,\n}", player, SampleTypes());
  ASSERT_FALSE(syntax);
  // Column 12 is the comma standing where the value should be, after two spaces, the quoted name,
  // the colon and a space.
  EXPECT_EQ(syntax.Error().place, "line 2, column 12");
  EXPECT_NE(syntax.Error().ToString().find("syntax error"), std::string::npos) << syntax.Error().ToString();
}
