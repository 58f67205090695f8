#pragma once
// "ads_quests_weights": the weight of each advertisement offer when an advertisement quest is chosen,
// read with the general reader from a JSON object {"TimeTravel": 25, "FortuneWheel": 25, ...}. The
// member names are the offers' names; the document's member order is kept (a later duplicate replaces
// the value in place). The quests turn the names into their offer sources.
#include <string>
#include <utility>
#include <vector>

namespace game::config {

using AdsQuestsWeightsDictionary = std::vector<std::pair<std::string, int>>;

}  // namespace game::config
