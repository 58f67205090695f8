#pragma once
// PointsQuest: the base of the quest kinds that keep their own points ("CurrentPoints" in the save
// file) and their own list of completion handlers; every kind but the lazy advertisement quest.
//
// What a kind may rely on:
//   - Listen(undo) records how to take one listener (or a running look-up) off again; StopListening runs
//     every recorded undo once and forgets them. Unresolve, a new ResolveDependencies and the destructor
//     stop listening, so no listener outlives the quest or the scene's services it listens to.
//   - BeginResolve(), the first step of every kind's ResolveDependencies, stops listening and takes
//     negative points (only a damaged save holds them) back to 0, logged.
//   - Complete() raises QuestComplete with the quest.
// Main thread only.
#include <functional>
#include <vector>

#include "gameplay/data/Quest.h"
#include "platform/core/Event.h"
#include "platform/json/Members.h"

namespace game::quests {

class PointsQuest : public gameplay::Quest {
 public:
  ~PointsQuest() override;

  platform::EventToken AddQuestComplete(CompleteHandler handler) override;
  void RemoveQuestComplete(platform::EventToken token) override;
  int CurrentPoints() override { return currentPoints; }
  void SetCurrentPoints(int points) override { currentPoints = points; }

  // "CurrentPoints", then the base's members.
  static void Describe(platform::json::Members<PointsQuest>& m) {
    m.Field("CurrentPoints", &PointsQuest::currentPoints);
    m.Base<gameplay::Quest>();
  }

 protected:
  PointsQuest() = default;
  PointsQuest(double reward, int questNumber) : Quest(reward, questNumber) {}

  void Listen(std::function<void()> undo) { undo_.push_back(std::move(undo)); }
  void StopListening();
  void BeginResolve();
  void Complete() { questComplete_.Raise(*this); }

  int currentPoints = 0;

 private:
  platform::Event<Quest&> questComplete_;
  std::vector<std::function<void()>> undo_;
};

}  // namespace game::quests
