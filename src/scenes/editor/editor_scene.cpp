/*
 * Registers the editor scene and builds it in one pass; the stage comes before the panels and the
 * menu because they take the `VoxelEditor` it returns.
 */
#include "core/scene_names.h"
#include "editor/voxel_editor.h"
#include "editor/voxel_editor_manager.h"
#include "platform/device/screen.h"
#include "platform/scene/scenes.h"
#include "scenes/city/city_scene.h"
#include "scenes/editor/editor_parts.h"
#include "scenes/kit/kit.h"

namespace vorn {
namespace {

void BuildEditor() {
  BuildCityServices();
  Screen::SetOrientation(Orientation::Landscape);
  VoxelEditor& editor = BuildEditorStage();
  Object::Create("VoxelEditorManager").Add<VoxelEditorManager>();
  Object& canvas = CityCanvas("EditorCanvas");
  BuildEditorPanels(canvas, editor);
  BuildEditorMenu(canvas, editor);
  BuildEditorTips(canvas);
}

}  // namespace

void RegisterVoxelEditor() {
  // Goes first, so that the gizmo's template is known before the scene can be opened.
  RegisterEditorPictures();
  Scenes::Register(kVoxelEditorScene, BuildEditor);
}

}  // namespace vorn
