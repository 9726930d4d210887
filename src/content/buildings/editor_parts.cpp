/*
 * Models a handful of ready-made parts for the voxel editor and packs each with a picture of
 * itself. A maker function fills a dense block of colour bytes with boxes and balls, later ones
 * overwriting earlier ones. The block is then run-length encoded as it is, and also viewed from
 * the front to paint a PNG, and both are stored under the part's name. Parts are laid out at fixed
 * coordinates around x = 50, so the box size only cuts them and never scales or moves them.
 */
#include "content/buildings/editor_parts.h"

#include <functional>

#include "platform/image/image.h"
#include "voxel/palette.h"
#include "voxel/run_length.h"

namespace vorn {
namespace {

constexpr int kThumbnailSide = 256;

/// A dense box of colour bytes, x fastest, then z, then y.
class Block {
 public:
  // Widened before multiplying, so that large boxes don't overflow an int. The bytes start at 0,
  // which means empty.
  explicit Block(Vec3i box) : size(box), bytes(static_cast<size_t>(box.x) * box.y * box.z) {}

  /// From `min` to `min + extent`, cut to the box.
  void Fill(Vec3i min, Vec3i extent, uint8_t colour) {
    // Clipping both ends lets parts run past the box; one that lies wholly outside leaves an empty
    // range and writes nothing.
    const Vec3i lo = glm::max(min, Vec3i(0));
    const Vec3i hi = glm::min(min + extent, size);
    for (int y = lo.y; y < hi.y; ++y) {
      for (int z = lo.z; z < hi.z; ++z) {
        for (int x = lo.x; x < hi.x; ++x) bytes[Index({x, y, z})] = colour;
      }
    }
  }
  /// Every voxel whose middle `inside` takes.
  void Shape(Vec3i min, Vec3i extent, uint8_t colour, const std::function<bool(Vec3)>& inside) {
    const Vec3i lo = glm::max(min, Vec3i(0));
    const Vec3i hi = glm::min(min + extent, size);
    for (int y = lo.y; y < hi.y; ++y) {
      for (int z = lo.z; z < hi.z; ++z) {
        for (int x = lo.x; x < hi.x; ++x) {
          // A voxel's middle is half a unit in from its corner, so round shapes come out even on
          // both sides.
          if (inside(Vec3(x, y, z) + 0.5f)) bytes[Index({x, y, z})] = colour;
        }
      }
    }
  }
  // Unlike the fills, this doesn't clip: `p` must lie inside the box.
  uint8_t At(Vec3i p) const { return bytes[Index(p)]; }
  size_t Index(Vec3i p) const { return p.x + static_cast<size_t>(size.x) * (p.z + static_cast<size_t>(size.z) * p.y); }

