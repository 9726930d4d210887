#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace vorn {

/// Stages camera shots along the children of `root`:
///
///     call OBJECT TTTTT   records each child's world position and Euler angles into `pos` and `rot`
///     call OBJECT Play    moves `cam` from way point 0 to 1 in times[0] seconds, cuts to 2, moves to 3 in times[2],
///                         and so on, logging the next start after each move
///
/// Each move runs at a constant rate, frame by frame, and may run past its end by up to one frame's step; angles are
/// plain differences of the recorded numbers, so 350 to 10 turns 340 degrees back. A missing `cam`, way point or
/// duration ends the playback with an error, where the camera stands.
class CameraRecord : public Component {
 public:
  std::vector<Vec3> pos;
  std::vector<Vec3> rot;
  /// Seconds of the move that starts at each even way point; the odd entries are never read.
  std::vector<float> times;
  Ref<Object> root;
  Ref<Object> cam;

  /// The recording.
  void asfd();
  /// Starts playback from way point 0, in place of any that runs.
  void Play();
  Routine PlayCoroutine();

 private:
  void OnCreate() override;

  int index = 0;
  float time = 0;
  Vec3 disPos;
  Vec3 disRot;
};

}  // namespace vorn
