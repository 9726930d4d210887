#pragma once

#include <string>

#include "platform/render/camera.h"

namespace vorn {

/// A camera for pictures of the city, which streams in the sections it looks at. It is off until a command uses it:
///
///     call CityViewer Look X Y Z TARGET_X TARGET_Y TARGET_Z
///     call CityViewer Spawn | Above | Off
///     call CityViewer LoadAll
class CityViewer : public Component {
 public:
  Ref<Camera> camera;

  void Look(Vec3 from, Vec3 at);
  /// As a player sees the city on arrival, looking west.
  void Spawn();
  /// The whole zone, with no fog.
  void Above();
  /// Streams in every section, as a player who visited them one after another would.
  void LoadAll() { touring = Restart(touring, Tour()); }
  void Off();

 private:
  void OnCreate() override;
  void OnFrame() override;
  Routine Tour();

  RoutineHandle touring;
  /// The camera that this one stands in for.
  Ref<Camera> replaced;
};

}  // namespace vorn
