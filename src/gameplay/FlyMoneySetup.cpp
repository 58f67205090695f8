/*
 * Builds the UI objects behind the flying icons: the icon template, the canvas that groups them
 * and the canvas that blocks input. Template and pool meet only through TemplateName, so
 * RegisterTemplate has to run before PoolSettings looks it up.
 */
#include "gameplay/FlyMoneySetup.h"

#include "gameplay/FlyMoney.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/widgets/Build.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"

namespace game::gameplay {

namespace engine = platform::engine;
namespace widgets = platform::widgets;

namespace {

constexpr float kStartScale = 0.4f;

}  // namespace

void FlyMoneySetup::RegisterTemplate() {
  engine::GetTemplates().Register(TemplateName, [](engine::GameObject& root) {
    widgets::RectTransform& rect = widgets::EnsureRect(root);
    rect.SetSizeDelta({110.0f, 110.0f});
    // The size shown at first is 110 * 0.4 = 44 units a side; FlyMoney reads this scale when it
    // wakes.
    rect.SetLocalScale(glm::vec3(kStartScale));  // the burst springs the icons up to full size
    auto& image = root.AddComponent<widgets::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    root.AddComponent<FlyMoney>().image = &image;
  });
}

engine::Transform& FlyMoneySetup::BuildPoolGroup() {
  return widgets::build::RootCanvas(PoolGroupName, PoolSortingOrder).GetTransform();
}

widgets::Canvas& FlyMoneySetup::BuildRaycastLock() {
  widgets::Canvas& lock = widgets::build::RootCanvas(RaycastLockName, RaycastLockSortingOrder);
  widgets::build::AddImage(widgets::build::Stretch("Blocker", lock.GetTransform()), "",
                           engine::Color(0.0f, 0.0f, 0.0f, 0.0f), true);
  // Left active, the blocker would take touches from the start, since sorting order 210 puts it
  // above the pool's 200.
  lock.GetGameObject().SetActive(false);
  return lock;
}

engine::ComponentPoolSettings FlyMoneySetup::PoolSettings(engine::Transform& group) {
  return engine::ComponentPoolSettings{engine::GetTemplates().Find(TemplateName), PoolGroupName, &group};
}

}  // namespace game::gameplay
