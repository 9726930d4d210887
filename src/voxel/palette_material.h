#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "voxel/optimized_data.h"

// How stored voxel objects are drawn: a mesh whose texture coordinates point into a palette picture.
namespace vorn {

/// Centred on x and z, and standing on y = 0.
MeshData ToMeshData(const OptimizedVoxelData& data, float voxelSize);
/// The same with night lights, which like a building's colours come from the standard palette and not from the file.
MeshData ToBuildingMesh(const OptimizedVoxelData& data, float voxelSize);

/// Colours the material from a palette texture (see PaletteImage), and lights it from that texture's lower row.
void SetPaletteTexture(Material& material, TexturePtr palette);
TexturePtr MakePaletteTexture(const VoxelPalette& palette);

}  // namespace vorn
