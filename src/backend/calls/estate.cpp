#include "backend/api_call.h"
#include "backend/reply.h"
#include "backend/server_manager.h"

namespace vorn {
namespace {

ApiCall Offer(std::string_view voxelId, const ApiFields& form) {
  return ApiCall::Post(ServerManager::apiHostv2, "/voxel-object-datum/{}/place-deal", voxelId).AsUser().Form(form);
}

}  // namespace

void ServerManager::MakeVoxelPlaceaDeal(Text voxelId, Text customMessage, Reply<PlacedDeal> placeDeal) {
  Send(Offer(voxelId, {{"customMessage", customMessage}}), reply::Record(placeDeal));
}

void ServerManager::MakeVoxelPlaceaDeal(Text voxelId, int32_t vornCoin, Text customMessage,
                                        Reply<PlacedDeal> placeDeal) {
  Send(Offer(voxelId, {{"customMessage", customMessage}, {"vornCoin", vornCoin}}), reply::Record(placeDeal));
}

void ServerManager::MakeVoxelPlaceaDeal(Text voxelId, int32_t vornCoin, Reply<PlacedDeal> placeDeal) {
  MakeVoxelPlaceaDeal(voxelId, vornCoin, "", std::move(placeDeal));
}

void ServerManager::GetVoxelMaximumPlace(Text voxelId, Reply<MaxPrice> maxPrice) {
  Send(ApiCall::Get(apiHostv2, "/voxel-object-datum/{}/max-possible-price", voxelId).AsUser(), reply::Record(maxPrice));
}

void ServerManager::CancelVoxelPlaceaDeal(Text voxelId, Done cancelled) {
  Send(ApiCall::Delete(apiHostv2, "/voxel-object-datum/{}/place-deal", voxelId).AsUser(), reply::Outcome(cancelled));
}

void ServerManager::GetVoxelPlaceaDealList(Reply<PlacedDealList> dealList) {
  Send(ApiCall::Get(apiHostv2, "/voxel-object-data-deals"), reply::Record(dealList));
}

void ServerManager::GetVoxelOwnershipHistory(Text voxelObjectId, Reply<OwnershipHistory> history) {
  Send(ApiCall::Get(apiHostv2, "/voxel-object-datum/{}/ownership-history", voxelObjectId), reply::Record(history));
}

void ServerManager::BuyOtherUsersVoxelObject(Text voxelDealId, Reply<DealInformation> data) {
  Send(ApiCall::Post(apiHostv2, "/voxel-object-data-deal/{}/deal", voxelDealId).AsUser(), reply::Record(data));
}

void ServerManager::DownloadVoxelPublishingDataByUserId(Text userId,
                                                        Maybe<std::vector<VornVoxelPublishingData>> placements) {
  Send(ApiCall::Get(apiHostv2, "/user/{}/voxel-object-data/published-status", userId),
       reply::Record(placements, reply::kAnyCase));
}

void ServerManager::UploadVoxelPublishingData(Text sectionId, Text voxelId, VornVoxelPublishingData& publishingData,
                                              Done completion) {
  publishingData.sectionId = sectionId;
  publishingData.voxelObjectDatumId = voxelId;
  Send(ApiCall::Post(apiHostv2, "/voxel-object-datum/{}/publish", voxelId).AsUser().JsonBody(DumpJson(publishingData)),
       reply::Outcome(completion));
}

void ServerManager::DeleteVoxelPublishingData(Text voxelId, Done completion) {
  Send(ApiCall::Delete(apiHostv2, "/voxel-object-datum/{}/publish", voxelId).AsUser(), reply::Outcome(completion));
}

void ServerManager::DownloadBlockRentalshipByUserId(Text userId,
                                                    Maybe<std::vector<VornBlockRentalship>> blockRentalships) {
  Send(ApiCall::Get(apiHostv2, "/user/{}/block-information-rentalships", userId),
       reply::Record(blockRentalships, reply::kAnyCase));
}

void ServerManager::DownloadBlockRentalship(Text blockInfoId, Maybe<VornBlockRentalship> blockRentalship) {
  // An error status is one way to say that the block is free, so it is not logged.
  Send(ApiCall::Get(apiHostv2, "/block-information/{}/rentalship-status", blockInfoId),
       [=](const HttpResponse& response) {
         blockRentalship(
             reply::ReadOptional<VornBlockRentalship>(response.Ok() ? response.Text() : "", reply::kAnyCase));
       });
}

void ServerManager::CreateBlockRentalship(Text blockInfoId, bool isFree, Done completion) {
  Send(ApiCall::Post(apiHostv2, "/block-information/{}/rent", blockInfoId)
           .AsUser()
           .Form({{"firstBlockForFree", isFree ? "1" : "0"}}),
       reply::Outcome(completion));
}

void ServerManager::DeleteBlockRentalship(Text blockInfoId, Done completion) {
  Send(ApiCall::Post(apiHostv2, "/block-information/{}/refund", blockInfoId).AsUser(), reply::Outcome(completion));
}

}  // namespace vorn
