#pragma once

#include "core/singleton.h"

namespace vorn {

/// The developers' harness for Kakao's authorization service. It asks for the authorization page as a plain request
/// when it starts and logs where that ended; it can redeem a stored code. It reaches nothing but the log.
class KakaoManager : public Manager<KakaoManager> {
 public:
  /// Ends with "/".
  std::string authUrl;
  std::string apiKey;
  std::string redirectUri;
  std::string code;

  void GetoAuthToken(Callback<const std::string&> callback);
  void GetUserAuthToken(Callback<const std::string&> callback);

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace vorn