  Vec3i size;
  Bytes bytes;
};

/// The part seen from the front (from -z), its nearer voxels brighter, fitted into a clear square.
Bytes PaintPart(const Block& block) {
  const Vec3i n = block.size;
  // Starts inside out, so the first voxel found sets both corners, and `hi.x` is still -1 if there
  // was none.
  Vec2i lo{n.x, n.y}, hi{-1, -1};
  std::vector<int> depth(static_cast<size_t>(n.x) * n.y, -1);
  std::vector<uint8_t> colour(depth.size());
  for (int y = 0; y < n.y; ++y) {
    for (int x = 0; x < n.x; ++x) {
      for (int z = 0; z < n.z; ++z) {
        if (const uint8_t c = block.At({x, y, z}); c != 0) {
          depth[x + static_cast<size_t>(n.x) * y] = z;
          colour[x + static_cast<size_t>(n.x) * y] = c;
          lo = glm::min(lo, Vec2i(x, y));
          hi = glm::max(hi, Vec2i(x, y));
          // z grows away from the viewer, so the first filled voxel hides the rest of its column.
          break;
        }
      }
    }
  }
  Image picture(kThumbnailSide, kThumbnailSide);
  if (hi.x < 0) return picture.EncodePng();
  const Vec2i extent = hi - lo + 1;
  // The longer side takes 90% of the picture. The door is 28 by 47 voxels, so a voxel is 230.4 /
  // 47 = 4.9 pixels, with margins of about 59 pixels at the sides and 13 above and below.
  const float scale = 0.9f * kThumbnailSide / static_cast<float>(std::max(extent.x, extent.y));
  const Vec2 margin = (Vec2(kThumbnailSide) - Vec2(extent) * scale) / 2.0f;
  const VoxelPalette& palette = StandardPalette();
  for (int py = 0; py < kThumbnailSide; ++py) {
    for (int px = 0; px < kThumbnailSide; ++px) {
      // Rounding down, not towards zero, matters in the margin: -0.5 has to become -1 and be
      // skipped, or the edge voxels would be smeared outwards.
      const Vec2i cell = lo + Vec2i(glm::floor((Vec2(px, py) + 0.5f - margin) / scale));
      if (cell.x < lo.x || cell.y < lo.y || cell.x > hi.x || cell.y > hi.y) continue;
      const size_t i = cell.x + static_cast<size_t>(n.x) * cell.y;
      if (depth[i] < 0) continue;
      // Full light up to z = 36, then darker with depth: 0.825 at z = 48, and never below 0.6.
      const float light = std::clamp(1.0f - 0.35f * static_cast<float>(depth[i] - 36) / 24.0f, 0.6f, 1.0f);
      const Color tone = palette[colour[i]].ToColor();
      picture.At(px, py) = Color32(Color{tone.r * light, tone.g * light, tone.b * light, 1});
    }
  }
  return picture.EncodePng();
}

uint8_t Shade(Ramp ramp, int shade = 2) { return VoxelColor(ramp, shade); }

// Each part stands on the floor in the middle of the box, with its front at z = 40.

Block Door(Vec3i box) {
  Block part(box);
  part.Fill({38, 0, 40}, {24, 44, 4}, Shade(Ramp::Wood, 1));
  // Each layer starts one voxel nearer the front than the last, from frame to leaf to panels to
  // knob, so that none is buried in the one before.
  part.Fill({41, 0, 39}, {18, 40, 4}, Shade(Ramp::Wood, 3));
  for (int row = 0; row < 3; ++row) part.Fill({44, 6 + 12 * row, 38}, {12, 8, 1}, Shade(Ramp::Wood, 2));
  part.Fill({55, 18, 37}, {2, 2, 2}, Shade(Ramp::Yellow, 2));
  part.Fill({36, 44, 39}, {28, 3, 6}, Shade(Ramp::Wood, 0));
  return part;
}

Block Window(Vec3i box) {
  Block part(box);
  constexpr int kSill = 30;
  part.Fill({36, kSill, 40}, {28, 28, 4}, Shade(Ramp::Snow, 2));
  // At the same depth as the frame, so it replaces the frame's middle and leaves a border of
  // three.
  part.Fill({39, kSill + 3, 40}, {22, 22, 4}, Shade(Ramp::Sky, 1));
  part.Fill({49, kSill + 3, 39}, {2, 22, 4}, Shade(Ramp::Snow, 1));
  part.Fill({39, kSill + 13, 39}, {22, 2, 4}, Shade(Ramp::Snow, 1));
  part.Fill({34, kSill - 2, 36}, {32, 2, 9}, Shade(Ramp::Slate, 3));
  // Six flowers, from x = 36 to 61, each three wide, so the last ends flush with the frame at 63.
  for (int x = 36; x < 64; x += 5) part.Fill({x, kSill, 37}, {3, 3, 3}, Shade(Ramp::Pink, 2));
  return part;
}

Block Awning(Vec3i box) {
  Block part(box);
  constexpr int kTop = 60, kDepth = 16;
  for (int z = 0; z < kDepth; ++z) {
    // The cloth falls one voxel for every two it comes forward. Being two thick, its steps overlap
    // and leave no holes.
    const int y = kTop - z / 2;
    for (int x = 30; x < 70; ++x) {
      // Stripes are five wide, so 40 voxels make eight, red first.
      const uint8_t stripe = ((x - 30) / 5) % 2 == 0 ? Shade(Ramp::Red, 2) : Shade(Ramp::Snow, 1);
      part.Fill({x, y, 40 - z}, {1, 2, 1}, stripe);
    }
  }
  for (int x = 30; x < 70; ++x) {
    if (((x - 30) / 5) % 2 == 0) part.Fill({x, kTop - kDepth / 2 - 4, 40 - kDepth}, {1, 4, 1}, Shade(Ramp::Red, 2));
  }
  part.Fill({30, kTop, 41}, {40, 2, 2}, Shade(Ramp::Slate, 3));
  return part;
}

Block Roof(Vec3i box) {
  Block part(box);
  constexpr int kWidth = 64, kDepth = 40, kLeft = 18, kFront = 30;
  for (int y = 0; y < kWidth / 2; ++y) {
    const uint8_t tile = (y / 3) % 2 == 0 ? Shade(Ramp::Brick, 2) : Shade(Ramp::Brick, 1);
    // Each row is one voxel narrower at both ends, a slope of 45 degrees, from 64 wide at the
    // eaves to 2 at y = 31. Tile shades change every three rows.
    part.Fill({kLeft + y, y, kFront}, {kWidth - 2 * y, 1, kDepth}, tile);
  }
  part.Fill({kLeft + kWidth / 2 - 2, kWidth / 2 - 1, kFront - 1}, {4, 3, kDepth + 2}, Shade(Ramp::Brick, 0));
  // The chimney starts inside the roof, which at y = 14 still reaches x = 67, so no gap shows
  // beneath it.
  part.Fill({kLeft + 42, 14, kFront + 14}, {6, 26, 6}, Shade(Ramp::Slate, 2));
  return part;
}

Block Tree(Vec3i box) {
  Block part(box);
  // The trunk ends at y = 33, inside the largest crown, which reaches down to y = 30.
  part.Fill({47, 0, 47}, {6, 34, 6}, Shade(Ramp::Wood, 1));
  const std::pair<Vec3, float> crowns[] = {
      {{50, 44, 50}, 14}, {{42, 38, 48}, 9}, {{58, 40, 52}, 10}, {{50, 56, 50}, 9}};
  int shade = 1;
  for (const auto& [middle, radius] : crowns) {
    const Vec3i min = Vec3i(middle - radius);
    // The shade steps on with each crown, 2, 3, 1, 2, so overlapping crowns stay distinct.
    part.Shape(min, Vec3i(2 * radius + 1), Shade(Ramp::Green, shade++ % 3 + 1),
               [middle, radius](Vec3 p) { return glm::distance(p, middle) <= radius; });
  }
  return part;
}

Block Lamp(Vec3i box) {
  Block part(box);
  // Each piece starts at the height where the one below ends, so changing one height means moving
  // all above it.
  part.Fill({46, 0, 46}, {8, 3, 8}, Shade(Ramp::Slate, 0));
  part.Fill({48, 3, 48}, {4, 56, 4}, Shade(Ramp::Slate, 1));
  part.Fill({44, 59, 44}, {12, 2, 12}, Shade(Ramp::Slate, 0));
  part.Fill({45, 61, 45}, {10, 10, 10}, Glowing(Shade(Ramp::Yellow, 1)));
  part.Fill({43, 71, 43}, {14, 2, 14}, Shade(Ramp::Slate, 0));
  part.Fill({48, 73, 48}, {4, 2, 4}, Shade(Ramp::Slate, 0));
  return part;
}

}  // namespace

VoxelEditorData::PresetData MakeEditorParts(Vec3i box) {
  const std::pair<const char*, Block (*)(Vec3i)> parts[] = {{"Door", Door}, {"Window", Window}, {"Awning", Awning},
                                                            {"Roof", Roof}, {"Tree", Tree},     {"Lamp", Lamp}};
  VoxelEditorData::PresetData data;
  for (const auto& [name, make] : parts) {
    const Block block = make(box);
    // The bytes carry no size of their own, so they fit only an editor box with the same
    // dimensions and order.
    data.Add(name, EncodeRLE(block.bytes), PaintPart(block));
  }
  return data;
}

std::string EditorPartsText(Vec3i box) { return MakeEditorParts(box).ToJson(); }

}  // namespace vorn
