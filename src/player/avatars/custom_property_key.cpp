/*
 * Turns a player's room properties into changes to the avatar. Apply looks up each key in a table
 * of actions, which stays empty until Init fills it, so before that the properties have no effect.
 */
#include "player/avatars/custom_property_key.h"

#include "backend/records/avatar.h"
#include "player/avatars/vorn_player.h"
#include "player/look/customizer.h"
#include "ui/widgets/billboards.h"

namespace vorn {
namespace {

/// The owner's proven text, if the published value is a text or missing.
std::optional<std::string> Proven(const RoomValue& value, const VornPlayer& player, std::string RoomPlayer::* field) {
  const RoomPlayer* owner = player.view ? player.view->Owner() : nullptr;
  // Tested before the owner, so a missing value clears the name or id even when no owner is known.
  if (std::holds_alternative<std::monostate>(value)) return "";
  if (!owner || !std::holds_alternative<std::string>(value)) return std::nullopt;
  // The published text only triggers the update; what is returned comes from the owner's own
  // field.
  return owner->*field;
}

bool ApplyLook(const RoomValue& value, VornPlayer& player) {
  const auto packet = RoomType<UserAvatarPacket>::Unpack(value);
  if (packet) player.customizer->SetAvatarDesc(*packet);
  return packet.has_value();
}

bool ApplyName(const RoomValue& value, VornPlayer& player) {
  const auto name = Proven(value, player, &RoomPlayer::nickname);
  // The assignment inside the call gives the object the same name as the label.
  if (name) player.nameLabel->MakeNameLabel(player.object.name = *name);
  return name.has_value();
}

bool ApplyId(const RoomValue& value, VornPlayer& player) {
  const auto id = Proven(value, player, &RoomPlayer::userId);
  if (id) player.userId = *id;
  return id.has_value();
}

}  // namespace

void CustomPropertyKey::Init() { parsePacketActions = {{avatar, ApplyLook}, {userName, ApplyName}, {userId, ApplyId}}; }

void CustomPropertyKey::Apply(const RoomProperties& properties, VornPlayer& player) {
  for (const auto& [key, value] : properties) {
    const auto action = parsePacketActions.find(key);
    if (action != parsePacketActions.end() && !action->second(value, player)) return;
  }
}

}  // namespace vorn
