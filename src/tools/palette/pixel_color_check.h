#pragma once

#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/storage/files.h"

namespace vorn {

/// Builds the two-row palette picture that the server hands out as StreamingAssets/loaderPalette2024.png:
///
///     call OBJECT Mix           each row: columns 0 to 160 of sprite1, then columns 0 to 94 of sprite2; 256 x 2
///     call OBJECT ReadTexture   sprite1 widened to `size` x 2, with eight see-through greys stamped into columns
///                               161 to 168 of both rows; logs the number of entries
///     call OBJECT size N        sets the width by hand (Mix leaves it at 256)
///
/// A palette of `size` colours a row is a list of 2 x `size`: row 0 (the picture's bottom line) first. A read past a
/// source's edge is transparent black. The streaming-assets folder is not made: without it nothing is written.
class PixelColorCheck : public Component {
 public:
  TexturePtr sprite1;
  TexturePtr sprite2;
  /// What Mix built, left to look at.
  std::vector<Color32> newColor;
  int size = 170;

  void Mix();
  void ReadTexture();
  void asfd() {}

  /// Where both commands write.
  static Path OutputFile();

 private:
  void OnCreate() override;
  void Write(const std::vector<Color32>& colours) const;
};

}  // namespace vorn
