#pragma once

#include "core/scene_names.h"
#include "editor/voxel_editor.h"
#include "platform/scene/scenes.h"
#include "scenes/editor/editor_parts.h"
#include "scenes/player/player_parts.h"
#include "scenes/voxel/voxel_catalogue.h"
#include "support/scene_test.h"

namespace vorn {

/// A test of the real editor scene. The fixture sets up its back end first, then opens the editor.
class EditorSceneTest : public SceneTest {
 protected:
  /// Loads the editor scene with the templates it shows, and lets it start.
  void OpenEditor() {
    RegisterVoxelTemplates();
    RegisterAvatarTemplates();
    RegisterVoxelEditor();
    Scenes::LoadNow(kVoxelEditorScene);
    Step(2);
    editor = Object::FindOfType<VoxelEditor>();
  }

  Ref<VoxelEditor> editor;
};

}  // namespace vorn
