#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/math/math.h"
#include "platform/storage/bytes.h"

namespace vorn {

/// A value of one of the game's own types, as it travels.
struct CustomValue {
  uint8_t code = 0;
  Bytes bytes;

  bool operator==(const CustomValue&) const = default;
};

/// An argument of a call, an item of an event, or a player's property.
using RoomValue = std::variant<std::monostate, bool, int32_t, float, std::string, Bytes, Vec3, CustomValue>;
using RoomValues = std::vector<RoomValue>;
/// In the order they were first set.
using RoomProperties = std::vector<std::pair<std::string, RoomValue>>;

/// Lets a type of the game's travel under a one-byte code.
template <class T>
class RoomType {
 public:
  /// `read` gives nothing for bytes that are no T.
  static void Register(uint8_t code, Bytes (*write)(const T&), std::optional<T> (*read)(ByteSpan)) {
    codec = {code, write, read};
  }
  /// Throws unless the type is registered.
  static RoomValue Pack(const T& value) { return CustomValue{codec.value().code, codec->write(value)}; }
  static std::optional<T> Unpack(const RoomValue& value) {
    const auto* custom = std::get_if<CustomValue>(&value);
    return custom && codec && custom->code == codec->code ? codec->read(custom->bytes) : std::nullopt;
  }

 private:
  struct Codec {
    uint8_t code;
    Bytes (*write)(const T&);
    std::optional<T> (*read)(ByteSpan);
  };
  static inline std::optional<Codec> codec;
};

/// False for a number that is not finite, and for text that is not UTF-8.
bool IsSound(const RoomValue& value);

/// Takes what another player sent into variables. False unless it is exactly sound values of their types.
template <class... Ts>
[[nodiscard]] bool Unpack(std::span<const RoomValue> values, Ts&... into) {
  [[maybe_unused]] size_t next = 0;
  [[maybe_unused]] const auto take = [&]<class T>(T& variable) {
    const RoomValue& value = values[next++];
    if (!std::holds_alternative<T>(value) || !IsSound(value)) return false;
    variable = std::get<T>(value);
    return true;
  };
  return values.size() == sizeof...(Ts) && (take(into) && ...);
}

/// Null when there is no such key.
const RoomValue* FindProperty(const RoomProperties& properties, std::string_view key);
void MergeProperties(RoomProperties& into, const RoomProperties& changes);

}  // namespace vorn
