#pragma once

#include "core/sound_manager.h"

namespace vorn {

inline constexpr int kDanceCount = 12;

/// The two cues that are music loop, and so do the dance tunes.
AudioClipPtr MakeCue(Cue cue);
AudioClipPtr MakeDanceTune(int dance);
/// Seconds from beat to beat of that dance's tune, for a motion that keeps time with it.
float DanceBeat(int dance);

}  // namespace vorn
