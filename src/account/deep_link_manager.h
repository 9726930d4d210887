#pragma once

#include <string>
#include <string_view>

#include "account/more_world_window.h"
#include "core/game_events.h"
#include "platform/widgets/graphic.h"

namespace vorn {

/// Keeps the last link that opened the game until somebody handles it. The first one of a run survives scene changes;
/// later ones go.
class DeepLinkManager : public Component {
 public:
  static inline Ref<DeepLinkManager> Inst;
  static inline Signal<const std::string&>& onDeepLinkActivatedEvent = GameEvents::onDeepLinkActivatedEvent;

  Ref<Label> deepLinkUrl;
  /// The part of the title's interface that outlives the title. Whoever leaves the title hides it.
  Ref<Object> container;
  /// The browser of everyone's worlds, which lies in `container`.
  Ref<MoreWorldWindow> moreWorldWindow;
  /// The link that waits to be handled, or empty.
  std::string deeplinkURL;

  /// What stands between a link's first "?" and its second.
  static std::string WorldIdOf(std::string_view url);
  /// A login provider's answer. It holds a secret and is the login's alone: it is not logged, shown, kept or raised.
  static bool IsProviderReply(std::string_view url);

  /// Raises the waiting link again, if there is one.
  void CheckDeepLink();
  void OnDeepLinkActivated(std::string url);
  void Reset() { deeplinkURL.clear(); }
  void Test() { onDeepLinkActivatedEvent(std::string(deeplinkURL)); }

 private:
  void OnCreate() override;
};

}  // namespace vorn
