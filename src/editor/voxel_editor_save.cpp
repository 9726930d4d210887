#include "backend/server_manager.h"
#include "editor/layer_slot.h"
#include "editor/thumbnail_screenshot.h"
#include "editor/voxel_editor.h"
#include "editor/voxel_editor_top_menu.h"
#include "platform/device/device.h"
#include "platform/http/http.h"
#include "platform/log/log.h"
#include "platform/render/glb_export.h"
#include "voxel/voxel_builder.h"
#include "voxel/voxel_object.h"

namespace vorn {
namespace {

// The thumbnail's view suits the scene's voxel root.
constexpr float kThumbnailScale = 0.07f;
constexpr float kThumbnailOffset = 4;
constexpr const char* kGlbFile = "glbTest.glb";
constexpr const char* kTestGlbFile = "TestSave.glb";

void WriteProfileFile(const char* name, ByteSpan bytes) {
  const Path file = Device::DataFolder() / name;
  Log::Info("voxel {} Glb Byte:{}", Device::DataFolder().string(), bytes.size());
  if (!WriteFile(file, bytes)) Log::Warning("voxel Could not write {}", file.string());
}

void PlaceThumbnailCamera(Object& pivot, const Bounds& bounds) {
  const Vec3 c = bounds.Center(), s = bounds.Size();
  const Vec3 target(kThumbnailScale * c.x - kThumbnailOffset, kThumbnailScale * c.y,
                    kThumbnailScale * c.z - kThumbnailOffset);
  const float r = kThumbnailScale * glm::length(s);
  pivot.SetPosition(target + Vec3(-r, r, -r));
  pivot.LookAt(target);
}

}  // namespace

VoxelEditor::SaveFiles VoxelEditor::BuildFiles() {
  SaveFiles files;
  Bytes merged(static_cast<size_t>(m_Width) * m_Height * m_Depth, 0);
  files.original = WriteDocument(&merged);
  VoxelBuilder builder;
  builder.Build(merged, m_Width, m_Height, m_Depth);
  files.optimized = builder.ExportBin(m_Color);
  // The panel sections that the document carries follow the mesh, as a building reads them.
  const auto document = VoxelDocument::Parse(files.original);
  if (document) {
    for (const Bytes& section : {VornLinkFileConverter::SerializeData(document->links),
                                 VornLinkImageFileConverter::SerializeData(document->optimizedImages)}) {
      files.optimized.insert(files.optimized.end(), section.begin(), section.end());
    }
  }
  if (thumbnailCameraPivot) PlaceThumbnailCamera(*thumbnailCameraPivot, builder.GetVoxelBounds());
  if (thumbnailScreenShot) files.thumbnail = thumbnailScreenShot->ClickScreenShot();
  return files;
}

void VoxelEditor::SetPositionThumbnailCamera() {
  if (!thumbnailCameraPivot || m_LayerSlot.empty()) return;
  Bytes block(static_cast<size_t>(m_Width) * m_Height * m_Depth, 0);
  m_LayerSlot.front()->GetVoxel()->ReadColorBlock(block, {Vec3i(0), {m_Width, m_Height, m_Depth}});
  VoxelBuilder builder;
  builder.Build(block, m_Width, m_Height, m_Depth);
  PlaceThumbnailCamera(*thumbnailCameraPivot, builder.GetVoxelBounds());
}

void VoxelEditor::ExportAndUploadGlb(const Bytes& optimized, const std::string& name) {
  const Ref<Object> holder = Instantiate(VornVoxelObject::kTemplate);
  if (!holder) return;
  const Ref<VornVoxelObject> shown = holder->Get<VornVoxelObject>();
  if (!shown || !shown->Load(optimized, true)) {
    holder->Destroy();
    return;
  }
  // The kerb of the template is no part of the object.
  if (const Ref<Object> kerb = holder->FindChild("LandBorder")) kerb->SetActive(false);
  Object* roots[] = {holder.Get()};
  const Bytes glb = ExportGlb(roots, name);
  // Built: from now on no camera, pick or thumbnail meets it.
  holder->SetActive(false);
  WriteProfileFile(kGlbFile, glb);
  ServerManager::Inst()->UploadGLBData(name, glb, {*holder, [holder](const std::string&) { holder->Destroy(); }});
}

void VoxelEditor::SaveAs(const std::string& voxelDataName) {
  SaveFiles files = BuildFiles();
  const Bytes optimized = files.optimized;
  ServerManager::Inst()->UploadVoxelObjectData(
      voxelDataName, std::move(files.original), std::move(files.optimized), std::move(files.thumbnail),
      {*this, [this, voxelDataName, optimized](const std::string& id) {
         const Ref<VoxelEditorTopMenuViewController> menu = Object::FindOfType<VoxelEditorTopMenuViewController>();
         if (id.empty()) {
           if (menu) menu->ShowSaveFailed();
           return;
         }
         if (menu) menu->OnSavedAs(voxelDataName, id);
         ExportAndUploadGlb(optimized, id);
       }});
}

void VoxelEditor::Save(const std::string& voxelDataId, Bytes& updatedThumbnail, std::function<void(bool)> saved) {
  SaveFiles files = BuildFiles();
  updatedThumbnail = files.thumbnail;
  const Bytes optimized = files.optimized;
  ServerManager::Inst()->UpdateVoxelObjectData(voxelDataId, std::move(files.original), std::move(files.optimized),
                                               std::move(files.thumbnail), {*this, [saved](bool done) {
                                                                              if (saved) saved(done);
                                                                            }});
  // The GLB goes beside the update, without waiting for it.
  ExportAndUploadGlb(optimized, voxelDataId);
}

void VoxelEditor::Export(const std::string&) {
  VoxelBuilder builder;
  builder.Build(MergedBlock(), m_Width, m_Height, m_Depth);
}

void VoxelEditor::TestSave() {
  if (!vornVoxelObjectTest) return;
  Object* roots[] = {&vornVoxelObjectTest->object};
  const Bytes glb = ExportGlb(roots, "TestSave");
  if (!WriteFile(Device::DataFolder() / kTestGlbFile, glb)) Log::Warning("voxel Could not write {}", kTestGlbFile);
}

Routine VoxelEditor::UploadFile(std::string url, std::string filename, Bytes bytes) {
  HttpRequest request(HttpMethod::Post, std::move(url));
  request.SetMultipart({}, {{.field = "upload_file", .content = std::move(bytes), .fileName = std::move(filename)}});
  request.Send();
  co_await Until([&] { return request.IsDone(); });
}

}  // namespace vorn
