#pragma once
// The saved base of the quest kinds kept in QuestsData: the quest's position in its chain and its
// crystal reward. The kinds themselves (what each counts, its events, its own saved members) come with
// the quest chain; each is registered in SaveTypes as a subtype of Quest so that a saved quest is
// rebuilt as the kind its "$type" names. Quest itself is abstract and never saved bare.
#include "platform/json/Members.h"

namespace game::gameplay {

class Quest {
 public:
  virtual ~Quest() = 0;

  int QuestNumber = 0;  // position in the chain, counted from 1
  double Reward = 0;    // crystals paid when claimed

  // The kinds list these after their own members.
  static void Describe(platform::json::Members<Quest>& m) {
    m.Field("QuestNumber", &Quest::QuestNumber);
    m.Field("Reward", &Quest::Reward);
  }

 protected:
  Quest() = default;
  Quest(double reward, int questNumber) : QuestNumber(questNumber), Reward(reward) {}
};

inline Quest::~Quest() = default;

}  // namespace game::gameplay
