#pragma once

#include "platform/audio/audio.h"

namespace vorn {

/// A soft tap.
AudioClipPtr FootstepSound();

}  // namespace vorn
