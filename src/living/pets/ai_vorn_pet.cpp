/*
 * Controls a pet that follows or wanders, obeys commands, eats, greets the player and shows its
 * mood, and keeps a walkable surface built around it. MOVE decides where the pet goes when the
 * interval timer runs out, while STATE holds the command that AnimationStep carries out, often
 * after arrival. Timed poses end through a single delayed action that returns the pet to wandering
 * or to its earlier movement. Init must run with the pet data loaded before status and chat are
 * connected. In the city, copies owned by others take no part in this logic.
 */
#include "living/pets/ai_vorn_pet.h"

#include "core/language.h"
#include "core/scene_names.h"
#include "core/sound_manager.h"
#include "living/pets/ai_chat_simulator.h"
#include "living/pets/pet_manager.h"
#include "living/pets/pet_rules.h"
#include "living/pets/pet_windows.h"
#include "platform/animation/animator.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/rooms/view.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "player/main_player_legacy.h"
#include "ui/bubbles/emoticon_manager.h"
#include "ui/ui_manager.h"

namespace vorn {
namespace {

constexpr float kMoving = 0.1f;
/// The agent halts at its stopping distance exactly, not within it: a pet that far counts as there.
constexpr float kArrivalSlack = 0.05f;
constexpr float kNearestMesh = 10;
constexpr int kFailsBeforeBake = 5;
constexpr float kWaitSeconds = 3;
constexpr float kSitSeconds = 3;
constexpr float kRestSeconds = 10;
constexpr float kStopSeconds = 3;
constexpr float kFaceSeconds = 3;
constexpr float kGreetingLook = 1.5f;
constexpr float kTurnRate = 2;
constexpr float kNeckRaise = 0.5f;
constexpr float kNeckTurn = 90;
constexpr int kBites = 3;
constexpr const char* kPlayerTag = "MainPlayer";
const Localized kLoading{.ko = "펫 데이터를 불러오는 중입니다.", .en = "Loading pet data."};

bool InCity() { return Scenes::CurrentName() == kCityScene; }

const char* KindName(vorn::PetType type) {
  switch (type) {
    case vorn::PetType::Dog: return "Dog";
    case vorn::PetType::Cat: return "Cat";
    case vorn::PetType::None: break;
  }
  return "None";
}

}  // namespace

AIVornPet::AIVornPet() : simulator(std::make_unique<AIChatSimulator>(*this)) {}
AIVornPet::~AIVornPet() = default;

void AIVornPet::OnCreate() {
  pv = object.GetInParents<RoomView>();
  if (!agent) agent = object.GetInChildren<NavMeshAgent>(Hidden::Include);
  if (!anim) anim = object.GetInChildren<Animator>(Hidden::Include);
  // The room's other copies glide after the owner's pose; their agents would fight it.
  if (InCity() && pv && !pv->IsMine() && agent) agent->SetEnabled(false);
  if (anim) {
    anim->onEvent.Connect(*this, [this](const std::string& event) {
      // The bites are counted from events of the eating animation, and other players' copies
      // ignore them.
      if (event == kBiteEvent && IsOwnCopy()) Food();
    });
  }
  if (greeting) {
    greeting->object.GetOrAdd<Contacts>().onTriggerEnter.Connect(*this, &AIVornPet::Meet);
  }
}

// Outside the city every copy counts as one's own; in the city a copy with a view must also be
// owned by this player.
bool AIVornPet::IsOwnCopy() const { return !InCity() || !pv || pv->IsMine(); }

Ref<Object> AIVornPet::Target() {
  if (!target) {
    if (const Ref players = MainPlayerLegacy::InstIfAny()) target = players->GetMainPlayer();
  }
  return target;
}

void AIVornPet::Init() {
  pv = object.GetInParents<RoomView>();
  if (!IsOwnCopy()) return;
  const Ref manager = PetManager::InstIfAny();
  // Without loaded data there is no status to start from, so the pet is removed and the player is
  // told that loading is under way.
  if (!manager || !manager->isPetDataLoaded) {
    object.Destroy();
    if (const Ref ui = UIManager::InstIfAny()) ui->ShowAlert(kLoading.Get());
    return;
  }
  manager->vornAIPet = this;
  simulator->Enter(*this);
  agent = object.GetInChildren<NavMeshAgent>(Hidden::Include);
  anim = object.GetInChildren<Animator>(Hidden::Include);
  // This connection precedes the signal raised below, so UpdateStatus receives the starting status
  // too.
  manager->OnPetDataUpdated.Connect(*this, &AIVornPet::UpdateStatus);

  VornAIPetData& record = manager->petData[petType];
  const int64_t hours = pet_rules::WholeHoursSince(record.lastStatusUpdatedAt, Calendar::Now());
  // The loss is worked out from the manager's stored status and not from record.status, which this
  // line overwrites.
  record.status = pet_rules::Decayed(manager->StoredStatus(petType), hours);
  manager->OnPetDataUpdated(record.status);

  MOVE = MoveType::Follow;
  STATE = MoveState::Chase;
  interval = followInterval;
  SetStopDistance(1);
  moveLock = false;
  if (InCity()) {
    // In the city Move follows whatever MOVE says, so the free interval is made equal and a switch
    // to Free does not change the pace.
    freeInterval = followInterval;
    if (manager->navMeshBaker) manager->navMeshBaker->SetTarget(object);
  }
  Move();
}

// Idle leaves the interval as it was, since Move does nothing for it outside the city.
void AIVornPet::SetMoveType(MoveType type) {
  MOVE = type;
  if (type == MoveType::Follow) interval = followInterval;
  if (type == MoveType::Free) interval = freeInterval;
}

void AIVornPet::SetStopDistance(float stop) {
  if (agent) agent->stoppingDistance = stop;
}

void AIVornPet::OnFrame() {
  // moveLock freezes the timer, the movement and the animation step together; the eating pose
  // relies on this until Food releases it.
  if (moveLock || !IsOwnCopy()) return;
  timer += Time::Delta();
  if (timer >= interval) {
    const Ref<Object> followed = Target();
    // The distance is tested only when the interval has run out, and a respawn takes the place of
    // that round's move.
    if (InCity() && followed && glm::distance(followed->Position(), object.Position()) > respawnValue) {
      ReSpawn();
      timer = 0;
      return;
    }
    timer = 0;
    Move();
  }
  // The lower limit of 1 prevents a remainder by zero and makes a setting of 0 or less run the
  // step on each frame.
  if (Time::FrameCount() % std::max(1, animationIntervalFrame) == 0) AnimationStep();
}

void AIVornPet::Move() {
  if (InCity()) return FollowMove();
  switch (MOVE) {
    case MoveType::Idle: break;
    case MoveType::Follow: FollowMove(); break;
    case MoveType::Free: WanderMove(); break;
  }
}

// When the agent refuses a destination, the pet is put on the nearest surface within 10 units and
// the next Move tries again. In the city, the fifth such failure without a success between them
// rebuilds the surface round the pet. With no surface in reach, the method returns before
// counting.
void AIVornPet::FollowMove() {
  const Ref<Object> followed = Target();
  if (!agent || !followed) return;
  if (agent->SetDestination(followed->Position())) {
    failCount = 0;
    return;
  }
  const std::optional<Vec3> nearest = NavMeshSurface::SamplePosition(agent->object.Position(), kNearestMesh);
  if (!nearest) return;
  agent->Warp(*nearest);
  if (!InCity()) return;
  Log::Info("Moved to closest NavMesh position: {}", failCount);
  if (++failCount < kFailsBeforeBake) return;
  failCount = 0;
  if (const Ref manager = PetManager::InstIfAny(); manager && manager->navMeshBaker) manager->navMeshBaker->Bake();
}

void AIVornPet::WanderMove() {
  // A new wait is drawn for each leg, between half of freeInterval and all of it: a value of 8
  // gives 4 to 8 seconds.
  interval = Random().Range(freeInterval * 0.5f, freeInterval);
  if (!agent) return;
  const float radius = Random().Range(radiusRange.x, radiusRange.y);
  const Vec3 candidate = object.Position() + radius * Random().InsideUnitSphere();
  // With no surface near, the pet keeps the destination it has.
  if (const std::optional<Vec3> point = NavMeshSurface::SamplePosition(candidate, radius))
    agent->SetDestination(*point);
}

// Moves the state machine on by one step. Walking or running is chosen from speed and remaining
// distance first, and the state may then override it. States that need the pet in place stay
// unchanged until it has arrived, so a command given far away waits for the walk to end.
void AIVornPet::AnimationStep() {
  if (!agent) return;
  const float v = glm::length(agent->Velocity());
  const float d = glm::distance(object.Position(), agent->Destination());
  // Arrival needs both nearness and near standstill. With a stopping distance of 1, a pet 1.04
  // away at speed 0.02 has arrived; one 1.06 away, or still moving at 0.5, has not.
  const bool arrived = d < agent->stoppingDistance + kArrivalSlack && v < kMoving;
  speed = v;
  distance = d;
  if (v > kMoving) SetAnimation(d >= runDistance ? AnimationType::Run : AnimationType::Walk);
  switch (STATE) {
    case MoveState::Chase:
      if (v <= kMoving) SetAnimation(AnimationType::Idle);
      break;
    case MoveState::Idle: SetAnimation(AnimationType::Idle); break;
    case MoveState::Jump:
    case MoveState::Play:
      if (!arrived) break;
      // The trigger is chosen from STATE, so it has to be fired before STATE changes to Chase
      // below.
      SetAnimationTrigger(STATE == MoveState::Jump ? AnimationType::Jump : AnimationType::Play);
      MOVE = MoveType::Free;
      STATE = MoveState::Chase;
      interval = freeInterval;
      break;
    case MoveState::Say:
      if (!arrived) break;
      MOVE = MoveType::Idle;
      STATE = MoveState::Wait;
      // The greeting lasts 3 seconds, and EndOfGreeting then restores the movement type saved by
      // CommandSay.
      SetAnimation(AnimationType::Idle, kWaitSeconds, [this] { EndOfGreeting(); });
      break;
    case MoveState::Sit:
    case MoveState::Rest:
      if (!arrived) break;
      MOVE = MoveType::Idle;
      // Both the pose and its length are read from STATE, which is therefore cleared only
      // afterwards. BackToWandering later expects to find None.
      SetAnimation(STATE == MoveState::Sit ? AnimationType::Sit : AnimationType::Rest,
                   STATE == MoveState::Sit ? kSitSeconds : kRestSeconds, [this] { BackToWandering(); });
      STATE = MoveState::None;
      break;
    case MoveState::Eat:
      if (!arrived) break;
      // With the lock on, OnFrame does nothing more, so the end of the meal comes from the bite
      // events that Food counts.
      moveLock = true;
      MOVE = MoveType::Idle;
      STATE = MoveState::None;
      foodCount = 0;
      if (food) food->Enter();
      SetAnimation(AnimationType::Eat);
      break;
    case MoveState::Stop:
      MOVE = MoveType::Idle;
      STATE = MoveState::None;
      SetAnimation(AnimationType::Idle, kStopSeconds, [this] { BackToWandering(); });
      break;
    case MoveState::Stand: STATE = MoveState::Chase; break;
    case MoveState::None:
    case MoveState::Wait: break;
  }
}

void AIVornPet::BackToWandering() {
  // A command given during the pose has already changed STATE, and this late callback must not
  // overwrite it.
  if (STATE != MoveState::None) return;
  MOVE = MoveType::Free;
  STATE = MoveState::Chase;
  interval = freeInterval;
}

void AIVornPet::EndOfGreeting() {
  // If another command replaced the wait, the saved movement type is no longer wanted.
  if (STATE != MoveState::Wait) return;
  SetMoveType(prevMoveType);
  STATE = MoveState::Chase;
  Move();
}

void AIVornPet::SetAnimation(AnimationType type) {
  ANIMATION = type;
  if (anim) anim->SetInteger(kAnimation, static_cast<int>(type));
}

void AIVornPet::SetAnimation(AnimationType type, float seconds, std::function<void()> then) {
  SetAnimation(type);
  SetAction(std::move(then), seconds);
}

void AIVornPet::SetAnimationTrigger(AnimationType type) {
  ANIMATION = type;
  if (!anim) return;
  // The type is written before the trigger, so a transition that fires on the trigger finds the
  // new value.
  anim->SetInteger(kTriggerAnimation, static_cast<int>(type));
  anim->SetTrigger(kTrigger);
}

void AIVornPet::SetFaceAnimation(FaceAnimationType type, float seconds, std::function<void()> then) {
  if (anim) anim->SetInteger(kFaceAnimation, static_cast<int>(type));
  SetAction(std::move(then), seconds);
}

void AIVornPet::SetFace(FaceAnimationType type) {
  SetFaceAnimation(type, kFaceSeconds, [this] {
    if (anim) anim->SetInteger(kFaceAnimation, static_cast<int>(FaceAnimationType::Normal));
  });
}

// There is one action and one timer for poses and faces alike, so a new call replaces whatever was
// still waiting. Anyone adding a timed effect here must reckon with that.
void AIVornPet::SetAction(std::function<void()> then, float seconds) {
  action = std::move(then);
  pending.Stop();
  pending = CallAfter(seconds, [this] { ExcuteAction(); });
}

void AIVornPet::ExcuteAction() {
  if (!action) return;
  // The slot is emptied before the call, so an action may itself schedule the next one without
  // having it wiped afterwards.
  const std::function<void()> run = std::exchange(action, nullptr);
  run();
}

void AIVornPet::Food() {
  if (food) food->Excute(foodCount);
  // The bites are passed on as 0, 1 and 2, and the third one falls through to end the meal.
  if (++foodCount < kBites) return;
  if (food) food->Exit();
  foodCount = 0;
  // A command that arrived during the meal is kept; only a pet without one goes back to wandering.
  // The lock is released in both cases.
  if (STATE == MoveState::None) {
    MOVE = MoveType::Free;
    STATE = MoveState::Chase;
    interval = freeInterval;
  }
  moveLock = false;
}

void AIVornPet::UpdateStatus(int newStatus) {
  status = newStatus;
  if (anim) anim->SetInteger(kHealth, newStatus);
  const int effect = pet_rules::MoodEffect(newStatus);
  for (size_t i = 0; i < EFX.size(); ++i) {
    // At most one effect is shown, and an index that matches no entry switches them all off.
    if (EFX[i]) EFX[i]->SetActive(static_cast<int>(i) == effect);
  }
  const std::string hint = pet_rules::StatusHint(newStatus);
  if (const Ref ui = UIManager::InstIfAny()) ui->ActiveElectronicDisplayer(!hint.empty(), hint);
}

void AIVornPet::Meet(Collider& other) {
  if (InCity() || other.object.tag != kPlayerTag || !IsOwnCopy()) return;
  CommandSay();
  if (const Ref bubbles = EmoticonManager::InstIfAny()) {
    bubbles->PopupBubbleImage(fmt::format("Icons/Pet/{}{}", KindName(petType), pet_rules::MoodGrade(status)), object);
  }
}

void AIVornPet::CommandSay() {
  // A pet that is eating or already in its greeting pause is not interrupted.
  if (moveLock || STATE == MoveState::Wait) return;
  // The first greeting releases the pet to roam even if it was following. Later ones return a
  // follower to following, and an idle pet becomes a wandering one.
  if (isFirstSay) {
    prevMoveType = MoveType::Free;
    isFirstSay = false;
  } else {
    prevMoveType = MOVE == MoveType::Follow ? MoveType::Follow : MoveType::Free;
  }
  STATE = MoveState::Say;
  MOVE = MoveType::Idle;
  SetStopDistance(1);
  LookTime(kGreetingLook);
}

void AIVornPet::LookTime(float seconds) {
  // The new duration replaces the rest of the old one: a call for 2 seconds with 1.5 left ends 2
  // seconds from now. It is set before the routine starts because the loop tests it.
  lookTimer = seconds;
  looking.Stop();
  looking = Start(Looking());
}

Routine AIVornPet::Looking() {
  lookTarget = true;
  while (lookTimer > 0) {
    co_await NextFrame();
    lookTimer -= Time::Delta();
  }
  lookTarget = false;
}

void AIVornPet::OnLateFrame() {
  if (lookTarget && IsOwnCopy()) LookAtTarget(Time::Delta());
}

// The pet looks only when it is idle, has a state other than None and is within its stopping
// distance of the player. Body and neck each cover a share of the remaining turn, so a frame of
// 0.02 s closes 4 percent of it.
void AIVornPet::LookAtTarget(float delta) {
  const Ref<Object> followed = Target();
  if (ANIMATION != AnimationType::Idle || STATE == MoveState::None || !followed || !agent) return;
  const Vec3 to = followed->Position() - object.Position();
  if (glm::length(to) >= agent->stoppingDistance + kArrivalSlack) return;
  const Vec3 flat{to.x, 0, to.z};
  // A player straight above or below gives no horizontal direction, and the body then keeps its
  // facing.
  if (glm::length(flat) > 1e-5f) {
    const Quat facing = Slerp(object.Rotation(), LookRotation(glm::normalize(flat)), kTurnRate * delta);
    // Only the turn about the vertical axis is kept, so the body stays level while the neck takes
    // up the height difference.
    object.SetRotation(Euler(0, ToEuler(facing).y, 0));
  }
  if (!neck) return;
  const Vec3 gaze = followed->Position() + kUp * kNeckRaise - neck->Position();
  if (glm::length(gaze) <= 1e-5f) return;
  // The 90 degrees are multiplied on the right, so they turn about the up axis of the look
  // rotation and not that of the world.
  const Quat aimed = LookRotation(glm::normalize(gaze)) * glm::angleAxis(glm::radians(kNeckTurn), kUp);
  neck->SetRotation(Slerp(neck->Rotation(), aimed, kTurnRate * delta));
}

void AIVornPet::ReSpawn() { Start(Respawning()); }

Routine AIVornPet::Respawning() {
  // The agent is off while the position is set directly, so the two do not compete for it. It is
  // switched on again even when there is no player to move to.
  if (agent) agent->SetEnabled(false);
  co_await EndOfFrame();
  if (const Ref<Object> followed = Target()) {
    const Vec3 at = followed->Position();
    const int dx = Random().Range(-1, 1);
    const int dz = Random().Range(-1, 1);
    object.SetPosition({at.x + static_cast<float>(dx), 1, at.z + static_cast<float>(dz)});
  }
  if (agent) agent->SetEnabled(true);
}

void AIVornPet::PlayAudio() {
  if (const Ref sound = SoundManager::InstIfAny(); sound && clip) sound->playEffectClip(clip);
}

void AIVornPet::OnDestroy() {
  // Chat lines that still reach the simulator are ignored from here on.
  if (simulator) simulator->Exit();
}

void NavMeshBaker::SetTarget(Object& followed) {
  target = followed;
  Bake();
}

void NavMeshBaker::Bake() {
  // The manager's current pet takes precedence over the target set earlier, which serves when
  // there is none.
  if (const Ref manager = PetManager::InstIfAny(); manager && manager->vornAIPet) target = manager->vornAIPet->object;
  if (!target || !surfaces) return;
  const Vec3 at = target->Position();
  // The surface is centred on the pet at height 0, and OnFrame measures the pet's drift from this
  // point.
  object.SetPosition({at.x, 0, at.z});
  surfaces->BuildNavMesh();
}

void NavMeshBaker::OnFrame() {
  if (!target || !surfaces) return;
  dis = target->Position() - object.Position();
  // The rebuild comes before the pet reaches the edge: with a size of 40 and a threshold of 5, at
  // 15 units from the centre on either axis. The threshold must stay below half the size, or the
  // test would hold on every frame.
  const float halfX = surfaces->size.x / 2 - threshold;
  const float halfZ = surfaces->size.z / 2 - threshold;
  if (dis.x >= halfX || dis.z >= halfZ || dis.x <= -halfX || dis.z <= -halfZ) {
    Log::Info("BAKE");
    Bake();
  }
}

}  // namespace vorn
