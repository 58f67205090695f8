/*
 * Checks three ways of reading JSON into C++ values: by exact member name, by name ignoring case
 * with properties and maps included, and as a plain map of chosen string fields. Records list
 * their members in a static Describe, which ties a JSON name to a member. The first two readers
 * return a Status whose error carries a place: line and column for malformed text, or a slash path
 * for a value of the wrong kind. A failed read must leave the target as it was.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/Readers.h"

using namespace platform::json;

namespace {

// {"value": [...]} documents such as "quests_reward".
struct JsonIntArray {
  std::vector<int> value;
  static void Describe(Members<JsonIntArray>& m) { m.Field("value", &JsonIntArray::value); }
};

// The region answer of the consent check.
struct GdprResponse {
  // Optional, so that a missing or null dialogType can be told from a string.
  std::optional<std::string> dialogType;
  int minAge = 0;
  std::string country;
  bool offline = false;
  static void Describe(Members<GdprResponse>& m) {
    m.Field("dialogType", &GdprResponse::dialogType)
        .Field("minAge", &GdprResponse::minAge)
        .Field("country", &GdprResponse::country)
        .Field("offline", &GdprResponse::offline);
  }
};

struct Reward {
  std::string BalanceId;
  double amount = 0;
  static void Describe(Members<Reward>& m) {
    m.Field("BalanceId", &Reward::BalanceId).Field("amount", &Reward::amount);
  }
};

struct Tunables {
  int count = 0;
  double rate = 0;
  // A default that is not empty, so a test can see whether a missing member was kept or reset.
  std::string name = "asset default";
  std::vector<Reward> rewards;
  std::map<std::string, int> weights;
  int duration = 0;  // a property
  int Doubled() const { return count * 2; }
  // The kind of entry decides who may write it: Field is open to both record readers, Property to
  // the general one, and ReadOnly to neither. Reading through Field also depends on the type, as
  // the exact reader skips maps.
  static void Describe(Members<Tunables>& m) {
    m.Field("count", &Tunables::count)
        .Field("rate", &Tunables::rate)
        .Field("name", &Tunables::name)
        .Field("rewards", &Tunables::rewards)
        .Field("weights", &Tunables::weights)
        .Property("Duration", &Tunables::duration)
        .ReadOnly("doubled", &Tunables::Doubled);
  }
};

// Two members whose names differ only in case.
struct TwoSpellings {
  int value = 0;
  int Value = 0;
  static void Describe(Members<TwoSpellings>& m) {
    // The order matters: a name that matches neither spelling exactly goes to the entry listed
    // first, so swapping the two would send "VALUE" to the other member.
    m.Field("value", &TwoSpellings::value).Field("Value", &TwoSpellings::Value);
  }
};

using Weights = std::vector<std::pair<std::string, int>>;

}  // namespace

// --- Exact-name mapping -----------------------------------------------------------------------------

TEST(ExactReader, ReadsFieldsByExactNameOnly) {
  JsonIntArray rewards;
  // "Value" differs in case and "extra" and "$type" are not described; such members are skipped
  // without an error.
  ASSERT_TRUE(ReadExact(R"({"value": [5, 10, 20], "Value": [1], "extra": {"a": 1}, "$type": "X"})", rewards));
  EXPECT_EQ(rewards.value, (std::vector<int>{5, 10, 20}));

  Tunables t;
  t.weights = {{"kept", 1}};
  ASSERT_TRUE(ReadExact(R"({"Count": 4, "rate": 2, "Duration": 9, "doubled": 1, "weights": {"a": 1},
                            "rewards": [{"BalanceId": "b1", "amount": 1.5}]})",
                        t));
  EXPECT_EQ(t.count, 0);                   // wrong case
  EXPECT_EQ(t.rate, 2.0);                  // an integer for a double
  EXPECT_EQ(t.name, "asset default");      // missing: kept
  EXPECT_EQ(t.duration, 0);                // properties are not read
  EXPECT_EQ(t.weights.count("kept"), 1u);  // maps are not read
  ASSERT_EQ(t.rewards.size(), 1u);
  EXPECT_EQ(t.rewards[0].BalanceId, "b1");
}

TEST(ExactReader, ListsAreReplacedAndMissingMembersKept) {
  JsonIntArray a;
  a.value = {1, 2, 3};
  // A list is replaced, not appended to: {1, 2, 3} read with [7] gives {7}.
  ASSERT_TRUE(ReadExact(R"({"value": [7]})", a));
  EXPECT_EQ(a.value, (std::vector<int>{7}));
  ASSERT_TRUE(ReadExact(R"({"value": []})", a));
  EXPECT_TRUE(a.value.empty());
  // Filled again, because after the empty list a reset and a kept value would look the same.
  a.value = {4};
  ASSERT_TRUE(ReadExact("{}", a));
  EXPECT_EQ(a.value, (std::vector<int>{4}));
}

TEST(ExactReader, RegionAnswers) {
  GdprResponse ccpa;
  ASSERT_TRUE(
      ReadExact(R"({"dialogType": "ccpa", "minAge": 13, "country": "US", "offline": false, "ip": "1.2.3.4"})", ccpa));
  EXPECT_EQ(ccpa.dialogType, "ccpa");
  EXPECT_EQ(ccpa.minAge, 13);
  EXPECT_EQ(ccpa.country, "US");

  GdprResponse none;
  ASSERT_TRUE(ReadExact(R"({"country": "DE"})", none));
  EXPECT_FALSE(none.dialogType.has_value());
  EXPECT_EQ(none.minAge, 0);
  // An explicit null for an optional member is accepted, not treated as a type error.
  ASSERT_TRUE(ReadExact(R"({"dialogType": null})", none));
  EXPECT_FALSE(none.dialogType.has_value());
}

TEST(ExactReader, BadBodiesFailAndLeaveTheRecordUnchanged) {
  struct Case {
    const char* name;
    const char* text;
    const char* place;
  };
  // Malformed text is placed by line and column, counted from 1. The cut-off text has 18
  // characters, so its error is at column 19, just past the end; in the last case NaN begins at
  // column 12. Well-formed text of the wrong kind gets a path instead, with "/" for the document
  // itself.
  const Case cases[] = {
      {"empty", "", "line 1, column 1"},
      {"not JSON", "<html>502 Bad Gateway</html>", "line 1, column 1"},
      {"truncated", R"({"dialogType": "gd)", "line 1, column 19"},
      {"array", "[1, 2]", "/"},
      {"string", R"("gdpr")", "/"},
      {"number", "16", "/"},
      {"null", "null", "/"},
      {"string for int", R"({"minAge": "16"})", "/minAge"},
      {"int for string", R"({"dialogType": "gdpr", "country": 49})", "/country"},
      {"int for bool", R"({"offline": 0})", "/offline"},
      {"huge number", R"({"minAge": 1e300})", "/minAge"},
      {"NaN", R"({"minAge": NaN})", "line 1, column 12"},
  };
  for (const Case& c : cases) {
    GdprResponse r;
    // Values that differ from the defaults, so both an overwrite and a reset would be noticed.
    r.minAge = 16;
    r.country = "none";
    const Status s = ReadExact(c.text, r);
    // Stops the test here if a read succeeds, so Error() below is asked only of a failed Status.
    ASSERT_FALSE(s) << c.name;
    EXPECT_EQ(s.Error().place, c.place) << c.name << ": " << s.Error().ToString();
    EXPECT_EQ(r.minAge, 16) << c.name;
    EXPECT_EQ(r.country, "none") << c.name;
    // In the "int for string" case a valid dialogType comes before the bad country, so this
    // catches a reader that writes members before the whole document has proved good.
    EXPECT_FALSE(r.dialogType.has_value()) << c.name;
  }
}

// --- General reader ---------------------------------------------------------------------------------

TEST(GeneralReader, MatchesNamesIgnoringCaseAndReadsPropertiesAndMaps) {
  Tunables t;
  ASSERT_TRUE(ReadGeneral(R"({"COUNT": 4, "Rate": 0.5, "duration": 30, "Doubled": 99,
                              "Weights": {"b": 2, "a": 1}, "rewards": [{"balanceid": "x", "AMOUNT": 3}]})",
                          t));
  EXPECT_EQ(t.count, 4);
  EXPECT_EQ(t.rate, 0.5);
  EXPECT_EQ(t.duration, 30);
  // Computed from count, 4 * 2 = 8; the 99 in the document has nowhere to go.
  EXPECT_EQ(t.Doubled(), 8);  // read-only: not read
  // A std::map sorts by key, so the document's order of b before a is lost. Reading into a vector
  // of pairs, as Weights does, keeps it.
  EXPECT_EQ(t.weights, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
  ASSERT_EQ(t.rewards.size(), 1u);
  EXPECT_EQ(t.rewards[0].BalanceId, "x");
  EXPECT_EQ(t.rewards[0].amount, 3.0);
  EXPECT_EQ(t.name, "asset default");

  TwoSpellings two;
  // "Value" and "value" find their exact members and store 2 and 1. "VALUE" has no exact match,
  // falls back to value and overwrites the 1 with 3.
  ASSERT_TRUE(ReadGeneral(R"({"Value": 2, "value": 1, "VALUE": 3})", two));
  EXPECT_EQ(two.Value, 2);
  EXPECT_EQ(two.value, 3);  // exact "value" first, then "VALUE" falls back to the first match
}

TEST(GeneralReader, MissingNumbersReadZeroInAFreshRecord) {
  Tunables t;
  ASSERT_TRUE(ReadGeneral(R"({"name": "remote"})", t));
  EXPECT_EQ(t.count, 0);
  EXPECT_EQ(t.rate, 0.0);
  EXPECT_EQ(t.name, "remote");
}

TEST(GeneralReader, OrderedMapsKeepDocumentOrder) {
  // The old entry must be gone after the read, which shows that the list is replaced and not
  // merged.
  Weights weights{{"stale", 9}};
  ASSERT_TRUE(
      ReadGeneral(R"({"X5": 1, "TimeTravel": 5, "FortuneWheel": 2, "ParachuteGift": 0, "TimeTravel": 3})", weights));
  // TimeTravel occurs twice, with 5 and then 3: it keeps the place of its first occurrence and
  // takes the value of the last.
  EXPECT_EQ(weights, (Weights{{"X5", 1}, {"TimeTravel", 3}, {"FortuneWheel", 2}, {"ParachuteGift", 0}}));

  std::vector<std::pair<std::string, Reward>> byName;
  ASSERT_TRUE(ReadGeneral(R"({"z": {"amount": 1}, "$type": {"amount": 2}, "a": {"amount": 3}})", byName));
  ASSERT_EQ(byName.size(), 3u);
  EXPECT_EQ(byName[0].first, "z");
  EXPECT_EQ(byName[1].first, "$type");  // no type names: an ordinary key
  EXPECT_EQ(byName[2].second.amount, 3.0);
}

TEST(GeneralReader, BadDocumentsFailAndKeepThePreviousValue) {
  struct Case {
    const char* name;
    const char* text;
    const char* place;
  };
  // The overflow value is one above the largest 32-bit int, and the fraction is refused, not
  // rounded. In the truncated text X5 is complete before the cut at column 14, yet it must not
  // reach the result.
  const Case cases[] = {
      {"list for map", "[1, 2]", "/"},
      {"string weight", R"({"X5": "1"})", "/X5"},
      {"fraction weight", R"({"X5": 0.5})", "/X5"},
      {"overflow", R"({"X5": 2147483648})", "/X5"},
      {"nested object", R"({"X5": {"a": 1}})", "/X5"},
      {"truncated", R"({"X5": 1, "Ti)", "line 1, column 14"},
  };
  for (const Case& c : cases) {
    Weights weights{{"kept", 1}};
    const Status s = ReadGeneral(c.text, weights);
    ASSERT_FALSE(s) << c.name;
    EXPECT_EQ(s.Error().place, c.place) << c.name << ": " << s.Error().ToString();
    EXPECT_EQ(weights, (Weights{{"kept", 1}})) << c.name;
  }
  Tunables t;
  // Indices in the path count from zero, so the second reward is /rewards/1. The first reward is
  // valid but is not kept either.
  const Status s = ReadGeneral(R"({"rewards": [{"amount": 1}, {"amount": "lots"}]})", t);
  ASSERT_FALSE(s);
  EXPECT_EQ(s.Error().place, "/rewards/1/amount");
  EXPECT_TRUE(t.rewards.empty());
}

// --- String fields ----------------------------------------------------------------------------------

TEST(StringFieldsReader, ReadsTheListedStringFields) {
  std::map<std::string, std::string> out;
  // lat is a number, but it is not among the requested names, so it does no harm; a number under a
  // requested name fails the read, as the next test shows.
  ASSERT_TRUE(ReadStringFields(R"({"status": "success", "country": "Germany", "countryCode": "DE", "lat": 52.5})",
                               {"country", "countryCode"}, out));
  EXPECT_EQ(out, (std::map<std::string, std::string>{{"country", "Germany"}, {"countryCode", "DE"}}));

  std::map<std::string, std::string> partial;
  // A null counts as absent and leaves no entry. "CountryCode" does not fill the gap, because
  // names are matched with their case.
  ASSERT_TRUE(ReadStringFields(R"({"country": "France", "countryCode": null, "CountryCode": "FR"})",
                               {"country", "countryCode"}, partial));
  EXPECT_EQ(partial, (std::map<std::string, std::string>{{"country", "France"}}));
}

TEST(StringFieldsReader, BadAnswersFailWithoutChangingTheResult) {
  // In turn: no text, a list at the top, a number and an object where a string is wanted, and text
  // cut off inside a string.
  const char* texts[] = {"", "[\"country\"]", R"({"country": 49})", R"({"countryCode": {"a": "DE"}})",
                         "{\"country\": \"x"};
  for (const char* text : texts) {
    // Starts with an entry under a requested name, so a reader that cleared or overwrote the map
    // before failing would be caught.
    std::map<std::string, std::string> out{{"country", "n/a"}};
    EXPECT_FALSE(ReadStringFields(text, {"country", "countryCode"}, out)) << text;
    EXPECT_EQ(out, (std::map<std::string, std::string>{{"country", "n/a"}})) << text;
  }
}
