#include "voxel/palette_material.h"

#include "platform/render/texture.h"

namespace vorn {

MeshData ToMeshData(const OptimizedVoxelData& data, float voxelSize) {
  const Vec3 centre(data.size.x / 2.0f, 0, data.size.z / 2.0f);
  MeshData mesh{.indices = data.indices};
  mesh.positions.reserve(data.vertices.size());
  mesh.uvs.reserve(data.vertices.size());
  for (const auto& [x, y, z, colour] : data.vertices) {
    mesh.positions.push_back((Vec3(x, y, z) - centre) * voxelSize);
    mesh.uvs.emplace_back(PaletteU(colour), kPaletteColourV);
  }
  mesh.ComputeNormals();
  return mesh;
}

MeshData ToBuildingMesh(const OptimizedVoxelData& data, float voxelSize) {
  const VoxelPalette& palette = StandardPalette();
  MeshData mesh = ToMeshData(data, voxelSize);
  mesh.glows.reserve(data.vertices.size());
  for (const auto& vertex : data.vertices) mesh.glows.push_back(palette[kPaletteWidth + vertex.colour]);
  return mesh;
}

void SetPaletteTexture(Material& material, TexturePtr palette) {
  // Both textures are read at the same coordinates, so the light gets one of its own, a single row high.
  const Image rows = palette->ReadPixels();
  Image light(rows.Width(), 1);
  std::ranges::copy(rows.Pixels().first(rows.Width()), light.Pixels().begin());
  material.emissionTexture = Texture::Make(std::move(light), {.smooth = false});
  material.mainTexture = std::move(palette);
}

TexturePtr MakePaletteTexture(const VoxelPalette& palette) {
  return Texture::Make(PaletteImage(palette), {.smooth = false});
}

}  // namespace vorn
