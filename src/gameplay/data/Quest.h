#pragma once
// The base of the quest kinds kept in QuestsData: one task of a model's quest chain (quests/), with its
// position in the chain, its crystal reward, its points towards a target, its texts and its two
// notifications. Each kind (quests/*Quest.h) is registered in SaveTypes as a subtype of Quest, so a saved
// quest is rebuilt as the kind its "$type" names; Quest itself is abstract and never saved bare.
//
// What a caller may rely on:
//   - QuestNumber and Reward are saved with every kind; points are saved by the kinds that keep their
//     own (the lazy advertisement quest answers those of the quest it stands for).
//   - AddQuestComplete: the handler runs each time the quest reaches its target (once per run: a
//     quest detaches its listener then); RemoveQuestComplete takes it off by its token, and an unknown
//     token does nothing. QuestStart is raised by StartQuest with the quest.
//   - ResolveDependencies(container): takes the services the kind needs from the Game scene's
//     container and, unless the quest is already complete, attaches its listener. Calling it again
//     first drops what the previous call attached. Unresolve drops the listener and every link to the
//     scene's services (the scene ends); the quest keeps its saved state and can be resolved again.
//     A quest never resolved, or unresolved, answers its texts as empty (logged) and counts nothing.
//   - IsCompleted: CurrentPoints >= TargetPoints. Progress: CurrentPoints / TargetPoints in single
//     precision; 1 when the target is 0 or less (a template asset may set one), so it is always finite.
//   - Life(): ends when the quest is destroyed; a subscriber that outlives the quest tests it before it
//     touches the quest again.
// Main thread only.
#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/json/Members.h"

namespace platform::di {
class Container;
}

namespace game::gameplay {

class Quest {
 public:
  using CompleteHandler = std::function<void(Quest&)>;

  virtual ~Quest() = 0;
  Quest(const Quest&) = delete;
  Quest& operator=(const Quest&) = delete;

  int QuestNumber = 0;  // position in the chain, counted from 1
  double Reward = 0;    // crystals paid when claimed

  // Raised by StartQuest, with the quest.
  platform::Event<Quest&> QuestStart;

  virtual platform::EventToken AddQuestComplete(CompleteHandler handler) = 0;
  virtual void RemoveQuestComplete(platform::EventToken token) = 0;
  virtual std::string Name() = 0;
  virtual std::string Description() = 0;
  virtual int TargetPoints() = 0;
  virtual int CurrentPoints() = 0;
  virtual void SetCurrentPoints(int points) = 0;
  virtual void ResolveDependencies(platform::di::Container& container) = 0;
  virtual void StartQuest();
  virtual void Unresolve() = 0;

  bool IsCompleted() { return CurrentPoints() >= TargetPoints(); }
  float Progress();

  platform::core::LifetimeRef Life() const { return life_.Ref(); }

  // The kinds list these after their own members.
  static void Describe(platform::json::Members<Quest>& m) {
    m.Field("QuestNumber", &Quest::QuestNumber);
    m.Field("Reward", &Quest::Reward);
  }

 protected:
  Quest() = default;
  Quest(double reward, int questNumber) : QuestNumber(questNumber), Reward(reward) {}

 private:
  platform::core::Lifetime life_;
};

}  // namespace game::gameplay
