/*
 * Checks the quest settings and fills a scene's container with the module's bindings. The settings
 * installer turns both configs into a list of breach texts, logs them and still binds the configs;
 * only a null config stops it. The module installer creates one pool root and then runs four
 * binding steps that share it and the scene. Windows, banner and driver are bound as methods that
 * look in the scene when they run, whereas the save container is resolved during installation, so
 * it must be resolvable from this container by then.
 */
#include "common_modules/quests/QuestInstallers.h"

#include <map>
#include <set>
#include <stdexcept>

#include "common/Currencies.h"
#include "common/DataContainer.h"
#include "common_modules/quests/AchievementDataProvider.h"
#include "common_modules/quests/AchievementItem.h"
#include "common_modules/quests/AchievementsWindow.h"
#include "common_modules/quests/ClaimCommands.h"
#include "common_modules/quests/CurrencyMappers.h"
#include "common_modules/quests/DailyQuestItem.h"
#include "common_modules/quests/DailyQuestWindow.h"
#include "common_modules/quests/DailyQuestsDataProvider.h"
#include "common_modules/quests/DailyTaskDataProvider.h"
#include "common_modules/quests/EventsLogger.h"
#include "common_modules/quests/QuestEventsProvider.h"
#include "common_modules/quests/ExampleQuestContoller.h"
#include "common_modules/quests/ProgressCounters.h"
#include "common_modules/quests/QuestNotificationView.h"
#include "common_modules/quests/QuestSaveData.h"
#include "common_modules/quests/QuestServices.h"
#include "common_modules/quests/ShowNotificationCommand.h"
#include "common_modules/utils/EngineEventsBroadcaster.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/engine/Bindings.h"
#include "platform/engine/ComponentPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace game::common_modules::quests {

namespace di = platform::di;
namespace engine = platform::engine;

// ---- QuestSettingsInstaller

namespace {

// Appends to the caller's list and carries on after a breach, so one task can yield several texts.
// Achievements and daily tasks both pass through here; `who` is the prefix that tells them apart
// in the log.
void CheckTask(const TaskData& task, const std::string& who, std::vector<std::string>& out) {
  if (!task.TriggerData) out.push_back(who + " has no TriggerData: no event counts for it");
  if (task.ConditionData.empty()) out.push_back(who + " has no stage (ConditionData is empty)");
  // Only a shortage counts: 2 rewards for 3 stages is reported, while 3 rewards for 2 stages pass.
  // The surplus reward still has its type checked below.
  if (task.RewardData.size() < task.ConditionData.size())
    out.push_back(who + " has " + std::to_string(task.RewardData.size()) + " rewards for " +
                  std::to_string(task.ConditionData.size()) + " stages");
  for (std::size_t i = 0; i < task.ConditionData.size(); ++i)
    if (task.ConditionData[i].Value < 1)
      out.push_back(who + " stage " + std::to_string(i) + " has the target " +
                    std::to_string(task.ConditionData[i].Value) + " (at least 1 is needed)");
  for (std::size_t i = 0; i < task.RewardData.size(); ++i) {
    const std::string& type = task.RewardData[i].Type;
    if (type != common::Currencies::COINS && type != common::Currencies::KEYS)
      out.push_back(who + " reward " + std::to_string(i) + " has the type \"" + type + "\" (coins or keys)");
  }
}

}  // namespace

// Null pointers are accepted here and rejected only in InstallBindings.
QuestSettingsInstaller::QuestSettingsInstaller(std::shared_ptr<AchievementsConfig> achievementsConfig,
                                               std::shared_ptr<DailyQuestsConfig> dailyQuestsConfig)
    : achievementsConfig_(std::move(achievementsConfig)), dailyQuestsConfig_(std::move(dailyQuestsConfig)) {}

