/*
 * Models a nested player record in which each data record binds text names to its members through
 * a static Describe, so the names in a text can differ from the C++ ones. MakeSampleTypes pairs
 * each described type and each collection with the name written under "$type", and SampleTypes
 * keeps one such registry for callers to share. FillPlayer computes its values only from its
 * arguments, so equal arguments on fresh records give equal content. It appends to the lists, so a
 * second call on the same record makes them longer.
 */
#pragma once
// Records shaped like the game's player progress (nested lists of records, maps, dates, a polymorphic
// quest list), with their member tables and a registry. Shared by the json tests, the save-file fuzz
// target and the json benchmark.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/json/Members.h"
#include "platform/json/TypeRegistry.h"

namespace sample {

using platform::core::DateTime;
using platform::json::Members;

// Stored in a text as the number, not the name: "state": 1 loads as Locked. Changing a number here
// would change the meaning of texts already written.
enum class ModelState { InProgress = 0, Locked = 1, Finished = 2, Unlocked = 3 };

struct BlockIndexes {
  int allBlockCount = 0;
  int currentBlockIndex = 0;
  // An index equal to the count is finished, so 4 of 4 gives true, and so does a default record
  // with 0 of 0.
  bool IsFinished() const { return currentBlockIndex >= allBlockCount; }

  static void Describe(Members<BlockIndexes>& m) {
    m.Field("allBlockCount", &BlockIndexes::allBlockCount);
    m.Field("currentBlockIndex", &BlockIndexes::currentBlockIndex);
    // Written to the text but not taken from it: after loading, the result again comes from the
    // two fields above.
    m.ReadOnly("IsFinished", &BlockIndexes::IsFinished);
  }
};

// Properties over private fields, saved under the property names.
class CurrentLevelBlockProgress {
 public:
  bool isUnlockStageTrack = false;
  bool isFinishStageTrack = false;

  const std::string& Id() const { return id; }
  void SetId(std::string value) { id = std::move(value); }
  BlockIndexes& Indexes() { return blockIndexes; }
  const BlockIndexes& Indexes() const { return blockIndexes; }

  static void Describe(Members<CurrentLevelBlockProgress>& m) {
    m.Field("isUnlockStageTrack", &CurrentLevelBlockProgress::isUnlockStageTrack);
    m.Field("isFinishStageTrack", &CurrentLevelBlockProgress::isFinishStageTrack);
    // As a member, Describe may take pointers to the private fields, so they can be loaded without
    // going through SetId.
    m.Property("Id", &CurrentLevelBlockProgress::id);
    m.Property("BlockIndexes", &CurrentLevelBlockProgress::blockIndexes);
  }

 private:
  std::string id;
  BlockIndexes blockIndexes;
};

struct ModelProgressData {
  bool isStartLevelTrack = false;
  std::string modelId;
  ModelState state = ModelState::InProgress;
  float lastPercentTrack = 0;
  int currentLevelBlocksCount = 0;
  // A null list and an empty one are different states. Growing a deque at its end leaves
  // references to its existing elements valid, so appending blocks does not move those already
  // there.
  std::optional<std::deque<CurrentLevelBlockProgress>> allLevelBlockProgress;  // null until started

  // Summed afresh on each call, with 0 for a null list as for an empty one. Ten blocks from
  // FillPlayer have counts 20 to 29, which gives 245. The stored currentLevelBlocksCount is
  // independent of this sum.
  int AllLevelBlocksCount() const {
    int sum = 0;
    if (allLevelBlockProgress) {
      for (const auto& b : *allLevelBlockProgress) sum += b.Indexes().allBlockCount;
    }
    return sum;
  }

  static void Describe(Members<ModelProgressData>& m) {
    m.Field("isStartLevelTrack", &ModelProgressData::isStartLevelTrack);
    m.Field("modelId", &ModelProgressData::modelId);
    m.Field("state", &ModelProgressData::state);
    m.Field("lastPercentTrack", &ModelProgressData::lastPercentTrack);
    m.Field("currentLevelBlocksCount", &ModelProgressData::currentLevelBlocksCount);
    m.Field("allLevelBlockProgress", &ModelProgressData::allLevelBlockProgress);
    m.ReadOnly("allLevelBlocksCount", &ModelProgressData::AllLevelBlocksCount);
  }
};

struct IncomeBonusData {
  double multiplier = 0;
  double expireTime = 0;

  static void Describe(Members<IncomeBonusData>& m) {
    m.Field("multiplier", &IncomeBonusData::multiplier);
    m.Field("expireTime", &IncomeBonusData::expireTime);
  }
};

struct EconomyData {
  DateTime lastOnlineTime;
  double totalIdleIncome = 1.0;
  bool isProfitShown = false;
  int levelupNumber = 1;
  DateTime wheelResetTime;
  std::deque<IncomeBonusData> incomeBonusDataList;

