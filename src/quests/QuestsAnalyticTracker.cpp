/*
 * Reports quest starts and completions to analytics. Initialize subscribes to the current chain
 * and then to the storage's update event, which rebuilds both subscription lists for each new
 * chain. A handler sends its report first and then removes its own subscription, found by id. Each
 * record also holds the quest's lifetime, which is checked before the stored pointer is used.
 */
#include "quests/QuestsAnalyticTracker.h"

#include <algorithm>
#include <exception>

#include "gameplay/DataController.h"
#include "gameplay/data/Quest.h"
#include "platform/core/Log.h"
#include "quests/QuestsStorage.h"
#include "services/analytics/GameAnalytics.h"

namespace game::quests {

QuestsAnalyticTracker::QuestsAnalyticTracker(services::GameAnalytics& gameAnalytics, QuestsStorage& questsStorage,
                                             gameplay::DataController& dataController)
    : gameAnalytics_(gameAnalytics), questsStorage_(questsStorage), dataController_(dataController) {}

void QuestsAnalyticTracker::Initialize() {
  // The chain that already exists is subscribed to here, since the update event only covers later
  // changes.
  UpdateSubscriptionOnQuests();
  updatedToken_ = questsStorage_.CurrentQuestsUpdated.Add([this] { UpdateSubscriptionOnQuests(); });
}

void QuestsAnalyticTracker::Dispose() {
  ClearQuestsSubscription();
  questsStorage_.CurrentQuestsUpdated.Remove(updatedToken_);
}

void QuestsAnalyticTracker::UpdateSubscriptionOnQuests() {
  ClearQuestsSubscription();
  for (auto& owned : questsStorage_.CurrentQuests()) {
    gameplay::Quest& quest = *owned;
    try {
      // The handler needs a key to its own record, but the token exists only after the
      // subscription is made, so an id is drawn first and captured.
      const std::uint64_t id = nextId_++;
      const platform::EventToken token =
          quest.AddQuestComplete([this, id](gameplay::Quest& done) { TrackQuestComplete(done, id); });
      // Reached only if AddQuestComplete did not throw, so a failed subscription leaves no record
      // to remove later.
      completeSubscribedQuests.push_back({id, &quest, quest.Life(), token});
    } catch (const std::exception& e) {
      platform::log::Error("Quest analytics: the completion of quest {} cannot be followed ({})", quest.QuestNumber,
                           e.what());
    }
    // Outside the try block: a quest whose completion cannot be followed still has its start
    // followed, under an id of its own.
    const std::uint64_t id = nextId_++;
    const platform::EventToken token =
        quest.QuestStart.Add([this, id](gameplay::Quest& started) { TrackQuestStart(started, id); });
    startSubscribedQuests.push_back({id, &quest, quest.Life(), token});
  }
}

void QuestsAnalyticTracker::ClearQuestsSubscription() {
  // A destroyed quest leaves a dangling pointer in its record; the lifetime check skips it, and
  // the record is dropped by the clear.
  for (const Subscription& s : completeSubscribedQuests)
    if (s.life.Alive()) s.quest->RemoveQuestComplete(s.token);
  completeSubscribedQuests.clear();
  for (const Subscription& s : startSubscribedQuests)
    if (s.life.Alive()) s.quest->QuestStart.Remove(s.token);
  startSubscribedQuests.clear();
}

void QuestsAnalyticTracker::TrackQuestComplete(gameplay::Quest& quest, std::uint64_t id) {
  // The name and progress are read while the event is being raised, so they describe the moment of
  // completion.
  gameAnalytics_.TrackCompleteQuest(quest.QuestNumber, quest.Name(), CurrentProgress());
  auto it = std::find_if(completeSubscribedQuests.begin(), completeSubscribedQuests.end(),
                         [id](const Subscription& s) { return s.id == id; });
  // The record may be gone if the lists were rebuilt while the report was sent. Ids keep counting
  // up across rebuilds, so a late handler does not remove a newer subscription by mistake.
  if (it == completeSubscribedQuests.end()) return;
  if (it->life.Alive()) it->quest->RemoveQuestComplete(it->token);
  completeSubscribedQuests.erase(it);
}

void QuestsAnalyticTracker::TrackQuestStart(gameplay::Quest& quest, std::uint64_t id) {
  gameAnalytics_.TrackQuestStart(quest.QuestNumber, quest.Name(), CurrentProgress());
  auto it = std::find_if(startSubscribedQuests.begin(), startSubscribedQuests.end(),
                         [id](const Subscription& s) { return s.id == id; });
  // Same rule as for completion: no record under this id means there is nothing left to
  // unsubscribe.
  if (it == startSubscribedQuests.end()) return;
  if (it->life.Alive()) it->quest->QuestStart.Remove(it->token);
  startSubscribedQuests.erase(it);
}

float QuestsAnalyticTracker::CurrentProgress() {
  // The last level id is optional; without one, the progress is asked for with an empty id.
  const auto& id = dataController_.PlayerData().lastLevelId;
  return dataController_.GetCurrentProgress(id ? *id : std::string());
}

}  // namespace game::quests
