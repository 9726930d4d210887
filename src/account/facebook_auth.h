#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/http/http.h"
#include "platform/json/record.h"
#include "platform/scene/callback.h"

// The Facebook sign-in module: the authorization-code flow with a proof key (S256) as a public client, so no secret
// is needed on the device. The answer comes back as a link, and the token is used once, to read who signed in.
namespace vorn::quillfen {

struct UserInfo {
  std::optional<std::string> id, name, email;
  JSON_FIELDS(id, name, email)
};

/// Names and values; a name given twice reads as its values joined by ",".
struct NameValueCollection {
  HttpFields pairs;
  std::optional<std::string> Get(std::string_view name) const;
};

struct Utils {
  static std::string CreateCodeChallenge(std::string_view codeVerifier);
  /// Every "name=value" anywhere in the link, its query and fragment alike, with the values decoded.
  static NameValueCollection ParseQueryString(std::string_view url);
  /// A free port on loopback.
  static int GetRandomUnusedPort();
};

/// The attempt of the whole game: one at a time, so a late answer to an older one is refused.
class FacebookAuth {
 public:
  using AuthCallback = Callback<bool, const std::optional<std::string>&, const std::optional<UserInfo>&>;

  /// Where the browser is sent, and where Facebook's answer comes back to.
  struct Dialog {
    std::string redirectUri;
    /// Opens the address.
    std::function<void(const std::string&)> open;
  };

  static void Auth(std::string clientId, const Dialog& dialog, AuthCallback callback);
  /// Starts an attempt with what the last Auth gave.
  static void Auth(const Dialog& dialog);
  static void HandleAuthResponse(const NameValueCollection& parameters);
  static void PerformCodeExchange(const std::string& code, const std::string& codeVerifier);
  static void RequestUserInfo(const std::string& accessToken, AuthCallback callback);
  /// Sets where an attempt ends.
  static void SetCallback(AuthCallback callback);
  /// Listens for answers, once in a run however often it is called.
  static void Listen();

  /// The current attempt's, for tests.
  static const std::string& State();
};

}  // namespace vorn::quillfen
