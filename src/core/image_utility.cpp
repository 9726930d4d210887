#include "core/image_utility.h"

namespace vorn {

const std::map<ImageUtility::ResultCode, std::string> ImageUtility::resultCodeLog = {
    {ResultCode::SUCCESS, "Success"},
    {ResultCode::OVER_SIZE, "지정한 사이즈가 원본 이미지 보다 큽니다. (최대 128x128)"},
    {ResultCode::MAXSIZE_LIMIT, "지정한 사이즈가 최대 사이즈를 넘어 재조정 되었습니다. (최대 128x128)"},
    {ResultCode::RATIO_CAUTION, "지정한 사이즈가 원본 이미지의 비율과 상이합니다."},
};

ImageUtility::ResultCode ImageUtility::Clamp(const Image& sourceTexture, Image& clampedTexture, int targetWidth,
                                             int targetHeight, int maxSize) {
  if (sourceTexture.Width() < targetWidth || sourceTexture.Height() < targetHeight) {
    clampedTexture = {};
    return ResultCode::OVER_SIZE;
  }
  const bool wide = targetWidth >= targetHeight;
  int& longSide = wide ? targetWidth : targetHeight;
  int& shortSide = wide ? targetHeight : targetWidth;
  const bool limited = longSide > maxSize;
  if (limited) {
    const float ratio = static_cast<float>(shortSide) / static_cast<float>(longSide);
    shortSide = static_cast<int>(static_cast<float>(shortSide) - ratio * static_cast<float>(longSide - maxSize));
    longSide = maxSize;
  }
  clampedTexture = ScaleTexture(sourceTexture, std::max(targetWidth, 1), std::max(targetHeight, 1));
  return limited ? ResultCode::MAXSIZE_LIMIT : ResultCode::SUCCESS;
}

Image ImageUtility::ScaleTexture(const Image& source, int targetWidth, int targetHeight) {
  Image scaled(targetWidth, targetHeight, kClear, source.Format());
  for (int y = 0; y < targetHeight; ++y) {
    for (int x = 0; x < targetWidth; ++x) {
      scaled.At(x, y) =
          source.SampleBilinear(static_cast<float>(x) / targetWidth, static_cast<float>(y) / targetHeight);
    }
  }
  return scaled;
}

}  // namespace vorn