  static void Describe(Members<EconomyData>& m) {
    m.Field("lastOnlineTime", &EconomyData::lastOnlineTime);
    m.Field("totalIdleIncome", &EconomyData::totalIdleIncome);
    m.Field("isProfitShown", &EconomyData::isProfitShown);
    m.Field("levelupNumber", &EconomyData::levelupNumber);
    m.Field("wheelResetTime", &EconomyData::wheelResetTime);
    m.Field("IncomeBonusDataList", &EconomyData::incomeBonusDataList);
  }
};

// A polymorphic family: quests of several kinds in one list.
struct Quest {
  // Lets a unique_ptr<Quest> destroy a subtype properly, and makes the type polymorphic, which
  // dynamic_cast and typeid need to find the real kind.
  virtual ~Quest() = default;
  std::string id;
  int progress = 0;

  static void Describe(Members<Quest>& m) {
    m.Field("id", &Quest::id);
    m.Field("progress", &Quest::progress);
  }
};

struct PlaceBlocksQuest : Quest {
  int target = 0;
  static void Describe(Members<PlaceBlocksQuest>& m) {
    // This Describe hides the one in Quest instead of extending it, so id and progress join the
    // subtype's table only through this call.
    m.Base<Quest>();
    m.Field("target", &PlaceBlocksQuest::target);
  }
};

struct AdsQuest : Quest {
  std::string source;
  static void Describe(Members<AdsQuest>& m) {
    m.Base<Quest>();
    m.Field("source", &AdsQuest::source);
  }
};

struct QuestsData {
  std::vector<std::unique_ptr<Quest>> quests;
  std::unique_ptr<Quest> current;
  Quest pinned;  // held by value: only a plain Quest fits
  std::map<int, int> rewardsByStage;
  // The length is fixed: a shorter list in a text leaves the remaining places zero, and a list of
  // four is rejected.
  std::array<int, 3> lastRewards{};

  static void Describe(Members<QuestsData>& m) {
    m.Field("quests", &QuestsData::quests);
    m.Field("current", &QuestsData::current);
    m.Field("pinned", &QuestsData::pinned);
    m.Field("rewardsByStage", &QuestsData::rewardsByStage);
    m.Field("lastRewards", &QuestsData::lastRewards);
  }
};

// Has no Describe and no registered name, so an object reached through this type has to be handled
// by its real type.
class SaveableBase {
 public:
  virtual ~SaveableBase() = default;
  virtual void InitDefaultData() {}
};

class PlayerData : public SaveableBase {
 public:
  std::deque<ModelProgressData> allModelProgressData;
  EconomyData economyData;
  QuestsData questsData;
  std::map<std::string, double> wallet;
  std::unordered_map<std::string, int> counters;
  DateTime firstStart;
  bool isFirstStart = true;
  std::optional<std::string> lastLevelId;
  int level = 0;
  std::int64_t totalTaps = 0;

  static void Describe(Members<PlayerData>& m) {
    m.Field("allModelProgressData", &PlayerData::allModelProgressData);
    m.Field("economyData", &PlayerData::economyData);
    m.Field("questsData", &PlayerData::questsData);
    m.Field("wallet", &PlayerData::wallet);
    m.Field("counters", &PlayerData::counters);
    m.Field("firstStart", &PlayerData::firstStart);
    m.Field("isFirstStart", &PlayerData::isFirstStart);
    m.Field("lastLevelId", &PlayerData::lastLevelId);
    m.Field("level", &PlayerData::level);
    m.Field("totalTaps", &PlayerData::totalTaps);
  }
};

inline platform::json::TypeRegistry MakeSampleTypes() {
  platform::json::TypeRegistry types;
  // The second template argument names the base, which lets the subtype stand in a slot declared
  // as Quest. A text must use these names exactly: "Sample.Economy, Game" is unknown although
  // "Sample.EconomyData, Game" is registered.
  types.Add<PlayerData>("Sample.PlayerData, Game")
      .Add<ModelProgressData>("Sample.ModelProgressData, Game")
      .Add<CurrentLevelBlockProgress>("Sample.CurrentLevelBlockProgress, Game")
      .Add<BlockIndexes>("Sample.BlockIndexes, Game")
      .Add<EconomyData>("Sample.EconomyData, Game")
      .Add<IncomeBonusData>("Sample.IncomeBonusData, Game")
      .Add<QuestsData>("Sample.QuestsData, Game")
      .Add<Quest>("Sample.Quest, Game")
      .Add<PlaceBlocksQuest, Quest>("Sample.PlaceBlocksQuest, Game")
      .Add<AdsQuest, Quest>("Sample.AdsQuest, Game")
      .AddCollection<std::deque<ModelProgressData>>("List[[Sample.ModelProgressData, Game]], Std")
      .AddCollection<std::deque<CurrentLevelBlockProgress>>("List[[Sample.CurrentLevelBlockProgress, Game]], Std")
      .AddCollection<std::deque<IncomeBonusData>>("List[[Sample.IncomeBonusData, Game]], Std")
      .AddCollection<std::vector<std::unique_ptr<Quest>>>("List[[Sample.Quest, Game]], Std")
      .AddCollection<std::map<int, int>>("Dictionary[[Int32],[Int32]], Std")
      .AddCollection<std::array<int, 3>>("Int32[], Std")
      .AddCollection<std::map<std::string, double>>("Dictionary[[String],[Double]], Std")
      .AddCollection<std::unordered_map<std::string, int>>("Dictionary[[String],[Int32]], Std");
  return types;
}

inline const platform::json::TypeRegistry& SampleTypes() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // Initialisation of a local static is thread-safe.
  static const platform::json::TypeRegistry types = MakeSampleTypes();
  return types;
}

