#pragma once

#include "multiplayer/raise_event.h"

namespace vorn {

/// Lets a script raise, turn and demolish a building for the whole room: `call RaiseEvent Place X Z`, `Turn DEGREES`,
/// `Demolish`, and `Report NAME` to print where the buildings of that name stand.
class BuildingCommands : public Component {
 public:
  static constexpr const char* kName = "Hut";

  Ref<RaiseEvent> events;

 private:
  void OnCreate() override;
  void Place(float x, float z);
};

}  // namespace vorn
