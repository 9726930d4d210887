#pragma once

#include <map>
#include <span>

#include "backend/records/product.h"
#include "platform/render/assets.h"

namespace vorn {

/// Finds a product's picture by its code. Until the catalogue has come, and for an unknown code, it finds nothing.
struct ItemUtility {
  /// From product code to resource path. It only grows.
  static inline std::map<int32_t, std::string> thumbnailsPath;

  /// A code keeps the first path it was given.
  static void SetItemThumbNailData(std::span<const VornProductClient> thumbnailPath);
  /// Downloads the catalogue first.
  static void SetItemThumbNailData();

  /// The path after its last "/".
  static std::string Getfilename(int32_t productCode);
  static TexturePtr LoadThumbnail(int32_t productCode);
  static SpritePtr LoadThumbnailSprite(int32_t productCode);
  /// Writes the table to the log.
  static void thumbnailsPathes();
};

}  // namespace vorn
