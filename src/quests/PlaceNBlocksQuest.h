#pragma once
// PlaceNBlocksQuest: "Hard Worker" / "Build {BlocksCount} bricks": every placed detail of any block type
// adds one point, from the chain's creation or restoration on; BlocksCount points complete it.
// Main thread only.
#include "platform/json/Members.h"
#include "quests/PointsQuest.h"

namespace game::quests {

struct PlaceNBlocksQuestData {
  int BlocksCount = 0;

  static void Describe(platform::json::Members<PlaceNBlocksQuestData>& m) {
    m.Field("BlocksCount", &PlaceNBlocksQuestData::BlocksCount);
  }
};

class PlaceNBlocksQuest : public PointsQuest {
 public:
  PlaceNBlocksQuest() = default;
  PlaceNBlocksQuest(PlaceNBlocksQuestData data, double reward, int questNumber)
      : PointsQuest(reward, questNumber), data(data) {}

  std::string Name() override { return "Hard Worker"; }
  std::string Description() override;
  int TargetPoints() override { return data.BlocksCount; }
  void ResolveDependencies(platform::di::Container& container) override;
  void Unresolve() override { StopListening(); }

  PlaceNBlocksQuestData data;

  static void Describe(platform::json::Members<PlaceNBlocksQuest>& m) {
    m.Field("data", &PlaceNBlocksQuest::data);
    m.Base<PointsQuest>();
  }
};

}  // namespace game::quests
