#include "backend/api_call.h"
#include "backend/reply.h"
#include "backend/server_manager.h"

namespace vorn {
namespace {

std::string_view KindOfFailure(const HttpResponse& response) {
  if (response.Refused()) return "ProtocolError";
  return response.status == 0 ? "ConnectionError" : "DataProcessingError";
}

}  // namespace

void ServerManager::DownloadVornZoneData(Text zoneId, Maybe<VornZoneData> zone) {
  Send(ApiCall::Get(apiHostv2, "/zone/{}", zoneId), reply::VitalRecord(zone));
}

void ServerManager::GetZoneSpawnPosition(Text zoneId, Maybe<VornZoneSpawnPosition> position) {
  Send(ApiCall::Get(apiHostv2, "/zone/{}/start-position", zoneId), reply::VitalRecord(position));
}

void ServerManager::DownloadZoneList(Reply<TextMap> zones) {
  Send(ApiCall::Get(apiHostv2, "/zones/name-id-list"), reply::Record(zones));
}

void ServerManager::DownloadZoneInfoList(Reply<TextMap> zones) {
  Send(ApiCall::Get(internalHost, "/zone"), reply::Record(zones));
}

void ServerManager::DownloadVornZoneList(Reply<TextMap> zones) { DownloadZoneInfoList(std::move(zones)); }

void ServerManager::CreateZone(Text zoneJson, Done done) {
  Send(ApiCall::Post(internalHost, "/genesis").AsAdmin().JsonBody(zoneJson), reply::Outcome(done));
}

void ServerManager::UplaodZoneData(Text zoneJson, Done done) {
  constexpr size_t kMegabyte = 1'000'000;
  Log::Info("{}mb", zoneJson.size() / kMegabyte);
  Send(ApiCall::Post(internalHost, "/exodus").AsAdmin().JsonBody(zoneJson), reply::Outcome(done));
}

void ServerManager::DownloadSectionDataAllInZone(Text zoneId, Reply<std::vector<VornSectionData>> sections) {
  Send(ApiCall::Get(apiHostv2, "/zone/{}/sections", zoneId), reply::Record(sections));
}

void ServerManager::DownloadSectionData(Text zoneId, int x, int y, Maybe<VornSectionData> section) {
  Send(ApiCall::Get(apiHostv2, "/section?zoneId={}&xIndex={}&yIndex={}", zoneId, x, y), reply::VitalRecord(section));
}

void ServerManager::GetSectionIdxBySectionId(Text sectionId, Reply<VornSectionData> section) {
  Send(ApiCall::Get(apiHostv2, "/section/{}", sectionId), reply::Record(section));
}

void ServerManager::DownloadBlockDataFileInSection(Text url, Maybe<Bytes> file) {
  Run(DownloadBlockDataFileInSectionRoutine(url, std::move(file)));
}

void ServerManager::DownloadStaticDataFileInSection(Text url, Maybe<Bytes> file) {
  Run(DownloadStaticDataFileInSectionRoutine(url, std::move(file)));
}

void ServerManager::DownloadBlocksInfoInSection(Text sectionId, Maybe<VornBlockInfoArray> blocks) {
  Run(DownloadBlocksInfoInSectionRoutine(sectionId, std::move(blocks)));
}

Routine ServerManager::DownloadBlockDataFileInSectionRoutine(Text url, Maybe<Bytes> file) {
  return Exchange(ApiCall::Get(std::string(url)), [=](HttpResponse& response) {
    reply::LogFailure(response);
    reply::OptionalFile(file)(response);
  });
}

Routine ServerManager::DownloadStaticDataFileInSectionRoutine(Text url, Maybe<Bytes> file) {
  return Exchange(ApiCall::Get(std::string(url)), reply::OptionalFile(file));
}

Routine ServerManager::DownloadBlocksInfoInSectionRoutine(Text sectionId, Maybe<VornBlockInfoArray> blocks) {
  return Exchange(ApiCall::Get(apiHostv2, "/section/{}/block-informations", sectionId),
                  [=](const HttpResponse& response) {
                    auto list = reply::TryRead<std::vector<VornBlockInfo>>(response);
                    blocks(list ? std::optional(VornBlockInfoArray{std::move(*list)}) : std::nullopt);
                  });
}

Routine ServerManager::DownloadVoxelDataInSectionRoutine(Text sectionId,
                                                         Reply<std::vector<VornVoxelObjectData>> voxelObjects) {
  return Exchange(ApiCall::Get(apiHostv2, "/section/{}/voxel-object-data", sectionId),
                  [=](const HttpResponse& response) {
                    if (const auto list = reply::TryRead<std::vector<VornVoxelObjectData>>(response, reply::kAnyCase))
                      voxelObjects(*list);
                  });
}

void ServerManager::DownloadMiniMap(Text url, Reply<Bytes> image) {
  Send(ApiCall::Get(std::string(url)), reply::File(image));
}

void ServerManager::DownloadVornStaticObjectDataAll(Text zoneId, Reply<VornStaticObjectDataArray> statics) {
  Send(ApiCall::Get(internalHost, "/static-object-data?zone_id={}", zoneId), reply::Record(statics));
}

void ServerManager::DownloadPoolingCache(Text zoneId, Maybe<Bytes> file) {
  Send(ApiCall::Get(apiHostv2, "/zone/{}/cache/download", zoneId), [=](HttpResponse& response) {
    if (!response.Ok()) Log::Info("{}", KindOfFailure(response));
    reply::OptionalFile(file)(response);
  });
}

void ServerManager::UploadPoolingCache(Text zoneId, Bytes file, Done done) {
  Send(ApiCall::Post(internalHost, "/leviticus/zone/{}/cache", zoneId).AsAdmin().Files({{"cache", std::move(file)}}),
       reply::Outcome(done));
}

void ServerManager::NPCInfomationDownload(Maybe<NPCInfomations> npcs) {
  Send(ApiCall::Get(streamingAssetsPath, "/NpcInfo.json").NoCache(), reply::Record(npcs));
}

void ServerManager::NPCDialogDownload(Reply<std::vector<std::string>> lines) {
  Send(ApiCall::Get(streamingAssetsPath, "/Npcdialog.json"), reply::Record(lines));
}

}  // namespace vorn
