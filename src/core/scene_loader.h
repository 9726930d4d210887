#pragma once

#include <string>

#include "core/singleton.h"

namespace vorn {

class Label;
class Picture;

/// Loads a scene behind a bar with a percentage. It survives scene changes.
class SceneLoader : public Manager<SceneLoader> {
 public:
  Ref<Picture> LoadingImage;
  Ref<Label> text;
  /// Scenes that were loaded when this one started.
  int SceneCount = 0;

  void LoadVoxelLoader();
  Routine LoadScene(std::string sceneName);

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace vorn
