#pragma once

#include <string>

#include "platform/scene/object.h"

namespace vorn {

class VoxelEditor;

/// The camera, light, voxel root, floor, guide grid, markers, character, thumbnail camera and compass.
VoxelEditor& BuildEditorStage();
/// Tools on the left, layers and sizes on the right, the palette at the bottom, view buttons bottom right.
void BuildEditorPanels(Object& canvas, VoxelEditor& editor);
/// The file menu along the top, its lists, popups and the save-as dialog.
void BuildEditorMenu(Object& canvas, VoxelEditor& editor);
/// A translucent column over the stage.
Object& EditorPanel(Object& parent, std::string name);

void RegisterVoxelEditor();

}  // namespace vorn
