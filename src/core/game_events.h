#pragma once

#include "platform/scene/signal.h"

namespace vorn {

/// Events that are raised in one corner of the game and heard all over it. Each works with nobody listening.
struct GameEvents {
  /// True when the shop opens, false when it closes.
  static inline Signal<bool> OnShopEnter;
};

}  // namespace vorn
