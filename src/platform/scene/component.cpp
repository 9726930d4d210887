/*
 * Runs a component's routines and delayed calls by one path: Start, CallAfter and CallEvery all go
 * through Launch, which schedules a run, notes it in the component's list and resumes it at once.
 * A flag on the run tells the two kinds apart, so that StopAllRoutines and CancelCalls each end
 * only their own. Only Start asks whether the object is active, so a delayed call can begin on a
 * hidden one.
 */
#include "platform/scene/component.h"

#include "platform/log/log.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace vorn {
namespace {

Routine Delayed(float seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

Routine Repeating(Ref<Component> host, float firstSeconds, float intervalSeconds, std::function<void()> call) {
  // Each call is timed from the plan, not from the last call, so that frames do not add up to a drift.
  for (double due = Time::Now() + firstSeconds;; due = std::max(due + intervalSeconds, Time::Now())) {
    // With an interval of 1, a call due at 10 but run at 10.02 is followed by a wait of 0.98.
    // After a stall until 12.5 the next is due at once, and the missed ones are not made up.
    co_await Seconds(static_cast<float>(due - Time::Now()));
    World::Guard(host, call);
  }
}

// Taking the receiver also clears it, so that one setting of it serves a single component.
Object& TakeReceiver() {
  Object* receiver = std::exchange(World::Get().receiver, nullptr);
  if (!receiver) throw std::logic_error("Components are made by Object::Add");
  return *receiver;
}

}  // namespace

Component::Component() : object(TakeReceiver()) {}

Component::~Component() = default;

void Component::SetEnabled(bool value) {
  enabled = value;
  World::Get().Refresh(*this);
}

void Component::Remove() { World::Get().doomedComponents.emplace_back(this); }

RoutineHandle Component::Start(Routine routine) {
  if (object.IsActive()) return Launch(std::move(routine), false);
  if (!dying) Log::Warning("\"{}\" is hidden and cannot start a routine", object.name);
  return {};
}

RoutineHandle Component::Restart(const RoutineHandle& previous, Routine routine) {
  previous.Stop();
  return Start(std::move(routine));
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call) {
  return Launch(Delayed(seconds, std::move(call)), true);
}

RoutineHandle Component::CallEvery(float firstSeconds, float intervalSeconds, std::function<void()> call) {
  return Launch(Repeating(this, firstSeconds, intervalSeconds, std::move(call)), true);
}

void Component::StopAllRoutines() { StopRuns(false); }

void Component::CancelCalls() { StopRuns(true); }

RoutineHandle Component::Launch(Routine routine, bool isDelayedCall) {
  if (dying) return {};
  if (runs.size() == runs.capacity()) std::erase_if(runs, [](const auto& run) { return run.expired(); });
  const auto run = RoutineRun::Schedule(*this, std::move(routine), isDelayedCall);
  // Listed before it resumes, so that a routine that calls StopAllRoutines in its first stretch is
  // found as well.
  runs.push_back(run);
  run->Resume();
  return RoutineHandle(run);
}

void Component::StopRuns(bool delayedCalls) {
  // Goes over a copy, because a Launch during a Stop would change the list under the loop.
  for (const auto snapshot = runs; const auto& weak : snapshot) {
    if (const auto run = weak.lock(); run && run->isDelayedCall == delayedCalls) run->Stop();
  }
}

}  // namespace vorn
