/*
 * Turns a product's nested Key/Value JSON into a ProductValue and refuses whatever departs from
 * the shape of its type. Both public overloads end in `Read`, which opens the outer pair, checks
 * the code and then follows the branch for the type. The small helpers answer a failed step with
 * null or an empty optional, so a bad value falls through to the one warning in the public
 * function.
 */
#include "economy/product_value.h"

#include "platform/log/log.h"

namespace vorn {
namespace {

/// The two members of a pair, or nothing when the value is no object with "Key" and "Value".
std::optional<std::pair<const Json*, const Json*>> Pair(const Json& value) {
  if (!value.IsObject()) return std::nullopt;
  const Json* key = value.Find("Key");
  const Json* member = value.Find("Value");
  if (!key || !member) return std::nullopt;
  return std::pair{key, member};
}

// Takes null too, so the result of `Named` can be handed straight in.
std::optional<int64_t> Integer(const Json* value) {
  return value && value->IsInteger() ? std::optional(value->AsInteger()) : std::nullopt;
}

// `eCnt` is refused by name because ProductValue uses it to mean that no character type applies.
bool IsCharacterType(int64_t number) {
  return number >= 0 && number < kCharacterTypeCount && number != static_cast<int>(CharacterTypes::eCnt);
}

/// The named pair at the value's second level: {"Key": name, "Value": ...}.
const Json* Named(const Json& inner) {
  const auto pair = Pair(inner);
  return pair && pair->first->IsText() ? pair->second : nullptr;
}

std::optional<ProductValue> Read(ItemType type, const Json& value, int32_t productCode) {
  const auto outer = Pair(value);
  if (!outer) return std::nullopt;
  const auto code = Integer(outer->first);
  // Compared in 64 bits, so a key too large for int32_t cannot wrap round to a matching code.
  if (!code || *code != productCode) return std::nullopt;
  ProductValue read{.productCode = productCode};
  if (type == ItemType::avatar) {
    const Json* kind = Named(*outer->second);
    const auto pair = kind ? Pair(*kind) : std::nullopt;
    if (!pair) return std::nullopt;
    const auto character = Integer(pair->first), slot = Integer(pair->second);
    // A slot equal to kPartCount passes: it is one past the last part and stands for a whole
    // character.
    if (!character || !IsCharacterType(*character) || !slot || *slot < 0 || *slot > kPartCount) return std::nullopt;
    read.characterType = static_cast<CharacterTypes>(*character);
    read.part = static_cast<Parts>(*slot);
  } else if (type == ItemType::originAvatar) {
    const auto character = Integer(Named(*outer->second));
    if (!character || !IsCharacterType(*character)) return std::nullopt;
    read.characterType = static_cast<CharacterTypes>(*character);
  } else if (!outer->second->IsText()) {
    return std::nullopt;
  }
  return read;
}

}  // namespace

std::optional<ProductValue> ReadProductValue(ItemType type, const Json& value, int32_t productCode) {
  auto read = Read(type, value, productCode);
  if (!read)
    Log::Warning("Product {} makes no item: its value {} is not that of a {}", productCode, value.Dump(), NameOf(type));
  return read;
}

std::optional<ProductValue> ReadProductValue(const VornProductClient& product) {
  return ReadProductValue(ItemTypeNamed(product.type), product.value, product.productCode);
}

}  // namespace vorn
