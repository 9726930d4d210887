#pragma once

#include "core/xyz.h"

namespace vorn {

/// Where a building stands in the city.
struct VornVoxelPublishingData {
  std::string _id;
  std::string sectionId;
  std::string voxelObjectDatumId;
  XYZ position;  ///< From the centre of its section.
  XYZW rotation;
  XYZ scale;
  JSON_FIELDS(_id, sectionId, voxelObjectDatumId, position, rotation, scale)
};

struct VornVoxelPublishingDataArrayInSection {
  std::string sectionId;
  std::vector<VornVoxelPublishingData> data;
  JSON_FIELDS(sectionId, data)
};

/// An offer to sell a building.
struct PlacedDeal {
  std::string _id;
  std::string voxelObjectDatumId;
  std::string sellerId;
  std::optional<std::string> nextVoxelObjectDataOwnershipId;  ///< Missing while the offer is open.
  int32_t originalVornCoin = 0;
  int32_t vornCoin = 0;  ///< The price.
  std::string customMessage;
  int32_t customDiscount = 0;
  JSON_FIELDS(_id, voxelObjectDatumId, sellerId, nextVoxelObjectDataOwnershipId, originalVornCoin, vornCoin,
              customMessage, customDiscount)
};

struct PlacedDealList {
  int32_t total = 0;
  int32_t perPage = 0;
  int32_t lastPage = 0;
  int32_t page = 0;
  std::vector<PlacedDeal> data;  ///< Open and completed ones.
  JSON_FIELDS(total, perPage, lastPage, page, data)

  /// Null when the building is not for sale.
  const PlacedDeal* FindOpenDeal(std::string_view voxelId) const {
    for (const PlacedDeal& deal : data) {
      if (deal.voxelObjectDatumId == voxelId && !deal.nextVoxelObjectDataOwnershipId) return &deal;
    }
    return nullptr;
  }
};

struct MaxPrice {
  int32_t maxPrice = 0;
  JSON_FIELDS(maxPrice)
};

/// The ownership that a purchase made.
struct DealInformation {
  std::string _id;
  std::string ownerId;
  std::string voxelObjectDatumId;
  std::string transactionId;
  std::string startedAt;
  JSON_FIELDS(_id, ownerId, voxelObjectDatumId, transactionId, startedAt)
};

struct Ownership {
  int32_t vornCoin = 0;
  std::string startedAt;  ///< Begins with "yyyy-MM-dd".
  std::string userId;
  std::string username;
  JSON_FIELDS(vornCoin, startedAt, userId, username)
};

struct OwnershipHistory {
  std::vector<Ownership> data;  ///< The last one's date is the building's.
  JSON_FIELDS(data)
};

struct VornBlockRentalship {
  std::string _id;
  std::string renterId;
  std::string blockInformationId;
  std::string transactionId;
  std::string description;
  std::string startedAt;
  std::string endedAt;
  JSON_FIELDS(_id, renterId, blockInformationId, transactionId, description, startedAt, endedAt)
};

}  // namespace vorn
