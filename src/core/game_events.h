#pragma once

#include <string>

#include "platform/scene/signal.h"

namespace vorn {

/// Events that are raised in one corner of the game and heard all over it. Each works with nobody listening.
struct GameEvents {
  /// True when the shop opens, false when it closes.
  static inline Signal<bool> OnShopEnter;
  /// The player did something that a daily mission may count: its type, its number within the type, and its target.
  static inline Signal<const std::string&, int, const std::string&> OnQuestUpdate;
  /// A link opened the game, or arrived while it was running.
  static inline Signal<const std::string&> onDeepLinkActivatedEvent;
};

}  // namespace vorn
