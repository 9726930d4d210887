/*
 * Turns the bytes of a voxel file into a mesh and a palette material on a renderer. On start they
 * come from the component's own data or from a download, and the "Download" command can fetch
 * others later. All these ways end in one call, which logs a warning when the bytes are refused.
 */
#include "voxel/voxel_loader.h"

#include "core/yielder.h"
#include "platform/http/http.h"
#include "platform/log/log.h"
#include "voxel/palette_material.h"

namespace vorn {

bool VoxelLoader::Load(ByteSpan data, const Material& basematerial, MeshRenderer& meshrenderer,
                       MeshCollider* meshcollider) {
  const auto file = OptimizedVoxelData::Parse(data);
  if (!file || file->version >= OptimizedVoxelData::kPanelVersion) return false;

  const MaterialPtr material = Material::Make(basematerial);
  material->name = "1D Palette";
  SetPaletteTexture(*material, MakePaletteTexture(file->palette));
  meshrenderer.SetMaterial(material);

  const MeshPtr mesh = Mesh::Make(ToMeshData(*file, 1));
  meshrenderer.SetMesh(mesh);
  if (meshcollider) meshcollider->SetMesh(mesh);
  return true;
}

void VoxelLoader::OnStart() {
  AddCommand("Download", [this](std::string url) { Start(Download(std::move(url))); });
  if (!m_Data.empty()) {
    Show(m_Data);
  } else if (!m_URL.empty()) {
    Start(Download(m_URL));
  }
}

// The URL is taken by value because the coroutine suspends: its frame keeps the string and the
// request alive through the wait.
Routine VoxelLoader::Download(std::string url) {
  HttpRequest request(HttpMethod::Get, std::move(url));
  co_await Yielder::GetRequestAsyncOperation(request);
  const HttpResponse& response = request.Response();
  response.Ok() ? Show(response.body) : Log::Warning("{}", response.error);
}

void VoxelLoader::Show(ByteSpan data) {
  if (!Load(data, m_Material, *object.Get<MeshRenderer>(), object.Get<MeshCollider>())) {
    Log::Warning("The viewer shows only sound voxel data of version 10 or 11");
  }
}

}  // namespace vorn
