#include "backend/server_manager.h"
#include "editor/layer_slot.h"
#include "editor/thumbnail_screenshot.h"
#include "editor/voxel_editor.h"
#include "editor/voxel_editor_top_menu.h"
#include "platform/device/device.h"
#include "platform/http/http.h"
#include "platform/log/log.h"
#include "platform/render/glb_export.h"
#include "platform/render/renderer.h"
#include "voxel/palette.h"
#include "voxel/voxel.h"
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

/// The thumbnail of what the layers show. Their own meshes hold a quad for every open face of every voxel, millions of
/// vertices for a full box, which a software renderer shades one by one; so for the two renders the shown layers are
/// drawn as the one merged mesh of the builder, in their place, with the first one's material and no highlight.
/// `merged` holds every layer; when some are hidden, the shown ones are merged anew.
Bytes MergedThumbnail(VoxelEditor& editor, const VoxelBuilder& merged) {
  std::vector<Voxel*> shown;
  for (const auto& slot : editor.m_LayerSlot) {
    if (Voxel* voxel = slot->GetVoxel(); voxel && voxel->object.IsActive()) shown.push_back(voxel);
  }
  if (shown.empty() || !editor.m_VoxelRoot) return editor.thumbnailScreenShot->ClickScreenShot();
  const VoxelBuilder* builder = &merged;
  VoxelBuilder some;
  if (shown.size() != editor.m_LayerSlot.size()) {
    Bytes block(static_cast<size_t>(editor.m_Width) * editor.m_Height * editor.m_Depth, 0);
    for (Voxel* voxel : shown)
      voxel->ReadColorBlock(block, {Vec3i(0), {editor.m_Width, editor.m_Height, editor.m_Depth}});
    some.Build(block, editor.m_Width, editor.m_Height, editor.m_Depth);
    builder = &some;
  }
  MeshData mesh{.positions = builder->m_Vertex, .normals = builder->m_Normal, .indices = builder->m_Triangles};
  mesh.colors.assign(mesh.positions.size(), Color32{255, 255, 255, 255});
  mesh.uvs.reserve(builder->m_Colors.size());
  for (const uint8_t colour : builder->m_Colors) mesh.uvs.emplace_back(PaletteU(colour), 0);

  Material material = *shown.front()->m_Material;
  material.EnableKeyword("_DEACTIVE", false);
  material.EnableKeyword("_OUTLINE", false);
  material.overrideColor = kClear;
  Object& stand = editor.m_VoxelRoot->AddChild("ThumbnailMesh");
  stand.SetLayer(shown.front()->object.Layer());
  stand.Add<MeshRenderer>(Mesh::Make(std::move(mesh)), std::make_shared<Material>(std::move(material)));
  std::vector<Ref<MeshRenderer>> hidden;
  for (Voxel* voxel : shown) {
    for (const Ref<MeshRenderer>& renderer : voxel->object.GetAllInChildren<MeshRenderer>()) {
      if (!renderer->Enabled()) continue;
      renderer->SetEnabled(false);
      hidden.push_back(renderer);
    }
  }
  Bytes picture = editor.thumbnailScreenShot->ClickScreenShot();
  for (const Ref<MeshRenderer>& renderer : hidden) {
    if (renderer) renderer->SetEnabled(true);
  }
  stand.DestroyNow();
  return picture;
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
  if (thumbnailScreenShot) files.thumbnail = MergedThumbnail(*this, builder);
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
