#include "platform/widgets/joystick.h"
#include "player/control/planes.h"
#include "scenes/city/city_scene.h"
#include "scenes/player/player_parts.h"

namespace vorn {

void BuildCityPlayer() {
  BuildPlayerRig(Object::FindOfType<Joystick>(Hidden::Include));

  // Wider than any zone, and too thick to be passed within a frame.
  constexpr Vec3 kNetSize{4000, 40, 4000};
  Object& net = Object::Create("RespawnTrigger");
  net.SetLayer(Layers::Number("IgnoreRaycast"));
  auto& trigger = net.Add<RespawnTrigger>();
  trigger.height = -5;
  net.SetPosition(kUp * trigger.height);
  net.Add<BoxCollider>(kNetSize, -kUp * kNetSize.y / 2.0f).SetTrigger(true);
}

}  // namespace vorn
