/*
 * Turns messages into packets and back by walking their fields with templates. Write and Read
 * branch on types in the same order and share VisitFields, so the two directions agree on the
 * layout. Decode then refuses numbers that would harm a scene, and senders can ask IsSound the
 * same question beforehand.
 */
#include "platform/rooms/protocol.h"

#include "platform/json/record.h"

namespace vorn::wire {
namespace {

/// Lists of anything but bytes; a count costs 4 bytes to claim and far more to honour.
constexpr size_t kMaxItems = 4096;
constexpr float kFarthest = 1e6f;

template <class T, class... Kinds>
concept OneOf = (std::same_as<std::remove_const_t<T>, Kinds> || ...);

/// Hands a struct's fields to `visit`, in the order they are declared.
template <class T>
void VisitFields(T& value, auto visit) {
  if constexpr (OneOf<T, Vec3>) {
    visit(value.x, value.y, value.z);
  } else if constexpr (OneOf<T, Quat>) {
    visit(value.x, value.y, value.z, value.w);
  } else if constexpr (OneOf<T, Challenge, Welcome, PlayerEntered, PlayerLeft>) {
    // The number of names must equal the number of fields, so a struct that gains a field stops
    // compiling until it moves to another branch. Reordering fields compiles, but changes the
    // packet.
    auto& [a] = value;
    visit(a);
  } else if constexpr (OneOf<T, Join, Properties, Despawn, RoomOptions, CustomValue, RoomProperties::value_type>) {
    auto& [a, b] = value;
    visit(a, b);
  } else if constexpr (OneOf<T, Joined, JoinFailed, Event>) {
    auto& [a, b, c] = value;
    visit(a, b, c);
  } else if constexpr (OneOf<T, RoomPlayer>) {
    auto& [a, b, c, d] = value;
    visit(a, b, c, d);
  } else if constexpr (OneOf<T, Hello, Spawn, Call>) {
    auto& [a, b, c, d, e] = value;
    visit(a, b, c, d, e);
  } else if constexpr (OneOf<T, State>) {
    auto& [a, b, c, d, e, f, g] = value;
    visit(a, b, c, d, e, f, g);
  } else {
    // An empty value takes no bytes beyond its variant's index. Any other unlisted type fails to
    // compile.
    static_assert(OneOf<T, std::monostate>);
  }
}

template <class T>
void Write(ByteWriter& out, const T& value) {
  if constexpr (OneOf<T, bool>) {
    out.Write<uint8_t>(value);
  } else if constexpr (ByteNumber<T>) {
    out.Write<T>(value);
  } else if constexpr (OneOf<T, std::string, Bytes>) {
    out.Write<uint32_t>(value.size());
    out.WriteBytes({reinterpret_cast<const uint8_t*>(value.data()), value.size()});
  } else if constexpr (detail::kIs<T, std::vector>) {
    out.Write<uint32_t>(value.size());
    for (const auto& item : value) Write(out, item);
  } else if constexpr (detail::kIs<T, std::variant>) {
    // The index is the type's tag, so reordering the alternatives changes the protocol. Welcome is
    // at index 2, so an accepted one is the two bytes 2 and 1.
    out.Write<uint8_t>(value.index());
    std::visit([&](const auto& held) { Write(out, held); }, value);
  } else {
    VisitFields(value, [&](const auto&... field) { (Write(out, field), ...); });
  }
}

template <class T>
void Read(ByteReader& in, T& value) {
  if constexpr (OneOf<T, bool>) {
    value = in.Read<uint8_t>() != 0;
  } else if constexpr (ByteNumber<T>) {
    value = in.Read<T>();
  } else if constexpr (OneOf<T, std::string, Bytes>) {
    const ByteSpan bytes = in.ReadBytes(in.Read<uint32_t>());
    value.assign(bytes.begin(), bytes.end());
  } else if constexpr (detail::kIs<T, std::vector>) {
    const auto count = in.Read<uint32_t>();
    // A refused count fails the reader, and the loop below checks that before each item, so a
    // short packet cannot make the list grow up to its claimed count.
    if (count > kMaxItems) in.Fail();
    while (in.Ok() && value.size() < count) Read(in, value.emplace_back());
  } else if constexpr (detail::kIs<T, std::variant>) {
    const auto index = in.Read<uint8_t>();
    [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
      // The fold tries each index in turn and stops at the match, since the comma makes that term
      // true whatever Read did. An index beyond the last alternative matches nothing and fails.
      if (!((index == kIndex && (Read(in, value.template emplace<kIndex>()), true)) || ...)) in.Fail();
    }(std::make_index_sequence<std::variant_size_v<T>>());
  } else {
    VisitFields(value, [&](auto&... field) { (Read(in, field), ...); });
  }
}

// NaN compares false, so it is refused along with infinity.
bool IsWithinReason(double number) { return std::abs(number) <= kFarthest; }

}  // namespace

Bytes Encode(const Message& message) {
  ByteWriter out;
  Write(out, message);
  return out.Take();
}

std::optional<Message> Decode(ByteSpan packet) {
  ByteReader in(packet);
  Message message;
  Read(in, message);
  // Leftover bytes are as wrong as missing ones: the packet must end exactly where its message
  // does.
  if (!in.Ok() || !in.AtEnd()) return std::nullopt;
  if (const auto* spawn = std::get_if<Spawn>(&message); spawn && !IsSound(spawn->position, spawn->rotation)) return {};
  if (const auto* state = std::get_if<State>(&message)) {
    // Scaling the time lets it reach 1e12, where a coordinate may reach only 1e6.
    if (!IsSound(state->position, state->rotation) || !IsWithinReason(state->time / kFarthest)) return std::nullopt;
    if (!std::ranges::all_of(state->parameters, IsWithinReason)) return std::nullopt;
  }
  return message;
}

bool IsReliable(const Message& message) {
  const auto* state = std::get_if<State>(&message);
  // A lost pose is replaced by the next one, but a trigger happens once and must arrive.
  return !state || !state->triggers.empty();
}

bool IsSound(Vec3 position, Quat rotation) {
  // The rotation's length may stray from 1 by less than 0.1, which leaves room for rounding; an
  // all-zero rotation is off by 1 and fails.
  return IsWithinReason(glm::length(position)) && std::abs(glm::length(rotation) - 1) < 0.1f;
}

Bytes Proof(ByteSpan tokenHash, ByteSpan nonce, std::string_view userId) {
  ByteWriter message;
  message.WriteBytes(nonce);
  message.WriteText(userId);
  // The token's hash is the key, so both ends must feed in the nonce and then the user id, in this
  // order, to get the same digest.
  const Digest proof = HmacSha256(tokenHash, message.Take());
  return {proof.begin(), proof.end()};
}

}  // namespace vorn::wire
