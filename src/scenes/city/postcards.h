#pragma once

#include <string_view>

#include "platform/render/assets.h"
#include "platform/scene/object.h"

// Pictures of the cities, taken from their own scenery once and then kept in the profile's cache.
namespace vorn {

inline constexpr const char* kPostcardZones[] = {"seoul", "busan", "myeongdong"};

/// 16 by 9. Plain sky until it has been developed.
SpritePtr Postcard(std::string_view zoneName);

/// Slow the first time in a profile, so a game with a window does it as it starts.
void DevelopPostcards();
/// For a headless game: develops them when pixels are asked for while this object is shown.
void DevelopPostcardsFor(Object& screen);

}  // namespace vorn
