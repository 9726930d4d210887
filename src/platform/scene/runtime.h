#pragma once

#include "platform/scene/signal.h"

namespace vorn {

/// Where the platform's systems join a frame. A frame runs, in this order:
///
///     a scene change that was asked for, and the start hooks that are due
///     Input, Network, Widgets
///     for each fixed step that is due: step hooks, Physics, routines that wait for it
///     frame hooks, routines, Animation, late hooks
///     Layout, Draw
///     routines that wait for the frame's end, FrameEnd, objects to be destroyed
enum class Phase { Input, Network, Widgets, Physics, Animation, Layout, Draw, FrameEnd };

class Runtime {
 public:
  /// Runs one frame that took this much real time.
  static void Step(float realSeconds);

  /// A system connects here, usually when its first component is made, so a test needs no set-up to use it.
  static Signal<>& On(Phase phase);
  /// Runs the start hooks that are due without waiting for the frame to get there.
  static void RunStarts();

  /// Asks the main loop to end after this frame.
  static void RequestQuit();
  static bool QuitRequested();
  /// Runs the quit hooks, destroys every object and winds the clock back. The runtime can be used again afterwards.
  static void Shutdown();
  /// Raised by Shutdown once the objects are gone: where systems and statics go back to how they started.
  static Signal<>& OnShutdown();
};

}  // namespace vorn
