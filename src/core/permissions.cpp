#include "core/permissions.h"

#include "platform/device/system_prompts.h"

namespace vorn {

Permissions& Permissions::Instance() {
  static Permissions instance;
  return instance;
}

// The stored callback is copied before it is called, since it may ask a new question.

void Permissions::CheckPermission(const std::string& permission, CheckResult result) {
  if (result) checkResult = std::move(result);
  DevicePermissions::Check(permission,
                           {*this, [=, this](bool granted) { CheckResult{checkResult}(permission, granted); }});
}

void Permissions::CheckRationale(const std::string& permission, CheckResult result) {
  if (result) rationaleResult = std::move(result);
  DevicePermissions::CheckRationale(
      permission, {*this, [=, this](bool explain) { CheckResult{rationaleResult}(permission, explain); }});
}

void Permissions::RequestPermission(const std::string& permission, int, RequestResult result) {
  if (result) requestResult = std::move(result);
  const auto answer = [=, this](const std::vector<bool>& granted) {
    RequestResult{requestResult}({{permission, granted.at(0)}});
  };
  DevicePermissions::Request({permission}, {*this, answer});
}

void Permissions::ShowApplicationInfo() { DevicePermissions::onShowSettings(); }

void Permissions::ToastMessage(const std::string& text) { Device::ShowNotice("Lumbrovanter", text); }

}  // namespace vorn
