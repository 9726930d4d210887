#pragma once

#include <string_view>

#include "platform/scene/callback.h"

namespace vorn {

/// Sizes the scene's pools of tiles and props by a zone's cache file, and writes that file.
struct ZonePools {
  /// `isDone` always gets true: without a cache, the pools grow as they are used.
  static void InitializePoolingCache(std::string_view zoneId, Callback<bool> isDone);
  /// Stores the pools' present sizes for the loaded zone. It needs the administration key.
  static void UploadPoolingCache();
};

}  // namespace vorn
