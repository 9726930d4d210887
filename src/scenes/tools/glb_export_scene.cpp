/*
 * Sets up a form that fetches a building by id and exports its GLB to the server. The typed id
 * goes to the export manager at each change, and the two buttons call load and export on that same
 * manager, so the building must be loaded before it is exported.
 */
#include "backend/server_manager.h"
#include "core/build_settings.h"
#include "scenes/kit/kit.h"
#include "scenes/sandbox/sandbox.h"
#include "scenes/tools/tool_scenes.h"
#include "tools/glb_export/mt_export_manager.h"
#include "tools/glb_export/voxel_object_save_and_load.h"

namespace vorn {

void BuildGlbExportScene() {
  if (!ServerManager::InstIfAny()) Object::Create("ServerManager").Add<ServerManager>();
  Camera& view = BuildCourtyard();
  view.object.SetLocalPose({0, 4, -9}, Euler(18, 0, 0), Vec3(1));

  auto& tool = Object::Create("MTExportManager").Add<MTExportManager>();
  tool.adminId = buildSettings.glbExportEmail;
  tool.password = buildSettings.glbExportPassword;
  // Find's result is dereferenced, so the building template must be registered before this scene
  // is built.
  tool.Origin = *Templates::Find(VornVoxelObject::kTemplate);

  // The check's own building, out of the way of the loaded ones.
  const Ref<Object> checked = Instantiate(VornVoxelObject::kTemplate, {.position = Vec3(6, 0, 0)});
  // A further copy of the same template, renamed and given its own save-and-load component, so the
  // check works on this object and not on what the manager loads.
  checked->name = "SaveVoxelData";
  checked->Add<VoxelObjectSaveAndLoad>().vornVoxelObject = checked->Get<VornVoxelObject>();

  Object& card = ToolCard({.ko = "GLB 다시 내보내기", .en = "GLB re-export"},
                          {.ko = "건물 id를 넣고 불러온 뒤 내보내면, 서버가 그 건물의 GLB를 새로 받습니다.",
                           .en = "Type a building's id, load it, then export: the server gets its GLB anew."});
  TextField& id = InputField(card, {.ko = "건물 id", .en = "Building id"}, {.ko = "vo_…", .en = "vo_…"});
  id.onValueChanged.Connect(tool, &MTExportManager::SetVoxelId);
  Object& buttons = ButtonRow(card);
  SecondaryButton(buttons, {.ko = "불러오기", .en = "Load"}).onClick.Connect(tool, &MTExportManager::LoadVoxelData);
  PrimaryButton(buttons, {.ko = "내보내기", .en = "Export"}).onClick.Connect(tool, &MTExportManager::Export);
}

}  // namespace vorn