// Works on the two configs alone, without a container or any logging, so the rules can be checked
// apart from an installation. The texts come out in config order, achievements first.
std::vector<std::string> QuestSettingsInstaller::Breaches(const AchievementsConfig& achievements,
                                                          const DailyQuestsConfig& daily) {
  std::vector<std::string> out;
  std::set<int> achievementIds;
  for (const TaskData& task : achievements.TasksData) {
    const std::string who = "achievement " + std::to_string(task.Id);
    // A repeated id is still passed to CheckTask, because the second entry may hold different data
    // with breaches of its own.
    if (!achievementIds.insert(task.Id).second) out.push_back(who + " is listed twice");
    CheckTask(task, who, out);
  }
  // The kinds are listed by hand, so a kind added to EventType is checked only once it is added
  // here too.
  for (EventType kind : {EventType::CompleteAchievement, EventType::TestType, EventType::TestType1})
    if (achievements.GetAchievementsByType(kind).empty())
      out.push_back("no achievement counts " + EventTypeName(kind) + ": logging it fails");

  if (daily.RefreshInterval < 1)
    out.push_back("RefreshInterval is " + std::to_string(daily.RefreshInterval) + " s (at least 1 is needed)");
  if (daily.ExtraReward.empty()) out.push_back("ExtraReward is empty");
  for (std::size_t i = 0; i < daily.ExtraReward.size(); ++i) {
    const std::string& type = daily.ExtraReward[i].Type;
    if (type != common::Currencies::COINS && type != common::Currencies::KEYS)
      out.push_back("extra reward " + std::to_string(i) + " has the type \"" + type + "\" (coins or keys)");
  }
  std::map<int, std::size_t> categoryOf;  // daily task id -> first category listing it
  for (std::size_t c = 0; c < daily.Categories.size(); ++c) {
    const CategoryData& category = daily.Categories[c];
    const std::string where = "category " + std::to_string(c);
    // Ids that can be drawn, kept as a set so that an id listed twice in the category counts once
    // towards Size.
    std::set<int> drawable;
    std::set<int> checked;
    for (const CategoryItemData& item : category.Items) {
      const TaskData& task = item.TaskData;
      const std::string who = "daily task " + std::to_string(task.Id);
      // A weight below 1 only keeps this entry out of `drawable`; the checks that follow still run
      // for it.
      if (item.Weight < 1)
        out.push_back(who + " in " + where + " has the weight " + std::to_string(item.Weight) +
                      " (at least 1 is needed to be drawn)");
      else
        drawable.insert(task.Id);
      // emplace leaves an existing entry alone, so the map keeps the first category: task 7 in
      // categories 0, 2 and 3 gives two breaches, both naming category 0. A repeat within one
      // category is no breach here.
      const auto [it, first] = categoryOf.emplace(task.Id, c);
      if (!first && it->second != c)
        out.push_back(who + " is listed in category " + std::to_string(it->second) + " and in " + where);
      // Entries of one category that share an id have their task checked once, for the first of
      // them. The set starts empty for each category, so a task listed in two categories is
      // checked in both.
      if (checked.insert(task.Id).second) CheckTask(task, who, out);
    }
    // Compares with distinct ids, not with entries: a Size of 3 over the ids 4, 4 and 9, all of
    // weight 1, is reported because only two tasks can be drawn.
    if (category.Size > static_cast<int>(drawable.size()))
      out.push_back(where + " draws " + std::to_string(category.Size) + " tasks but has " +
                    std::to_string(drawable.size()) + " distinct tasks of weight at least 1");
  }
  return out;
}

void QuestSettingsInstaller::InstallBindings(di::Container& container) {
  // Comes before the configs are dereferenced and before anything is bound, so a failed install
  // leaves no quest settings binding behind.
  if (!achievementsConfig_ || !dailyQuestsConfig_)
    throw di::Error("QuestSettingsInstaller: a settings asset is missing");
  for (const std::string& breach : Breaches(*achievementsConfig_, *dailyQuestsConfig_))
    platform::log::Error("Quest settings: {}", breach);
  container.Bind<AchievementsConfig>().FromInstance(*achievementsConfig_);
  container.Bind<DailyQuestsConfig>().FromInstance(*dailyQuestsConfig_);
}

// ---- QuestModuleInstaller

void QuestModuleInstaller::InstallBindings(di::Container& container) {
  // Must run before BindAchievements and BindQuests: both copy this pointer into their pool
  // settings, which would otherwise receive null.
  poolGroup_ = &engine::GameObject::Create(kPoolGroupName).GetTransform();
  BindAchievements(container);
  BindQuests(container);
  BindContentMappers(container);
  BindCommon(container);
}

