#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/device/device.h"

// What a phone would ask its owner. A desktop agrees to everything without asking; a test sets other answers.
// Every answer comes in the next frame.
namespace vorn {

struct DevicePermissions {
  static inline std::set<std::string> refused;

  static void Check(const std::string& permission, Callback<bool> isGranted) {
    Device::Later({Forever(), std::move(isGranted), !refused.contains(permission)});
  }
  /// Whether the game should say why it wants a permission before asking again.
  static void CheckRationale(const std::string& permission, Callback<bool> shouldExplain) {
    Device::Later({Forever(), std::move(shouldExplain), refused.contains(permission)});
  }
  /// One answer for each permission, in order.
  static void Request(const std::vector<std::string>& permissions, Callback<const std::vector<bool>&> areGranted) {
    std::vector<bool> answers;
    answers.reserve(permissions.size());
    for (const std::string& permission : permissions) answers.push_back(!refused.contains(permission));
    Device::Later({Forever(), std::move(areGranted), std::move(answers)});
  }
  /// The system's page of settings for the game, which a desktop does not have.
  static inline Signal<> onShowSettings;
};

struct StoreReview {
  /// The name of the error that requests end with; empty for none.
  static inline std::string error;
  /// The review dialog, which a desktop does not have.
  static inline Signal<> onLaunch;

  /// Answers with the error's name, or with an empty text when the review may be launched.
  static void Request(Callback<const std::string&> answer) { Device::Later({Forever(), std::move(answer), error}); }
  static void Launch() { onLaunch(); }
};

}  // namespace vorn
