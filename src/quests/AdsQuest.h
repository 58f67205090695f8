#pragma once
// AdsQuest: claim the reward of one reward offer (signalSource: the time-travel popup, the wheel of
// fortune, the parachute gift or the five-fold profit popup), target 1. Its texts are the entry of its
// offer in AdsQuestsDataStorage (empty without one, logged once).
//
// What a caller may rely on:
//   - It listens to MonetizationPopupAcceptedSignal from ResolveDependencies on: a claim of its own
//     offer completes it, also while it is not yet the chain's current quest; other offers change
//     nothing. A saved source outside the four offers is logged as an error at ResolveDependencies and
//     the quest can never complete.
//   - SourceName / SourceFromName: the offers' names as the remote weights and the text asset spell
//     them; null / nullopt for anything else.
// Main thread only.
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Signals.h"
#include "platform/json/Members.h"
#include "quests/PointsQuest.h"

namespace game::quests {

struct AdsQuestsDataStorage;
struct AdsQuestData;

const char* SourceName(foundation::MonetizationAcceptedSignalSources source);
std::optional<foundation::MonetizationAcceptedSignalSources> SourceFromName(std::string_view name);

class AdsQuest : public PointsQuest {
 public:
  using Source = foundation::MonetizationAcceptedSignalSources;

  AdsQuest() = default;
  AdsQuest(Source source, double reward, int questNumber) : PointsQuest(reward, questNumber), signalSource(source) {}

  std::string Name() override;
  std::string Description() override;
  int TargetPoints() override { return 1; }
  void ResolveDependencies(platform::di::Container& container) override;
  void Unresolve() override;

  Source signalSource = Source::TimeTravel;

  static void Describe(platform::json::Members<AdsQuest>& m) {
    m.Field("signalSource", &AdsQuest::signalSource);
    m.Base<PointsQuest>();
  }

 private:
  const AdsQuestData* Entry();
  void OnAccepted(const foundation::MonetizationPopupAcceptedSignal& signal);

  const AdsQuestsDataStorage* texts_ = nullptr;
  bool textErrorLogged_ = false;
};

}  // namespace game::quests
