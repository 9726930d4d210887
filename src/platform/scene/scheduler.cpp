/*
 * Runs coroutines in steps across frames. Schedule puts a started routine in one shared list of
 * runs, and RunPass resumes those whose wait is over. A co_await either records a new wait through
 * BeginWait or moves `innermost` to a nested coroutine, so `innermost` is the frame to resume
 * next. Stopping a run from its own code only marks it; its frames are freed once control has come
 * back out.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace vorn {
namespace {

/// Sums of float frame times fall a hair short of round numbers.
constexpr double kTimeSlack = 1e-5;

std::vector<std::shared_ptr<RoutineRun>>& Runs() {
  static auto& runs = *new std::vector<std::shared_ptr<RoutineRun>>;
  return runs;
}

}  // namespace

std::shared_ptr<RoutineRun> RoutineRun::Schedule(Component& host, Routine routine, bool isDelayedCall) {
  auto run = std::make_shared<RoutineRun>();
  run->host = host;
  run->isDelayedCall = isDelayedCall;
  run->innermost = routine.frame;
  run->innermost.promise().run = run.get();
  run->outermost = std::move(routine);
  Runs().push_back(run);
  return run;
}

void RoutineRun::RunPass(Pass pass) {
  auto& runs = Runs();
  // The count is fixed first, so a routine started during the pass waits for a later one. Indexes
  // survive the list growing.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    RoutineRun& run = *runs[i];
    if (run.ended) continue;
    if (!run.MayGoOn()) {
      run.Stop();
      continue;
    }
    bool due = false;
    run.executing = true;  // A condition may stop its own routine.
    const bool asked = World::Guard(run.host, [&] { due = run.IsDue(pass); });
    run.executing = false;
    if (!asked || run.ended) run.Stop();
    if (due) run.Resume();
  }
  std::erase_if(runs, [](const auto& run) { return run->ended; });
}

bool RoutineRun::IsDue(Pass pass) const {
  if (wait.kind == Wait::Kind::FixedStep) return pass == Pass::FixedStep;
  if (wait.kind == Wait::Kind::EndOfFrame) return pass == Pass::EndOfFrame;
  // A wait begun in frame 7 is not looked at again before frame 8; the two kinds above may end in
  // the same frame.
  if (pass != Pass::Frame || Time::FrameCount() == waitFrame) return false;
  switch (wait.kind) {
    // With wakeTime at 1.0, a clock at 0.999995 is enough.
    case Wait::Kind::Seconds: return Time::Now() + kTimeSlack >= wakeTime;
    case Wait::Kind::RealSeconds: return Time::RealNow() + kTimeSlack >= wakeTime;
    case Wait::Kind::Condition: return wait.condition();
    default: return true;
  }
}

bool RoutineRun::MayGoOn() const {
  if (ended) return false;
  for (Routine::Frame frame = innermost; frame; frame = frame.promise().outer) {
    if (frame.promise().subject && !frame.promise().subject->Alive()) return false;
  }
  return true;
}

void RoutineRun::BeginWait(Routine::Frame waiter, Wait next) {
  innermost = waiter;
  wait = std::move(next);
  waitFrame = Time::FrameCount();
  wakeTime = (wait.kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now()) + wait.seconds;
}

void RoutineRun::Resume() {
  if (!MayGoOn()) return Stop();
  // The resumed code may let go of the last other reference to this run.
  const auto keep = shared_from_this();
  executing = true;
  innermost.resume();
  executing = false;

  const Routine::Frame frame = outermost->frame;
  const bool finished = frame.done();
  if (const auto error = frame.promise().error) World::Guard(host, [&] { std::rethrow_exception(error); });
  if (finished || !MayGoOn()) Stop();
  // Whoever awaits this routine goes on in the same frame.
  if (const auto waiter = joiner.lock(); finished && waiter && !waiter->executing) waiter->Resume();
}

void RoutineRun::Stop() {
  ended = true;
  // A running frame cannot be destroyed; Resume or RunPass calls Stop again once it is back in
  // control.
  if (executing) return;
  wait = {};
  // Taken out first: the destructors of the routine's locals may stop it again.
  const auto frames = std::exchange(outermost, std::nullopt);
}

bool RoutineHandle::Running() const {
  const auto locked = run.lock();
  return locked && !locked->ended;
}

void RoutineHandle::Stop() const {
  if (const auto locked = run.lock()) locked->Stop();
}

// `body` is a parameter, so it lives in this coroutine's frame, and a lambda's captures last as
// long as the routine it makes.
Routine Routine::From(std::function<Routine()> body) { co_await body(); }

bool Routine::Waiting::await_suspend(Frame waiter) {
  RoutineRun& run = *waiter.promise().run;
  if (wait.kind == Wait::Kind::Condition && run.MayGoOn() && wait.condition()) return false;
  run.BeginWait(waiter, std::move(wait));
  return true;
}

void Routine::Joining::await_suspend(Frame waiter) const {
  RoutineRun& run = *waiter.promise().run;
  // A finished routine wakes its joiner at once; one that was stopped lets it go on through the
  // condition below, in a Frame pass.
  other.run.lock()->joiner = run.weak_from_this();
  run.BeginWait(waiter, Until([awaited = other] { return !awaited.Running(); }));
}

std::coroutine_handle<> Routine::Nesting::await_suspend(Frame outer) const {
  RoutineRun& run = *outer.promise().run;
  inner.frame.promise().run = &run;
  inner.frame.promise().outer = outer;
  // Set before the check, so that MayGoOn also covers the nested routine's subject. Returning its
  // handle runs it at once, in the same frame.
  run.innermost = inner.frame;
  if (run.MayGoOn()) return inner.frame;
  return std::noop_coroutine();
}

void Routine::Nesting::await_resume() const {
  if (inner.frame.promise().error) std::rethrow_exception(inner.frame.promise().error);
}

std::coroutine_handle<> Routine::Leaving::await_suspend(Frame finished) const noexcept {
  const promise_type& promise = finished.promise();
  // The outermost routine hands control back to Resume, which finds it done.
  if (!promise.outer) return std::noop_coroutine();
  promise.run->innermost = promise.outer;
  if (promise.run->MayGoOn()) return promise.outer;
  return std::noop_coroutine();
}

}  // namespace vorn
