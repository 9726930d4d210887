/*
 * Drives one frame through its phases and holds the signals that systems connect to. Step sets the
 * clocks first, since hooks and routines read them, and leaves destruction to the end. Shutdown
 * takes the scene down and resets the clocks and the quit request.
 */
#include "platform/scene/runtime.h"

#include "platform/scene/scenes.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace vorn {
namespace {

// FrameEnd must stay the last Phase, because it sizes the signal array.
constexpr size_t kPhaseCount = static_cast<size_t>(Phase::FrameEnd) + 1;

double unsteppedSeconds = 0;
bool quitRequested = false;

void Run(Phase phase) {
  // Objects made in one phase get their due start hooks before the next phase runs.
  World::Get().RunStarts();
  World::Guard(nullptr, Runtime::On(phase));
}

}  // namespace

const Tracked& Forever() {
  struct Eternal : Tracked {};
  static const auto& eternal = *new Eternal;
  return eternal;
}

void Runtime::Step(float realSeconds) {
  World& world = World::Get();
  // The cap comes before the scale and limits how many fixed steps a long stall can cause;
  // `realDelta` stays uncapped.
  const float delta = std::min(realSeconds, Time::kMaxDelta) * Time::scale;
  ++Time::frameCount;
  Time::realDelta = realSeconds;
  Time::realNow += realSeconds;
  Time::delta = delta;
  Time::now += delta;

  Scenes::Advance();
  Run(Phase::Input);
  Run(Phase::Network);
  Run(Phase::Widgets);

  Time::delta = Time::kFixedDelta;
  // The remainder carries over: if the fixed delta were 0.02, a frame of 0.05 would run two steps
  // and leave 0.01.
  for (unsteppedSeconds += delta; unsteppedSeconds >= Time::kFixedDelta; unsteppedSeconds -= Time::kFixedDelta) {
    world.RunFixedStepHooks();
    Run(Phase::Physics);
    RoutineRun::RunPass(RoutineRun::Pass::FixedStep);
  }
  Time::delta = delta;

  world.RunFrameHooks();
  RoutineRun::RunPass(RoutineRun::Pass::Frame);
  Run(Phase::Animation);
  world.RunLateFrameHooks();
  Run(Phase::Layout);
  Run(Phase::Draw);
  RoutineRun::RunPass(RoutineRun::Pass::EndOfFrame);
  Run(Phase::FrameEnd);
  world.DestroyDoomed();
  world.FreeDestroyed();
}

Signal<>& Runtime::On(Phase phase) {
  static std::array<Signal<>, kPhaseCount> signals;
  return signals[static_cast<size_t>(phase)];
}

void Runtime::RunStarts() { World::Get().RunStarts(); }

void Runtime::RequestQuit() { quitRequested = true; }

bool Runtime::QuitRequested() { return quitRequested; }

void Runtime::Shutdown() {
  World& world = World::Get();
  world.RunQuitHooks();
  world.DestroyScene(World::Survivors::None);
  world.FreeDestroyed();
  Scenes::Forget();
  // Raised after the objects are gone, so handlers can reset state that those objects used.
  World::Guard(nullptr, OnShutdown());

  Time::scale = 1;
  Time::delta = Time::realDelta = 0;
  Time::now = Time::realNow = unsteppedSeconds = 0;
  Calendar::UseSystemClock();
  quitRequested = false;
}

Signal<>& Runtime::OnShutdown() {
  static Signal<> signal;
  return signal;
}

}  // namespace vorn
