/*
 * Turns a press of the login button into an Apple sign-in and passes its identity token to the
 * back end. OnStart adds the AppleSignIn component only where the platform supports it, so an
 * empty _appleAuthManager tells the other methods that sign-in is unavailable. Outcomes wait
 * inside that component until OnFrame pumps it, so the success and failure callbacks run during a
 * frame and not inside login(). A sign-in that fails or brings no token ends in
 * OnSocialLogin(false), and one with a token goes on to SocialLogin.
 */
#include "account/apple_login_manager.h"

#include "account/oauth.h"
#include "backend/personal_details.h"
#include "backend/server_manager.h"
#include "platform/log/log.h"
#include "platform/storage/local_settings.h"

namespace vorn {
namespace {

std::string_view NameOf(AppleSignIn::AuthorizationErrorCode code) {
  switch (code) {
    case AppleSignIn::AuthorizationErrorCode::Canceled: return "Canceled";
    case AppleSignIn::AuthorizationErrorCode::InvalidResponse: return "InvalidResponse";
    case AppleSignIn::AuthorizationErrorCode::Failed: return "Failed";
    // Unknown leaves the switch so that it shares the last return with a value outside the
    // enumeration.
    case AppleSignIn::AuthorizationErrorCode::Unknown: break;
  }
  return "Unknown";
}

}  // namespace

void AppleLoginManager::OnStart() {
  if (AppleSignIn::IsCurrentPlatformSupported()) _appleAuthManager = object.Add<AppleSignIn>();
  InitializeLogin();
}

void AppleLoginManager::InitializeLogin() {
  if (!_appleAuthManager) return Log::Info("#  지원 안함  #");
  _appleAuthManager->SetCredentialsRevokedCallback([](const std::string& result) {
    Log::Info("#  로그인 세션 삭제  #");
    Log::Info("Received revoked callback {}", result);
    LocalSettings::Delete(AppleUserIdKey);
    ServerManager::Inst()->OnSocialLogin(false);
  });
}

void AppleLoginManager::OnFrame() {
  if (_appleAuthManager) _appleAuthManager->Update();
}

void AppleLoginManager::login() {
  Log::Info("#  로그인 버튼 클릭  #");
  if (!_appleAuthManager) return ServerManager::Inst()->OnSocialLogin(false);
  _appleAuthManager->LoginWithAppleId(
      AppleSignIn::kIncludeFullName | AppleSignIn::kIncludeEmail, std::nullopt, std::nullopt,
      [this](const AppleSignIn::Credential& credential) { OnSignedIn(credential); },
      [this](const AppleSignIn::Error& error) { OnFailed(error); });
}

void AppleLoginManager::OnSignedIn(const AppleSignIn::Credential& credential) {
  Log::Info("#  로그인 성공  #");
  Log::Info("# userID: # {}", credential.user);
  if (credential.state) Log::Info("# State: # {}", *credential.state);
  if (!credential.authorizedScopes.empty()) {
    Log::Info("# Authorized scope: # {}", fmt::join(credential.authorizedScopes, " "));
  }
  // A sign-in without a token proves nothing, and an older token is not this sign-in's.
  if (!credential.identityToken || credential.identityToken->empty()) {
    Log::Warning("Sign in with Apple brought no identity token");
    return ServerManager::Inst()->OnSocialLogin(false);
  }
  // Must be set before SocialLogin, which reads the member and takes no argument. A sign-in turned
  // away above leaves the earlier token in place.
  id_token = std::string(AsText(*credential.identityToken));
  if (credential.email) {
    Log::Info("# email:  # {}", HiddenDetail(*credential.email));
    LocalSettings::SetText(AppleUserIdKey, *credential.email);
    if (log) log->text = *credential.email;
  }
  if (credential.fullName) Log::Info("# fullName:  # {}", *credential.fullName);
  SocialLogin();
}

void AppleLoginManager::OnFailed(const AppleSignIn::Error& error) {
  ServerManager::Inst()->OnSocialLogin(false);
  Log::Info("#  로그인 실패  #");
  Log::Warning("Sign in with Apple failed {} {}", NameOf(error.code), error.text);
}

// With no token yet, as when this is called before a sign-in has succeeded, a default-constructed
// Json goes out in place of text.
void AppleLoginManager::SocialLogin() { oauth::SendSocialLogin("apple", id_token ? Json(*id_token) : Json()); }

void AppleLoginManager::LogOut() { Log::Info("#  로그아웃되었습니다  #"); }

}  // namespace vorn
