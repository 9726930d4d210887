/*
 * Declares the makers of two background tunes, rendered afresh on each call.
 */
#pragma once

#include "platform/audio/audio.h"

namespace vorn {

AudioClipPtr MakeCityMusic();
AudioClipPtr MakeShopMusic();

}  // namespace vorn
