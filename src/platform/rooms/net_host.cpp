/*
 * Wraps an ENet host, and a session drives it through Poll, which turns library events into
 * happenings and adds its own verdict on silent peers. Listen makes a host with many peer slots,
 * while Connect makes one with a single slot for the other end. Peers are named by their index in
 * the host's peer array, so Send and Drop take the numbers that Poll reported. The host sits in a
 * unique_ptr whose deleter says goodbye.
 */
#include "platform/rooms/net_host.h"

#include <enet/enet.h>
#include <fcntl.h>

#include "platform/rooms/protocol.h"

namespace vorn {
namespace {

enum Channel : uint8_t { kReliable, kUnreliable, kChannelCount };

constexpr uint32_t kSilenceMilliseconds = NetHost::kSilenceSeconds * 1000;
constexpr uint32_t kConnectMilliseconds = 3000;
constexpr int kListenerBufferBytes = 4 << 20;

// Flushing comes first because an immediate disconnect discards whatever is still queued for the
// peer. The goodbye itself is sent once and not repeated.
void SayGoodbyeAndDestroy(ENetHost* host) {
  enet_host_flush(host);
  for (ENetPeer& peer : std::span(host->peers, host->peerCount)) enet_peer_disconnect_now(&peer, 0);
  enet_host_destroy(host);
}

}  // namespace

NetHost::NetHost(ENetHost* created) : host(created, SayGoodbyeAndDestroy) {
  // Keeps a program started by this process from inheriting the socket and holding the port open.
  fcntl(host->socket, F_SETFD, FD_CLOEXEC);
  host->maximumPacketSize = wire::kMaxPacket;
}

std::optional<uint32_t> NetHost::Resolve(const std::string& name) {
  ENetAddress address{};
  return enet_address_set_host(&address, name.c_str()) == 0 ? std::optional(address.host) : std::nullopt;
}

std::optional<NetHost> NetHost::Listen(uint32_t address, int port, int maxPeers) {
  const ENetAddress where{address, static_cast<uint16_t>(port)};
  ENetHost* created = enet_host_create(&where, maxPeers, kChannelCount, 0, 0);
  if (!created) return std::nullopt;
  enet_socket_set_option(created->socket, ENET_SOCKOPT_RCVBUF, kListenerBufferBytes);
  return NetHost(created);
}

std::optional<NetHost> NetHost::Connect(uint32_t address, int port) {
  ENetHost* created = enet_host_create(nullptr, 1, kChannelCount, 0, 0);
  if (!created) return std::nullopt;
  const ENetAddress where{address, static_cast<uint16_t>(port)};
  // The new host has one slot, so this attempt takes it. If nobody answers within 3 s, ENet gives
  // up and Poll reports Closed with no Connected before it.
  enet_peer_timeout(enet_host_connect(created, &where, kChannelCount, 0), 0, kConnectMilliseconds,
                    kConnectMilliseconds);
  return NetHost(created);
}

int NetHost::Port() const { return host->address.port; }

std::vector<NetHost::Happening> NetHost::Poll(int waitMilliseconds) {
  using Kind = Happening::Kind;
  std::vector<Happening> happenings;
  ENetEvent event{};
  // Only the first call waits and touches the network; the later ones just drain what it has
  // queued. Zero and a negative error both end the loop.
  for (int got = enet_host_service(host.get(), &event, waitMilliseconds); got > 0;
       got = enet_host_check_events(host.get(), &event)) {
    const Peer peer = event.peer->incomingPeerID;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      // Silence is judged below, on time; the library would notice it only at its ever rarer retries.
      enet_peer_timeout(event.peer, 0, 2 * kSilenceMilliseconds, 2 * kSilenceMilliseconds);
      // A game answers once a frame, and the library would take that jitter for congestion and throw poses away.
      enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_SCALE, 0);
      happenings.push_back({Kind::Connected, peer});
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      // Copies the bytes, because the packet is destroyed right after.
      happenings.push_back({Kind::Received, peer, {event.packet->data, event.packet->data + event.packet->dataLength}});
      enet_packet_destroy(event.packet);
    } else {
      happenings.push_back({Kind::Closed, peer});
    }
  }
  for (ENetPeer& peer : std::span(host->peers, host->peerCount)) {
    if (peer.state != ENET_PEER_STATE_CONNECTED || peer.lastReceiveTime == 0) continue;
    // Unsigned subtraction stays right when the millisecond clock wraps. At 7999 ms a peer is
    // kept, at 8000 ms it is lost.
    if (host->serviceTime - peer.lastReceiveTime < kSilenceMilliseconds) continue;
    happenings.push_back({Kind::Lost, peer.incomingPeerID});
    // This frees the slot without raising an event, so a lost peer is not reported as Closed as
    // well.
    enet_peer_disconnect_now(&peer, 0);
  }
  return happenings;
}

void NetHost::Send(std::span<const Peer> peers, ByteSpan packet, bool reliable) {
  // Without the fragment flag, ENet would send an unreliable packet that exceeds the MTU reliably.
  const uint32_t flags = reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
  ENetPacket* shared = enet_packet_create(packet.data(), packet.size(), flags);
  for (const Peer peer : peers) enet_peer_send(&host->peers[peer], reliable ? kReliable : kUnreliable, shared);
  // Each peer that accepts the packet holds a reference, and ENet frees it after the last one. If
  // none took it, it is still ours to free.
  if (shared->referenceCount == 0) enet_packet_destroy(shared);
}

void NetHost::Flush() { enet_host_flush(host.get()); }

void NetHost::Drop(Peer peer) {
  // At once, the library would throw away what the peer has received and not yet been given, such as why it is dropped.
  enet_peer_disconnect_later(&host->peers[peer], 0);
}

}  // namespace vorn
