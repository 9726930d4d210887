#include "backend/api_call.h"
#include "backend/reply.h"
#include "backend/server_manager.h"

namespace vorn {
namespace {

std::vector<HttpFilePart> BuildingFiles(Bytes originalData, Bytes optimizedData, Bytes thumbnail) {
  return {{"originalData", std::move(originalData)},
          {"optimizedData", std::move(optimizedData)},
          {"thumbnail", std::move(thumbnail)}};
}

auto LoggingSize(auto next) {
  return [=](const HttpResponse& response) {
    Log::Info("{} Bytes", response.body.size());
    next(response);
  };
}

}  // namespace

void ServerManager::UploadVoxelObjectData(Text name, Bytes originalData, Bytes optimizedData, Bytes thumbnail,
                                          Callback<const std::string&> voxelId) {
  const auto files = BuildingFiles(std::move(originalData), std::move(optimizedData), std::move(thumbnail));
  Send(ApiCall::Post(apiHostv2, "/voxel-object-data").AsUser().Files(files, {{"name", name}}),
       [=](const HttpResponse& response) { voxelId(std::string(reply::Succeeded(response) ? response.Text() : "")); });
}

void ServerManager::UpdateVoxelObjectData(Text voxelDataId, Bytes originalData, Bytes optimizedData, Bytes thumbnail,
                                          Done isCompleted) {
  Log::Info("[Upload] ID:{}, originalData:{}, optimizedData:{}, thumbnail:{}", voxelDataId, originalData.size(),
            optimizedData.size(), thumbnail.size());
  const auto files = BuildingFiles(std::move(originalData), std::move(optimizedData), std::move(thumbnail));
  Send(ApiCall::Post(apiHostv2, "/voxel-object-datum/{}", voxelDataId).AsUser().Files(files),
       [=](const HttpResponse& response) {
         if (!response.Ok()) Log::Error("{}", response.error);
         isCompleted(response.Ok());
       });
}

void ServerManager::UpdateVoxelObjectZoneId(Text zoneId, Text voxelObjectId, Done isCompleted) {
  Send(
      ApiCall::Post(apiHostv2, "/voxel-object-data/{}/assign-zone", voxelObjectId).AsUser().Form({{"zone_id", zoneId}}),
      reply::Outcome(isCompleted));
}

void ServerManager::DeleteVoxelObjectData(Text voxelDataId, Done isCompleted) {
  Send(ApiCall::Delete(apiHostv2, "/voxel-object-datum/{}", voxelDataId).AsUser(), reply::Outcome(isCompleted));
}

void ServerManager::DeployVoxelObjectOnZone(Text zoneId, const VornVoxelObjectData& voxelObjectData, Done isCompleted) {
  Send(ApiCall::Post(apiHost, "/voxel-object-data/{}/{}", voxelObjectData._id, zoneId)
           .AsUser()
           .RawBody(DumpJson(voxelObjectData)),
       reply::Outcome(isCompleted));
}

void ServerManager::DownloadVoxelObjectData(Text voxelDataId, Reply<VornVoxelObjectData> voxelData) {
  Send(ApiCall::Get(apiHostv2, "/voxel-object-datum/{}", voxelDataId),
       LoggingSize(reply::Record(voxelData, reply::kAnyCase)));
}

void ServerManager::DownloadVoxelObjectsByUserId(Text id, Reply<std::vector<VornVoxelObjectData>> voxelObjects) {
  Send(ApiCall::Get(apiHostv2, "/voxel-object-data?ownerId={}", id), reply::Record(voxelObjects, reply::kAnyCase));
}

void ServerManager::FetchVoxelObjectsByUserId(Text id, Maybe<std::vector<VornVoxelObjectData>> voxelObjects) {
  Send(ApiCall::Get(apiHostv2, "/voxel-object-data?ownerId={}", id), [=](const HttpResponse& response) {
    voxelObjects(reply::TryRead<std::vector<VornVoxelObjectData>>(response, reply::kAnyCase));
  });
}

void ServerManager::DownloadVoxelObjectsAll(Text zoneId, Reply<std::vector<VornVoxelObjectData>> voxelObjectArr) {
  Send(ApiCall::Get(apiHost, "/voxel-object-data?zoneId={}", zoneId), reply::Record(voxelObjectArr, reply::kAnyCase));
}

void ServerManager::DownloadVoxelObjectsDataIdByUserId(Text userId, Maybe<std::vector<std::string>> voxelObjectsId) {
  Send(ApiCall::Get(apiHostv2, "/user/{}/voxel-object-data/ids", userId), reply::Record(voxelObjectsId));
}

void ServerManager::DownloadOriginalVoxelData(Text url, Reply<Bytes> originalData) {
  Send(ApiCall::Get(std::string(url)).AsUser(), LoggingSize(reply::File(originalData)));
}

void ServerManager::DownloadOptimizedVoxelData(Text url, Reply<Bytes> optimizedData) {
  Send(ApiCall::Get(std::string(url)), reply::File(optimizedData));
}

void ServerManager::DownloadVoxelObjectThumbnail(Text url, Maybe<Bytes> thumbnail) {
  Send(ApiCall::Get(std::string(url)), reply::OptionalFile(thumbnail));
}

void ServerManager::IncreaseVoxelObjectLikeData(Text voxelDataId, Done isCompleted) {
  Send(ApiCall::Post(apiHostv2, "/voxel-object-datum/{}/visit", voxelDataId).AsUser().Form({}),
       reply::Outcome(isCompleted));
}

void ServerManager::DecreaseVoxelObjectLikeData(Text voxelDataId, Done isCompleted) {
  Send(ApiCall::Post(apiHostv2, "/voxel-object-datum/{}/unVisit", voxelDataId).AsUser().Form({}),
       reply::Outcome(isCompleted));
}

void ServerManager::VoxelObjectLikeCountData(Text voxelDataId, Reply<LikeCount> count) {
  Send(ApiCall::Get(apiHostv2, "/voxel-object-datum/{}/visitCount", voxelDataId).AsUser(), reply::Record(count));
}

void ServerManager::VoxelObjectWebLikeCountData(Text voxelDataId, Reply<LikeCount> count) {
  Send(ApiCall::Get(apiHostv2, "/voxel-object-datum/{}/count", voxelDataId).AsUser(), reply::Record(count));
}

void ServerManager::GetVoxelObjectsLikesByUserId(Maybe<LikeCount> count) {
  Send(ApiCall::Get(apiHostv2, "/my-account/liked-voxel-object-data").AsUser(), reply::Record(count, reply::kAnyCase));
}

void ServerManager::UploadGLBData(Text voxelObjectDatumId, Bytes glbBytes, Callback<const std::string&> isCompleted) {
  Log::Info("UploadGLBData:{}", glbBytes.size());
  Send(ApiCall::Post(apiHostv2, "/voxel-object-datum/{}/glb", voxelObjectDatumId)
           .AsUser()
           .Files({{"glb", std::move(glbBytes)}}),
       [=](const HttpResponse& response) { isCompleted(std::string(response.Ok() ? response.Text() : "")); });
}

void ServerManager::UploadGlbVoxelData(Bytes data, Text filename, Done succeed) {
  const std::string url = Address(apiHostv2, "/voxel-object-datum/{}/babylon-data", filename);
  const HttpFilePart file{"babylonData", std::move(data), fmt::format("{}.glb", filename)};
  Send(ApiCall{{HttpMethod::Post, url}}.AsUser().Files({file}), reply::LoggingStatus([=](const HttpResponse& response) {
         if (!response.Ok()) Log::Warning("{}", url);
         succeed(reply::Succeeded(response));
       }));
}

}  // namespace vorn
