#pragma once

#include "server/store/database.h"

namespace vorn {

struct BuildingFiles {
  ByteSpan document;
  ByteSpan mesh;
  ByteSpan thumbnail;
};

struct OwnerChange {
  std::string ownerId;
  int64_t price = 0;
  std::optional<std::string> transactionId;
  std::string startedAt = Timestamp();
};

/// Opens the ownership history too. Gives the id.
/// Under `givenId` when there is one.
std::string AddBuilding(Database& db, std::string_view name, const BuildingFiles& files, const OwnerChange& builder,
                        std::string_view givenId = {});
void PutBuildingFiles(Database& db, std::string_view buildingId, const BuildingFiles& files);
/// Ends the building's offer and empties the personal-world slots that hold it; its placement stays. Gives the new
/// line of the history.
Row ChangeOwner(Database& db, std::string_view buildingId, const OwnerChange& change);

/// A row of `buildingRecords`. Both refuse an unknown building, and the second also somebody else's.
Row BuildingById(Database& db, std::string_view buildingId);
Row OwnBuilding(Database& db, std::string_view buildingId, std::string_view userId);

/// Replaces an open offer under a new id, so that nobody who saw the old price pays the new. Gives the offer's row.
Row OfferBuilding(Database& db, std::string_view buildingId, int price, std::string_view message);

}  // namespace vorn
