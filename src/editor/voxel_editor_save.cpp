/*
 * Turns the layers into three blocks of bytes (document, merged mesh, thumbnail), sends them to
 * the back end and follows them with a GLB of the same object. Save updates a known id in one
 * request. SaveAs is a chain of callbacks: it fetches what the player holds, settles earlier saves
 * whose outcome was unknown, uploads, and fetches again to see whether a new object appeared. That
 * comparison of before and after decides success, and unansweredSaves carries the undecided cases
 * over to the next SaveAs. The files travel along the chain in a shared pointer, and the merged
 * mesh stays in it to the end because the GLB is built from it.
 */
#include <algorithm>
#include <cctype>

#include "backend/records/voxel_object.h"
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

// A failed write is just logged, since the upload works from the bytes in memory.
void WriteProfileFile(const char* name, ByteSpan bytes) {
  const Path file = Device::DataFolder() / name;
  Log::Info("voxel {} Glb Byte:{}", Device::DataFolder().string(), bytes.size());
  if (!WriteFile(file, bytes)) Log::Warning("voxel Could not write {}", file.string());
}

void PlaceThumbnailCamera(Object& pivot, const Bounds& bounds) {
  const Vec3 c = bounds.Center(), s = bounds.Size();
  const Vec3 target(kThumbnailScale * c.x - kThumbnailOffset, kThumbnailScale * c.y,
                    kThumbnailScale * c.z - kThumbnailOffset);
  // The distance grows with the diagonal of the bounds. A size of 20 x 20 x 10 has the diagonal
  // 30, so r is 2.1; with the centre at 50, 50, 50 the target is -0.5, 3.5, -0.5 and the camera
  // stands at -2.6, 5.6, -2.6.
  const float r = kThumbnailScale * glm::length(s);
  pivot.SetPosition(target + Vec3(-r, r, -r));
  // LookAt turns the pivot from where it stands, so the position has to be set first.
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
  // With no shown layer there is no material to borrow from shown.front() below, so the scene is
  // pictured as it is.
  if (shown.empty() || !editor.m_VoxelRoot) return editor.thumbnailScreenShot->ClickScreenShot();
  const VoxelBuilder* builder = &merged;
  VoxelBuilder some;
  // A slot without a voxel counts as hidden here as well, and leads to a new merge.
  if (shown.size() != editor.m_LayerSlot.size()) {
    // The shown layers are read one after another into this one block, which is what merges them.
    Bytes block(static_cast<size_t>(editor.m_Width) * editor.m_Height * editor.m_Depth, 0);
    for (Voxel* voxel : shown)
      voxel->ReadColorBlock(block, {Vec3i(0), {editor.m_Width, editor.m_Height, editor.m_Depth}});
    some.Build(block, editor.m_Width, editor.m_Height, editor.m_Depth);
    builder = &some;
  }
  MeshData mesh{.positions = builder->m_Vertex, .normals = builder->m_Normal, .indices = builder->m_Triangles};
  mesh.colors.assign(mesh.positions.size(), Color32{255, 255, 255, 255});
  mesh.uvs.reserve(builder->m_Colors.size());
  // A vertex gets its colour through the palette's U coordinate, with V at 0; the vertex colours
  // are plain white throughout.
  for (const uint8_t colour : builder->m_Colors) mesh.uvs.emplace_back(PaletteU(colour), 0);

  // This is a copy, so the keywords and the override colour set on it leave the layer's own
  // material as it was.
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
      // Renderers that are off already are not noted, or the loop after the picture would turn
      // them on.
      if (!renderer->Enabled()) continue;
      renderer->SetEnabled(false);
      hidden.push_back(renderer);
    }
  }
  Bytes picture = editor.thumbnailScreenShot->ClickScreenShot();
  for (const Ref<MeshRenderer>& renderer : hidden) {
    if (renderer) renderer->SetEnabled(true);
  }
  // Destroyed at once and not at the end of the frame: the layers' own meshes are back on, and the
  // merged one would be drawn in the same place.
  stand.DestroyNow();
  return picture;
}

