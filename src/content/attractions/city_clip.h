#pragma once

#include "platform/storage/bytes.h"

namespace vorn {

/// Goes up whenever the clip changes, so that no stored copy of an older one is shown.
inline constexpr int kCityClipVersion = 1;

/// The looping film on the city's screens: a bus drives past a skyline through a day and a night. Slow to make.
Bytes EncodeCityClip();

}  // namespace vorn
