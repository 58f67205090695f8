#pragma once
// QuestsAnalyticTracker: reports the start ("game_quest_start") and the completion
// ("game_quest_complete") of every quest of the current chain, each at most once while it follows that
// chain, with the quest's number, its name and the current model's built share.
//
// What a caller may rely on:
//   - Initialize subscribes to the completion and the start of every quest of the current chain (from
//     index 0, the chain's last quest, upward), then follows QuestsStorage::CurrentQuestsUpdated: each
//     new chain drops every subscription to the old one first. Reports are sent inside the quest's own
//     event, in the order its handlers were added.
//   - A quest whose completion cannot be subscribed to (an advertisement quest with no offer to draw)
//     is logged as an error; its start is still followed.
//   - A subscribed quest that is destroyed (a claimed or dropped quest) is never touched again.
//   - Dispose drops every subscription and stops following the storage.
// Known to the Game scene's container only through its lifecycle, created at once. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/di/Deps.h"
#include "platform/di/Lifecycle.h"

namespace game::gameplay {
class DataController;
class Quest;
}  // namespace game::gameplay
namespace game::services {
class GameAnalytics;
}

namespace game::quests {

class QuestsStorage;

class QuestsAnalyticTracker : public platform::di::IInitializable, public platform::di::IDisposable {
 public:
  using Deps = platform::di::Deps<services::GameAnalytics&, QuestsStorage&, gameplay::DataController&>;
  QuestsAnalyticTracker(services::GameAnalytics& gameAnalytics, QuestsStorage& questsStorage,
                        gameplay::DataController& dataController);

  void Initialize() override;
  void Dispose() override;

 private:
  struct Subscription {
    std::uint64_t id;
    gameplay::Quest* quest;
    platform::core::LifetimeRef life;
    platform::EventToken token;
  };

  void UpdateSubscriptionOnQuests();
  void ClearQuestsSubscription();
  void TrackQuestComplete(gameplay::Quest& quest, std::uint64_t id);
  void TrackQuestStart(gameplay::Quest& quest, std::uint64_t id);
  float CurrentProgress();

  services::GameAnalytics& gameAnalytics_;
  QuestsStorage& questsStorage_;
  gameplay::DataController& dataController_;

  std::vector<Subscription> completeSubscribedQuests;
  std::vector<Subscription> startSubscribedQuests;
  std::uint64_t nextId_ = 1;
  platform::EventToken updatedToken_;
};

}  // namespace game::quests
