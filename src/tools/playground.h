#pragma once

#include "player/cameras/taxi_cameras.h"
#include "player/control/throw_object.h"

namespace vorn {

/// Tries out the controllers and toys that the city has no use for, with an avatar that is in no room.
class Playground : public Component {
 public:
  /// MobileVornPlayer in place of the city's controller.
  bool simple = false;
  Vec3 start;
  Ref<throwObject> ball;
  /// It goes where `Push` says, by Movement.
  Ref<Object> crate;

  void Jump();
  /// Takes the ball, wherever it has rolled.
  void Grab();
  /// Starts or stops the crate: 0 stops, and 1 to 6 are forward, backward, left, right, up and down.
  void Push(int way) { pushed = way; }

 private:
  void OnStart() override;
  void OnFrame() override;

  int pushed = 0;
};

/// Drives its object to the point that was last picked from above. One of the two views is shown at a time.
class SandboxTaxi : public Component {
 public:
  Ref<CityExplorerForTaxi> explorer;
  Ref<TaxiCameraController> chaser;

  void Choose();
  void Go();

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace vorn
