#pragma once

#include <map>
#include <string>

#include "platform/image/image.h"

namespace vorn {

/// Resamples pictures in memory; whoever shows the result makes the texture.
struct ImageUtility {
  enum class ResultCode : int32_t { SUCCESS, OVER_SIZE, MAXSIZE_LIMIT, RATIO_CAUTION };

  /// What the player is told. The texts name the picture panels' limit of 128, whatever limit Clamp was given.
  static const std::map<ResultCode, std::string> resultCodeLog;

  /// Resamples to the target size, shrunk in proportion if its longer side passes `maxSize`; a side is at least 1.
  /// A target larger than the source gives OVER_SIZE and an empty picture.
  static ResultCode Clamp(const Image& sourceTexture, Image& clampedTexture, int targetWidth, int targetHeight,
                          int maxSize);
  static Image ScaleTexture(const Image& source, int targetWidth, int targetHeight);
};

}  // namespace vorn
