/*
 * Parses bytes as voxel data, checks its index ranges and that saving is stable, and exports its
 * mesh to a GLB that tinygltf must be able to load. The link, picture and prop converters run on
 * the raw input before that, so they also see bytes that the whole format refuses.
 */
#include <tiny_gltf.h>

#include "platform/render/glb_export.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "voxel/optimized_data.h"
#include "voxel/palette_material.h"
#include "voxel/voxel_object.h"

using namespace vorn;

namespace {

/// What the world would draw of a file: one building that takes each new mesh, in the buildings' material.
MeshRenderer& Building() {
  // The static keeps one building for the whole process, so each input replaces its mesh instead
  // of adding an object and a texture.
  static MeshRenderer& renderer =
      Object::Create("Building")
          .Add<MeshRenderer>(nullptr, Material::Make({.name = "VoxelLoader Palette",
                                                      .mainTexture = MakePaletteTexture(StandardPalette())}));
  return renderer;
}

/// The GLB of what was loaded, read back by another reader.
void ExportAndReadBack(const OptimizedVoxelData& data) {
  MeshRenderer& building = Building();
  building.SetMesh(Mesh::Make(ToBuildingMesh(data, VornVoxelObject::kVoxelSize)));
  Object* const roots[] = {&building.object};
  const Bytes glb = ExportGlb(roots, "fuzz");
  tinygltf::TinyGLTF reader;
  tinygltf::Model model;
  std::string error, warning;
  if (!reader.LoadBinaryFromMemory(&model, &error, &warning, glb.data(), static_cast<unsigned>(glb.size()))) {
    std::abort();
  }
  if (model.scenes.size() != 1 || model.scenes[0].nodes.size() != 1 || model.scenes[0].name != "fuzz") std::abort();
  // A node without a mesh has index -1 in tinygltf, which is what data without indices must give.
  if (data.indices.empty() && model.nodes.at(0).mesh >= 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const ByteSpan input(bytes, size);

  // The sections also stand alone, in the editor's documents.
  VornLinkFile links;
  VornLinkImageFile pictures;
  VornPropFile props;
  for (const auto end : {VornLinkFileConverter::DerializeData(input, 0, links),
                         VornLinkImageFileConverter::DerializeData(input, 1, pictures),
                         VornPropFileConverter::DerializeData(input, 2, props)}) {
    // The starts are 0, 1 and 2, so for an empty input two of them are already past the end, and
    // the returned end must still be 0.
    if (end > size) std::abort();
  }

  const auto data = OptimizedVoxelData::Parse(input);
  if (!data) return 0;
  // Extra pictures are fine, but each link needs a picture at its own index.
  if (data->pictures.size() < data->links.size()) std::abort();
  for (const uint32_t index : data->indices) {
    if (index >= data->vertices.size()) std::abort();
  }
  const Bytes written = data->Serialize();
  // The first save is compared with the second, not with the input. If the saved bytes do not
  // parse, value() throws and the run fails too.
  if (OptimizedVoxelData::Parse(written).value().Serialize() != written) std::abort();
  ExportAndReadBack(*data);
  return 0;
}
