/*
 * Turns a touch by the local player into a mission event, an optional effect and, for kind "A", a
 * potion, then destroys the object. Kind "A" is also put on the minimap when enabled and taken off
 * when disabled.
 */
#include "quests/daily_quest_object.h"

#include "platform/physics/collider.h"
#include "platform/scene/templates.h"
#include "player/cameras/camera_state_controller.h"
#include "quests/daily_quest_manager.h"
#include "ui/minimap/minimap.h"

namespace vorn {
namespace {

constexpr std::string_view kPlayerTag = "MainPlayer";

Ref<NewMinimapController> Minimap() {
  const auto cameras = CameraStateController::InstIfAny();
  return cameras ? cameras->newMinimap : nullptr;
}

}  // namespace

void DailyQuestObject::OnCreate() {
  object.GetOrAdd<Contacts>().onTriggerEnter.Connect(*this, &DailyQuestObject::Touch);
}

void DailyQuestObject::OnEnable() {
  if (type != "A") return;
  if (const auto minimap = Minimap()) minimap->AddTresure(object);
}

void DailyQuestObject::OnDisable() {
  if (type != "A") return;
  if (const auto minimap = Minimap()) minimap->RemoveTresure(object);
}

void DailyQuestObject::Touch(Collider& other) {
  // A touch can still arrive when the object is no longer live; it must not count or pay twice.
  if (other.object.tag != kPlayerTag || !IsLive()) return;
  // Goes through the shared signal, so it is raised even where no manager exists; only the potion
  // needs one.
  DailyQuestManager::OnQuestUpdate(type, questType, target);
  if (!effectParticle.empty()) Instantiate(effectParticle, {.position = object.Position(), .rotation = Quat()});
  if (type == "A") {
    if (const auto manager = DailyQuestManager::InstIfAny()) manager->GrantPotion();
  }
  object.Destroy();
}

}  // namespace vorn
