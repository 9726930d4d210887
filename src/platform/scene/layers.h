#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vorn {

/// One bit per layer: what a camera draws, or what a ray can hit.
using LayerMask = uint32_t;

struct Layers {
  static constexpr LayerMask kAll = ~LayerMask{0};
  /// A layer's number is its place here.
  static constexpr std::array<std::string_view, 32> kNames = {
      "Default",     "Effects",      "IgnoreRaycast", "Player",     "Water",         "UI", "Minimap", "Preview",
      "VoxelObject", "StaticObject", "VornTile",      "LinkObject", "PseudoAmbient",
  };

  /// -1 for an unknown name.
  static constexpr int Number(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
      if (!name.empty() && kNames[i] == name) return static_cast<int>(i);
    }
    return -1;
  }
  static constexpr LayerMask Bit(int layer) { return LayerMask{1} << (layer & 31); }
  /// `Layers::Mask("VoxelObject", "VornTile")`. An unknown name gives bit 31.
  static constexpr LayerMask Mask(auto... names) { return (Bit(Number(names)) | ...); }
};

}  // namespace vorn
