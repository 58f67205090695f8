#pragma once
// A marker service of the quest module, bound once per scene so that scenes built for the module all
// hold one; it carries nothing yet.
namespace game::common_modules::quests {

class QuestEventsProvider {};

}  // namespace game::common_modules::quests
