/*
 * Runs the city's people: dressing them from a record, letting them wander and talk, and creating
 * them when the local player arrives. A wandering NPC has two parts that share isMove: a routine
 * that alternates walking and standing and picks a heading, and a per-frame Tick that turns the
 * heading into movement. The local player's entry into the trigger stops both and starts a talk,
 * and the exit starts them again. Another class keeps a dancer in place, and the spawner fires its
 * stored action once.
 */
#include "living/npc/vorn_npc.h"

#include "backend/server_manager.h"
#include "core/game_events.h"
#include "core/local_avatar.h"
#include "core/yielder.h"
#include "living/npc/dialogue.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"
#include "platform/widgets/graphic.h"
#include "player/look/customizer.h"
#include "ui/bubbles/emoticon_manager.h"
#include "ui/widgets/billboards.h"

namespace vorn {
namespace {

constexpr float kTiny = 1e-5f;

// Vectors of length 1e-5 or less become zero, which avoids a division by zero and lets callers
// read zero as no direction.
Vec3 UnitOrZero(Vec3 v) {
  const float length = glm::length(v);
  return length <= kTiny ? Vec3(0) : v / length;
}

std::string UserName() {
  const Ref manager = ServerManager::InstIfAny();
  return manager ? manager->loginedUserInfo.username : std::string();
}

}  // namespace

VornNPC::VornNPC(const NPCInfomation& record, Ref<vorn::Customizer> body, Ref<Label> label)
    : customizer(body), NPCName(label) {
  if (NPCName) NPCName->text = record.name;
  Dress(record);
}

void VornNPC::Dress(const NPCInfomation& record) {
  StartPoint = {record.posx, 0, record.posz};
  costume = record.costume;
  if (!customizer) return;
  customizer->SetMeshCostume(costume);
  // The loop ends at the shorter of the record's list and kPartCount, so a short list leaves the
  // remaining slots untouched and surplus entries are ignored.
  for (size_t slot = 0; slot < record.Parts.size() && slot < kPartCount; ++slot) {
    customizer->SetPart(static_cast<Parts>(slot), record.Parts[slot]);
  }
}

std::optional<VornNPC::Area> VornNPC::AreaOf(const NPCInfomation& record) {
  if (!record.moveArea) return std::nullopt;
  const std::vector<float>& area = *record.moveArea;
  // Numbers past the fourth are ignored, while a list of three gives no area, and Walk then
  // returns no step.
  if (area.size() < 4) {
    Log::Warning("The NPC {} has a move area of {} numbers, so it stands still", record.name, area.size());
    return std::nullopt;
  }
  return Area{area[0], area[1], area[2], area[3]};
}

void VornNPC::Init(const NPCInfomation& record) {
  customizer = object.Get<vorn::Customizer>();
  controller = object.Get<CharacterController>();
  NPCName = object.GetInChildren<Label>(Hidden::Include);
  animator = object.Get<Animator>();
  // A billboard tag, when there is one, takes the name in place of the plain label; hidden
  // children are searched as well.
  if (const Ref tag = object.GetInChildren<BillboardForNameLabel>(Hidden::Include)) {
    tag->MakeNameLabel(record.name);
  } else if (NPCName) {
    NPCName->text = record.name;
  }
  Dress(record);
  moveArea = AreaOf(record);
  dialogue = ServerManager::LANGUAGE == Language::kEnglish ? record.dialogue_en : record.dialogue;
}

NPCInfomation VornNPC::MakeInfomation() const {
  NPCInfomation record;
  record.costume = costume;
  if (NPCName) record.name = NPCName->text;
  record.posx = StartPoint.x, record.posy = StartPoint.y, record.posz = StartPoint.z;
  record.type = 0;
  if (customizer) {
    for (int slot = 0; slot < kPartCount; ++slot)
      record.Parts[slot] = customizer->GetCurPartIdx(static_cast<Parts>(slot));
  }
  return record;
}

void VornDynamicNPC::OnCreate() {
  auto& contacts = object.GetOrAdd<Contacts>();
  contacts.onTriggerEnter.Connect(*this, &VornDynamicNPC::Entered);
  contacts.onTriggerExit.Connect(*this, &VornDynamicNPC::Left);
}

void VornDynamicNPC::OnEnable() { UpdateManager::Register(this); }
void VornDynamicNPC::OnDisable() { UpdateManager::Unregister(this); }

void VornDynamicNPC::FirstFrame() {
  if (animator) {
    if (auto controllerFound = Resources<const AnimatorController>::Load(kController)) {
      animator->SetController(std::move(controllerFound));
    }
  }
  moveRoutine = Start(Wander());
}

// Each round walks for 3 to 6 whole seconds and stands for 5 to 9, as Range leaves out its upper
// bound. The routine moves nothing itself: it sets isMove, SeedVector and the animator's speed,
// which Tick and Walk read.
Routine VornDynamicNPC::Wander() {
  for (;;) {
    isMove = true;
    if (animator) animator->SetFloat(moveHash, kWalkSpeed);
    // Only the direction counts, because Walk scales it to unit length: (30, 0, 40) becomes (0.6,
    // 0, 0.8). A draw of (0, 0) gives a round without a step.
    SeedVector = Vec3(Random().Range(-100, 101), 0, Random().Range(-100, 101));
    co_await Yielder::Get(static_cast<float>(Random().Range(3, 7)));
    isMove = false;
    if (animator) animator->SetFloat(moveHash, 0);
    co_await Yielder::Get(static_cast<float>(Random().Range(5, 10)));
  }
}

void VornDynamicNPC::Tick() {
  Vec3 motion{0};
  // Waiting for the animator's "Move" state keeps the body from sliding while it still shows
  // another pose.
  if (isMove && animator && animator->StateName() == "Move") motion = Walk(Time::Delta());
  // The step and the drop go in one sweep: a walker is seldom on the ground after a level step.
  if (controller && !controller->IsGrounded()) motion.y -= kDropPerFrame;
  Displace(motion);
}

void VornDynamicNPC::MoveNPC(float seconds) { Displace(Walk(seconds)); }

// The step is one unit per second: heading (1, 0, 0) over 0.02 s gives (0.02, 0, 0). kWalkSpeed
// goes to the animator and does not scale the distance.
Vec3 VornDynamicNPC::Walk(float seconds) {
  Vec3 direction = UnitOrZero(SeedVector);
  if (!moveArea) return Vec3(0);
  const Area& area = *moveArea;
  const Vec3 at = object.Position();
  // Outside the rectangle the heading is replaced by the way back to StartPoint. With an area of 0
  // to 10 on both axes, an NPC at x = 10.5 heads for its start until x is 10 or less. SeedVector
  // stays as it was, so the old heading applies again once it is inside.
  if (at.x < area[0] || at.x > area[1] || at.z < area[2] || at.z > area[3]) {
    direction = UnitOrZero(Flat(StartPoint - at));
  }
  // Each call covers a tenth of the turn still left, so the turn slows towards its end and its
  // pace depends on the frame rate.
  if (glm::length(direction) > 0) object.SetRotation(Slerp(object.Rotation(), LookRotation(direction), kTurnFactor));
  if (animator) animator->SetFloat(moveHash, kWalkSpeed);
  return direction * seconds;
}

void VornDynamicNPC::Displace(Vec3 motion) {
  if (motion == Vec3(0)) return;
  if (controller) {
    controller->Move(motion);
  } else {
    object.SetPosition(object.Position() + motion);
  }
}

void VornDynamicNPC::StopNPC() {
  isMove = false;
  if (animator) animator->SetFloat(moveHash, 0);
  // Clearing isMove is not enough: a Wander left running would set it again at its next round.
  moveRoutine.Stop();
  moveRoutine = {};
}

void VornDynamicNPC::reStartNPC() {
  isMove = false;
  if (animator) animator->SetFloat(moveHash, kWalkSpeed);
  // The old routine is stopped first so that a single Wander runs; two would overwrite each
  // other's isMove and heading.
  moveRoutine.Stop();
  moveRoutine = Start(Wander());
}

void VornDynamicNPC::Talk() {
  if (animator) {
    animator->SetTrigger(talkHash);
    animator->SetInteger(talksetHash, Random().Range(0, 2));
  }
  GameEvents::OnQuestUpdate("B", 3, object.name);
}

std::string VornDynamicNPC::PickLine() const {
  if (dialogue.empty()) return {};
  return ReplaceText(dialogue[Random().Range(0, static_cast<int>(dialogue.size()))], "{0}", UserName());
}

void VornDynamicNPC::Entered(Collider& other) {
  // isTalk ignores further entries until Left clears it, so one visit gives one talk.
  if (other.object.tag != LocalAvatar::kTag || isTalk) return;
  StopNPC();
  Talk();
  const Vec3 toPlayer = Flat(other.object.Position() - object.Position());
  // With the player at the same spot there is no direction to normalise, so the NPC keeps its
  // rotation.
  if (glm::length(toPlayer) > kTiny) object.SetRotation(LookRotation(glm::normalize(toPlayer)));
  if (const std::string line = PickLine(); !line.empty()) {
    if (const Ref bubbles = EmoticonManager::InstIfAny()) bubbles->PopupBubbleText(line, object);
  }
  isTalk = true;
  // Disabling unregisters the NPC from UpdateManager, which halts Tick and with it both walking
  // and dropping. Left enables it again.
  SetEnabled(false);
}

void VornDynamicNPC::Left(Collider& other) {
  if (other.object.tag != LocalAvatar::kTag) return;
  isMove = true;
  isTalk = false;
  SetEnabled(true);
  reStartNPC();
}

void VornStaticNPC::FirstFrame() {
  if (!animator) animator = object.Get<Animator>();
  if (!animator) return;
  if (auto dance = Resources<const AnimatorController>::Load(kController)) animator->SetController(std::move(dance));
  animator->Play("Dance");
}

void VornNPCSpawner::OnCreate() { object.GetOrAdd<Contacts>().onTriggerEnter.Connect(*this, &VornNPCSpawner::Entered); }

void VornNPCSpawner::Entered(Collider& other) {
  if (other.object.tag != LocalAvatar::kTag || !triggerEvent) return;
  // Emptying triggerEvent first makes a second entry return early. The local copy also keeps the
  // action usable after Destroy, since nothing of this component is touched from there on.
  const auto action = std::exchange(triggerEvent, {});
  object.Destroy();
  action();
}

}  // namespace vorn
