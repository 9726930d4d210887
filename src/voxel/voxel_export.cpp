/*
 * Writes the built mesh as OBJ text and its palette as a PNG; positions, normals and texture
 * coordinates are listed in the same vertex order, so one index serves all three.
 */
#include "platform/image/image.h"
#include "voxel/voxel_builder.h"

namespace vorn {

bool VoxelBuilder::ExportObj(const Path& filename, Vec3 pivot, float scale) const {
  std::string text = "g Calvoret\n";
  const auto out = std::back_inserter(text);
  for (const Vec3& vertex : m_Vertex) {
    const Vec3 placed = (vertex + pivot) * scale;
    // Subtracting from 0 mirrors x without printing "-0" for a vertex at x = 0.
    fmt::format_to(out, "v {} {} {}\n", 0 - placed.x, placed.y, placed.z);
  }
  text += '\n';
  for (const Vec3& normal : m_Normal) fmt::format_to(out, "vn {} {} {}\n", normal.x, normal.y, normal.z);
  text += '\n';
  for (const uint8_t colour : m_Colors) fmt::format_to(out, "vt {} 0\n", PaletteU(colour));
  text += "\nusemtl material\nusemap mateirla\n";
  // The mirror turns each triangle round, so two of its corners swap.
  for (size_t i = 0; i < m_Triangles.size(); i += 3) {
    // OBJ counts from 1, so triangle 0, 1, 2 is written as 1, 3, 2.
    fmt::format_to(out, "f {0}/{0}/{0} {1}/{1}/{1} {2}/{2}/{2}\n", m_Triangles[i] + 1, m_Triangles[i + 2] + 1,
                   m_Triangles[i + 1] + 1);
  }
  return WriteFile(filename, AsBytes(text));
}

bool VoxelBuilder::ExportPalettePNG(const Path& filename, std::span<const Color32, 2 * kPaletteWidth - 1> color) {
  VoxelPalette palette;
  // Entry 0 is skipped, so the first colour given lands at entry 1; alpha is not copied.
  std::ranges::transform(color, palette.begin() + 1, [](Color32 entry) { return Color32(entry.r, entry.g, entry.b); });
  return WriteFile(filename, PaletteImage(palette, PixelFormat::Rgb).EncodePng());
}

}  // namespace vorn
