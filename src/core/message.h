#pragma once

#include <string>

#include "core/language.h"

namespace vorn {

/// Notices that several screens share, in the player's language.
struct Message {
  static std::string rideNoticeMessage() {
    return Localized{.ko = "탑승중에는 이용할 수 없습니다.", .en = "You can't use it while riding."}.Get();
  }
  static std::string errorMessage() {
    return Localized{.ko = "오류가 발생하였습니다", .en = "An error has occurred"}.Get();
  }
  static std::string screenShotMessage() {
    return Localized{.ko = "스크린샷이 저장되었습니다.", .en = "Screenshot saved."}.Get();
  }
};

}  // namespace vorn
