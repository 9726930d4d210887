#pragma once

#include <optional>

#include "backend/records/avatar.h"
#include "backend/records/product.h"

namespace vorn {

/// What a product's `value` says. Its shape is chosen by the product's type:
///
///     avatar        {"Key": code, "Value": {"Key": name, "Value": {"Key": character type, "Value": part slot}}}
///     originAvatar  {"Key": code, "Value": {"Key": name, "Value": character type}}
///     any other     {"Key": code, "Value": name}
struct ProductValue {
  int32_t productCode = 0;
  /// Of avatar and originAvatar products; `eCnt` for the others.
  CharacterTypes characterType = CharacterTypes::eCnt;
  /// Of avatar products; `eCnt` is a whole character.
  Parts part = Parts::eCnt;
};

/// Empty, with one log line, when the value has not its type's shape, names a character type or slot that does not
/// exist, or has a "Key" other than `productCode`. Such a product makes no item.
std::optional<ProductValue> ReadProductValue(ItemType type, const Json& value, int32_t productCode);
std::optional<ProductValue> ReadProductValue(const VornProductClient& product);

}  // namespace vorn
