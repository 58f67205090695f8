/*
 * Creates the manager on an inactive object, fills in its assets and only then activates it. Each
 * asset goes through the engine's shared resources and is registered there on first use.
 */
#include "services/notifications/NotificationSetup.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace game::services {

namespace engine = platform::engine;

namespace {

template <class T>
std::shared_ptr<T> LoadAsset(const char* name) {
  engine::Resources& resources = engine::GetResources();
  // A name already registered for this type is not added again, so Wire can run more than once.
  // "FirstNotification" maps to Notifications/FirstNotification.json.
  if (!resources.Contains<T>(name)) resources.AddJson<T>(name, std::string("Notifications/") + name + ".json");
  return resources.Load<T>(name);
}

std::shared_ptr<NotificationData> LoadNotification(const char* name) {
  std::shared_ptr<DefaultNotificationData> data = LoadAsset<DefaultNotificationData>(name);
  // The JSON members carry no name, and the received-date key is built from it.
  if (data) data->SetName(name);
  return data;
}

}  // namespace

NotificationManager& NotificationSetup::BuildNotificationManager(engine::Transform* parent) {
  engine::GameObject& object = engine::GameObject::Create(ObjectName, parent);
  object.SetActive(false);  // the assets are in place before it wakes
  NotificationManager& manager = object.AddComponent<NotificationManager>();
  Wire(manager);
  object.SetActive(true);
  return manager;
}

void NotificationSetup::Wire(NotificationManager& manager) {
  manager._config = LoadAsset<NotificationConfig>(ConfigName);
  // Clearing first keeps a repeated Wire from doubling the entries.
  manager.dailyNotifications.clear();
  for (const char* name : DailyNames)
    if (auto daily = LoadNotification(name)) manager.dailyNotifications.push_back(std::move(daily));
  manager.firstNotification = LoadNotification(FirstName);
}

}  // namespace game::services
