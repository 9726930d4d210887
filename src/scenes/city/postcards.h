#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/image/image.h"
#include "platform/render/assets.h"
#include "platform/scene/object.h"

// Pictures of the cities, taken from their own scenery once and then kept in the profile's cache. Taking one is slow,
// so it is plain sky until `screen` is shown; then they are developed one a frame, or in a headless game when pixels
// are asked for. While no screen shows a picture its pixels are given back, and it comes back from the cache.
namespace vorn {

inline constexpr const char* kPostcardZones[] = {"seoul", "busan", "myeongdong"};

/// 16 by 9.
SpritePtr Postcard(std::string_view zoneName, Object& screen);
/// The title's picture: square, to be cropped to an upright window or a wide one.
SpritePtr Poster(Object& screen);
/// Any other picture of `size` that `shoot` takes, kept in the cache under `name`, which changes with what it shows;
/// developed as the cities' are.
SpritePtr StudioPrint(std::string name, Vec2i size, std::function<Image()> shoot, Object& screen);

}  // namespace vorn
