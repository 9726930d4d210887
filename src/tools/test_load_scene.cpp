/*
 * Requests a scene and leaves the world id in local settings for it to find.
 */
#include "tools/test_load_scene.h"

#include "core/setting_keys.h"
#include "platform/scene/scenes.h"
#include "platform/storage/local_settings.h"

namespace vorn {

void TestLoadScene::LoadScene(const std::string& sceneName) {
  Scenes::Load(sceneName);
  LocalSettings::SetText(setting::kMyWorldId, worldID);
}

}  // namespace vorn
