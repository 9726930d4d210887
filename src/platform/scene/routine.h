#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/scene/ref.h"

namespace vorn {

struct RoutineRun;

/// Something a routine can `co_await`. It holds no state, so one Wait serves any number of routines.
struct Wait {
  enum class Kind { Frame, Seconds, RealSeconds, FixedStep, EndOfFrame, Condition };

  Kind kind = Kind::Frame;
  float seconds = 0;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return {Wait::Kind::Frame}; }
/// Game time; at least one frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
/// Goes on at time scale 0; at least one frame.
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait NextFixedStep() { return {Wait::Kind::FixedStep}; }
/// After this frame is drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Asks at once, and then once a frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

/// Names a started routine or a delayed call. An empty or finished handle is safe to stop or await.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> started) : run(std::move(started)) {}

  bool Running() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  friend class Routine;
  std::weak_ptr<RoutineRun> run;
};

/// Work that spans frames. Calling a function that returns Routine runs nothing yet: hand the result to
/// Component::Start, or `co_await` it inside another routine. A routine can await a Wait, a Routine or a RoutineHandle.
///
/// Take arguments by value, since references would outlive the call. A routine that is a method of one component may be
/// run by another, and ends when either is destroyed. An error ends that routine alone, and is logged.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  /// Runs a lambda that returns Routine, and keeps its captures alive meanwhile.
  static Routine From(std::function<Routine()> body);

 private:
  friend struct RoutineRun;
  struct Waiting;
  struct Joining;
  struct Nesting;
  struct Leaving;

  explicit Routine(Frame created) : frame(created) {}

  Frame frame;
};

// The rest is the compiler's side of `co_await`.

struct Routine::Waiting : std::suspend_always {
  Wait wait;
  bool await_suspend(Frame waiter);
};

struct Routine::Joining : std::suspend_always {
  RoutineHandle other;
  bool await_ready() const { return !other.Running(); }
  void await_suspend(Frame waiter) const;
};

struct Routine::Nesting : std::suspend_always {
  Routine inner;
  std::coroutine_handle<> await_suspend(Frame outer) const;
  void await_resume() const;
};

struct Routine::Leaving : std::suspend_always {
  std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
};

struct Routine::promise_type {
  promise_type() = default;
  template <std::derived_from<Tracked> Subject>
  explicit promise_type(Subject& self, auto&...) : subject(self.GetLifetime()) {}

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  Leaving final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  Waiting await_transform(Wait wait) { return {{}, std::move(wait)}; }
  Joining await_transform(RoutineHandle other) { return {{}, std::move(other)}; }
  Nesting await_transform(Routine inner) { return {{}, std::move(inner)}; }

  std::optional<Lifetime> subject;  ///< The component whose method this is.
  RoutineRun* run = nullptr;
  Frame outer;
  std::exception_ptr error;
};

}  // namespace vorn
