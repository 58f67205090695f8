#pragma once
// AdsQuestLazy: the advertisement quest of every chain after the first. It stands for an AdsQuest whose
// offer is drawn, the first time anything needs it, among the offers the player can take at that moment
// (AdsQuestsAvailableService), by the remote weights "ads_quests_weights"; the drawn quest keeps the
// lazy quest's number and reward, is saved inside it ("generatedQuest") and stays the same for the rest
// of its life, across restarts.
//
// What a caller may rely on:
//   - The draw: the weights' entries in document order; names that are not one of the four offers are
//     left out (logged), as are offers not available now and weights of 0 or less; S = the single-
//     precision sum of the rest; r uniform in the closed [0, S] (platform::core::GetRandom); the first
//     candidate whose running single-precision sum exceeds r, and the last one when r = S (Pick).
//     No candidate: std::runtime_error "Something wrong", nothing is kept and the next access draws
//     again. A lazy quest that is not resolved (no container) never draws: std::runtime_error too.
//   - AddQuestComplete and StartQuest draw when needed and throw on failure. AddQuestComplete adds
//     the handler to the drawn quest (so the handler receives that AdsQuest). StartQuest starts the
//     drawn quest, then raises the lazy quest's own QuestStart with the lazy quest.
//   - Name, Description, TargetPoints, CurrentPoints and SetCurrentPoints are the drawn quest's; while
//     none can be drawn they answer "", "", 1 and 0 (the failure logged once). RemoveQuestComplete of a
//     quest not drawn does nothing (nothing can be subscribed to it).
//   - ResolveDependencies keeps the container and takes the remote configuration and the availability
//     service; it resolves a quest already drawn but draws none itself.
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/data/Quest.h"
#include "platform/json/Members.h"
#include "quests/AdsQuest.h"

namespace game::config {
class GameRemoteConfig;
}

namespace game::quests {

class AdsQuestsAvailableService;

class AdsQuestLazy : public gameplay::Quest {
 public:
  using Source = foundation::MonetizationAcceptedSignalSources;
  struct Candidate {
    Source source;
    int weight;
  };

  AdsQuestLazy() = default;
  AdsQuestLazy(double reward, int questNumber) : Quest(reward, questNumber) {}

  platform::EventToken AddQuestComplete(CompleteHandler handler) override;
  void RemoveQuestComplete(platform::EventToken token) override;
  std::string Name() override;
  std::string Description() override;
  int TargetPoints() override;
  int CurrentPoints() override;
  void SetCurrentPoints(int points) override;
  void ResolveDependencies(platform::di::Container& container) override;
  void StartQuest() override;
  void Unresolve() override;

  // The drawn offer for r in [0, S], S the single-precision sum of the weights in order; candidates of
  // weight 0 or less are never chosen; nullopt when none has a positive weight.
  static std::optional<Source> Pick(const std::vector<Candidate>& candidates, float r);

  std::unique_ptr<AdsQuest> generatedQuest;

  static void Describe(platform::json::Members<AdsQuestLazy>& m) {
    m.Field("generatedQuest", &AdsQuestLazy::generatedQuest);
    m.Base<gameplay::Quest>();
  }

 private:
  AdsQuest& GeneratedQuest();  // draws when needed; throws when it cannot
  AdsQuest* TryGeneratedQuest();
  std::unique_ptr<AdsQuest> GenerateQuest();

  platform::di::Container* container_ = nullptr;
  config::GameRemoteConfig* remote_ = nullptr;
  AdsQuestsAvailableService* available_ = nullptr;
  bool failureLogged_ = false;
};

}  // namespace game::quests
