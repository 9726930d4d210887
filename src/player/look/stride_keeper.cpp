#include "player/look/stride_keeper.h"

namespace vorn {

void StrideKeeper::OnFrame() {
  /// Faster than this, the legs are a blur.
  constexpr float kQuickest = 2;
  const bool afoot = animator->StateName() == "Walk" || animator->StateName() == "Run";
  animator->speed = afoot ? std::min(naturalScale / object.WorldScale().y, kQuickest) : 1;
}

}  // namespace vorn