/// Such as the back end gives: what else an answer holds is garbage, and no part of an address.
bool LooksLikeId(std::string_view text) {
  constexpr size_t kLongestId = 64;
  // "ab_12-3" passes; an empty text, one of 65 characters or one with a space, slash or angle
  // bracket does not. The cast is needed because isalnum is undefined for negative char values.
  return !text.empty() && text.size() <= kLongestId && std::ranges::all_of(text, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

std::vector<std::string> IdsOf(const std::vector<VornVoxelObjectData>& held) {
  std::vector<std::string> ids;
  ids.reserve(held.size());
  for (const VornVoxelObjectData& record : held) ids.push_back(record._id);
  return ids;
}

/// The object named `name` that the player holds now and did not before, other than those claimed; the one of
/// `answeredId` first, then the newest.
const VornVoxelObjectData* NewlyHeld(const std::vector<VornVoxelObjectData>& held, std::string_view name,
                                     const std::vector<std::string>& heldBefore,
                                     const std::vector<std::string>& claimed, std::string_view answeredId = {}) {
  // Each match replaces the one before, so "the newest" relies on the list running from old to
  // new. With a, b and c of the same name and a held before, the answer "b" gives b, and an empty
  // answer gives c. The result points into `held` and is good only as long as that list lives.
  const VornVoxelObjectData* found = nullptr;
  for (const VornVoxelObjectData& record : held) {
    const auto among = [&](const std::vector<std::string>& ids) {
      return std::ranges::find(ids, record._id) != ids.end();
    };
    if (record.name != name || among(heldBefore) || among(claimed)) {
      continue;
    }
    if (record._id == answeredId) return &record;
    found = &record;
  }
  return found;
}

}  // namespace

VoxelEditor::SaveFiles VoxelEditor::BuildFiles() {
  SaveFiles files;
  Bytes merged(static_cast<size_t>(m_Width) * m_Height * m_Depth, 0);
  // WriteDocument also fills `merged`, so it has to run before the builder reads that block.
  files.original = WriteDocument(&merged);
  VoxelBuilder builder;
  builder.Build(merged, m_Width, m_Height, m_Depth);
  files.optimized = builder.ExportBin(m_Color);
  // The panel sections that the document carries follow the mesh, as a building reads them.
  const auto document = VoxelDocument::Parse(files.original);
  // If the document cannot be parsed back, the optimized file holds the mesh alone.
  if (document) {
    for (const Bytes& section : {VornLinkFileConverter::SerializeData(document->links),
                                 VornLinkImageFileConverter::SerializeData(document->optimizedImages)}) {
      files.optimized.insert(files.optimized.end(), section.begin(), section.end());
    }
  }
  // The camera moves before the picture is taken. It frames the bounds of the merged block, hidden
  // layers included, so hiding a layer does not shift the view.
  if (thumbnailCameraPivot) PlaceThumbnailCamera(*thumbnailCameraPivot, builder.GetVoxelBounds());
  if (thumbnailScreenShot) files.thumbnail = MergedThumbnail(*this, builder);
  return files;
}

void VoxelEditor::SetPositionThumbnailCamera() {
  if (!thumbnailCameraPivot || m_LayerSlot.empty()) return;
  // Here the first layer alone sets the view, whereas BuildFiles frames the merged block.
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
  // When the mesh does not load, the GLB is dropped without a notice; the save it belongs to does
  // not depend on it.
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
  // Both callers pass the object's id as `name`, so the GLB is filed under the id and not the
  // title. The hidden holder stays until the upload's callback destroys it.
  ServerManager::Inst()->UploadGLBData(name, glb, {*holder, [holder](const std::string&) { holder->Destroy(); }});
}

void VoxelEditor::SaveAs(const std::string& voxelDataName) {
  // The files are built before the first request, so edits made while the requests run do not get
  // into this save.
  auto files = std::make_shared<SaveFiles>(BuildFiles());
  ServerManager& server = *ServerManager::Inst();
  server.FetchVoxelObjectsByUserId(
      server.loginedUserInfo.id,
      {*this, [this, voxelDataName, files](const std::optional<std::vector<VornVoxelObjectData>>& held) {
         const Ref<VoxelEditorTopMenuViewController> menu = Object::FindOfType<VoxelEditorTopMenuViewController>();
         // Nothing has been sent, so nothing has changed.
         if (!held) {
           if (menu) menu->ShowSaveFailed();
           return;
         }
         std::vector<std::string> claimed;
         std::optional<VornVoxelObjectData> sameName;
         for (const UnansweredSave& unanswered : unansweredSaves) {
           // `claimed` keeps two unanswered saves from matching one object. Say two saves named
           // "Tree" both had a before them, and the player now holds a, b and c, all "Tree": the
           // first claims c, the second b. If "Tree" is being saved again, c is saved over and b
           // gets a row in the menu.
           const VornVoxelObjectData* made = NewlyHeld(*held, unanswered.name, unanswered.heldBefore, claimed);
           if (!made) continue;
           claimed.push_back(made->_id);
           if (!sameName && made->name == voxelDataName) {
             sameName = *made;
           } else if (menu) {
             menu->AddVoxelDataSlot(made->_id);
           }
         }
         // The list has settled them all: a save without a match in it counts as not made.
         unansweredSaves.clear();
         // Saving over the found object avoids a second one of the same name.
         if (sameName) return SaveOverUnanswered(*sameName, files);
         SendSaveAs(voxelDataName, files, IdsOf(*held));
       }});
}

void VoxelEditor::SendSaveAs(const std::string& name, std::shared_ptr<SaveFiles> files,
                             std::vector<std::string> heldBefore) {
  // The document and the thumbnail are moved out of `files` and must not be read from it
  // afterwards. The optimized mesh is passed without a move, because SavedAs needs it for the GLB.
  ServerManager::Inst()->UploadVoxelObjectData(
      name, std::move(files->original), files->optimized, std::move(files->thumbnail),
      {*this, [this, name, files, heldBefore = std::move(heldBefore)](const std::string& answer) {
         // The answer is not taken as proof; it goes along as a hint for picking the right object
         // from the list.
         ConfirmSaveAs(name, answer, files, heldBefore);
       }});
}

void VoxelEditor::ConfirmSaveAs(const std::string& name, const std::string& answeredId,
                                const std::shared_ptr<SaveFiles>& files, const std::vector<std::string>& heldBefore) {
  ServerManager& server = *ServerManager::Inst();
  server.FetchVoxelObjectsByUserId(
      server.loginedUserInfo.id,
      {*this, [this, name, answeredId, files, heldBefore](const std::optional<std::vector<VornVoxelObjectData>>& held) {
         const Ref<VoxelEditorTopMenuViewController> menu = Object::FindOfType<VoxelEditorTopMenuViewController>();
         // There are four outcomes. A list with the new object means saved, and a list without it
         // means failed for certain. With no list, a plausible id in the answer counts as saved;
         // without one the outcome stays open. The last lines tell the player of a failure in the
         // second and the fourth case.
         if (held) {
           if (const VornVoxelObjectData* made = NewlyHeld(*held, name, heldBefore, {}, answeredId)) {
             return SavedAs(name, made->_id, files->optimized);
           }
           if (!answeredId.empty()) Log::Error("voxel The back end holds no object \"{}\" for the answer", name);
         } else if (LooksLikeId(answeredId)) {
           // The answer was whole, and only the check was lost.
           return SavedAs(name, answeredId, files->optimized);
         } else {
           Log::Warning("voxel Whether \"{}\" was saved is not known yet", name);
           // The ids held before go along, so that the next SaveAs can tell whether this object
           // was made after all.
           unansweredSaves.push_back({name, heldBefore});
         }
         if (menu) menu->ShowSaveFailed();
       }});
}

void VoxelEditor::SaveOverUnanswered(const VornVoxelObjectData& made, const std::shared_ptr<SaveFiles>& files) {
  // The object keeps its id and gets the files of the present save in place of those from the
  // unanswered one.
  ServerManager::Inst()->UpdateVoxelObjectData(
      made._id, std::move(files->original), files->optimized, std::move(files->thumbnail),
      {*this, [this, made, files](bool done) {
         if (done) return SavedAs(made.name, made._id, files->optimized);
         // The object is there all the same; its row saves over it later.
         const Ref<VoxelEditorTopMenuViewController> menu = Object::FindOfType<VoxelEditorTopMenuViewController>();
         if (!menu) return;
         menu->AddVoxelDataSlot(made._id);
         menu->ShowSaveFailed();
       }});
}

void VoxelEditor::SavedAs(const std::string& name, const std::string& id, const Bytes& optimized) {
  if (const Ref<VoxelEditorTopMenuViewController> menu = Object::FindOfType<VoxelEditorTopMenuViewController>()) {
    menu->OnSavedAs(name, id);
  }
  // The GLB waits for this point because it is filed under the id, which a new object has only
  // now. It is sent even when no menu is found.
  ExportAndUploadGlb(optimized, id);
}

void VoxelEditor::Save(const std::string& voxelDataId, Bytes& updatedThumbnail, std::function<void(bool)> saved) {
  SaveFiles files = BuildFiles();
  // The caller has the new thumbnail as soon as this returns, before the result is known; `saved`
  // hears of that later and may be empty.
  updatedThumbnail = files.thumbnail;
  // Copied before the move below, since the GLB is built from the same bytes.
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

// The arguments are taken by value because the coroutine goes on after the caller has returned;
// they and the request live in its frame until the request is done.
Routine VoxelEditor::UploadFile(std::string url, std::string filename, Bytes bytes) {
  HttpRequest request(HttpMethod::Post, std::move(url));
  request.SetMultipart({}, {{.field = "upload_file", .content = std::move(bytes), .fileName = std::move(filename)}});
  request.Send();
  co_await Until([&] { return request.IsDone(); });
}

}  // namespace vorn
