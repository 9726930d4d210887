/*
 * Creates the managers for the server, the frame tick, the object pools and sound; BuildCity calls
 * it before its other builders.
 */
#include "backend/server_manager.h"
#include "core/object_pooling_manager.h"
#include "core/update_manager.h"
#include "scenes/city/city_scene.h"
#include "scenes/sound/sound.h"

namespace vorn {

void BuildCityServices() {
  Object::Create("ServerManager").Add<ServerManager>();
  Object::Create("UpdateManager").Add<UpdateManager>();
  Object::Create("ObjectPoolingManager").Add<ObjectPoolingManager>();
  BuildSoundManager();
}

}  // namespace vorn
