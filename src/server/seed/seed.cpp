/*
 * Fills the database with products, the standing reward plan, zones and worlds, all in one
 * transaction. Each step can be repeated at the next start: product rows are overwritten from the
 * file, while an existing plan, zone or world is left alone.
 */
#include "server/seed/seed.h"

#include "backend/records/product.h"
#include "backend/records/quest.h"
#include "platform/storage/utf8.h"
#include "server/seed/city_seed.h"
#include "server/seed/world_seed.h"

namespace vorn {
namespace {

constexpr int kDailyCoins[] = {500, 700, 1000, 1500, 2000, 2500, 5000};

/// The shop sells what the game's product file lists, at its prices.
void SeedCatalogue(Database& db) {
  const std::string file = ReadAsset("StreamingAssets/productInfoAndroid.json");
  for (const std::string_view line : Split(file, '\n')) {
    if (line.empty()) continue;
    const auto product = ParseJson<VornProductClient>(line);
    // The last column is set to 0 only for a new product. The update leaves it out, so its value
    // outlasts a restart.
    db.Run(
        "INSERT INTO products VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 0) ON CONFLICT DO UPDATE SET "
        "name = ?2, type = ?3, value = ?4, vornCoin = ?5, description = ?6, activeHours = ?7, allowStack = ?8",
        product.productId, product.name, product.type, product.value, product.vornCoin, product.description,
        product.activeHours, product.allowStack);
  }
}

/// The plan that holds until an operator posts another.
void SeedRewardPlan(Database& db) {
  std::vector<Reward> rewards;
  for (const int coins : kDailyCoins) rewards.push_back({"vornCoin", coins});
  // With a fixed id, the insert does nothing once the plan exists, so a change to kDailyCoins
  // reaches new databases only.
  db.Run("INSERT OR IGNORE INTO rewardPlans VALUES ('dp_standing', '1970-01-01T00:00:00.000Z', ?)", ToJson(rewards));
}

}  // namespace

void Seed(Database& db) {
  db.Transact([&] {
    SeedCatalogue(db);
    SeedRewardPlan(db);
    for (const ZoneLayout& layout : ZoneLayout::All()) {
      if (!FindZone(db, layout.zone._id)) SeedZone(db, CitySeed(layout));
    }
    // Worlds come after the zones, because their plots are filled with buildings that the
    // residents already own in the cities.
    SeedWorlds(db);
  });
}

}  // namespace vorn
