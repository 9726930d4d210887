/*
 * Each frame both planes write `height` back; one keeps its own x and z, the other copies its
 * target's and stays put without one.
 */
#include "player/control/planes.h"

#include "player/main_player_legacy.h"

namespace vorn {

void RespawnTrigger::OnCreate() { object.GetOrAdd<Contacts>().onTriggerEnter.Connect(*this, &RespawnTrigger::Catch); }

void RespawnTrigger::OnFrame() { object.SetPosition({object.Position().x, height, object.Position().z}); }

void RespawnTrigger::Catch(Collider& other) {
  constexpr float kDropHeight = 10;
  // The tag is set in MyVornPlayer::OnCreate; whatever else falls in is ignored.
  if (other.object.tag != LocalAvatar::kTag) return;
  const Ref registry = MainPlayerLegacy::Inst();
  registry->GetMainPlayer()->SetPosition(registry->GetRespawnArea() + kUp * kDropHeight);
}

void TreadMill::OnFrame() {
  if (target) object.SetPosition({target->Position().x, height, target->Position().z});
}

}  // namespace vorn
