/*
 * Keeps a label in step with the room, rewriting it from the room's present state when someone
 * joins or leaves.
 */
#include "multiplayer/channel.h"

#include "platform/log/log.h"
#include "platform/rooms/rooms.h"

namespace vorn {

void Channel::OnCreate() {
  Rooms::onJoined.Connect(*this, [this] {
    Rewrite();
    Log::Info("{}", CurrentRoom);
  });
  Rooms::onPlayerEntered.Connect(*this, &Channel::Rewrite);
  Rooms::onPlayerLeft.Connect(*this, &Channel::Rewrite);
  // The room may have been joined before this component existed.
  if (Rooms::InRoom()) Rewrite();
}

void Channel::Rewrite() {
  Player = static_cast<int>(Rooms::Players().size());
  CurrentRoom = Rooms::RoomName();
  text->text = fmt::format("{1} 월드에 {0}명 접속중 ", Player, CurrentRoom);
}

}  // namespace vorn
