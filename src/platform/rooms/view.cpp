#include "platform/rooms/view.h"

#include "platform/animation/animator.h"
#include "platform/log/log.h"
#include "platform/rooms/session.h"

namespace vorn {
namespace {

/// Others are shown this far in the past, so that there is nearly always a later state to move toward.
constexpr double kDelay = 0.2;
/// Share of the drift between the two clocks that is made up each second; more than kMaxDrift is made up at once.
constexpr double kCatchUp = 2;
constexpr double kMaxDrift = 1;
constexpr float kTeleportDistance = 8;
constexpr size_t kMaxStates = 64;

int runningCalls = 0;

}  // namespace

RoomView::RoomView() = default;

RoomView::RoomView(std::string_view sceneWideName) : id(NameHash(sceneWideName).value | INT32_MIN) {
  Ref<RoomView>& entry = RoomSession::Get().views[id];
  if (entry) Log::Error("Two room views are named \"{}\"", sceneWideName);
  entry = this;
}

RoomView::~RoomView() = default;

void RoomView::OnDestroy() {
  if (id > 0 && IsMine()) RoomSession::Get().Send(wire::Despawn{.view = id});
}

bool RoomView::IsMine() const { return Owner() == &Rooms::LocalPlayer(); }

const RoomPlayer* RoomView::Owner() const {
  if (id > 0) return Rooms::FindPlayer(id / wire::kViewsPerActor);
  return id < 0 && Rooms::InRoom() ? &Rooms::Players().begin()->second : &Rooms::LocalPlayer();
}

void RoomView::Call(const std::string& name, Target target, RoomValues arguments) {
  if (id != 0) RoomSession::Get().Send(wire::Call{.view = id, .name = name, .arguments = arguments});
  if (target == Target::All) Run(name, arguments, Rooms::LocalPlayer());
}

void RoomView::Call(const std::string& name, const RoomPlayer& receiver, RoomValues arguments) {
  if (receiver.actor == Rooms::LocalPlayer().actor) return Run(name, arguments, receiver);
  RoomSession::Get().Send(
      wire::Call{.view = id, .receiver = receiver.actor, .name = name, .arguments = std::move(arguments)});
}

void RoomView::Run(const std::string& name, const RoomValues& arguments, const RoomPlayer& caller) {
  const auto handler = handlers.find(name);
  if (handler == handlers.end()) return;
  struct Running {
    Running() { ++runningCalls; }
    ~Running() { --runningCalls; }
  } running;
  handler->second(arguments, caller);
}

Animator* RoomView::SyncedAnimator() const { return animator; }

void RoomView::SyncAnimator(Animator* synced) {
  if (animator) animator->onTrigger.Disconnect(*this);
  animator = synced;
  if (!animator) return;
  animator->onTrigger.Connect(*this, [this](NameHash trigger) {
    if (runningCalls == 0 && id != 0 && Rooms::InRoom() && IsMine()) firedTriggers.push_back(trigger.value);
  });
}

void RoomView::SendState(bool isDue) {
  if ((!isDue && firedTriggers.empty()) || (!syncPose && !animator) || !IsMine()) return;
  wire::State state{.view = id,
                    .time = Time::RealNow(),
                    .position = object.Position(),
                    .rotation = object.Rotation(),
                    .triggers = std::exchange(firedTriggers, {})};
  if (animator) state.parameters.assign(animator->ParameterValues().begin(), animator->ParameterValues().end());
  if (IsLive() && wire::IsSound(state.position, state.rotation)) RoomSession::Get().Send(std::move(state));
}

void RoomView::Receive(wire::State state) {
  // A new master has another clock.
  if (states.empty() || states.back().sender != state.sender) {
    states.clear();
    shownTime = state.time - kDelay;
    animatedTime = shownTime;
  }
  // A reliable state may have been held up until its moment has passed; its triggers still count.
  if (state.time <= animatedTime) {
    if (!state.triggers.empty()) Animate(state);
    return;
  }
  if (states.size() >= kMaxStates) states.erase(states.begin());
  states.insert(std::ranges::upper_bound(states, state.time, {}, &wire::State::time), std::move(state));
}

bool RoomView::TakeParameters(const wire::State& state) {
  if (!animator || animator->ParameterValues().size() != state.parameters.size()) return false;
  for (size_t i = 0; i < state.parameters.size(); ++i) {
    const bool isTrigger = animator->Controller()->parameters[i].kind == AnimatorController::Parameter::Kind::Trigger;
    if (!isTrigger) animator->ParameterValues()[i] = state.parameters[i];
  }
  return true;
}

void RoomView::Animate(const wire::State& state) {
  if (!TakeParameters(state)) return;
  for (const int32_t trigger : state.triggers) animator->SetTriggerSilently(NameHash(trigger));
}

void RoomView::OnFrame() {
  if (states.empty() || IsMine()) return;
  // The newest state is half an interval old on average, which the delay allows for.
  const double drift = states.back().time + RoomSession::kStateInterval / 2 - kDelay - shownTime;
  shownTime += Time::RealDelta();
  shownTime += std::abs(drift) > kMaxDrift ? drift : drift * std::min(kCatchUp * Time::RealDelta(), 1.0);

  for (const wire::State& state : states) {
    if (state.time <= animatedTime || state.time > shownTime) continue;
    animatedTime = state.time;
    Animate(state);
    if (!state.triggers.empty()) break;  // The animator sees these values with their triggers.
  }
  while (states.size() > 1 && states[1].time <= std::min(shownTime, animatedTime)) states.erase(states.begin());
  const wire::State& from = states.front();
  // Every frame, so that what a call has set here never shows against the owner's word.
  if (from.time == animatedTime) TakeParameters(from);
  if (!syncPose) return;

  const wire::State& to = states[std::min<size_t>(1, states.size() - 1)];
  const bool glides = to.time > from.time && glm::distance(from.position, to.position) < kTeleportDistance;
  const float t = glides ? static_cast<float>((shownTime - from.time) / (to.time - from.time)) : 0;
  object.SetPosition(Lerp(from.position, to.position, t));
  object.SetRotation(Slerp(from.rotation, to.rotation, t));
}

}  // namespace vorn
