/*
 * Runs the client's side of a room connection, from name lookup to shared objects. Connect starts
 * the lookup, Poll dials once it is done and then hands each decoded packet to the On overload for
 * its type, and SendStates sends out poses at the frame's end. A nonzero actor means being in a
 * room, and it decides which messages Send lets through. End is the one way back to the
 * unconnected state, and handlers may cause it at almost any point, so the code here changes its
 * state before it raises a signal.
 */
#include "platform/rooms/session.h"

#include <thread>

#include "platform/log/log.h"
#include "platform/scene/runtime.h"
#include "platform/scene/templates.h"
#include "platform/scene/world.h"

namespace vorn {

RoomSession& RoomSession::Get() {
  // Never deleted, so no destructor runs at exit; the shutdown handler below does the tidying
  // instead.
  static auto& session = *new RoomSession;
  return session;
}

RoomSession::RoomSession() {
  Runtime::On(Phase::Network).Connect(*this, &RoomSession::Poll);
  Runtime::On(Phase::FrameEnd).Connect(*this, &RoomSession::SendStates);
  Runtime::OnShutdown().Connect(*this, [this] {
    End(std::nullopt);
    outsider = {};
  });
}

void RoomSession::Connect(Rooms::Login details) {
  // Must come before the new details, since End writes `outsider` and clears `address`.
  End(std::nullopt);
  login = std::move(details);
  outsider = {.nickname = login.nickname, .userId = login.userId};
  // The lookup can block for long, so it gets its own thread and its own copy of the name.
  // Dropping a packaged task's future does not wait, so End can abandon a lookup that is still
  // running.
  std::packaged_task lookUp([name = login.host] { return NetHost::Resolve(name); });
  address = lookUp.get_future();
  std::thread(std::move(lookUp)).detach();
}

void RoomSession::End(std::optional<DisconnectCause> cause) {
  // Tells a Poll that is still in its loop that the rest of its happenings belong to an ended
  // connection.
  ++connectionNumber;
  host.reset();
  address = {};
  // Only noted here; the next Poll raises it. Ending again with no cause before then silences it.
  unreported = cause;
  // Our own objects stay, as local ones.
  for (const auto& [id, view] : views) {
    if (id > 0 && view && view->IsMine()) view->id = 0;
  }
  // Carries the nickname and properties over, so they outlast the room.
  outsider = Self();
  outsider.actor = actor = 0;
  welcomed = reached = false;
  nextStateTime = 0;
  answerDue.reset();
  room.clear();
  // The list is emptied before the first object goes. Our own actor is in it too, but our objects
  // now have id 0, so they are only forgotten and not destroyed.
  for (const auto& [other, player] : std::exchange(players, {})) DestroyObjectsOf(other);
}

void RoomSession::DestroyObjectsOf(int32_t owner) {
  // Walks a copy, because destroying objects may change `views`. The owner is read off the id:
  // 3007 / 1000 is actor 3.
  for (const auto snapshot = views; const auto& [id, view] : snapshot) {
    if (id < 0 || id / wire::kViewsPerActor != owner) continue;
    views.erase(id);
    if (view && view->id == id) view->object.DestroyNow();
  }
}

void RoomSession::Dial() {
  // Taking the result also makes the future invalid, so Poll dials once per lookup. A name that
  // was not found leaves `host` null and ends as CannotConnect.
  const auto found = address.get();
  if (found) host = NetHost::Connect(*found, login.port);
  if (!host) End(DisconnectCause::CannotConnect);
}

void RoomSession::Poll() {
  using Kind = NetHost::Happening::Kind;
  // Cleared before it is raised, because a handler may connect again or cause another ending.
  if (const auto cause = std::exchange(unreported, std::nullopt)) Rooms::onDisconnected(*cause);
  if (address.valid() && address.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Dial();
  if (!host) return;
  // The happenings are a list of their own that outlives `host`, which a handler may reset in the
  // middle of the loop.
  for (const int number = connectionNumber; const NetHost::Happening& happening : host->Poll()) {
    if (number != connectionNumber) return;
    switch (happening.kind) {
      // From here on, a closed connection means that the service closed it, not that it could not
      // be reached.
      case Kind::Connected: reached = true, AwaitAnswer(); break;
      case Kind::Received: World::Guard(nullptr, [&] { Receive(happening.packet); }); break;
      case Kind::Closed: End(reached ? DisconnectCause::ClosedByServer : DisconnectCause::CannotConnect); break;
      case Kind::Lost: End(DisconnectCause::TimedOut); break;
    }
  }
  // Only after what has come is read: after a long frame, the answer may be waiting.
  if (answerDue && Time::RealNow() > answerDue->frameTime && std::chrono::steady_clock::now() > answerDue->wallTime) {
    Log::Warning("The room service left the way in unanswered for {} s", kAnswerSeconds);
    End(DisconnectCause::TimedOut);
  }
}

// Starts the wait afresh when the link is up and after each Hello or Join. Both clocks must run
// out before Poll gives up, so neither a single long frame nor a lagging frame clock decides
// alone.
void RoomSession::AwaitAnswer() {
  answerDue = {Time::RealNow() + kAnswerSeconds,
               std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                      std::chrono::duration<double>(kAnswerSeconds))};
}

void RoomSession::SendStates() {
  const bool isDue = Time::RealNow() >= nextStateTime;
  // Steps from the due time to keep the average rate, but never to less than half an interval
  // ahead, so a long frame is not followed by a burst. With an interval of 0.1 s, a state due at
  // 5.00 and sent at 5.02 is next due at 5.10; sent at 5.30, at 5.35.
  if (isDue) nextStateTime = std::max(nextStateTime + kStateInterval, Time::RealNow() + kStateInterval / 2);
  // Drops the entries whose view is gone, which the loop below would otherwise dereference.
  std::erase_if(views, [](const auto& entry) { return !entry.second; });
  if (actor != 0) {
    for (const auto& [id, view] : views) view->SendState(isDue);
  }
  // Otherwise the frame's messages would wait for the next Poll.
  if (host) host->Flush();
}

bool RoomSession::Send(const wire::Message& message) {
  const bool isForTheDoor = std::holds_alternative<wire::Hello>(message) || std::holds_alternative<wire::Join>(message);
  // Hello and Join go out only outside a room, and everything else only inside one.
  if (!host || isForTheDoor == (actor != 0)) return false;
  const Bytes packet = wire::Encode(message);
  // Events may take 16 MiB, anything else 16 KiB.
  if (packet.size() > (std::holds_alternative<wire::Event>(message) ? wire::kMaxPacket : wire::kMaxSmallPacket)) {
    Log::Error("A message of {} bytes is too large for the room", packet.size());
    return false;
  }
  host->Send(std::array{0}, packet, wire::IsReliable(message));
  if (isForTheDoor) AwaitAnswer();
  return true;
}

void RoomSession::Receive(ByteSpan packet) {
  const auto message = wire::Decode(packet);
  // One malformed packet ends the whole connection.
  if (!message) return End(DisconnectCause::BadPacket);
  std::visit([this](const auto& held) { On(held); }, *message);
}

Ref<Object> RoomSession::SpawnOwn(const std::string& path, Vec3 position, Quat rotation) {
  wire::Spawn spawn{.sender = actor, .path = path, .position = position, .rotation = glm::normalize(rotation)};
  const auto isOwn = [](const auto& entry) { return entry.first > 0 && entry.second && entry.second->IsMine(); };
  // Counts only living objects of ours, so destroying one makes room for another. The limit holds
  // outside a room as well, though there the objects have id 0 and are not in `views`.
  const bool hasRoom = static_cast<size_t>(std::ranges::count_if(views, isOwn)) < wire::kMaxObjectsPerPlayer;
  if (!allowedTemplates.contains(path) || !hasRoom || !wire::IsSound(position, spawn.rotation)) {
    Log::Error("\"{}\" cannot be made for the room", path);
    return nullptr;
  }
  while (actor != 0 && (spawn.view == 0 || views[spawn.view])) {
    // The count wraps within our thousand: for actor 3, a `lastView` of 41 gives 3042 and 999
    // gives 3000. The loop skips ids whose view still lives. Outside a room it does not run, and
    // the copy stays local with id 0.
    spawn.view = actor * wire::kViewsPerActor + ++lastView % wire::kViewsPerActor;
  }
  // Sent first, so that whatever the copy's hooks send finds it there.
  Send(spawn);
  return Spawn(spawn);
}

Ref<Object> RoomSession::Spawn(const wire::Spawn& spawn) {
  Ref<Object> copy;
  Assemble([&] {
    copy = Instantiate(spawn.path, {.position = spawn.position, .rotation = spawn.rotation});
    // The template's root must have a RoomView, for ours and for others' copies alike.
    const Ref view = copy->Get<RoomView>();
    view->id = spawn.view;
    if (spawn.view != 0) views[spawn.view] = view;
  });
  return copy;
}

RoomView* RoomSession::ViewOf(const auto& message) {
  const auto found = views.find(message.view);
  // Null for our own messages, for strangers and for unknown ids. A view therefore proves that the
  // sender is listed, and callers rely on that when they use players.at.
  return found != views.end() && message.sender != actor && players.contains(message.sender) ? found->second : nullptr;
}

void RoomSession::On(const wire::Challenge& challenge) {
  Send(wire::Hello{.gameVersion = login.gameVersion,
                   .nickname = login.nickname,
                   .userId = login.userId,
                   .proof = wire::Proof(Sha256(AsBytes(login.accessToken)), challenge.nonce, login.userId)});
}

void RoomSession::On(const wire::Welcome& welcome) {
  if (!welcome.accepted) return End(DisconnectCause::NotAuthenticated);
  answerDue.reset();
  // A second welcome raises no second signal.
  if (!std::exchange(welcomed, true)) Rooms::onConnected();
}

void RoomSession::On(const wire::Joined& joined) {
  // We must be listed exactly once, or Self would have no entry of ours to find. The bound on the
  // actor keeps view ids within 32 bits: the highest, 2147482, gives at most 2147482999.
  const bool listed = std::ranges::count(joined.players, joined.actor, &RoomPlayer::actor) == 1;
  if (actor != 0 || joined.actor <= 0 || joined.actor >= wire::kMaxActors || !listed)
    return End(DisconnectCause::BadPacket);
  answerDue.reset();
  for (const RoomPlayer& player : joined.players) players[player.actor] = player;
  actor = joined.actor;
  room = joined.room;
  // The list may leave user ids empty, so ours comes from the login.
  Self().userId = login.userId;
  // Properties set before joining were only kept locally; now the others learn of them. This needs
  // `actor` to be set already, or Send would refuse.
  if (!outsider.properties.empty()) Rooms::SetProperties(outsider.properties);
  Rooms::onJoined();
}

void RoomSession::On(const wire::JoinFailed& failure) {
  answerDue.reset();
  (failure.whileCreating ? Rooms::onCreateFailed : Rooms::onJoinFailed)(JoinError{failure.code}, failure.message);
}

void RoomSession::On(const wire::PlayerEntered& entered) {
  // A player who is already listed is not announced again.
  if (actor != 0 && players.emplace(entered.player.actor, entered.player).second)
    Rooms::onPlayerEntered(entered.player);
}

void RoomSession::On(const wire::PlayerLeft& left) {
  if (left.actor == actor || !players.contains(left.actor)) return;
  // Taken out of the list but kept for the signal, so that handlers already see the room, and its
  // master, without this player.
  const RoomPlayer player = std::move(players.extract(left.actor).mapped());
  DestroyObjectsOf(left.actor);
  Rooms::onPlayerLeft(player);
}

// Handlers get copies of the player: one of them may disconnect, which empties the list.

void RoomSession::On(const wire::Properties& properties) {
  const auto player = players.find(properties.sender);
  if (player == players.end()) return;
  // Ours were merged when they were set. Merging the echo could undo a later change: after setting
  // 1 and then 2, the echo of 1 would bring the old value back.
  if (properties.sender != actor) MergeProperties(player->second.properties, properties.changes);
  Rooms::onPropertiesChanged(RoomPlayer(player->second), properties.changes);
}

void RoomSession::On(const wire::Spawn& spawn) {
  // Players may only use ids from their own thousand, so actor 3 can make 3000 to 3999 and cannot
  // take a scene's or another player's id.
  const bool isTheirs = spawn.view > 0 && spawn.view / wire::kViewsPerActor == spawn.sender && spawn.sender != actor;
  // A view found here means the id is in use, and the existing object is kept.
  if (!isTheirs || !players.contains(spawn.sender) || ViewOf(spawn) || !allowedTemplates.contains(spawn.path)) return;
  Spawn(spawn);
  Runtime::RunStarts();
}

void RoomSession::On(const wire::Despawn& despawn) {
  RoomView* view = ViewOf(despawn);
  // Only the owner can remove an object, and the scene's own views, with negative ids, cannot be
  // removed this way.
  if (view && despawn.view > 0 && view->Owner() == &players.at(despawn.sender)) view->object.DestroyNow();
}

void RoomSession::On(const wire::Call& call) {
  RoomView* view = ViewOf(call);
  // Any other player in the room may call a view of the scene, but a made object listens only to
  // its owner.
  if (!view || (call.view > 0 && view->Owner() != &players.at(call.sender))) return;
  view->Run(call.name, call.arguments, RoomPlayer(players.at(call.sender)));
}

void RoomSession::On(const wire::Event& event) {
  // An event whose sender is no longer listed is dropped.
  if (const RoomPlayer* sender = Rooms::FindPlayer(event.sender))
    Rooms::onEvent(event.code, event.items, RoomPlayer(*sender));
}

void RoomSession::On(const wire::State& state) {
  // Poses count only from the view's present owner, for the scene's views too.
  if (RoomView* view = ViewOf(state); view && view->Owner() == &players.at(state.sender)) view->Receive(state);
}

}  // namespace vorn
