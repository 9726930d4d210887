#pragma once

#include <memory>
#include <vector>

#include "platform/scene/routine.h"

// Inside of the scene runtime; game code uses Component::Start.
namespace vorn {

class Component;

/// A started routine, with those nested in it.
struct RoutineRun : std::enable_shared_from_this<RoutineRun> {
  enum class Pass { Frame, FixedStep, EndOfFrame };

  /// Takes the routine without running it; the caller resumes it.
  static std::shared_ptr<RoutineRun> Schedule(Component& host, Routine routine, bool isDelayedCall);
  /// Resumes, in the order they were started, the routines whose wait is over.
  static void RunPass(Pass pass);

  void Resume();
  void Stop();
  void BeginWait(Routine::Frame waiter, Wait next);
  /// False once stopped, or once a component that one of the nested routines is a method of is gone.
  bool MayGoOn() const;
  bool IsDue(Pass pass) const;

  Ref<Component> host;
  bool isDelayedCall = false;
  std::optional<Routine> outermost;
  Routine::Frame innermost;
  Wait wait;
  int64_t waitFrame = 0;
  double wakeTime = 0;
  std::weak_ptr<RoutineRun> joiner;
  bool executing = false;
  bool ended = false;
};

}  // namespace vorn
