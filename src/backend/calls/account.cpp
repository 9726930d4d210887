#include "backend/api_call.h"
#include "backend/personal_details.h"
#include "backend/reply.h"
#include "backend/server_manager.h"

namespace vorn {
namespace {

struct SignUpResponse {
  bool taken = false;
  JSON_FIELDS(taken)
};

struct MypageResponse {
  bool success = false;
  JSON_FIELDS(success)
};

auto Taken(ServerManager::Reply<bool> isTaken) {
  return [=](const HttpResponse& response) {
    if (reply::Succeeded(response)) isTaken(reply::Read<SignUpResponse>(response.Text(), reply::kAnyCase).taken);
  };
}

auto Accepted(ServerManager::Done success) {
  return [=](const HttpResponse& response) {
    success(reply::Succeeded(response) && reply::Read<MypageResponse>(response.Text(), reply::kAnyCase).success);
  };
}

}  // namespace

void ServerManager::SignUpVerifyEmail(Text email, Reply<bool> isTaken) {
  Send(ApiCall::Get(authHost, "/email/verify?email={}", email), Taken(isTaken));
}

void ServerManager::SignUpVerifyUsername(Text username, Reply<bool> isTaken) {
  Send(ApiCall::Get(authHost, "/username/verify?username={}", username), Taken(isTaken));
}

void ServerManager::SignUpAccount(const SignUpData& data, Done success) {
  const ApiFields form = {
      {"agreeTerms", "1"},
      {"email", data.email},
      {"email_verified", "1"},
      {"password", data.password},
      {"password_confirmation", data.password_confirmation},
      {"username", data.username},
      {"phone", data.phone},
  };
  Log::Info("{}", WithoutPersonalDetails(DumpJson(data)));
  Send(ApiCall::Post(authHost, "/register").Form(form), reply::Outcome(success));
}

void ServerManager::GetMyPageInfo(Reply<MyPageInfo> userInfo) {
  const auto logged = [read = reply::Record(userInfo)](const HttpResponse& response) {
    if (response.Ok()) Log::Info("{}", WithoutPersonalDetails(response.Text()));
    read(response);
  };
  Send(ApiCall::Get(apiHostv2, "/page/user/info").AsUser(), logged);
}

void ServerManager::GetUserCoin(Reply<VornCoin> coin) {
  Send(ApiCall::Get(apiHostv2, "/my-account/vorn-coin/balance").AsUser(), reply::Record(coin));
}

void ServerManager::GetUserCash(Reply<VornCash> cash) {
  Send(ApiCall::Get(apiHostv2, "/page/my-account/vorn-cash/balance").AsUser(), reply::Record(cash));
}

void ServerManager::SetUsername(Text) { Log::Info("SetUsername"); }

void ServerManager::UpdateNickname(Text nickname, Done success) {
  Send(ApiCall::Post(apiHostv2, "/page/user/{}/username", loginedUserInfo.id).AsUser().Form({{"username", nickname}}),
       Accepted(success));
}

void ServerManager::UpdatePhone(Text phone, Done success) {
  Send(ApiCall::Post(apiHostv2, "/page/user/{}/phone", loginedUserInfo.id).AsUser().Form({{"phone", phone}}),
       Accepted(success));
}

void ServerManager::UpdatePassword(Text password, Text newPassword, Done success) {
  Send(ApiCall::Post(authHost, "/changepassword").AsUser().Form({{"newPassword", newPassword}, {"password", password}}),
       Accepted(success));
}

void ServerManager::UpdateThumbnail(Bytes data, Done success) {
  Send(ApiCall::Post(apiHostv2, "/profile-pic").AsUser().Files({{"picture", std::move(data)}}),
       reply::Outcome(success));
}

void ServerManager::FreezeAccount(Done success) {
  Send(ApiCall::Post(authHost, "/user/freeze").AsUser(), reply::Outcome(success));
}

void ServerManager::GetOtherUserId(Text otherId, Reply<OtherUserId> user) {
  Send(ApiCall::Get(apiHostv2, "/user/{}/username", otherId).AsAdmin(), reply::Record(user));
}

void ServerManager::GetUserId(Text email, Reply<std::string> userId) {
  Send(ApiCall::Get(internalHost, "/leviticus/user/info?email={}", email).AsAdmin(), [=](const HttpResponse& response) {
    if (reply::Succeeded(response)) userId(std::string(response.Text()));
  });
}

void ServerManager::UploadUserAvatarData(const UserAvatarData& userAvatarData, Done isCompleted) {
  Log::Info("{}", DumpJson(userAvatarData));
  Send(ApiCall::Post(apiHostv2, "/user/avatarInform")
           .AsUser()
           .Form({{"charType", userAvatarData.charType}, {"customCfg", DumpJson(userAvatarData.customCfg)}}),
       [=](const HttpResponse& response) {
         if (response.Ok()) Log::Info("AvatarUpload Success");
         isCompleted(reply::Succeeded(response));
       });
}

void ServerManager::DownloadUserAvatarData(Text, Maybe<UserAvatarData> userAvatarData) {
  Send(ApiCall::Get(apiHostv2, "/user/avatarInform").AsUser(), [=](const HttpResponse& response) {
    userAvatarData(response.Ok() ? reply::ReadOptional<UserAvatarData>(response.Text()) : std::nullopt);
    reply::LogFailure(response);
  });
}

void ServerManager::UsableAvatarDownload(Reply<UserUsableAvatars> usable) {
  Send(ApiCall::Get(streamingAssetsPath, "/UsableAvatar.json"), reply::Record(usable));
}

}  // namespace vorn
