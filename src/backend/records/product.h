#pragma once

#include "backend/records/date_time.h"
#include "core/language.h"
#include "platform/json/record.h"

namespace vorn {

/// The enumerators' names are the catalogue's type texts.
enum class ItemType : int32_t {
  unknown,
  pet,
  coupon,
  bag,
  avatar,
  vehicle,
  originAvatar,
  dance,
  eventItem,
  petItem,
  petHouse,
};

/// For a number that is no type, the number.
std::string NameOf(ItemType type);
/// `unknown` for any text that is not exactly a type's name.
ItemType ItemTypeNamed(std::string_view name);

/// A product as the back end keeps it.
struct VornProduct {
  std::string _id;
  std::string name;
  std::string type;  ///< An ItemType's name.
  Json value;        ///< Its form depends on the type.
  int32_t vornCoin = 0;
  std::string description;
  int32_t activeHours = 0;
  JSON_FIELDS(_id, name, type, value, vornCoin, description, activeHours)

  static VornProduct Named(std::string name, ItemType type) { return {.name = std::move(name), .type = NameOf(type)}; }
};

struct VornProducts {
  std::vector<VornProduct> data;
  JSON_FIELDS(data)
};

/// A product as the game shows it: one line of the product file.
struct VornProductClient {
  std::string name;
  std::string type;
  Json value;
  int32_t vornCoin = 0;  ///< -1 keeps it out of the shop.
  std::string description;
  int32_t activeHours = 0;
  std::string resourcesPath;  ///< Of its thumbnail.
  int32_t productCode = 0;
  std::string productId;
  bool allowStack = false;
  bool latest = false;
  bool hide = false;
  std::string name_eng;
  std::string description_eng;
  double expirationTime = 0;  ///< Seconds since the user got it; nothing writes it.
  JSON_FIELDS(name, type, value, vornCoin, description, activeHours, resourcesPath, productCode, productId, allowStack,
              latest, hide, name_eng, description_eng, expirationTime)

  /// The id is not taken over.
  static VornProductClient From(const VornProduct& product);
  /// A copy without `allowStack`, `latest`, `hide` and `expirationTime`.
  static VornProductClient From(const VornProductClient& product);

  const std::string& GetName() const { return Language::IsEnglish() ? name_eng : name; }
  const std::string& GetDescription() const { return Language::IsEnglish() ? description_eng : description; }
};

struct VornProductDiscount {
  std::optional<std::string> _id;
  std::optional<std::string> productId;
  int32_t discountedVornCoin = 0;
  std::optional<std::string> startedAt;
  std::optional<std::string> endedAt;
  int32_t minQuantity = 0;
  JSON_FIELDS(_id, productId, discountedVornCoin, startedAt, endedAt, minQuantity)
};

/// One owned entry of a product.
struct VornProductProperty {
  std::string _id;
  std::string userId;
  std::string productId;
  std::string transactionId;
  std::string refundTransactionId;
  std::string startedAt;
  std::string endedAt;
  int32_t count = 0;
  JSON_FIELDS(_id, userId, productId, transactionId, refundTransactionId, startedAt, endedAt, count)

  /// `startedAt`, which is UTC; DateTime::kZero unless it has exactly the form "2024-05-01T09:30:00.250Z".
  Calendar::Moment GetDateTime() const;
};

struct VornProductPropertys {
  std::vector<VornProductProperty> data;
  JSON_FIELDS(data)
};

}  // namespace vorn
