#include "core/scene_loader.h"

#include "core/yielder.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/graphic.h"

namespace vorn {

void SceneLoader::OnCreate() { AddCommand("LoadVoxelLoader", &SceneLoader::LoadVoxelLoader); }

void SceneLoader::OnStart() {
  SceneCount = Scenes::LoadedCount();
  object.KeepAcrossScenes();
}

void SceneLoader::LoadVoxelLoader() { Start(LoadScene("VoxelLoader")); }

Routine SceneLoader::LoadScene(std::string sceneName) {
  constexpr float kStepSeconds = 0.1f;
  co_await Yielder::EndOfFrame();
  const auto load = Scenes::LoadAsync(sceneName);
  if (!load) co_return;
  load->allowActivation = false;

  for (float timer = 0; !load->done;) {
    co_await Yielder::Get(kStepSeconds);
    timer += Time::Delta();
    float& fill = LoadingImage->fillAmount;
    text->text = std::to_string(static_cast<int>(fill * 100));
    if (load->progress < SceneLoad::kReady) {
      fill = Lerp(fill, load->progress, timer);
      if (fill >= load->progress) timer = 0;
    } else {
      fill = Lerp(fill, 1, timer);
      if (fill == 1) {
        load->allowActivation = true;
        co_return;
      }
    }
  }
}

}  // namespace vorn
