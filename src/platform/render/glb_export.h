#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vorn {

class Object;

/// Options of ExportGlb. The defaults are what every caller uses.
struct GlbExportOptions {
  /// Objects that are not active in the hierarchy are left out, with everything below them.
  bool activeOnly = true;
};

/// Builds a binary glTF 2.0 file of the given objects in memory. Nothing is written to disk.
///
/// What it promises:
/// - The file holds one scene, named `sceneName`, whose root nodes are `roots` in the given order, each at its world
///   pose. Below a root come its active children that are not themselves in `roots`, recursively, at their local
///   poses; an object listed as a root is never also a child, since glTF forbids that. So one root brings its whole
///   tree, and a list of an object and all its active descendants gives each of them once, as a root.
/// - A node is named after its object. An object with a MeshRenderer (skinned ones in their bind pose) gets a mesh with
///   a primitive per sub-mesh: positions, normals, vertex colours and texture coordinates where the mesh has them.
///   A mesh with no triangles leaves its node without a mesh, since glTF has no empty accessor.
/// - Our space is left-handed with uv (0, 0) at a picture's bottom left; glTF is right-handed with its origin at the
///   top left. So z is negated in positions, normals and poses, each triangle's winding is reversed, and v is stored
///   as 1 - v.
/// - Each material becomes a glTF material of its name, with `Material::color` as its base-colour factor and alpha
///   blending where it blends. A material whose name begins with "VoxelLoader" or "GlbMaterial" also carries its main
///   texture as the base-colour texture, embedded as a PNG. A main texture that a camera draws into is not a plain
///   picture: the log gets "voxel Can't export a {0} base texture in material {1}" with the texture's kind
///   ("RenderTexture") and the material's name, and the material goes without it.
/// Returns the bytes of the file, or nothing (logged) if the library refuses to write it.
std::vector<uint8_t> ExportGlb(std::span<Object* const> roots, std::string_view sceneName,
                               const GlbExportOptions& options = {});

}  // namespace vorn
