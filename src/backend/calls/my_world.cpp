#include "backend/api_call.h"
#include "backend/reply.h"
#include "backend/server_manager.h"

namespace vorn {
namespace {

/// For a change that the back end answers with its `result`.
auto Verdict(ServerManager::Done success) {
  return [=](const HttpResponse& response) {
    bool accepted = false;
    try {
      if (reply::Succeeded(response)) {
        accepted = reply::Read<UserModel::Response>(response.Text(), reply::kAnyCase).result;
        if (!accepted) Log::Info("{}", response.Text());
      }
    } catch (const JsonError&) {
      accepted = false;  // What cannot be read is no acceptance.
    }
    success(accepted);
  };
}

ApiCall ChangeWorld(std::string_view property) {
  return ApiCall::Post(ServerManager::apiHostv2, "/user/my-world/{}", property).AsUser();
}

ApiCall ChangePet(std::string_view petId, std::string_view property, const auto& value) {
  return ApiCall::Post(ServerManager::apiHostv2, "/user/my-pet/{}/{}", petId, property)
      .AsUser()
      .Form({{"data", value}});
}

}  // namespace

void ServerManager::GetMyWorldData(Reply<MyWorldDataResponse> myWorldData) {
  Send(ApiCall::Get(apiHostv2, "/user/my-world").AsUser(), reply::Record(myWorldData, reply::kAnyCase));
}

void ServerManager::GetMyWorldDataById(Text myWorldId, Callback<const MyWorldDataResponse&> myWorldData) {
  Send(ApiCall::Get(apiHostv2, "/user/my-world/{}", myWorldId).AsUser(), [=](const HttpResponse& response) {
    if (!reply::Succeeded(response)) return myWorldData({});
    myWorldData(reply::Read<MyWorldDataResponse>(response.Text(), reply::kAnyCase));
  });
}

void ServerManager::FetchMyWorldData(Text myWorldId, Maybe<MyWorldDataResponse> myWorldData) {
  ApiCall call = myWorldId.empty() ? ApiCall::Get(apiHostv2, "/user/my-world")
                                   : ApiCall::Get(apiHostv2, "/user/my-world/{}", myWorldId);
  Send(std::move(call).AsUser(), [=](const HttpResponse& response) {
    myWorldData(reply::TryRead<MyWorldDataResponse>(response, reply::kAnyCase));
  });
}

void ServerManager::GetMyWorldDataMyPage(Maybe<MyWorldDataResponse> myWorldData) {
  Send(ApiCall::Get(apiHostv2, "/page/my-account/my-world").AsUser(), reply::Record(myWorldData, reply::kAnyCase));
}

void ServerManager::GetAllMyWorldData(int32_t page, int32_t limit, Text order,
                                      Maybe<MyWorldAllDataResponse> myWorldData) {
  Send(ApiCall::Get(apiHostv2, "/page/my-account/all-my-world?page={}&limit={}&order={}", page, limit, order).AsUser(),
       reply::Record(myWorldData, reply::kAnyCase));
}

void ServerManager::UpdateMyWorldType(MyWorldType type, Done success) {
  Send(ChangeWorld("type").Form({{"type", MyWorldUtility::GetMyWorldType(type)}}), Verdict(success));
}

void ServerManager::UpdateMyWorldTitle(Text title, Done success) {
  Send(ChangeWorld("title").Form({{"title", title}}), Verdict(success));
}

void ServerManager::UpdateMyWorldTheme(int32_t themeIndex, Done success) {
  Send(ChangeWorld("theme").Form({{"themeIndex", themeIndex}}), Verdict(success));
}

void ServerManager::UpdateMyWorldThumbnail(Bytes data, Done success) {
  Send(ChangeWorld("thumbnail").Files({{"thumbnail", std::move(data)}}), Verdict(success));
}

void ServerManager::UpdateMyWorldState(Text status, Done success) {
  Send(ChangeWorld("status").Form({{"status", status}}), Verdict(success));
}

void ServerManager::UpdateVoxelData(Text myWorldVoxelId, const MyWorldVoxelObject& voxelData, Done success) {
  Send(ApiCall::Post(apiHostv2, "/user/my-world-voxel/{}", myWorldVoxelId).AsUser().JsonBody(DumpJson(voxelData)),
       Verdict(success));
}

void ServerManager::DeleteVoxelData(Text myWorldVoxelId, Done success) {
  Send(ApiCall::Delete(apiHostv2, "/user/my-world-voxel/{}", myWorldVoxelId).AsUser(), Verdict(success));
}

void ServerManager::IncreaseVisitCount(Text myWorldId, Done success) {
  Send(ApiCall::Post(apiHostv2, "/user/my-world/{}/visit", myWorldId).AsUser().Form({}), Verdict(success));
}

void ServerManager::LikeMyWorld(Text worldId, Done success) {
  Send(ApiCall::Post(apiHostv2, "/user/my-world/{}/like", worldId).AsUser().Form({}), reply::Outcome(success));
}

void ServerManager::CreateMyWorldPetData(Text productId, Text name, Reply<VornPetDataSingle> petData) {
  Send(ApiCall::Post(apiHostv2, "/user/my-pet").AsUser().Form({{"productId", productId}, {"name", name}}),
       reply::Record(petData, reply::kAnyCase));
}

void ServerManager::UpdateMyWorldPetName(Text petId, Text name, Done success) {
  Send(ChangePet(petId, "name", name), Verdict(success));
}

void ServerManager::UpdateMyWorldPetStatus(Text petId, int32_t status, Done success) {
  Send(ChangePet(petId, "status", status), Verdict(success));
}

void ServerManager::UpdateMyWorldPetActive(Text petId, bool active, Done success) {
  Send(ChangePet(petId, "active", active), Verdict(success));
}

void ServerManager::GetMyWorldPetData(Reply<VornPetData> petData) {
  Send(ApiCall::Get(apiHostv2, "/user/my-pet").AsUser(), reply::Record(petData, reply::kAnyCase));
}

void ServerManager::GetMyWorldActivePetData(Reply<VornPetDataSingle> petData) {
  Send(ApiCall::Get(apiHostv2, "/user/my-pet/active").AsUser(), reply::Record(petData, reply::kAnyCase));
}

}  // namespace vorn
