#include "scenes/kit/kit.h"
#include "scenes/tools/tool_scenes.h"
#include "tools/palette/pixel_color_check.h"
#include "voxel/palette.h"

namespace vorn {
namespace {

/// Columns of the standard palette picture that each source holds: together, all 256.
constexpr int kFirstWidth = 161, kSecondWidth = 95;
/// Screen pixels a palette colour in the preview.
constexpr float kZoom = 3;

/// Columns `from` to `from + width - 1` of both rows of the standard palette.
TexturePtr PaletteSlice(int from, int width) {
  const Image whole = PaletteImage(StandardPalette());
  Image slice(width, whole.Height());
  for (int y = 0; y < whole.Height(); ++y) {
    for (int x = 0; x < width; ++x) slice.At(x, y) = whole.At(from + x, y);
  }
  return Texture::Make(std::move(slice), {.smooth = false});
}

void Preview(Object& parent, const Localized& caption, const TexturePtr& source) {
  Caption(parent, caption);
  const Vec2 size = Vec2(source->Size()) * kZoom * Vec2(1, 12);
  // Each colour a tall stripe, so both rows can be told apart.
  Photo(parent, caption.en, Sprite::Make(source), size).preserveAspect = false;
}

}  // namespace

void BuildPaletteScene() {
  PageCamera();

  auto& check = Object::Create("PixelColorCheck").Add<PixelColorCheck>();
  check.sprite1 = PaletteSlice(0, kFirstWidth);
  check.sprite2 = PaletteSlice(kFirstWidth, kSecondWidth);

  Object& card = ToolCard({.ko = "팔레트 합치기", .en = "Palette merge"},
                          {.ko = "call PixelColorCheck Mix: 두 팔레트를 256 x 2로 합쳐 StreamingAssets/"
                                 "loaderPalette2024.png에 저장\ncall PixelColorCheck ReadTexture: 첫 팔레트를 size "
                                 "너비로 늘리고 161~168열에 반투명 색 찍기",
                           .en = "call PixelColorCheck Mix: joins both into 256 x 2 and saves StreamingAssets/"
                                 "loaderPalette2024.png\ncall PixelColorCheck ReadTexture: widens the first to size "
                                 "and stamps see-through greys into columns 161 to 168"});
  Preview(card, {.ko = "sprite1: 161 x 2", .en = "sprite1: 161 x 2"}, check.sprite1);
  Preview(card, {.ko = "sprite2: 95 x 2", .en = "sprite2: 95 x 2"}, check.sprite2);
}

}  // namespace vorn
