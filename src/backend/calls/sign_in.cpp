#include "backend/api_call.h"
#include "backend/reply.h"
#include "backend/server_manager.h"

namespace vorn {

void ServerManager::LoginQuelMarin(Text email, Text password, Done loginSucceed) {
  Send(ApiCall::Post(authHost, "/login?email={}&password={}", email, password),
       [=, this](const HttpResponse& response) {
         if (!TakeTokens(response)) return loginSucceed(false);
         CompleteLogin(loginSucceed);
       });
}

void ServerManager::SocialLogin(Text form, Done loginSucceed) {
  Send(ApiCall::Post(authHost, "/social-login").JsonBody(form), [=, this](const HttpResponse& response) {
    if (!response.Ok()) {
      loginSucceed(false);
      // Only a refusal's body is an error text: a success that was cut off may hold a token.
      Log::Error("{}", response.Refused() ? response.Text() : response.error);
      return OnSocialLoginFail();
    }
    const auto report = [=, this](bool succeeded) {
      loginSucceed(succeeded);
      succeeded ? OnSocialLogin(true) : OnSocialLoginFail();
    };
    if (!TakeTokens(response)) return report(false);
    constexpr Text kSeparator = "@@@@@@@@@@@@@@@@@@@@@@@@@";
    for (const Text line : {kSeparator, Text("Social Login Succeed"), kSeparator}) Log::Info("{}", line);
    CompleteLogin(report);
  });
}

void ServerManager::SetAuthToken(Text token) {
  Log::Info("SetAuthToken");
  authToken = token;
  CompleteLogin(Done());
}

void ServerManager::SignOut() {
  refreshTimer.Stop();
  for (const RoutineHandle& request : std::exchange(requests, {})) request.Stop();
  authToken = refreshToken = std::nullopt;
  loginedUserInfo = {};
  loginedUserData = {};
  isLogined = false;
}

void ServerManager::RefreshToken() {
  if (!refreshToken) return Log::Error("There is no refresh token");
  Send(ApiCall::Post(authHost, "/token/refresh").Form({{"refresh_token", *refreshToken}}),
       [this](const HttpResponse& response) { TakeTokens(response); });
}

void ServerManager::GetUserInfo(Reply<UserModel::UserInfo> result) {
  Send(ApiCall::Get(authHost, "/user-info").AsUser(), reply::Record(result));
}

void ServerManager::GetUserInfo(Text bearerToken, Reply<UserModel::UserInfo> result) {
  ApiCall call = ApiCall::Get(authHost, "/user-info");
  call.request.SetHeader("Authorization", fmt::format("bearer {}", bearerToken));
  Send(std::move(call), reply::Record(result));
}

bool ServerManager::TakeTokens(const HttpResponse& response) {
  const auto pair = reply::TryRead<AuthData>(response, reply::kAnyCase);
  if (!pair) return false;
  const std::string token = pair->type + " " + pair->token;
  if (!HttpRequest::FitsHeader(token)) {
    Log::Error("The token that came cannot be sent back");
    return false;
  }
  authToken = token;
  refreshToken = pair->refreshToken;
  return true;
}

void ServerManager::CompleteLogin(std::function<void(bool)> report) {
  Send(ApiCall::Get(authHost, "/user-info").AsUser(), [=, this](const HttpResponse& response) {
    const auto user = reply::TryRead<UserModel::UserInfo>(response);
    if (!user) return report(false);
    loginedUserInfo = *user;
    isLogined = true;
    onUserInfoLoaded(*user);
    refreshTimer.Stop();
    refreshTimer = CallEvery(kRefreshSeconds, kRefreshSeconds, [this] { RefreshToken(); });
    report(true);
  });
}

}  // namespace vorn
