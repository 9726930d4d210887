/*
 * Creates the room's three objects and stores the first one's manager in the game manager, which
 * must therefore exist before this runs.
 */
#include "multiplayer/relmo_manager.h"
#include "multiplayer/rpc_manager.h"
#include "scenes/city/city_scene.h"
#include "scenes/city/game_manager.h"
#include "tools/building_commands.h"

namespace vorn {

void BuildCityRoom() {
  // VornGameManager::GetRelmoManager looks for an object of this very name when its field is
  // empty.
  VornGameManager::Inst()->relmo = Object::Create("RelmoManager").Add<RelmoManager>();

  Object& calls = Object::Create("RPCManager");
  calls.Add<RPCManager>().pv = calls.Add<RoomView>("RPCManager");

  Object& events = Object::Create("RaiseEvent");
  events.Add<BuildingCommands>().events = events.Add<RaiseEvent>();
}

}  // namespace vorn
