#pragma once

#include <string>
#include <vector>

#include "platform/scene/callback.h"

namespace vorn {

struct PermissionData {
  std::string permission;
  bool granted = false;
};

/// Asks the device about run-time permissions. Each kind of question keeps one callback, which gets every answer of
/// that kind until a later question names another.
class Permissions : public Tracked {
 public:
  using CheckResult = Callback<const std::string&, bool>;
  using RequestResult = Callback<const std::vector<PermissionData>&>;

  static Permissions& Instance();

  void CheckPermission(const std::string& permission, CheckResult result = {});
  /// Whether the player should be told why, before being asked.
  void CheckRationale(const std::string& permission, CheckResult result = {});
  /// A desktop has no use for `requestCode`, by which a phone tells requests apart.
  void RequestPermission(const std::string& permission, int requestCode, RequestResult result = {});
  void ShowApplicationInfo();
  void ToastMessage(const std::string& text);

 private:
  CheckResult checkResult, rationaleResult;
  RequestResult requestResult;
};

}  // namespace vorn
