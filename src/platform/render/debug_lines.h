#pragma once

#include "platform/math/color.h"
#include "platform/math/shapes.h"

namespace vorn {

/// Line segments for developers to see what code is doing, drawn by every camera over its scene.
///
/// What it promises:
/// - A segment shows from the frame in which it is added. With a lifetime of 0 it shows in that frame alone;
///   otherwise for that many seconds of game time (time that Time::scale slows), and at least in that frame.
/// - It is a line of about two pixels, in its colour and alpha, drawn after the scene and before widgets in the world.
///   With the depth test, nearer scene geometry hides it; without, it is drawn over everything.
/// - Segments cost no draw call while there are none; all segments of one depth test take one draw call a camera.
struct DebugLines {
  static void Add(Vec3 start, Vec3 end, Color color, float seconds = 0, bool depthTest = true);
  /// How many are waiting to be drawn or showing: for tests.
  static size_t Count();
  /// Forgets them all.
  static void Clear();
};

}  // namespace vorn
