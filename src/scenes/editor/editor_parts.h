#pragma once

#include <string>

#include "platform/scene/object.h"

namespace vorn {

class VoxelEditor;
class VoxelEditorTopMenuViewController;

/// The camera, light, voxel root, floor, guide grid, markers, character, thumbnail camera and compass.
VoxelEditor& BuildEditorStage();
/// Tools on the left, layers and sizes on the right, the palette at the bottom, view buttons bottom right.
void BuildEditorPanels(Object& canvas, VoxelEditor& editor);
/// The file menu along the top, its lists, popups and the save-as dialog.
void BuildEditorMenu(Object& canvas, VoxelEditor& editor);
/// A translucent column over the stage.
Object& EditorPanel(Object& parent, std::string name);

void RegisterVoxelEditor();
/// The picture-panel gizmo's template and the packaged parts.
void RegisterEditorPictures();
/// The preset tab's list of ready-made parts.
void BuildPresetList(Object& canvas, VoxelEditorTopMenuViewController& menu, Vec2 margin);
/// The picture-panel tab's side panel.
void BuildPictureSidePanel(Object& canvas, VoxelEditorTopMenuViewController& menu, VoxelEditor& editor, Vec2 margin);
/// The one tip box; AddTip gives a button its tip.
void BuildEditorTips(Object& canvas);
void AddTip(Object& button, int kind);

}  // namespace vorn
