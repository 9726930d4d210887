#include "backend/records/product.h"

namespace vorn {

namespace {

constexpr std::array kItemTypeNames = {"unknown",      "pet",   "coupon",    "bag",     "avatar",  "vehicle",
                                       "originAvatar", "dance", "eventItem", "petItem", "petHouse"};

}  // namespace

std::string NameOf(ItemType type) {
  const int number = static_cast<int>(type);
  return number >= 0 && number < std::ssize(kItemTypeNames) ? kItemTypeNames[number] : std::to_string(number);
}

ItemType ItemTypeNamed(std::string_view name) {
  const auto found = std::find(kItemTypeNames.begin(), kItemTypeNames.end(), name);
  return found == kItemTypeNames.end() ? ItemType::unknown : static_cast<ItemType>(found - kItemTypeNames.begin());
}

VornProductClient VornProductClient::From(const VornProduct& product) {
  return {.name = product.name,
          .type = product.type,
          .value = product.value,
          .vornCoin = product.vornCoin,
          .description = product.description,
          .activeHours = product.activeHours};
}

VornProductClient VornProductClient::From(const VornProductClient& product) {
  VornProductClient copy = product;
  copy.allowStack = copy.latest = copy.hide = false;
  copy.expirationTime = 0;
  return copy;
}

Calendar::Moment VornProductProperty::GetDateTime() const {
  const auto started = DateTime::Parse(startedAt);
  return started && started->ToText() == startedAt ? started->moment : DateTime::kZero;
}

}  // namespace vorn