void QuestModuleInstaller::BindAchievements(di::Container& c) {
  // The local reference lets the lambda below capture the scene itself instead of this installer.
  // The scene must therefore live as long as the binding can be resolved.
  engine::Scene& scene = scene_;
  c.Bind<AchievementDataProvider>().AsSingle();
  c.Bind<IAchievementsService>().To<AchievementsService>().AsSingle();
  c.Bind<AchievementProgressCounter>().AsTransient();
  c.BindMemoryPool<AchievementItemMemoryPool>(15).WithArguments(engine::ComponentPoolSettings{
      engine::GetResources().LoadTemplate(AchievementItem::kTemplateName), kPoolGroupName, poolGroup_});
  c.Bind<AchievementsWindow>()
      .FromMethod([&scene] { return &engine::bind::InScene<AchievementsWindow>(scene); })
      .AsSingle();
  // IClaimCommand is bound a second time in BindQuests for DailyQuestItem. The condition on the
  // receiving type is what gives each kind of row its own claim, so neither binding may drop it.
  c.Bind<IClaimCommand>().To<ClaimAchievementRewardCommand>().AsSingle().WhenInjectedInto<AchievementItem>();
}

void QuestModuleInstaller::BindQuests(di::Container& c) {
  engine::Scene& scene = scene_;
  c.Bind<DailyQuestsDataProvider>().AsSingle();
  c.Bind<IDailyQuestService>().To<DailyQuestService>().AsSingle();
  c.Bind<DailyQuestProgressCounter>().AsTransient();
  c.Bind<DailyTaskDataProvider>().AsTransient();
  c.Bind<QuestEventsProvider>().AsSingle();
  c.BindMemoryPool<DailyQuestItemMemoryPool>(10).WithArguments(engine::ComponentPoolSettings{
      engine::GetResources().LoadTemplate(DailyQuestItem::kTemplateName), kPoolGroupName, poolGroup_});
  c.Bind<IClaimCommand>().To<ClaimDailyQuestRewardCommand>().AsSingle().WhenInjectedInto<DailyQuestItem>();
  c.Bind<IClaimExtraRewardCommand>().To<ClaimExtraRewardCommand>().AsSingle().WhenInjectedInto<DailyQuestWindow>();
  c.Bind<DailyQuestWindow>()
      .FromMethod([&scene] { return &engine::bind::InScene<DailyQuestWindow>(scene); })
      .AsSingle();
}

// Needs neither the scene nor the pool root, so its place among the four steps does not depend on
// them.
void QuestModuleInstaller::BindContentMappers(di::Container& c) {
  c.Bind<CurrencyContentMapper>().AsSingle();
  c.Bind<CurrencyMappersContainer>().AsSingle();
  c.Bind<GoldCurrencyMapper>().AsSingle();
  c.Bind<KeysCurrencyMapper>().AsSingle();
}

void QuestModuleInstaller::BindCommon(di::Container& c) {
  engine::Scene& scene = scene_;
  c.Bind<IEventsLogger>().To<EventsLogger>().AsSingle();
  // Bound under its own type, which DailyQuestService asks for, and under its interfaces as well;
  // AsSingle makes both lead to one broadcaster, so subscribers hear the instance that is ticked.
  c.BindInterfacesAndSelfTo<utils::EngineEventsBroadcaster>().AsSingle();
  c.Bind<ShowNotificationCommand>().AsSingle();
  c.Bind<QuestNotificationView>()
      .FromMethod([&scene] { return &engine::bind::InScene<QuestNotificationView>(scene); })
      .AsSingle();
  c.Bind<ExampleQuestContoller>()
      .FromMethod([&scene] { return &engine::bind::InScene<ExampleQuestContoller>(scene); })
      .AsSingle();
  // Ownership of both records passes to the save container here. DailyQuestService later fetches
  // its record from there by type, so it relies on this registration having happened.
  c.Resolve<common::DataContainer>()
      .RegisterSaveable(std::make_unique<AchievementsData>())
      .RegisterSaveable(std::make_unique<DailyQuestData>());
}

}  // namespace game::common_modules::quests