// A player record of realistic size: `models` models with `blocks` block types each (every fifth model
// never started unless `allStarted`), a bonus queue, quests of two kinds, maps and dates of both kinds.
inline void FillPlayer(PlayerData& p, int models, int blocks, bool allStarted = false) {
  for (int i = 0; i < models; ++i) {
    ModelProgressData& model = p.allModelProgressData.emplace_back();
    model.modelId = "model_" + std::to_string(i);
    // Integer division splits the list: of 10 models, 0 to 4 are Finished and 5 to 9 are Locked.
    model.state = i < models / 2 ? ModelState::Finished : ModelState::Locked;
    model.isStartLevelTrack = i % 2 == 0;
    model.lastPercentTrack = 0.1f * static_cast<float>(i % 10);
    model.currentLevelBlocksCount = i * 37;
    if (i % 5 == 4 && !allStarted) continue;  // never started: the list stays null
    auto& list = model.allLevelBlockProgress.emplace();
    for (int b = 0; b < blocks; ++b) {
      CurrentLevelBlockProgress& block = list.emplace_back();
      block.SetId("block_" + std::to_string(i) + "_" + std::to_string(b));
      block.isUnlockStageTrack = true;
      block.isFinishStageTrack = b % 3 == 0;
      block.Indexes().allBlockCount = 20 + b;
      // The modulus is one more than allBlockCount, so the index runs from 0 up to the count and
      // never past it. For b = 4 it is 28 % 25 = 3, with a count of 24.
      block.Indexes().currentBlockIndex = (b * 7) % (21 + b);
    }
  }
  p.economyData.lastOnlineTime = DateTime(2026, 3, 14, 15, 9, 26, 535, platform::core::DateTimeKind::Utc);
  p.economyData.wheelResetTime = DateTime(2026, 3, 14, 18, 0, 0, 0, platform::core::DateTimeKind::Local);
  p.economyData.totalIdleIncome = 1234.5678;
  p.economyData.levelupNumber = 17;
  // The braces rely on the member order of IncomeBonusData, multiplier first. The entries run from
  // {5, 0.25} to {1, 120.25}.
  for (int i = 0; i < 5; ++i) p.economyData.incomeBonusDataList.push_back({5.0 - i, 30.0 * i + 0.25});
  for (int i = 0; i < 30; ++i) {
    std::unique_ptr<Quest> q;
    if (i % 2 == 0) {
      auto place = std::make_unique<PlaceBlocksQuest>();
      place->target = 10 * i;
      q = std::move(place);
    } else {
      auto ads = std::make_unique<AdsQuest>();
      ads->source = "FortuneWheel";
      q = std::move(ads);
    }
    q->id = "quest_" + std::to_string(i);
    q->progress = i;
    p.questsData.quests.push_back(std::move(q));
  }
  auto current = std::make_unique<AdsQuest>();
  current->id = "current";
  current->source = "TimeTravel";
  p.questsData.current = std::move(current);
  p.questsData.pinned.id = "pinned";
  for (int i = 0; i < 6; ++i) p.questsData.rewardsByStage[i] = 100 * (i + 1);
  p.questsData.lastRewards = {3, 2, 1};
  // The coins value is exact in a double but takes 17 significant digits to print, so a writer
  // that rounds to fewer loses the half.
  p.wallet = {{"coins", 1.0e15 + 0.5}, {"ruby", 42.0}};
  p.counters = {{"taps", 12}, {"ads", 3}, {"boosts", 7}};
  p.isFirstStart = false;
  p.lastLevelId = "model_3";
  p.level = models;
  // Larger than a 32-bit int can hold, so it shows any narrowing of the 64-bit field.
  p.totalTaps = 9'000'000'000;
}

}  // namespace sample
